/*
 * Lets the user write the open document's catalogue to an .xls workbook. The constructor proposes
 * a path in the temporary folder, and the target field then carries the path, in Windows notation,
 * from the search button to OK. OK turns it into a host path and hands it to
 * artexport::Exportieren with the catalogue number and the state of the check box. The window
 * closes as accepted only after a successful export; a refusal or failure leaves it open with the
 * entries kept.
 */
#include "masterdata/TpFrmArtExport.h"
#include "documents/DocumentDialogs.h"
#include "documents/OpenDocument.h"
#include "masterdata/Fensterknoepfe.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundationui/FormWindow.h"
#include "masterdata/ArtExport.h"
#include "masterdata/Artikel.h"
#include "platform/os/Paths.h"
#include "platform/widgets/FormSize.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string str(const QString& s) { return s.toStdString(); }
std::string T(const char* key) { return IniTexte::Text(key); }
// The static inside the function is built on first use, and the returned reference lets
// SetDateiwahl write the same object that pBsuchenClick reads. One choice therefore serves every
// instance of the dialog.
std::function<std::string(const std::string&)>& dateiwahl() {
    static std::function<std::string(const std::string&)> f;
    return f;
}
}  // namespace

void TpFrmArtExport::SetDateiwahl(std::function<std::string(const std::string&)> wahl) { dateiwahl() = std::move(wahl); }

TpFrmArtExport::TpFrmArtExport(QWidget* owner, const std::string&) : QDialog(owner) {
    setObjectName("pFrmArtExport");
    katalogui::HilfeKnopf(this, 842);
    katalogui::EinheitAufShiftF12(this, "ArtExport");
    resize(690, 278);
    auto* fs = new widgets::FormSize(this);
    fs->setRestoreSize(false);
    JoxLogfile::ShowVideoTopic("ADR04");
    auto* g = new QGridLayout(this);
    pLTitel = new QLabel(q(T("T_2871")), this);
    pLTitel->setObjectName("pLTitel");
    QFont f = pLTitel->font();
    f.setBold(true);
    pLTitel->setFont(f);
    pLKatalog = new QLabel(q(T("T_230")), this);
    pLKatalog->setObjectName("pLKatalog");
    pPKatalog = new QLabel(q(Dokument().aKatalogNr), this);
    pPKatalog->setObjectName("pPKatalog");
    pETarget = new QLineEdit(this);
    pETarget->setObjectName("pETarget");
    pBsuchen = new QToolButton(this);
    pBsuchen->setObjectName("pBsuchen");
    pBsuchen->setText("...");
    pCBnurEigenPos = new QCheckBox(q(T("T_2948")), this);
    pCBnurEigenPos->setObjectName("pCBnurEigenPos");
    pLArtNr = new QLabel(this);
    pLArtNr->setObjectName("pLArtNr");
    pBBok = new QPushButton(q(T("T_70")), this);
    pBBok->setObjectName("pBBok");
    pBBzurueck = new QPushButton(q(T("T_7")), this);
    pBBzurueck->setObjectName("pBBzurueck");
    // Qt makes push buttons in a dialog auto-default, so without this Enter in the target field
    // could press one of them and start the export or close the window.
    for (QPushButton* b : {pBBok, pBBzurueck}) b->setAutoDefault(false);
    g->addWidget(pLTitel, 0, 0, 1, 3);
    g->addWidget(pLKatalog, 1, 0);
    g->addWidget(pPKatalog, 1, 1);
    g->addWidget(pETarget, 2, 0, 1, 2);
    g->addWidget(pBsuchen, 2, 2);
    g->addWidget(pCBnurEigenPos, 3, 0, 1, 2);
    g->addWidget(pLArtNr, 4, 0, 1, 2);
    g->addWidget(pBBzurueck, 5, 0);
    g->addWidget(pBBok, 5, 2);
    setWindowTitle(q(T("T_1") + T("T_68")));
    // An Excel 97-2003 workbook (our BIFF8 writer) in the temporary folder, named for the catalogue.
    pETarget->setText(q(JoxStrings::NormalizePath(JoxPfade().SystemTempPath() + "\\" +
                                                  JoxStrings::Trim(Dokument().aKatalogNr) + ".xls")));
    connect(pBsuchen, &QToolButton::clicked, this, [this] { pBsuchenClick(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { close(); });
    documentdialogs::PreviewCtrlX(this, QSize(690, 278));
}

void TpFrmArtExport::pBsuchenClick() {
    const std::string ziel = JoxStrings::NormalizePath(str(pETarget->text()));
    pETarget->setText(q(ziel));
    std::string gewaehlt;
    if (dateiwahl()) {
        gewaehlt = dateiwahl()(ziel);
    } else {
        // The field holds Windows notation while Qt's dialog needs a host path, hence the
        // conversion here and back again below. Only the last suffix is replaced: Liste.2.txt is
        // proposed as Liste.2.xls.
        const std::filesystem::path host = os::toHostPath(ziel);
        const QString vorschlag = q((host.parent_path() / (host.stem().string() + ".xls")).string());
        gewaehlt = str(QFileDialog::getSaveFileName(this, QString(), vorschlag, "Excel (.xls) (*.xls)"));
        if (!gewaehlt.empty()) gewaehlt = os::toWindowsPath(gewaehlt);
    }
    // A cancelled save dialog returns an empty string, which leaves the normalized path in the
    // field.
    if (!gewaehlt.empty()) pETarget->setText(q(gewaehlt));
}

void TpFrmArtExport::pBBokClick() {
    const FormRect r = FormWindow(this);
    pETarget->setFocus();
    const std::string ziel = str(pETarget->text());
    if (ziel.empty()) {
        JoxMessage::Show(1, 3, T("T_71"), r.left, r.top, r.width, r.height);
        return;
    }
    if (artikel::ArtikelKatalog(Dokument().aKatalogNr).Pfad().empty()) {
        JoxMessage::Show(1, 3, T("T_224"), r.left, r.top, r.width, r.height);
        return;
    }
    pLArtNr->setText(q(T("T_731") + "..."));
    // The export runs in this thread, so no paint event is handled until it returns. setText alone
    // would only schedule the drawing; repaint puts the text on screen before the work starts.
    pLArtNr->repaint();
    std::string fehler;
    const bool ok = artexport::Exportieren(Dokument().aKatalogNr, pCBnurEigenPos->isChecked(),
                                           os::toHostPath(ziel).string(), fehler);
    pLArtNr->clear();
    if (!ok) {
        JoxMessage::Show(1, 2, T("T_72") + "\n" + fehler, r.left, r.top, r.width, r.height);
        return;
    }
    JoxMessage::Show(1, 0, T("T_27"), r.left, r.top, r.width, r.height);
    accept();
}
