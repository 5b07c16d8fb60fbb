#pragma once
// The tenant's settings file shown as plain text, for support; nothing typed is stored.
#include <QDialog>

#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;

class TpFrmAnzeigenIni : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmAnzeigenIni(QWidget* owner);

    // The file shown: "APPDATA"\Rudud\RududAppData_<tenant>.jox, as a host path.
    static std::string SettingsFilePath();
    // The memo lines of the file's bytes: pieces of at most 511 bytes up to a line feed, line feeds
    // dropped, a line holding one blank before each section.
    static std::vector<std::string> MemoLines(const std::string& bytes);

    void FormActivate();
    void LoadSettingsFile();

    QLabel* pLTitel = nullptr;
    QPlainTextEdit* pMemo1 = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QToolButton* pLMDCaptionButtons1 = nullptr;
    QTimer* pTimer1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
