/*
 * Runs the three catalogue dialogs on top of the shared frame and leaves the archive work to
 * catarchive. Each constructor passes its Setup to the frame, adds its own controls and ends with
 * FormCreate, which sets captions and path. The backup dialogs need only a target path, whereas
 * the restore dialog first reads an archive's index while browsing and then restores the checked
 * rows. An attempt that fails as a whole keeps the dialog open with the focus in the path field;
 * failures of single files are reported and the dialog still closes.
 */
#include "exchange/CatalogueForms.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundationui/FormWindow.h"
#include "foundationui/WebAddresses.h"
#include "masterdata/Fensterknoepfe.h"
#include "masterdata/KatalogIndex.h"
#include "platform/os/Environment.h"
#include "platform/os/Regional.h"

#include <QLineEdit>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <ctime>

namespace {

constexpr int kInformation = 0;
constexpr int kQuestion = 1;
constexpr int kWarning = 3;

// localtime_r fills the caller's own structure, not the static one that localtime shares.
std::tm Now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

// Fits both proposed names, as "sic_kataloge_" also begins with "sic_katalog".
const QString kFilter = "Katalog (sic_katalog*.zip)";

}  // namespace

TpFrmKatAllSichern1::TpFrmKatAllSichern1(QWidget* owner)
    : TpFrmBackupFrame(owner, {"pFrmKatAllSichern1", false, 0, true, true}) {
    FormCreate();
}

void TpFrmKatAllSichern1::FormCreate() {
    SetLabels("T_570");
    SetPathText(catarchive::ProposeAllCatalogues(os::windowsFolder(), Now()));
}

void TpFrmKatAllSichern1::BrowseClick() {
    JoxFiles f;
    f.SetPath(JoxStrings::NormalizePath(PathText(), 0));
    // The offered name ends in .zip whatever stands in the field.
    BrowseSave(kFilter, f.BaseName() + ".zip");
}

void TpFrmKatAllSichern1::pBBokClick() {
    const std::string typed = JoxStrings::Trim(PathText());
    if (typed.empty()) {
        TellKey(kInformation, "T_202");
        return;
    }
    ShowBusy(true);
    const std::string archive = JoxStrings::NormalizePath(typed, 0);
    const backuparchives::Outcome out = catarchive::BackupCatalogues(archive, true);
    // The busy display ends before the status is looked at, so the early return below cannot leave
    // it on and no message appears over it.
    ShowBusy(false);
    if (out.status == backuparchives::Status::CannotCreate) {
        TellKey(kInformation, "T_2750");
        pEPath->setFocus();
        return;
    }
    ReportFailures(out, true, kInformation);
    TempDateien_loeschen();
    SetPathText(archive);
    TellKey(kInformation, "T_204");
    accept();
}

// The two zeros are the Ctrl+X size and switch that key off. The last false replaces the busy bar
// by the wait cursor.
TpFrmKatSicherung1::TpFrmKatSicherung1(QWidget* owner)
    : TpFrmBackupFrame(owner, {"pFrmKatSicherung1", false, 478, true, false, 0, 0, false}) {
    LMDSpeedButton1 = new QToolButton(this);
    LMDSpeedButton1->setObjectName("LMDSpeedButton1");
    LMDSpeedButton1->setText("?");
    connect(LMDSpeedButton1, &QToolButton::clicked, this, [] { OpenHelpTopic(513); });
    // The row is recognised by holding pBBok, since other horizontal layouts may be found too.
    // Index 0 lies before the stretch, so the help button stands at the left edge while "ok" and
    // back stay on the right.
    for (QHBoxLayout* row : findChildren<QHBoxLayout*>())  // left in the row of "ok"
        if (row->indexOf(pBBok) >= 0) row->insertWidget(0, LMDSpeedButton1);
    katalogui::EinheitAufShiftF12(this, "Katsicherung1");
    FormCreate();
}

void TpFrmKatSicherung1::FormCreate() {
    SetLabels("T_1274");
    SetPathText(catarchive::ProposeOneCatalogue(os::windowsFolder(), KatalogWahl().AktKatalogNr, KatalogWahl().AktKatalogName));
    os::setProcessShortDateFormat("dd.MM.yyyy");
}

void TpFrmKatSicherung1::BrowseClick() {
    const std::string path = JoxStrings::NormalizePath(PathText(), 0);
    const std::size_t slash = path.rfind('\\');
    // "C:\a\b.zip" offers "b.zip"; a text without a backslash is offered whole.
    BrowseSave(kFilter, slash == std::string::npos ? path : path.substr(slash + 1));
}

