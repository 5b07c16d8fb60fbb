#pragma once
// The tenant form: creates a tenant (section, data folder, template unpacked) or, in change mode,
// gives an existing one a new name and folder and then ends the program.
#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace widgets {
class WaitPanel;
}

class TpFrmMandNeu : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmMandNeu(QWidget* owner = nullptr);

    void FormActivate();
    void pLMDSpeedButton1Click();
    void pBBokClick();
    void pBBzurueckClick();

    // The folder dialog: given the start folder (Windows form), the confirmed folder or empty.
    using FolderHook = std::function<std::string(const std::string& start)>;
    static void SetFolderHook(FolderHook hook);

    QLabel* pLMandName = nullptr;
    QLabel* pLMandPfad = nullptr;
    QLabel* pLPfaderklaerung = nullptr;
    QLineEdit* pEMandName = nullptr;
    QLineEdit* pEMandPfad = nullptr;
    QToolButton* pLMDSpeedButton1 = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    widgets::WaitPanel* pAdvSmPanel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Notice(const char* key);
    bool activated_ = false;
};
