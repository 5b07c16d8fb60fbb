/*
 * Builds two fixed-size dialogs with a stair of level buttons and turns the click into a number.
 * The static Waehlen functions put the dialog on the stack, hand it to FensterFuerDokument and
 * ShowPlacedDialog, and read Ergebnis afterwards. The click handlers store Ergebnis before they
 * end the dialog, so that number, not the dialog's result code, carries the answer.
 */
#include "positions/TpPosiPicker.h"
#include "positions/TpPosiDialog.h"

#include <QLabel>
#include <QPushButton>

#include "foundation/IniTexte.h"
#include "documents/Dokumentfenster.h"
#include "foundationui/DialogPlacement.h"

namespace {
QString T(const char* key) { return QString::fromStdString(IniTexte::Text(key)); }

void hintergrund(QDialog& d) {
    QPalette p = d.palette();
    p.setColor(QPalette::Window, QColor(233, 237, 254));
    d.setPalette(p);
    d.setAutoFillBackground(true);
}
}  // namespace

TpFrmZwischentotal::TpFrmZwischentotal(const std::array<int, 6>& counts, QWidget* parent) : QDialog(parent) {
    setObjectName("pFrmZwischentotal");
    setWindowTitle("ORVEL Rudud " + T("T_625"));
    setFixedSize(330, 300);
    hintergrund(*this);
    auto* titel = new QLabel(T("T_625"), this);
    titel->setObjectName("pLTitel");
    // Clear of the help button at its right.
    titel->setGeometry(24, 12, 268, 24);
    auto* hinweis = new QLabel(T("T_1320"), this);
    hinweis->setObjectName("pLHinweis");
    hinweis->setWordWrap(true);
    hinweis->setGeometry(24, 40, 290, 48);
    const char* keys[] = {"", "T_1297", "T_1298", "T_1294", "T_1295", "T_1308"};
    for (int n = 1; n <= 5; ++n) {
        auto* b = new QPushButton(T(keys[n]), this);
        b->setObjectName(QString("pBZ%1").arg(n));
        // Level 1 stands alone at the left; the others step 20 right and 31 down, so level 4 lands
        // at x 89, y 187.
        const int x = n == 1 ? 24 : 49 + (n - 2) * 20, y = n == 1 ? 94 : 125 + (n - 2) * 31;
        b->setGeometry(x, y, 150, 25);
        // counts[1] is not read, as level 1 needs no title row. With counts {0, 0, 3, 0, 1, 0} the
        // buttons 1, 2 and 4 can be pressed.
        b->setEnabled(n == 1 || counts[static_cast<std::size_t>(n)] > 0);
        connect(b, &QPushButton::clicked, this, [this, n] {
            Ergebnis = n;
            accept();
        });
        pBZ[static_cast<std::size_t>(n)] = b;
    }
    pBzurueck = new QPushButton(T("T_7"), this);
    pBzurueck->setObjectName("pBzurueck");
    pBzurueck->setGeometry(220, 260, 100, 28);
    Dialog_Hilfe(*this, QRect(296, 4, 28, 24), "Zwischentotal", 11);
    connect(pBzurueck, &QPushButton::clicked, this, [this] {
        Ergebnis = 99;
        reject();
    });
}

// accept, reject and Escape all pass through here: a 0 left without a button press becomes 99, a
// stored level stays.
void TpFrmZwischentotal::done(int r) {
    if (Ergebnis <= 0) Ergebnis = 99;  // closed by its frame
    QDialog::done(r);
}

int TpFrmZwischentotal::Waehlen(const std::array<int, 6>& counts, QWidget* owner) {
    TpFrmZwischentotal d(counts, owner);
    FensterFuerDokument(&d);
    ShowPlacedDialog(&d);
    // Covers a return from ShowPlacedDialog without done having run, when Ergebnis still holds 0.
    return d.Ergebnis <= 0 ? 99 : d.Ergebnis;
}

TpFrmUntertitel::TpFrmUntertitel(QWidget* parent) : QDialog(parent) {
    setObjectName("pFrmUntertitel");
    setWindowTitle("ORVEL Rudud " + T("T_1302"));
    setFixedSize(360, 300);
    hintergrund(*this);
    auto* titel = new QLabel(T("T_1302"), this);
    titel->setObjectName("pLTitel");
    titel->setGeometry(24, 12, 300, 24);
    auto* haupt = new QLabel(T("T_1309"), this);
    haupt->setObjectName("pLHaupttitel");
    haupt->setGeometry(24, 94, 200, 24);
    auto* hinweis = new QLabel(T("T_624"), this);
    hinweis->setObjectName("pLHinweis");
    hinweis->setWordWrap(true);
    hinweis->setGeometry(24, 40, 300, 48);
    const char* keys[] = {"", "", "T_1300", "T_1305", "T_1306", "T_1307"};
    auto knopf = [this](QPushButton* b, int level) {
        connect(b, &QPushButton::clicked, this, [this, level] {
            Ergebnis = level;
            accept();
        });
    };
    for (int n = 2; n <= 5; ++n) {
        auto* b = new QPushButton(T(keys[n]), this);
        b->setObjectName(QString("pBT%1").arg(n));
        // Level 4 ends at x 266 and level 5 starts at y 218, which leaves pBneutral its place from
        // x 268 and down to y 212. Moving the stair means checking both.
        b->setGeometry(76 + (n - 2) * 20, 125 + (n - 2) * 31, 150, 25);
        knopf(b, n);
        pBT[static_cast<std::size_t>(n)] = b;
    }
    pBneutral = new QPushButton(T("T_1310"), this);
    pBneutral->setObjectName("pBneutral");
    // Right of the level buttons' stairs, wide enough for its text in every language.
    pBneutral->setGeometry(268, 125, 82, 87);
    knopf(pBneutral, 11);
    pBzurueck = new QPushButton(T("T_7"), this);
    pBzurueck->setObjectName("pBzurueck");
    pBzurueck->setGeometry(250, 260, 100, 28);
    // The back button accepts here too, so only the 99 tells it from a picked level.
    knopf(pBzurueck, 99);
    Dialog_Hilfe(*this, QRect(width() - 32, 4, 28, 24), "Untertitel", 244);
}

int TpFrmUntertitel::Waehlen(QWidget* owner) {
    TpFrmUntertitel d(owner);
    // This dialog has no done of its own: closing it without a button leaves this preset as the
    // answer.
    d.Ergebnis = 99;
    FensterFuerDokument(&d);
    ShowPlacedDialog(&d);
    return d.Ergebnis;
}