void TpFrmKatSicherung1::pBBokClick() {
    const std::string typed = JoxStrings::Trim(PathText());
    if (typed.empty()) {
        TellKey(kInformation, "T_202");
        return;
    }
    TempDateien_loeschen();
    // The catalogue comes from the current selection, not from the path, so another file name does
    // not change what is saved. The path needs no normalising here because BackupCatalogues does
    // it.
    const backuparchives::Outcome out = catarchive::BackupCatalogues(typed, false, KatalogWahl().AktKatalogNr);
    if (out.status == backuparchives::Status::CannotCreate) {
        TellKey(kInformation, "T_2750");
        pEPath->setFocus();
        return;
    }
    ReportFailures(out, true, kWarning);
    TellKey(kInformation, "T_204");
    accept();
}

TpFrmKatAllEinlesen1::TpFrmKatAllEinlesen1(QWidget* owner, int place)
    : TpFrmBackupFrame(owner, {"pFrmKatAllEinlesen1", true, 479, true, false}), place_(place) {
    pLMDCLBox1 = new QListWidget(this);
    pLMDCLBox1->setObjectName("pLMDCLBox1");
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    // The frame's layout has six items: title, path grid, status label, bar, stretch and button
    // row. 6 - 4 = 2 puts the list directly below the path grid, so an item added to the frame
    // would shift it.
    layout->insertWidget(layout->count() - 4, pLMDCLBox1, 1);
    // The frame's stretch gives up its share, so that the list takes the spare height.
    for (int i = 0; i < layout->count(); ++i)
        if (layout->itemAt(i)->spacerItem()) layout->setStretch(i, 0);
    resize(560, 420);
    FormCreate();
}

void TpFrmKatAllEinlesen1::FormCreate() {
    SetLabels(place_ == 1 ? "T_574" : "T_1275");
    pEPath->clear();
}

void TpFrmKatAllEinlesen1::BrowseClick() {
    // Normalised the same way as BrowseOpen does it, so that a difference afterwards means a newly
    // chosen file and not another spelling.
    const std::string before = JoxStrings::NormalizePath(PathText(), 0);
    BrowseOpen(kFilter);
    const std::string chosen = PathText();
    // An empty list forces a reading even when the path is unchanged, so a path typed by hand is
    // read although the file dialog was cancelled.
    if (!chosen.empty() && (chosen != before || listed_.empty())) {
        std::vector<catarchive::Catalogue> listed;
        const backuparchives::Outcome out = catarchive::ReadCatalogueIndex(chosen, listed);
        if (out.status == backuparchives::Status::Broken) {
            TellKey(2, "T_SIC01");
            return;
        }
        pLMDCLBox1->clear();
        listed_.clear();
        if (out.status == backuparchives::Status::NoArchive) {
            TellKey(kInformation, "T_1273");
            return;
        }
        // Row i of the list box stands for listed_[i], and "ok" relies on this. The two must be
        // cleared and filled together and the box must not be sorted.
        listed_ = listed;
        for (const catarchive::Catalogue& c : listed_) {
            auto* item = new QListWidgetItem(QString::fromStdString(c.name), pLMDCLBox1);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        }
    }
    // Qt draws a check box only once a check state is set. The loop also runs when nothing was
    // read, so browsing checks every row again.
    for (int i = 0; i < pLMDCLBox1->count(); ++i) pLMDCLBox1->item(i)->setCheckState(Qt::Checked);
}

void TpFrmKatAllEinlesen1::pBBokClick() {
    if (PathText().empty()) {
        TellKey(kInformation, "T_209");
        return;
    }
    const FormRect w = FormWindow(this);
    // Any answer other than yes closes the dialog as cancelled.
    if (JoxMessage::Show(767, kQuestion, IniTexte::Text("T_3130"), w.left, w.top, w.width, w.height) != JoxMessage::kYes) {
        reject();
        return;
    }
    std::vector<catarchive::Catalogue> chosen;
    for (int i = 0; i < pLMDCLBox1->count() && i < static_cast<int>(listed_.size()); ++i)
        if (pLMDCLBox1->item(i)->checkState() == Qt::Checked) chosen.push_back(listed_[static_cast<std::size_t>(i)]);
    ShowBusy(true);
    const backuparchives::Outcome out =
        chosen.empty() ? backuparchives::Outcome{} : catarchive::RestoreCatalogues(PathText(), chosen);
    ShowBusy(false);
    if (ReportUnreadable(out)) return;
    ReportFailures(out, false, kInformation);
    TempDateien_loeschen();
    TellKey(kInformation, "T_225");
    pLMDCLBox1->clear();
    pEPath->clear();
    accept();
}
