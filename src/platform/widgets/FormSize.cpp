/*
 * Keeps a window's place between runs through an event filter on the form: its first show reads a
 * record from an ini file and places the form, and a close or hide writes the record back. The
 * section is the save key or, when that is empty, the form's object name; with neither, nothing is
 * read or written. Options for size and restoring have to be set before the first show to affect
 * it.
 */
#include "platform/widgets/FormSize.h"

#include "platform/ini/IniFile.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace widgets {
namespace fs = std::filesystem;
namespace {

std::optional<fs::path>& folderOverride() {
    static std::optional<fs::path> folder;
    return folder;
}

// Clears ok on failure and never sets it, so several reads can share one flag. The whole text must
// be a number: "12px" stops after two characters and fails, and an empty text makes stoi throw.
int readInt(const ini::IniFile& f, const std::string& section, const char* key, bool& ok) {
    const std::string text = f.readString(section, key, "");
    try {
        std::size_t used = 0;
        const int v = std::stoi(text, &used);
        if (used == text.size()) return v;
    } catch (const std::exception&) {
    }
    ok = false;
    return 0;
}

// Keeps at least the top strip of the window (where it is grabbed) on some screen.
QRect ontoScreen(QRect r) {
    const QRect grip(r.left(), r.top(), r.width(), 30);
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect seen = s->availableGeometry().intersected(grip);
        if (seen.width() >= 40 && seen.height() >= 10) return r;
    }
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return r;
    const QRect a = primary->availableGeometry();
    // Shrinking comes first because std::clamp needs a lower bound no higher than the upper one.
    // QRect::right() is left + width - 1, hence the + 1: on a screen from 0 to 1919, a window 400
    // wide gets a left edge of at most 1520.
    r.setSize(r.size().boundedTo(a.size()));
    r.moveLeft(std::clamp(r.left(), a.left(), a.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), a.top(), a.bottom() + 1 - r.height()));
    return r;
}

}  // namespace

fs::path appDataFolder() {
    if (folderOverride()) return *folderOverride();
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) return fs::path(xdg) / "Rudud";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : "") / ".config" / "Rudud";
}

void setAppDataFolder(std::optional<fs::path> folder) { folderOverride() = std::move(folder); }

fs::path formPlacesFile() { return appDataFolder() / "RududForm.jox"; }

FormSize::FormSize(QWidget* form, const QString& saveKey) : QObject(form), form_(form), key_(saveKey) {
    if (form) form->installEventFilter(this);
}

fs::path FormSize::saveName() const { return file_ ? *file_ : formPlacesFile(); }

QString FormSize::saveKey() const { return !key_.isEmpty() || !form_ ? key_ : form_->objectName(); }

bool FormSize::restore() {
    const std::string section = saveKey().toStdString();
    if (!form_ || section.empty()) return false;
    const ini::IniFile f(saveName());
    if (!f.sectionExists(section)) return false;
    bool ok = true;
    const int left = readInt(f, section, "Left", ok);
    const int top = readInt(f, section, "Top", ok);
    if (!ok) return false;
    // A record of the place alone has no edges to the right and below.
    bool sizeOk = true;
    const int right = readInt(f, section, "Right", sizeOk);
    const int bottom = readInt(f, section, "Bottom", sizeOk);
    if (!sizeOk && restoreSize_) return false;
    bool maxOk = true;
    const bool maximized = readInt(f, section, "Maximized", maxOk) != 0;

    // Starting from the present geometry keeps the current size when the record's edges are
    // missing, not wanted or out of order.
    QRect r = form_->geometry();
    r.moveTopLeft(QPoint(left, top));
    if (restoreSize_ && sizeOk && right > left && bottom > top) r.setSize(QSize(right - left, bottom - top));
    r = ontoScreen(r);
    // The record holds the window without its frame; placing it by its frame would move it by the
    // frame's width at every opening.
    if (restoreSize_) {
        form_->setGeometry(r);
    } else {
        // ontoScreen may have shrunk the rectangle, so only its corner is used and the form keeps
        // its own size.
        form_->setGeometry(QRect(r.topLeft(), form_->size()));
    }
    // Done after setGeometry so that the saved rectangle is the one the form returns to when it
    // leaves the maximised state.
    if (maximized && !placeOnly_) form_->setWindowState(form_->windowState() | Qt::WindowMaximized);
    return true;
}

void FormSize::save() {
    const std::string section = saveKey().toStdString();
    if (!form_ || section.empty()) return;
    // A maximised form's geometry() is the screen-filling one; storing that would lose the normal
    // size.
    QRect r = form_->isMaximized() || form_->isMinimized() ? form_->normalGeometry() : form_->geometry();
    if (r.isEmpty()) r = form_->geometry();
    const fs::path file = saveName();
    try {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        ini::IniFile f(file);
        f.writeString(section, "Left", std::to_string(r.left()));
        f.writeString(section, "Top", std::to_string(r.top()));
        if (!placeOnly_) {
            // This is one more than QRect::right(), to suit the subtraction in restore(): edges
            // 100 and 900 give a width of 800.
            f.writeString(section, "Right", std::to_string(r.left() + r.width()));
            f.writeString(section, "Bottom", std::to_string(r.top() + r.height()));
            f.writeString(section, "Maximized", form_->isMaximized() ? "1" : "0");
        }
    } catch (const ini::IniError& e) {
        qWarning() << "window place not saved:" << e.what();
        ini::noteUntoldWriteFailure(e.what());  // told by the window the user is in
    }
}

bool FormSize::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_) {
        switch (event->type()) {
            case QEvent::Show:
                if (!restored_) {
                    restored_ = true;
                    if (restoreOnShow_) restore();
                }
                // Every show arms saving again, so a dialog that is reused writes its place each
                // time it is left.
                saved_ = false;
                break;
            case QEvent::Close:
            case QEvent::Hide:
                // A dialog that ends by accept() is hidden without a close event; minimising is
                // a spontaneous hide and no leaving.
                if (!saved_ && !event->spontaneous()) {
                    // A close is normally followed by a hide; the flag keeps that second event
                    // from writing again.
                    saved_ = true;
                    save();
                }
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace widgets
