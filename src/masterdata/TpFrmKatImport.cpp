/*
 * Imports articles from a spreadsheet or text list into the catalogue given to the constructor.
 * Datei_lesen loads the file into liste_, shows the first rows and notes the path in gelesen_; the
 * column button and ok read again only when the path field differs from that note. On ok the
 * field-to-column assignment comes from the application data and the whole list goes to
 * katalog::Importieren. During the run laeuft_ turns Back and closing into a request in
 * abbrechen_, which the progress callback passes on.
 */
#include "masterdata/TpFrmKatImport.h"

#include "foundation/JoxAppData.h"
#include "foundationui/DialogPlacement.h"
#include "masterdata/KatalogDialoge.h"
#include "masterdata/TpFrmKatImportSpalten.h"
#include "platform/os/Paths.h"
#include "platform/widgets/StringGrid.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

using namespace katalogui;

namespace {
// Limits the preview only; the import gets every row of the list.
constexpr int kVorschauZeilen = 20;
}

TpFrmKatImport::TpFrmKatImport(QWidget* owner, const std::string& katalogNr) : QDialog(owner), katalog_(katalogNr) {
    setObjectName("pFrmArtImportCloud");
    resize(760, 520);
    auto* l = new QGridLayout(this);
    pLKatalog = new QLabel(this);
    pLFile = new QLabel(this);
    pEDatei = new QLineEdit(this);
    pEDatei->setObjectName("pEDatei");
    pSBDatei = new QToolButton(this);
    pSBDatei->setText("...");
    pAdvSGVorschau = new widgets::StringGrid(this);
    pAdvSGVorschau->setObjectName("pAdvSGVorschau");
    pBBspalten = new QPushButton(this);
    pBBok = new QPushButton(this);
    pBBzurueck = new QPushButton(this);
    // Return in the path field is meant to read the file. With auto-default left on, QDialog would
    // also press one of these buttons.
    for (QPushButton* b : {pBBspalten, pBBok, pBBzurueck}) b->setAutoDefault(false);
    pProgressBar1 = new QProgressBar(this);
    pProgressBar1->setFormat("%p %");
    pProgressBar1->hide();
    l->addWidget(pLKatalog, 0, 0, 1, 3);
    l->addWidget(pLFile, 1, 0);
    l->addWidget(pEDatei, 1, 1);
    l->addWidget(pSBDatei, 1, 2);
    l->addWidget(pAdvSGVorschau, 2, 0, 1, 3);
    l->addWidget(pProgressBar1, 3, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pBBzurueck);
    buttons->addStretch();
    buttons->addWidget(pBBspalten);
    buttons->addWidget(pBBok);
    l->addLayout(buttons, 4, 0, 1, 3);
    l->setColumnStretch(1, 1);
    l->setRowStretch(2, 1);

    setWindowTitle(QT("T_1056"));
    pLKatalog->setText(Q(T("T_491") + ": " + katalog_ + "   " + katalog::Katalogname_lesen(katalog_)));
    pLFile->setText(QT("T_39"));
    pBBspalten->setText(QT("T_3111"));
    pBBok->setText(QT("T_95"));
    pBBzurueck->setText(QT("T_7"));
    // The last path is only filled in, not read. As gelesen_ is still empty, the first click on
    // the column button or ok loads the file.
    pEDatei->setText(Q(JoxAppData().ReadString("Dataselect", "DateiName", "")));

    connect(pSBDatei, &QToolButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, QT("T_39"), pEDatei->text(),
                                                       "Excel / CSV (*.xls *.xlsx *.csv *.txt);;* (*)");
        if (f.isEmpty()) return;
        // The field and the stored setting hold the Windows form of the path; Datei_lesen converts
        // it back for the host before opening.
        pEDatei->setText(Q(os::toWindowsPath(S(f))));
        Datei_lesen();
    });
    connect(pEDatei, &QLineEdit::returnPressed, this, [this] { Datei_lesen(); });
    connect(pBBspalten, &QPushButton::clicked, this, [this] { pBBspaltenClick(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
}

// Builds one message from the parts that are set. Row 12, column 3 and text "abc" give the message
// followed by " (", the row label and 12, a comma, the column label and 3, then "): abc". With row
// 0 the whole bracket is left out, the column included.
std::string TpFrmKatImport::FehlerText(const katalog::ListenFehler& f) {
    std::string s = T(f.textKey);
    if (f.zeile > 0) s += " (" + T("T_KAT12") + " " + std::to_string(f.zeile);
    if (f.zeile > 0 && f.spalte > 0) s += ", " + T("T_KAT13") + " " + std::to_string(f.spalte);
    if (f.zeile > 0) s += ")";
    if (!f.text.empty()) s += ": " + f.text;
    return s;
}

bool TpFrmKatImport::Datei_lesen() {
    const std::string datei = S(pEDatei->text()).empty() ? "" : S(pEDatei->text());
    // Everything from the previous file is dropped before the new one is tried. After a failure
    // gelesen_ is empty, so the next click on ok reads again instead of importing an old or
    // half-read list.
    pAdvSGVorschau->clearCells();
    pAdvSGVorschau->setRowCount(1);
    gelesen_.clear();
    liste_ = {};
    if (datei.empty()) {
        Melden(this, T("T_23"));
        pEDatei->setFocus();
        return false;
    }
    katalog::ListenFehler f;
    if (!katalog::LeseDatei(os::toHostPath(datei), liste_, f)) {
        Melden(this, FehlerText(f));
        return false;
    }
    gelesen_ = datei;
    widgets::StringGrid& g = *pAdvSGVorschau;
    // One extra row holds the headings and one extra column the row numbers: 300 rows with 5
    // headings give a grid of 21 rows and 6 columns.
    const int rows = static_cast<int>(std::min<std::size_t>(liste_.zeilen.size(), kVorschauZeilen));
    g.setColCount(static_cast<int>(liste_.kopf.size()) + 1);
    g.setRowCount(rows + 1);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setColWidth(0, 36);
    for (std::size_t c = 0; c < liste_.kopf.size(); ++c) {
        g.setCell(static_cast<int>(c) + 1, 0, liste_.kopf[c]);
        g.setColWidth(static_cast<int>(c) + 1, 110);
    }
    for (int r = 0; r < rows; ++r) {
        // Shows the row's number in the file, which need not match its place in the list;
        // dateizeile has to run parallel to zeilen.
        g.setCell(0, r + 1, std::to_string(liste_.dateizeile[static_cast<std::size_t>(r)]));
        const auto& z = liste_.zeilen[static_cast<std::size_t>(r)];
        for (std::size_t c = 0; c < z.size(); ++c) g.setCell(static_cast<int>(c) + 1, r + 1, z[c]);
    }
    return true;
}

void TpFrmKatImport::pBBspaltenClick() {
    if (laeuft_) return;
    // Datei_lesen has already told the user what went wrong, so a failure just ends the click.
    if (gelesen_ != S(pEDatei->text()) && !Datei_lesen()) return;
    std::vector<std::string> kopf;
    // Columns without a heading are left out: "Nr", "", "Preis" becomes "Nr", "Preis". The dialog
    // therefore gets names, and a place in this list is not a column number in the file.
    for (const std::string& h : liste_.kopf)
        if (!h.empty()) kopf.push_back(h);
    TpFrmKatImportSpalten d(this, kopf);
    ShowPlacedDialog(&d);
}

void TpFrmKatImport::pBBokClick() {
    if (laeuft_) return;
    if (pEDatei->text().isEmpty()) {
        Melden(this, T("T_23"));
        pEDatei->setFocus();
        return;
    }
    JoxAppData ad;
    // Stored before the file is read, so the path is offered again next time even if reading
    // fails.
    ad.WriteString("Dataselect", "DateiName", true, S(pEDatei->text()));
    if (gelesen_ != S(pEDatei->text()) && !Datei_lesen()) return;
    std::map<std::string, std::string> zuordnung;
    // A field with no column assigned is passed on with an empty string.
    for (const std::string& f : katalog::ImportFelder()) zuordnung[f] = ad.ReadString("xlsSpalten", f, "");
    laeuft_ = true;
    // An earlier cancelled run leaves this set; without the reset the new run would be stopped by
    // its first progress call.
    abbrechen_ = false;
    pProgressBar1->setRange(0, static_cast<int>(liste_.zeilen.size()));
    pProgressBar1->setValue(0);
    pProgressBar1->show();
    pBBok->setEnabled(false);
    pBBspalten->setEnabled(false);
    const katalog::ImportErgebnis r =
        katalog::Importieren(katalog_, liste_, zuordnung, [this](std::size_t done, std::size_t) {
            // Clicks are delivered only at multiples of 500. If Back is pressed at row 620, the
            // request is seen when done reaches 1000, and that same call returns false to stop the
            // import.
            if (done % 500 == 0) {
                pProgressBar1->setValue(static_cast<int>(done));
                QCoreApplication::processEvents();
            }
            return !abbrechen_;
        });
    laeuft_ = false;
    pProgressBar1->hide();
    pBBok->setEnabled(true);
    pBBspalten->setEnabled(true);
    // A cancel was the user's own wish, so it ends without a message. The window stays open and
    // the import can be started again.
    if (r.abgebrochen) return;
    if (!r.fehler.ok()) {
        Melden(this, FehlerText(r.fehler));
        return;
    }
    // Set only after a full success; cancel and error return before it.
    importiert = r.importiert;
    Melden(this, T("T_KAT14") + " " + std::to_string(r.importiert));
    accept();
}

void TpFrmKatImport::closeEvent(QCloseEvent* e) {
    // A running import is cancelled first; the catalogue stays as it was.
    if (laeuft_) {
        // The close is refused, not postponed: once the import has stopped the window is still
        // open and has to be closed again.
        abbrechen_ = true;
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// During a run Back only asks for the stop and leaves the window open; otherwise it rejects the
// dialog.
void TpFrmKatImport::pBBzurueckClick() {
    if (laeuft_) {
        abbrechen_ = true;
        return;
    }
    reject();
}
