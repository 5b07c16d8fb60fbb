#pragma once
// The text-block editor: type or pick a block number, edit its search text and rich text with the
// format bar, spell check and pictures, save or delete the block. Block rules are in TextbauStore.h.
#include <QDialog>
#include <QColor>
#include <functional>
#include <string>

#include "conditions/TextbauStore.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QToolButton;
namespace widgets {
class RichEdit;
}

class TpFrmTextbau : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmTextbau(QWidget* owner = nullptr);

    // Outside choices (tests set their own; nullptr restores the dialogs): the picture file
    // ("" when cancelled) and the text colour (the dialog's colour, also when cancelled).
    using PictureHook = std::function<std::string(QWidget* parent)>;
    using ColorHook = std::function<QColor(QWidget* parent, const QColor& last)>;
    static void SetPictureHook(PictureHook hook);
    static void SetColorHook(ColorHook hook);

    void FormCreate();
    void Textbaustein_laden();
    void pBBneuClick();
    void pBBspeichernClick();
    void pBBloeschenClick();
    void pBBzurueckClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    // Keys of the number field: F4, Enter, Tab, Page Down, Page Up.
    void pETxtNrKeyDown(int key);
    void pESuchtxtKeyDown(int key);
    void pLMDFontComboBox1Select();
    void pLMDFontSizeComboBox1Select();
    void pLMDRETextbauMouseDown();
    void pLMDRETextbauEnter();
    void pTBSpellCheckClick();
    void ToolButton1Click();
    void ToolButton27Click();
    void pBSbreiterClick();
    void pBSschmaelerClick();
    void pLMDCaptionButtons1Click();
    // Inserts the picture file at the caret at whole millimetres of a screen of ppi pixels per
    // inch; false when the file does not load (the has-picture box is ticked all the same).
    bool InsertPicture(const std::string& path, double ppi);

    int rightMarginMm() const { return marginMm_; }
    bool spellGuard() const { return spellGuard_; }

    QLineEdit* pETxtNr = nullptr;
    QLineEdit* pESuchtxt = nullptr;
    widgets::RichEdit* pLMDRETextbau = nullptr;
    QCheckBox* pCBhatBild = nullptr;
    QPushButton* pBBneu = nullptr;
    QPushButton* pBBspeichern = nullptr;
    QPushButton* pBBloeschen = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* pBSschmaeler = nullptr;
    QToolButton* pBSbreiter = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolBar* ToolBar2 = nullptr;
    QToolButton* pLMDCaptionButtons1 = nullptr;
    QFontComboBox* pLMDFontComboBox1 = nullptr;
    QComboBox* pLMDFontSizeComboBox1 = nullptr;
    QLabel* pLTitel = nullptr;
    QLabel* pLKBez = nullptr;
    QLabel* pLBez = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildToolBar();
    void setMarginMm(int mm);
    void showBlock(const std::string& suchtext, const std::string& rtf);
    void search(char mode, const std::string& start);
    bool spellGuard_ = false;
    int marginMm_ = 20;
    QColor lastColor_ = Qt::black;
};
