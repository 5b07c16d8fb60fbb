#pragma once
// Window places: a form's normal rectangle and maximised state, saved under its key (the form's
// object name unless set) in the per-user file RududForm.jox when the form closes, and restored
// when it opens. Keys per section: Left, Top, Right, Bottom (screen pixels) and Maximized (0/1).
#include <QObject>
#include <QPointer>
#include <QString>
#include <filesystem>
#include <optional>

class QWidget;

namespace widgets {

// The per-user application-data folder "Rudud" ($XDG_CONFIG_HOME/Rudud, else ~/.config/Rudud).
std::filesystem::path appDataFolder();
// Points appDataFolder() elsewhere; nullopt goes back to the environment.
void setAppDataFolder(std::optional<std::filesystem::path> folder);
// appDataFolder() / "RududForm.jox".
std::filesystem::path formPlacesFile();

class FormSize : public QObject {
    Q_OBJECT
public:
    // Becomes a child of the form and watches it: restores on its first show, saves on close.
    explicit FormSize(QWidget* form, const QString& saveKey = {});

    // The file; formPlacesFile() when not set.
    void setSaveName(const std::filesystem::path& file) { file_ = file; }
    std::filesystem::path saveName() const;
    void setSaveKey(const QString& key) { key_ = key; }
    QString saveKey() const;
    // A fixed-size window keeps its place only.
    void setRestoreSize(bool on) { restoreSize_ = on; }
    // The record holds Left and Top alone (no Right, Bottom, Maximized); implies no size restore.
    void setPlaceOnly(bool on) {
        placeOnly_ = on;
        if (on) restoreSize_ = false;
    }
    // false: the record is written on closing but the form is not placed from it on showing.
    void setRestoreOnShow(bool on) { restoreOnShow_ = on; }

    // Places the form as saved; false (form untouched) when nothing is saved under the key.
    // A place that lies off every screen is moved back onto the primary screen.
    bool restore();
    // Writes the place; a file that cannot be written is reported on the log, never raised.
    void save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> form_;
    QString key_;
    std::optional<std::filesystem::path> file_;
    bool restoreSize_ = true;
    bool placeOnly_ = false;
    bool restoreOnShow_ = true;
    bool restored_ = false;
    bool saved_ = false;
};

}  // namespace widgets
