/*
 * Imports a price list file into the position grid of the open document. OK remembers the path,
 * turns the chosen cost type into its letter and starts the import, which reads and converts the
 * whole list before it touches the grid, then writes and stores one row after the other from the
 * current position row on. Events are processed between rows, so two flags steer the run: laeuft_
 * blocks a second start and closing, and abbrechen_ carries the wish to cancel to the next check.
 * Rows already stored stay after a cancel or an exception.
 */
#include "masterdata/TpFrmImportFremdKat.h"

#include "documents/DocumentWindow.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"
#include "foundationui/FormWindow.h"
#include "masterdata/Fensterknoepfe.h"
#include "masterdata/KatalogDialoge.h"
#include "masterdata/KatalogFremdImport.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "platform/os/Paths.h"
#include "platform/richtext/Document.h"
#include "platform/richtext/PlainText.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/StringGrid.h"
#include "positions/Kostenarten.h"
#include "positions/Positionen.h"
#include "positions/Zahlformat.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <exception>
#include <initializer_list>

using namespace katalogui;

namespace {

// While a hook is set, Durchsuchen asks it instead of opening the file dialog. It gets the current
// path and returns the chosen one; an empty result counts as no choice.
std::function<std::string(const std::string&)>& dateiHook() {
    static std::function<std::string(const std::string&)> h;
    return h;
}

// The long text in the position font; lines break where the list had "; ".
std::string Positionstext(const std::string& text) {
    const JoxAppData settings;
    richtext::CharFormat f;
    f.font = settings.ReadString("Posi Font", "Schriftart", "");
    if (f.font.empty()) f.font = "Arial";
    const int grad = settings.ReadInteger("Posi Font", "Grad", 0);
    // The size is held in half points: a setting of 12 gives 24, and a missing, zero or negative
    // one gives 20, which is 10 points.
    f.halfPoints = grad > 0 ? grad * 2 : 20;
    return richtext::writeRtf(richtext::fromPlainText(text, f));
}

}  // namespace

void TpFrmImportFremdKat::SetFileDialogHook(std::function<std::string(const std::string&)> hook) {
    dateiHook() = std::move(hook);
}

TpFrmImportFremdKat::TpFrmImportFremdKat(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmImportFremdKat");
    auto* l = new QGridLayout(this);
    l->setContentsMargins(16, 28, 16, 12);
    pLImportKat = new QLabel(this);
    pLImportKat->setObjectName("pLImportKat");
    pCBoxImportKat = new QComboBox(this);
    pCBoxImportKat->setObjectName("pCBoxImportKat");
    pCBoxImportKat->setEditable(true);  // a typed text is taken as it stands
    pLFile = new QLabel(this);
    pLFile->setObjectName("pLFile");
    pLMDFileOpenEdit = new QLineEdit(this);
    pLMDFileOpenEdit->setObjectName("pLMDFileOpenEdit");
    pSBFile = new QToolButton(this);
    pSBFile->setObjectName("pSBFile");
    pSBFile->setText("...");
    pProgressBar1 = new QProgressBar(this);
    pProgressBar1->setObjectName("pProgressBar1");
    pProgressBar1->setFormat("%p %");
    pProgressBar1->hide();
    l->addWidget(pLImportKat, 0, 0, 1, 2);
    l->addWidget(pCBoxImportKat, 1, 0, 1, 2);
    l->addWidget(pLFile, 2, 0, 1, 2);
    l->addWidget(pLMDFileOpenEdit, 3, 0);
    l->addWidget(pSBFile, 3, 1);
    l->addWidget(pProgressBar1, 4, 0, 1, 2);
    l->setRowStretch(5, 1);
    AddOkBackRow(this, l, 6, 2, pBBok, pBBzurueck);
    connect(pSBFile, &QToolButton::clicked, this, [this] { Durchsuchen(); });
    connect(pBBok, &QPushButton::clicked, this, [this] {
        // Qt does not support exceptions leaving a slot, so whatever the import throws, including
        // what it rethrows after its own cleanup, ends here as a message.
        try {
            pBBokClick();
        } catch (const std::exception& e) {
            Melden(this, e.what(), 2);
        }
    });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    new widgets::FormSize(this, "pFrmImportFremdKat");
    katalogui::EinheitAufShiftF12(this, "ImportFremdKat");
    resize(420, 230);
}

void TpFrmImportFremdKat::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TpFrmImportFremdKat::FormActivate() {
    setWindowTitle(QT("T_1212"));
    pLImportKat->setText(QT("T_2048"));
    pBBok->setText(QT("T_95"));
    pBBzurueck->setText(QT("T_7"));
    pLFile->setText(QT("T_39"));
    const posi::Kostenarten ka = posi::Posi_Spalten_Kostenarten();
    // Runs at each showing, so the old entries have to go first or the cost types would appear
    // twice.
    pCBoxImportKat->clear();
    for (const std::string& n : ka.namen) pCBoxImportKat->addItem(Q(n));
    pCBoxImportKat->setCurrentIndex(2);  // Mat
    pLMDFileOpenEdit->setText(Q(JoxAppData().ReadString("Dataselect", "DateiName", "")));
}

