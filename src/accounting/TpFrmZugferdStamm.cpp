/*
 * Edits the seventeen ZUGFeRD values of the open document, each in an editable combo box filled
 * from a code list in the database. The boxes are spread over two tab pages, and one pair of plus
 * and minus buttons moves to whichever box has the focus. That box's number is kept in aZugListe,
 * which tells the buttons which list to change. The lists are loaded once at the first activation,
 * with defaults first and the document's stored values over them. OK stores all the boxes as one
 * record; without an open document just the lists can be maintained.
 */
#include "accounting/TpFrmZugferdStamm.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "accounting/ZugferdStammDb.h"
#include "accounting/ZugferdStammdaten.h"
#include "documents/OpenDocument.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "platform/widgets/FormSize.h"

// Number of the current list, 1 to 17. It belongs to the program and not to the window, so the
// constructor sets it back to 1 through BoxEnter.
int aZugListe = 1;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// Page and row of each list: page 1 holds D, I, L, M, N, O, Q, R, page 2 A, B, C, E, F, G, H, K, P.
constexpr int kPage1[] = {4, 9, 11, 12, 13, 14, 16, 17};
// Both arrays together must name each number from 1 to 17 once. A number left out would have no
// box, yet the loops over the lists and the focus check in eventFilter count on one.
constexpr int kPage2[] = {1, 2, 3, 5, 6, 7, 8, 10, 15};
constexpr int kRowTop = 12, kRowStep = 32;

// An empty document alias stands for no open document.
bool documentOpen() { return !Dokument().aAliasDoku.empty(); }

}  // namespace

TpFrmZUGFeRDStamm::TpFrmZUGFeRDStamm(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmZUGFeRDStamm");
    setWindowTitle("Stamm ZUGFeRD");
    pFormSize1 = new widgets::FormSize(this, "pFrmZUGFeRDStamm");
    pFormSize1->setSaveName(widgets::formPlacesFile());
    resize(540, 420);

    pPageSheet_A = new QTabWidget(this);
    pPageSheet_A->setObjectName("pPageSheet_A");
    pPageSheet_A->setGeometry(0, 0, 540, 360);
    pPage1 = new QWidget;
    pPage1->setObjectName("pPage1");
    pPage2 = new QWidget;
    pPage2->setObjectName("pPage2");
    pPageSheet_A->addTab(pPage1, "Rechnungsempfänger");
    pPageSheet_A->addTab(pPage2, "Rechnungssteller");

    // The array gives the row on the page, the list number gives the slot in labels and boxes. On
    // page 1 the first entry is 4, so it stands in row 0 and is kept in slot 3; row 3 would start
    // at 12 + 3 * 32 = 108.
    auto place = [this](QWidget* page, const int* nrs, int count) {
        for (int row = 0; row < count; ++row) {
            const ZugferdListe& l = *ZugferdListeNr(nrs[row]);
            const size_t i = static_cast<size_t>(l.nr - 1);
            labels[i] = new QLabel(page);
            labels[i]->setObjectName(QString("pL") + QString(l.box).mid(5));
            labels[i]->setGeometry(10, kRowTop + row * kRowStep + 3, 200, 20);  // the Italian captions whole
            boxes[i] = new QComboBox(page);
            boxes[i]->setObjectName(l.box);
            boxes[i]->setEditable(true);
            // Enter does not add typed text to the drop-down list; new entries go through the plus
            // button and the database.
            boxes[i]->setInsertPolicy(QComboBox::NoInsert);
            boxes[i]->setGeometry(210, kRowTop + row * kRowStep, 210, 24);
            labels[i]->setBuddy(boxes[i]);
            // In an editable box the focus can arrive at the box or at its line edit, so both are
            // watched.
            boxes[i]->installEventFilter(this);
            boxes[i]->lineEdit()->installEventFilter(this);
        }
    };
    place(pPage1, kPage1, 8);
    place(pPage2, kPage2, 9);

    pSPbuttons = new QWidget(this);
    pSPbuttons->setObjectName("pSPbuttons");
    pSPbuttons->setGeometry(430, 0, 60, 26);
    pBBsav = new QToolButton(pSPbuttons);
    pBBsav->setObjectName("pBBsav");
    pBBsav->setText("+");
    pBBsav->setGeometry(0, 0, 26, 26);
    pBBdel = new QToolButton(pSPbuttons);
    pBBdel->setObjectName("pBBdel");
    pBBdel->setText(QString::fromUtf8("−"));
    pBBdel->setGeometry(30, 0, 26, 26);
    // They take no focus, so clicking them keeps the current list.
    pBBsav->setFocusPolicy(Qt::NoFocus);
    pBBdel->setFocusPolicy(Qt::NoFocus);

    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    pBBzurueck->setGeometry(10, 375, 140, 32);
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    pBBok->setGeometry(330, 375, 200, 32);  // room for the French caption
    pBBok->setAutoDefault(false);
    pBBzurueck->setAutoDefault(false);

    connect(pBBsav, &QToolButton::clicked, this, [this] { pBBsavClick(); });
    connect(pBBdel, &QToolButton::clicked, this, [this] { pBBdelClick(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { reject(); });

    // FormCreate
    for (const ZugferdListe& l : kZugferdListen) {
        labels[static_cast<size_t>(l.nr - 1)]->setText(Q(IniTexte::Text(l.textKey)));
        // Lists 1 to 8 have a help text, with keys from H_ZUG.1 to H_ZUG.8.
        if (l.nr <= 8) box(l.nr)->setToolTip(Q(IniTexte::Text("H_ZUG." + std::to_string(l.nr))));
    }
    pBBok->setText(Q(IniTexte::Text("T_1044")));
    pBBzurueck->setText(Q(IniTexte::Text("T_7")));
    // Without an open document there is no row to store.
    pBBok->setEnabled(documentOpen());
    // Gives the buttons a valid list before any box has had the focus. List 1 lies on page 2, so
    // they start there.
    BoxEnter(1);
}

bool TpFrmZUGFeRDStamm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(e);
}

// Watches the focus and passes the event on, so the boxes behave as usual.
bool TpFrmZUGFeRDStamm::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
        for (int nr = 1; nr <= 17; ++nr)
            if (watched == box(nr) || watched == box(nr)->lineEdit()) BoxEnter(nr);
    }
    return QDialog::eventFilter(watched, e);
}

