#pragma once
// What every backup and restore dialog shares: title, one path field with a browse button, "ok"
// that does the work, "zurück", a busy display, the "?" help button, the window place and the
// messages of a failed file. The single dialogs give their texts and their work.
#include "exchange/BackupArchives.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

class TpFrmBackupFrame : public QDialog {
    Q_OBJECT
public:
    struct Setup {
        const char* formName;   // window-place key and object name
        bool restore;           // pLSource/pESource, else pLTarget/pETarget
        int helpTopic;
        bool keepsPlace;        // false: no window place at all
        bool keepsSize;         // position and size (Right, Bottom, Maximized too), else Left and Top only
        int ctrlXWidth = 0;     // Ctrl+X size; 0: no key handling
        int ctrlXHeight = 0;
        bool busyDisplay = true;
        bool placedFromRecord = true;  // false: the place is written on closing but not used
        bool ctrlF12 = false;          // Ctrl+F12 centres the dialog over its owner
        bool enterMovesFocus = false;  // Enter also moves the focus to the next control
    };
    TpFrmBackupFrame(QWidget* owner, const Setup& setup);

    // Captions: window "T_1" + title (unless set otherwise), pLTitel the title, path label, ok, back.
    void SetLabels(const std::string& titleKey);
    void pLMDCaptionButtons1Click();
    void FormActivate();

    QLabel* pLTitel = nullptr;
    QLabel* pLPath = nullptr;       // pLTarget or pLSource
    QLineEdit* pEPath = nullptr;    // pETarget or pESource
    QToolButton* pSBBrowse = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QProgressBar* pBusy = nullptr;  // the marquee display
    QLabel* pLSic = nullptr;        // status label

    virtual void pBBokClick() = 0;
    virtual void BrowseClick() = 0;

    // The browse steps: the field written back normalised; a save dialog preset with the given
    // name, an open dialog with the whole field; the confirmed path replaces the field.
    void BrowseSave(const QString& filter, const std::string& presetName);
    void BrowseOpen(const QString& filter);

    // How the file dialog is asked (tests): the preset name in, the chosen path out ("" cancels).
    using FileDialogHook = std::function<std::string(bool save, const std::string& preset)>;
    static void SetFileDialogHook(FileDialogHook hook);

protected:
    int Ask(const std::string& textKey);  // yes/no, yes on the left and focused
    void Tell(int picture, const std::string& text);
    void TellKey(int picture, const std::string& key);
    void ShowBusy(bool on);
    // A failed file (form A or B as given) and that the dialog closes when the work ends.
    void ReportFailures(const backuparchives::Outcome& outcome, bool formB, int picture);
    // The restore's answer to an archive that is missing or unreadable; true when it was one.
    bool ReportUnreadable(const backuparchives::Outcome& outcome);
    std::string PathText() const;
    void SetPathText(const std::string& text);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The dialog's keys come before those of its controls (a path field would cut on Ctrl+X).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TakeKey(QKeyEvent* event);  // true: the dialog's own key, consumed
    void CentreOverOwner();

    Setup setup_;
    bool activated_ = false;
};