void TpFrmImportFremdKat::Durchsuchen() {
    const std::string vorher = S(pLMDFileOpenEdit->text());
    std::string gewaehlt;
    if (dateiHook()) {
        gewaehlt = dateiHook()(vorher);
    } else {
        // The field holds the path in Windows form. It is converted to the host form for the
        // dialog, and the choice is converted back below.
        const QString start = vorher.empty() ? QString() : QString::fromStdString(os::toHostPath(vorher).string());
        const QString f = QFileDialog::getOpenFileName(this, QT("T_39"), start, "Excel (*.xls *.xlsx);;CSV (*.csv)");
        if (!f.isEmpty()) gewaehlt = os::toWindowsPath(f.toStdString());
    }
    // A cancelled dialog leaves gewaehlt empty, and the field then keeps its former path.
    if (!gewaehlt.empty()) pLMDFileOpenEdit->setText(Q(gewaehlt));
}

void TpFrmImportFremdKat::pBBokClick() {
    // The run lets events through, so this method could be entered again while an import is still
    // writing rows.
    if (laeuft_) return;
    const std::string datei = JoxStrings::Trim(S(pLMDFileOpenEdit->text()));
    if (datei.empty()) {
        Melden(this, T("T_23"));
        pLMDFileOpenEdit->setFocus();
        return;
    }
    // Stored before the import starts, so the path is offered again next time even if the file
    // cannot be read.
    JoxAppData().WriteString("Dataselect", "DateiName", true, datei);
    const int k = pCBoxImportKat->findText(pCBoxImportKat->currentText(), Qt::MatchExactly);
    const posi::Kostenarten ka = posi::Posi_Spalten_Kostenarten();
    // The position in the list is also the index of the letter: the third entry gives
    // buchstaben[2]. Text that matches no entry gives k = -1 and so an empty cost type in the
    // rows.
    Preisliste_importieren(k >= 0 && k < 10 ? ka.buchstaben[static_cast<std::size_t>(k)] : std::string());
}

void TpFrmImportFremdKat::pBBzurueckClick() { reject(); }

// Back, Escape and the window's close button all arrive here. During a run the window must stay,
// because the import loop still uses its members; the call then only notes the cancel, and the
// loop closes the window itself.
void TpFrmImportFremdKat::reject() {
    if (laeuft_) {
        abbrechen_ = true;
        return;
    }
    QDialog::reject();
}

// During an import only Back stays usable, as the cancel of the run.
void TpFrmImportFremdKat::laufen(bool an) {
    laeuft_ = an;
    // Cleared at the start and at the end, so a cancel from one run cannot stop the next. The
    // outcome therefore has to be kept separately in abgebrochen_.
    abbrechen_ = false;
    for (QWidget* c : std::initializer_list<QWidget*>{pBBok, pSBFile, pLMDFileOpenEdit, pCBoxImportKat}) c->setEnabled(!an);
    pBBzurueck->setText(an ? QT("T_FIN07") : QT("T_7"));
}

