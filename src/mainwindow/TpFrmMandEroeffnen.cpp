/*
 * Shows the tenants in a grid, one row each with name and folder, and starts creating, changing or
 * deleting from there. The new and change buttons first write the mode into the record behind
 * MandAenderung() and then open TpFrmMandNeu, which reads that record when it is first shown.
 * Deleting goes by the name in the selected row and is carried out by tenantops, with hooks for
 * the backup and the wait panel. After the tenant form closes or a delete succeeds, the grid is
 * set up and filled again.
 */
#include "mainwindow/TpFrmMandEroeffnen.h"

#include "foundation/IniTexte.h"
#include "mainwindow/TenantWindow.h"
#include "mainwindow/TenantOps.h"
#include "mainwindow/TpFrmMandNeu.h"
#include "foundationui/WebAddresses.h"
#include "mainwindow/TpMainfrm.h"
#include "foundation/MainGlobals.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/WaitPanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The one record is built on the first call and handed out by reference, so this dialog and
// TpFrmMandNeu see the same values. It outlives both dialogs and keeps its last contents.
MandantAenderung& MandAenderung() {
    static MandantAenderung values;
    return values;
}

namespace {
TpFrmMandEroeffnen::FormHook formHook;
QString Tx(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }
}  // namespace

// The hook is shared by all instances of the dialog; passing an empty one brings exec() back.
void TpFrmMandEroeffnen::SetTenantFormHook(FormHook hook) { formHook = std::move(hook); }