void TpFrmZUGFeRDStamm::BoxEnter(int nr) {
    aZugListe = nr;
    QComboBox* b = box(nr);
    // Level with the box, on its page: laid over the pages they would cover what the page holds.
    if (pSPbuttons->parentWidget() != b->parentWidget()) {
        // Changing the parent hides a widget in Qt, hence the show that follows. The new parent
        // also makes the box's y fit without conversion, and the buttons vanish with their page.
        pSPbuttons->setParent(b->parentWidget());
        pSPbuttons->show();
    }
    pSPbuttons->move(430, b->y());
    pSPbuttons->raise();
}

void TpFrmZUGFeRDStamm::FormActivate() {
    // Once: a message box closing over the window activates it again, and what the user typed
    // must stay.
    if (geladen_) return;
    // Set before loading, so that an activation arriving during the load does not start a second
    // one.
    geladen_ = true;
    // Emptied first, so that LoadCodeLists finds no text to keep and puts in the defaults.
    for (QComboBox* b : boxes) {
        b->clear();
        b->setEditText({});
    }
    LoadCodeLists();
}

// Refills the drop-down lists and then the texts. The order matters: the document's stored values
// come last and replace the defaults.
void TpFrmZUGFeRDStamm::LoadCodeLists() {
    const std::string t1051 = IniTexte::Text("T_1051");
    for (const ZugferdListe& l : kZugferdListen) {
        QComboBox* b = box(l.nr);
        // Has to be read before clear, which also empties the edit field.
        const QString remembered = b->currentText();
        b->clear();
        b->setEditText({});
        // A list that cannot be loaded counts as empty; its box can still be typed in.
        std::vector<std::string> entries = ZugferdEintraegeLaden(l.buchstabe).value_or(std::vector<std::string>{});
        // Blank entries of list A are shown as kEn16931Kern, and this happens before the default
        // is chosen from the entries.
        if (l.buchstabe == 'A')
            for (std::string& e : entries)
                if (JoxStrings::Trim(e).empty()) e = kEn16931Kern;
        for (const std::string& e : entries) b->addItem(Q(e));
        b->setEditText(!remembered.isEmpty() ? remembered : Q(ZugferdBoxVorgabe(l, entries, t1051)));
    }
    if (!documentOpen()) return;
    // Without a stored record for this document the texts set above stay.
    if (const auto fall = ZugferdFallLaden(Dokument().aKBezOrdner, Dokument().aAliasDoku))
        for (const ZugferdListe& l : kZugferdListen) box(l.nr)->setEditText(Q(fall->Wert(l.spalte)));
}

// Adds the trimmed text of the current box to its list; blank text is ignored. The reload
// afterwards makes the new entry appear in the drop-down list.
void TpFrmZUGFeRDStamm::pBBsavClick() {
    const ZugferdListe& l = *ZugferdListeNr(aZugListe);
    const std::string text = JoxStrings::Trim(S(box(l.nr)->currentText()));
    if (text.empty()) return;
    if (!ZugferdEintragSpeichern(l.buchstabe, text)) {
        JoxMessage::Show(1, 2, IniTexte::Text("T_Z01"), x(), y(), width(), height());
        return;
    }
    LoadCodeLists();
}

// Removes the entry matching the trimmed text from the current list and empties the box.
void TpFrmZUGFeRDStamm::pBBdelClick() {
    const ZugferdListe& l = *ZugferdListeNr(aZugListe);
    const std::string text = JoxStrings::Trim(S(box(l.nr)->currentText()));
    if (text.empty()) return;
    ZugferdEintragLoeschen(l.buchstabe, text);
    box(l.nr)->setEditText({});
}

void TpFrmZUGFeRDStamm::pBBokClick() {
    // OK is disabled in this case, but the method can also be called without the button.
    if (!documentOpen()) return;
    ZugferdFall fall;
    // Collects the texts as they stand, without trimming. Box and field are matched by the column
    // name, as in LoadCodeLists, and a column without a field in the record is passed over.
    for (const ZugferdListe& l : kZugferdListen)
        if (std::string* w = fall.WertPtr(l.spalte)) *w = S(box(l.nr)->currentText());
    if (!ZugferdFallSpeichern(Dokument().aKBezOrdner, Dokument().aAliasDoku, fall)) {
        // The values stay in the boxes; the window stays open.
        JoxMessage::Show(1, 2, IniTexte::Text("T_Z01"), x(), y(), width(), height());
        return;
    }
    accept();
}
