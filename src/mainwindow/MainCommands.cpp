/*
 * Holds the free functions behind the main window's commands; none of them keeps state of its own.
 * Text from the notes file is first joined and then decoded in two passes, and a file on disk is
 * hashed and compared with an expected digest. Small numbers of a control travel as dynamic Qt
 * properties on the object itself. Open windows are found through QApplication by object name.
 */
#include "mainwindow/MainCommands.h"

#include "foundation/JoxAppData.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QObject>
#include <QVariant>
#include <QWidget>

#include <cctype>

namespace maincommands {

namespace {

constexpr std::string_view kCent = "\xC2\xA2";  // "¢" in UTF-8

}  // namespace

std::string DecodeAboutText(std::string_view text) {
    std::string cents;
    for (char c : text) {
        if (c == '\\') cents += kCent;
        else cents += c;
    }
    std::string out;
    for (size_t i = 0; i < cents.size();) {
        // The length test leaves a cent sign at the very end as it is, because no letter follows
        // it. A cent sign before any other character is copied too, byte by byte.
        if (cents.compare(i, kCent.size(), kCent) == 0 && i + kCent.size() < cents.size()) {
            const char next = cents[i + kCent.size()];
            if (next == 'n' || next == 'N') {
                out += '\n';
                i += kCent.size() + 1;
                continue;
            }
            if (next == '"') {
                out += '"';
                i += kCent.size() + 1;
                continue;
            }
        }
        out += cents[i++];
    }
    return out;
}

std::string AboutDescription(const std::string& notesFile, bool german, bool french) {
    if (!german && !french) return {};
    const std::string prefix = french ? "Fr" : "De";
    const ini::IniFile notes(notesFile);
    std::string text;
    // The pieces are joined without a separator and decoded afterwards, so a marker split between
    // two keys is still found.
    for (int n = 1; n <= 9; ++n) text += notes.readString("RUDUD", prefix + std::to_string(n), "");
    return DecodeAboutText(text);
}

bool DigestMatches(const std::string& hostPath, const std::string& expectedHex) {
    if (expectedHex.empty()) return false;
    QFile file(QString::fromStdString(hostPath));
    if (!file.open(QIODevice::ReadOnly)) return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return false;
    const std::string actual = hash.result().toHex().toStdString();
    if (actual.size() != expectedHex.size()) return false;
    // Only the expected side is lowered, because toHex gives lower-case digits. The cast keeps
    // tolower defined for negative char values.
    for (size_t i = 0; i < actual.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(expectedHex[i])) != actual[i]) return false;
    return true;
}

int Tag(const QObject* control) { return control ? control->property("Tag").toInt() : 0; }
void SetTag(QObject* control, int tag) {
    if (control) control->setProperty("Tag", tag);
}
// A missing picture reads as -1, so it stays distinct from picture 0; a missing Tag reads as 0.
int Image(const QObject* control) {
    if (!control) return -1;
    const QVariant v = control->property("ImageIndex");
    return v.isValid() ? v.toInt() : -1;
}
void SetImage(QObject* control, int image) {
    if (control) control->setProperty("ImageIndex", image);
}

bool CloseWindowNamed(const char* instanceName) {
    // Becomes true once at least one match agrees to close. The close call stands before the "or",
    // so later matches are closed as well.
    bool closed = false;
    // A window hidden by a tab change is open all the same: it closes too.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(instanceName)) closed = w->close() || closed;
    return closed;
}

}  // namespace maincommands
