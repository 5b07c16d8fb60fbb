/*
 * Holds the window texts in one function-local static, built on first use.
 */
#include "platform/report/ReportTexts.h"

namespace report {

namespace {
Texts& current() {
    static Texts t;
    return t;
}
}  // namespace

void setTexts(const Texts& texts) { current() = texts; }
const Texts& texts() { return current(); }

}  // namespace report
