#pragma once
// The path of a picture (or a print) a test leaves for a person to look at, as Qt takes it: in
// the test process's own temporary folder, never in a fixed folder of the machine.
#include "TestEnv.h"

#include <QString>

#include <string>

namespace testenv {

// <temporary root>/shots/<folder>/<file>, the folder made.
inline QString shot(const std::string& folder, const std::string& file) {
    return QString::fromStdString((shotsDir(folder) / file).string());
}

}  // namespace testenv
