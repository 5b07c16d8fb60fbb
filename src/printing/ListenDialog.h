#pragma once
// What the list print dialogs (addresses, articles) share: a list run into the preview and shown,
// and our designer opened on a list's layout.
#include <filesystem>
#include <functional>
#include <string>

class QWidget;

namespace report {
class Engine;
}

namespace listen {

using Melden = std::function<void(const std::string&)>;

// Runs the list into the preview file (`run` gets an engine with the debug switch and the zoom
// of the settings) and shows the preview over `owner`; a failed run is logged under `log`.
void inVorschau(QWidget* owner, const std::filesystem::path& project, const char* log,
                const std::function<int(report::Engine&)>& run, const Melden& melden);
// Opens the designer on the layout with the names `design` declares.
void imDesigner(QWidget* owner, const std::filesystem::path& project, const char* titel,
                const std::function<void(report::Engine&)>& design, const Melden& melden);

}  // namespace listen