TpFrmMandEroeffnen::TpFrmMandEroeffnen(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmMandEroeffnen");
    new widgets::FormSize(this, "pFrmMandEroeffnen");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(CreateTitleRow(this, pLTitel, pLMDCaptionButtons1));
    pAdvSGMandant = new widgets::StringGrid(this);
    pAdvSGMandant->setObjectName("pAdvSGMandant");
    layout->addWidget(pAdvSGMandant, 1);
    auto* buttons = new QHBoxLayout;
    // The pointer is taken by reference so that the lambda fills the member itself. Auto-default
    // is off so that Enter in the dialog does not press one of these buttons.
    auto button = [&](QPushButton*& b, const char* name) {
        b = new QPushButton(this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        buttons->addWidget(b);
    };
    button(pBBneu, "pBBneu");
    button(pBBaendern, "pBBaendern");
    button(pBBloeschen, "pBBloeschen");
    buttons->addStretch(1);
    button(pBBzurueck, "pBBzurueck");
    layout->addLayout(buttons);
    // Changing an existing tenant is not offered: the button stays hidden as designed.
    pBBaendern->setVisible(false);
    pAdvSmPanel = new widgets::WaitPanel(this);
    pAdvSmPanel->setObjectName("pAdvSmPanel");
    pAdvSmPanel->hide();
    resize(860, 420);

    connect(pBBneu, &QPushButton::clicked, this, [this] { pBBneuClick(); });
    connect(pBBaendern, &QPushButton::clicked, this, [this] { pBBaendernClick(); });
    connect(pBBloeschen, &QPushButton::clicked, this, [this] { pBBloeschenClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    connect(pLMDCaptionButtons1, &QToolButton::clicked, this, [this] { pLMDCaptionButtons1Click(); });
}

void TpFrmMandEroeffnen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog gets a show event each time it is shown again; the flag limits texts, grid and the
    // DialogOk reset to the first one.
    if (!activated_) FormActivate();
    activated_ = true;
}

void TpFrmMandEroeffnen::FormActivate() {
    setWindowTitle(Tx("T_2054"));
    pLTitel->setText(Tx("T_2063"));
    pBBneu->setText(Tx("T_76"));
    pBBaendern->setText(Tx("T_9984"));  // "T_77" reads "Kopieren"
    pBBloeschen->setText(Tx("T_79"));
    pBBzurueck->setText(Tx("T_7"));
    SetUpTenantGrid();
    FillTenantGrid();
    DialogOk = 0;
}

void TpFrmMandEroeffnen::SetUpTenantGrid() {
    widgets::StringGrid* g = pAdvSGMandant;
    // Old cells go first, otherwise a list that became shorter would leave its former last rows
    // standing.
    g->clearCells();
    SetUpListGrid(g, 3, 150);
    g->setColWidth(0, 18);
    g->setColWidth(1, 130);
    g->setColWidth(2, 650);
    g->setFont(QFont("Arial", 8));
    g->setCell(0, 0, "");
    g->setCell(1, 0, IniTexte::Text("T_2056", "", 99));
    g->setCell(2, 0, IniTexte::Text("T_474", "", 99));
}

void TpFrmMandEroeffnen::FillTenantGrid() {
    const std::vector<tenantops::TenantRow> rows = tenantops::TenantRows();
    // Row 0 holds the titles, so tenant i goes to row i + 1. With a rowCount of 10 the last tenant
    // shown is i = 8 in row 9. Comparing i + 1 instead of rowCount - 1 also keeps a count of 0
    // from wrapping around as an unsigned number.
    for (std::size_t i = 0; i < rows.size() && i + 1 < static_cast<std::size_t>(pAdvSGMandant->rowCount()); ++i) {
        pAdvSGMandant->setCell(1, static_cast<int>(i) + 1, rows[i].name);
        pAdvSGMandant->setCell(2, static_cast<int>(i) + 1, rows[i].folder);
    }
    pAdvSGMandant->setVisible(true);
}

void TpFrmMandEroeffnen::OpenTenantForm() {
    TpFrmMandNeu form(this);
    if (formHook)
        formHook(&form);
    else
        form.exec();
    // With exec() this point is reached when the form has closed, and the list is read anew
    // whether it was confirmed or cancelled.
    SetUpTenantGrid();
    FillTenantGrid();
}

void TpFrmMandEroeffnen::pBBneuClick() {
    // Has to be set on each click: the record may still hold 1 from an earlier change, and the
    // form would then open in change mode.
    MandAenderung().AendernModus = 0;
    OpenTenantForm();
}

void TpFrmMandEroeffnen::pBBaendernClick() {
    MandAenderung().AendernModus = 1;
    // Row, name and folder are taken before the form opens, because OpenTenantForm clears the grid
    // afterwards.
    const int row = pAdvSGMandant->row();
    MandAenderung().aMandNameAlt = pAdvSGMandant->cell(1, row);
    MandAenderung().aMandPfadAlt = pAdvSGMandant->cell(2, row);
    OpenTenantForm();
    DialogOk = 1;
}

void TpFrmMandEroeffnen::pBBloeschenClick() {
    const std::string selected = pAdvSGMandant->cell(1, pAdvSGMandant->row());
    tenantops::DeleteHooks hooks;
    hooks.backup = [] {
        // Without a main window no backup is started.
        if (pMainfrm) pMainfrm->pMMenuSicherungVollsicherungClick(nullptr);
    };
    hooks.wait = [this](bool on) {
        if (on) {
            pAdvSmPanel->setText(Tx("T_3011"));
            pAdvSmPanel->showNow();
        } else {
            pAdvSmPanel->hide();
        }
    };
    const tenantops::DeleteOutcome outcome = tenantops::DeleteTenant(selected, TenantWindow(this), hooks);
    // A tenant whose folder was kept counts as deleted too, so the grid is refreshed in both
    // cases; any other outcome leaves it as it is.
    if (outcome == tenantops::DeleteOutcome::Deleted || outcome == tenantops::DeleteOutcome::DeletedFolderKept) {
        SetUpTenantGrid();
        FillTenantGrid();
    }
}

void TpFrmMandEroeffnen::pBBzurueckClick() { close(); }

void TpFrmMandEroeffnen::pLMDCaptionButtons1Click() {
    OpenHelpTopic(730);
}
