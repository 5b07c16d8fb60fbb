#pragma once
// The letterhead and footer editor: ten letterheads (101 to 110) and ten footers (201 to 210), each
// an RTF row of the letterhead file with its name, and a settings section with its position, page
// switches and (letterhead) VAT number. Every value is stored when its control is left.
#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolBar;
class QToolButton;
namespace widgets {
class RichEdit;
}

class TpFrmKopfFuss : public QDialog {
public:
    explicit TpFrmKopfFuss(QWidget* owner);
    ~TpFrmKopfFuss() override;

    // One page's controls; the letterhead page has the VAT number, the footer page has none.
    struct Page {
        QWidget* page = nullptr;
        QLabel *title = nullptr, *numberLabel = nullptr, *nameLabel = nullptr, *positionLabel = nullptr;
        std::array<QToolButton*, 10> numbers{};
        QLineEdit* name = nullptr;
        QLineEdit* position = nullptr;
        QCheckBox *firstPage = nullptr, *followingPages = nullptr;
        QWidget* panel = nullptr;
        QToolBar* toolbar = nullptr;
        QFontComboBox* font = nullptr;
        QComboBox *size = nullptr, *color = nullptr;
        QToolButton* picture = nullptr;
        widgets::RichEdit* editor = nullptr;
        // Changed by the user since they were last stored.
        bool nameChanged = false, panelChanged = false, textChanged = false;
    };

    QTabWidget* pPCVoreinstellungen = nullptr;
    QToolButton* pBBok = nullptr;
    QToolButton* pLMDCaptionButtons1 = nullptr;  // help of the page shown (also F1)
    Page kopf, fuss;
    QLineEdit* pEMwstNr = nullptr;
    QLabel *pLMWStNr = nullptr, *pLMwstErg = nullptr;

    int BriefkopfNr() const { return kopfNr_; }
    int FusszeileNr() const { return fussNr_; }

    void MarkBriefkopf(int number);
    void MarkFusszeile(int number);
    void LoadBriefkopf(int number);
    void LoadFusszeile(int number);
    void LoadSettings();
    void SaveText(int kind);
    int HelpTopic() const;

    // The picture file the user picks ("" : cancelled): the desktop's file dialog, which a test may
    // stand in for; an empty hook puts the dialog back.
    using PictureFileHook = std::function<std::string(QWidget* owner)>;
    static void SetPictureFileHook(PictureFileHook hook);

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildPage(Page& p, bool letterhead);
    void numberClick(bool letterhead, int k);
    void nameExit(bool letterhead);
    void pEMwstNrExit();
    void panelExit(bool letterhead);
    void pictureClick(bool letterhead);
    void pageChange(int index);
    void focusChange(QWidget* old, QWidget* now);
    void leaveFocused(QWidget* old);
    // What the user changed on the page and has not been stored yet, stored as leaving its control
    // stores it: a way out of a window that is not the active one moves no focus.
    void leavePage(bool letterhead);
    bool insertPictureFile(widgets::RichEdit* editor, const std::string& file);
    static bool inside(const QWidget* w, const QWidget* container);

    int kopfNr_ = 101;
    int fussNr_ = 201;
    bool switching_ = false;
    bool loading_ = false;       // the editors are filled by the program, not typed into
    bool mwstChanged_ = false;
};

// Registers the editor's form with the dialogs that the settings window opens.
void RegisterKopfFussForm();