void TpFrmImportFremdKat::Preisliste_importieren(const std::string& kostenart) {
    posi::Positionen* e = TpFrmArtSuchenCloud::Positionen();
    if (!e) {
        Melden(this, T("T_KAT20"), 2);  // no document open: nothing to write into
        return;
    }
    katalog::Preisliste liste;
    katalog::ListenFehler fehler;
    const std::string datei = JoxStrings::Trim(S(pLMDFileOpenEdit->text()));
    // Reading comes before any write, so an unreadable file leaves the document as it was. The
    // line and column are added to the message only when they are above 0.
    if (!katalog::LeseDatei(os::toHostPath(datei), liste, fehler)) {
        std::string text = T(fehler.textKey);
        if (fehler.zeile > 0) text += "\n" + T("T_KAT12") + " " + std::to_string(fehler.zeile);
        if (fehler.spalte > 0) text += ", " + T("T_KAT13") + " " + std::to_string(fehler.spalte);
        Melden(this, text + "\n" + datei, 2);
        return;
    }
    katalog::FremdSpalten spalten;
    std::string key;
    // On failure key holds the text key of the message to show.
    if (!katalog::FremdSpalten_finden(liste, spalten, key)) {
        Melden(this, T(key));
        return;
    }
    const std::vector<katalog::FremdPosition> positionen =
        katalog::FremdPositionen(liste, spalten, e->runden, T("T_1189"));

    laufen(true);
    abgebrochen_ = false;
    // A range of 0 to 0 would turn the bar into a busy indicator, so the maximum is at least 1.
    pProgressBar1->setRange(0, std::max(1, static_cast<int>(liste.zeilen.size())));
    pProgressBar1->setValue(0);
    pProgressBar1->show();
    posi::PosiRaster& g = e->grid;
    const std::int64_t spaltenFarbe = e->w.spaltenFarbe, totalFarbe = e->w.totalFarbe;
    int n = 0;
    int uebernommen = 0;
    try {
        for (const katalog::FremdPosition& p : positionen) {
            pProgressBar1->setValue(++n);
            pProgressBar1->repaint();  // the only feedback: the grid shows the rows when all are in
            // PosiZeile is the engine's current row: the import begins there, writes over the
            // cells set below and moves it on by one after each stored row.
            const int r = e->PosiZeile;
            if (!g.valid(r)) break;
            g.setCell(posi::cPosNr, r, p.artnr);
            g.setCell(posi::cKeTyp, r, kostenart);
            g.setCell(posi::cText, r, Positionstext(p.text));
            g.at(posi::cSpNr, r).farbe = spaltenFarbe;
            g.at(posi::cSpTxt, r).farbe = spaltenFarbe;
            g.setCell(posi::cSpTxt, r, "");
            g.setCell(posi::cMeh, r, p.einheit);
            g.setCell(posi::cFall, r, "1");
            g.at(posi::cPreis, r).schrift = posi::kSchwarz;
            g.setCell(posi::cPreis, r, posi::Format("#,###,##0.00", p.preis));
            g.setCell(posi::cMenge, r, posi::Format(e->w.mengenFormat, p.menge));
            g.setCell(posi::cTotal, r, posi::Format("#,###,##0.00", p.total));
            g.at(posi::cTotal, r).farbe = totalFarbe;
            g.setCell(posi::cFrei14, r, "0");
            g.setCell(posi::cMwst, r, "0");
            // Released before and after the call, so the height can be determined for this row and
            // no lock is left for the next, whatever the call does to the flag.
            e->ZeilenhoeheGesperrt = false;
            e->Posi_RowHoehe_bestimmen(r);
            e->ZeilenhoeheGesperrt = false;
            e->PosiGeaendert = true;
            e->Posi_Zeile_speichern(r);
            // Counted only after the row is stored, so the number in the cancel message matches
            // the rows that are really in the document.
            ++uebernommen;
            e->PosiZeile = r + 1;
            // Keeps spare rows below the write position. With 50 rows, moving to row 40 adds
            // nothing, while row 41 triggers the append, so the next pass finds a valid row.
            if (g.rowCount() - 10 < e->PosiZeile) e->Posi_Zeile_anhaengen(10, 0);
            // A cancel is taken between rows: each row written so far is stored, none half.
            QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
            // A cancel that arrives after the last row changes nothing: with 20 of 20 rows stored
            // the import ends as complete.
            if (abbrechen_ && uebernommen < static_cast<int>(positionen.size())) {
                abgebrochen_ = true;
                break;
            }
        }
    } catch (...) {
        // The rows stored so far stay; the window can be used and closed again.
        pProgressBar1->hide();
        laufen(false);
        throw;
    }
    pProgressBar1->hide();
    // Picture and totals are brought up to date once for the whole import instead of after each
    // row, and after a cancel as well, since the stored rows count.
    e->Posi_Bild_setzen();
    e->Posi_Titel_Totale_rechnen();
    laufen(false);
    // The grid may have shown the first rows while the run let events through: it shows them all.
    TpFrmArtSuchenCloud::Positionen();
    // After the grid has shown the rows (queued by the engine's getter): focus, the current row
    // in the middle of the view.
    const int zeile = e->PosiZeile;
    if (DocumentWindow* w = CurrentDocumentWindow()) {
        if (auto* sg = w->Control<widgets::StringGrid>("pAdvSGPosiB")) {
            // The queued call runs after the events already waiting. Using sg as its context drops
            // the call if the grid is destroyed before that, and zeile is copied because this
            // function has returned by then.
            QMetaObject::invokeMethod(sg, [sg, zeile] {
                sg->setFocus();
                // Example: a height of 400 and rows of 20 show 20 rows, so row 100 gets top row
                // 90. The inner max avoids a division by zero for a row of height 0, and the outer
                // one below keeps the heading row out.
                const int sicht = std::max(1, sg->height() / std::max(1, sg->rowHeight(zeile)));
                sg->setTopRow(std::max(1, zeile - sicht / 2));
            }, Qt::QueuedConnection);
        }
    }
    if (abgebrochen_) {
        Melden(this, T("T_FIN08") + " " + std::to_string(uebernommen) + " / " + std::to_string(positionen.size()));
        // The opener sees a rejected dialog although the stored rows remain, so this result does
        // not mean that the document is unchanged.
        QDialog::reject();
        return;
    }
    Melden(this, T("T_2044"));
    accept();
}
