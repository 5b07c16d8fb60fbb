#pragma once
// Tenant management: every tenant of the list with its data folder; new tenants are created in
// TpFrmMandNeu, a tenant that is not the active one is deleted here.
#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QToolButton;
namespace widgets {
class StringGrid;
class WaitPanel;
}  // namespace widgets

// What the tenant list hands to the tenant form: 0 creates a tenant, 1 changes aMandNameAlt / aMandPfadAlt.
struct MandantAenderung {
    int AendernModus = 0;
    std::string aMandNameAlt;
    std::string aMandPfadAlt;
};
MandantAenderung& MandAenderung();

class TpFrmMandEroeffnen : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmMandEroeffnen(QWidget* owner = nullptr);

    void FormActivate();
    void SetUpTenantGrid();
    void FillTenantGrid();
    void pBBneuClick();
    void pBBaendernClick();
    void pBBloeschenClick();
    void pBBzurueckClick();
    void pLMDCaptionButtons1Click();

    // How the tenant form is shown (tests answer it; default exec()).
    using FormHook = std::function<void(QDialog* form)>;
    static void SetTenantFormHook(FormHook hook);

    QLabel* pLTitel = nullptr;
    widgets::StringGrid* pAdvSGMandant = nullptr;
    QPushButton* pBBneu = nullptr;
    QPushButton* pBBaendern = nullptr;
    QPushButton* pBBloeschen = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QToolButton* pLMDCaptionButtons1 = nullptr;
    widgets::WaitPanel* pAdvSmPanel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OpenTenantForm();
    bool activated_ = false;
};
