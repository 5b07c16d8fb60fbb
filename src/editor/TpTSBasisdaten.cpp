#include "editor/TpTSBasisdaten.h"

#include "editor/Basisdaten.h"
#include "documents/DocumentWindow.h"
#include "documents/DokuAlias.h"
#include "documents/DokuIndexStatus.h"
#include "documents/OpenDocument.h"
#include "documents/Services.h"
#include "editor/Kalenderfeld.h"
#include "editor/TextTabs.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundation/TabEintrag.h"
#include "platform/os/Numbers.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSysInfo>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string Trim(const QString& s) { return JoxStrings::Trim(s.toStdString()); }

// Every "x" of either case becomes the number.
std::string WithNumber(std::string text, const std::string& number) {
    std::string out;
    for (char c : text) out += (c == 'x' || c == 'X') ? number : std::string(1, c);
    return out;
}

// The number stepped in its trailing digits: the text before them stays as it is, the digits keep
// their width (an empty number takes the counter's width).
std::string Stepped(const std::string& current, int emptyWidth, bool up) {
    std::size_t start = current.size();
    while (start > 0 && current[start - 1] >= '0' && current[start - 1] <= '9') --start;
    const std::string digits = current.substr(start);
    std::size_t width = current.empty() ? JoxStrings::ZeroTrailingDigits("", emptyWidth).size() : digits.size();
    if (width == 0) width = 1;
    // Beyond 18 digits only the last 18 step, the ones before stay as they are.
    const std::size_t kept = digits.size() > 18 ? digits.size() - 18 : 0;
    const std::string tail = digits.substr(kept);
    unsigned long long value = tail.empty() ? 0 : std::stoull(tail);
    if (up) ++value;
    else if (value > 0) --value;
    std::string text = std::to_string(value);
    const std::size_t tailWidth = width - kept;
    if (text.size() < tailWidth) text.insert(0, tailWidth - text.size(), '0');
    return current.substr(0, start) + digits.substr(0, kept) + text;
}
}  // namespace

TpTSBasisdaten::TpTSBasisdaten(OpenDocument& d, QWidget* parent) : DocumentTab("pTSBasisdaten", parent), document(d) {
    TPTSBASISDATEN_CONTROLS(DOCUMENT_TAB_MAKE)
    Arrange();
    Bind();
}

void TpTSBasisdaten::Arrange() {
    delete layout();  // the creation grid; the header has a form of its own
    auto* root = new QVBoxLayout(this);
    pLmdLBasisdaten->setObjectName("pLmdLBasisdaten");
    QFont big = pLmdLBasisdaten->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    pLmdLBasisdaten->setFont(big);
    root->addWidget(pLmdLBasisdaten);

    auto* form = new QGridLayout;
    form->setHorizontalSpacing(8);
    // Each caption panel shows its text in a label of its own (the window sets the text by name).
    auto captionOf = [](QFrame* caption) {
        auto* label = new QLabel(caption);
        label->setObjectName(caption->objectName() + "Caption");
        auto* l = new QHBoxLayout(caption);
        l->setContentsMargins(2, 0, 2, 0);
        l->addWidget(label);
    };
    for (QFrame* f : {pPDokart, pPKBezOrdner, pPBezOrdner, pPDoknr, pPKbez, pPRef, pPErfdat, pPFaknr, pPFakdat, pPZFrist,
                      pPStatus, pPerhalten, pPBezDatum, pPTiterg, pPBetr})
        captionOf(f);
    auto row = [&](int r, int c, QFrame* caption, std::initializer_list<QWidget*> fields) {
        caption->setMinimumWidth(140);
        caption->setMinimumHeight(22);
        form->addWidget(caption, r, c * 2);
        auto* h = new QHBoxLayout;
        h->setContentsMargins(0, 0, 0, 0);
        for (QWidget* f : fields) h->addWidget(f);
        h->addStretch(1);
        form->addLayout(h, r, c * 2 + 1);
    };
    pCBDokTyp->setEditable(true);
    pCBDokTyp->setMinimumWidth(220);
    for (QLineEdit* e : {pEKBezOrdner, pEBezOrdner, pEDoknr, pEKbez, pEErfdat}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
    }
    pEErfdat->setFocusPolicy(Qt::NoFocus);
    pEBezOrdner->setMinimumWidth(260);
    pEKbez->setMinimumWidth(260);
    pERef->setMaxLength(10);
    pCBZahlKond->setMinimumWidth(220);
    pCBStatus->setMinimumWidth(220);
    pSBFakNr->setText("N");
    pEerhalten->SetVorkomma(8);
    pEerhalten->SetNachkomma(2);
    pEerhalten->SetSeperator(".");
    row(0, 0, pPDokart, {pCBDokTyp});
    row(1, 0, pPKBezOrdner, {pEKBezOrdner});
    row(2, 0, pPBezOrdner, {pEBezOrdner});
    row(3, 0, pPDoknr, {pEDoknr});
    row(4, 0, pPKbez, {pEKbez});
    row(5, 0, pPRef, {pERef});
    row(6, 0, pPErfdat, {pEErfdat});
    row(0, 1, pPFaknr, {pEFakNr, pSBFakNr});
    row(1, 1, pPFakdat, {pEFakdat});
    row(2, 1, pPZFrist, {pCBZahlKond, pLAblaufdat});
    row(3, 1, pPStatus, {pCBStatus});
    row(4, 1, pPerhalten, {pEerhalten});
    row(5, 1, pPBezDatum, {pEBezDatum});
    form->setColumnStretch(4, 1);
    root->addLayout(form);

    auto* title = new QHBoxLayout;
    pPTiterg->setMinimumWidth(140);
    title->addWidget(pPTiterg, 0, Qt::AlignTop);
    pLMDRETiterg->setFixedHeight(60);
    title->addWidget(pLMDRETiterg, 1);
    title->addWidget(pSBTitErg, 0, Qt::AlignTop);
    root->addLayout(title);
    root->addWidget(pLTitErgAnzZeilen);

    auto* memo = new QHBoxLayout;
    pPBetr->setMinimumWidth(140);
    memo->addWidget(pPBetr, 0, Qt::AlignTop);
    pMBasisdaten->setMinimumHeight(90);
    memo->addWidget(pMBasisdaten, 1, Qt::AlignLeft);
    root->addLayout(memo);

    // Controls of other tabs' commands and the splitter of the original design stay out of sight;
    // the address panels take their print boxes, window buttons and buttons when they are shown.
    auto* rest = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{pBBNummer, pBBTextbau, pBBVorDel, pLMDBPrMeWeg, pTBColorSch})
        rest->addWidget(w);
    rest->addStretch(1);
    root->addLayout(rest);
    for (QWidget* w : std::initializer_list<QWidget*>{pLMD2PaneSplitCtrl1, pLMDSplitterPane3, pLMDSplitterPane4, pPanel11,
                                                      pBBNummer, pBBTextbau, pBBVorDel, pLMDBPrMeWeg, pTBColorSch})
        w->hide();
    root->addStretch(1);
    for (QRadioButton* r : {pRBDzustellen, pRBAzustellen, pRBGzustellen, pRBZzustellen}) r->setAutoExclusive(false);
    // Out of sight until the address panels take them.
    for (QWidget* w : std::initializer_list<QWidget*>{pCBDausdrucken, pCBAausdrucken, pCBGausdrucken, pCBZausdrucken,
                                                      pRBDzustellen, pRBAzustellen, pRBGzustellen, pRBZzustellen,
                                                      pSBDueber, pSBAueber, pSBGueber, pSBZueber,
                                                      pSBDleeren, pSBAleeren, pSBGleeren, pSBZleeren})
        w->hide();
    // Only the paid status shows the received amount and the payment date.
    for (QWidget* w : std::initializer_list<QWidget*>{pPerhalten, pEerhalten, pPBezDatum, pEBezDatum}) w->hide();
}

void TpTSBasisdaten::Log(const char* label, const QString& text) {
    JoxLogfile::WriteMicroLog(QSysInfo::machineHostName().toStdString(), label, Trim(text));
}

bool TpTSBasisdaten::Ask(const std::string& text) {
    const QWidget* w = window();
    return JoxMessage::Show(766, 1, text, w->x(), w->y(), w->width(), w->height()) == JoxMessage::kYes;
}

void TpTSBasisdaten::Bind() {
    auto flag = [this] { document.BasisGeaendert = 1; };
    // A picked day is a whole date: the due date follows it, as after a typed one.
    new dokeditor::Kalenderfeld(
        pEFakdat, "pEFakdatKalender",
        [this] {
            pEFakdat->setToolTip(QString());
            Log("BA: FakDat [Open]", pEFakdat->text());
        },
        [] { basisdaten::Ablaufdatum_anzeigen(false); });
    new dokeditor::Kalenderfeld(pEBezDatum, "pEBezDatumKalender");
    connect(pCBDokTyp, &QComboBox::textActivated, this, [this] { pCBDokTypChange(); });
    connect(pCBDokTyp->lineEdit(), &QLineEdit::textEdited, this, [this] { pCBDokTypChange(); });
    connect(pEFakNr, &QLineEdit::textChanged, this, [this, flag] {
        basisdaten::Fakdatum_setzen();
        flag();
    });
    connect(pSBFakNr, &QToolButton::clicked, this, [this] { pSBFakNrClick(); });
    connect(pEFakdat, &QLineEdit::textChanged, this, [this, flag] {
        // While a date is being typed only a whole date moves the due date; leaving tells.
        if (pEFakdat->hasFocus()) basisdaten::Ablaufdatum_anzeigen(false);
        flag();
        Log("BA: FakDat [Change]", pEFakdat->text());
    });
    connect(pCBStatus, &QComboBox::activated, this, [this] { pCBStatusChange(); });
    connect(pEerhalten, &QLineEdit::textChanged, this, [this, flag] {
        flag();
        Log("BA: ErhBetrag [Change]", pEerhalten->text());
    });
    connect(pEBezDatum, &QLineEdit::textChanged, this, [this, flag] {
        if (pEBezDatum->hasFocus()) flag();
        Log("BA: BezDat [Change]", pEBezDatum->text());
    });
    connect(pERef, &QLineEdit::textChanged, this, flag);
    connect(pMBasisdaten, &QPlainTextEdit::textChanged, this, flag);
    connect(pLMDRETiterg, &QTextEdit::textChanged, this, [this, flag] {
        flag();
        texttabs::Titelzusatz_Zeilen(*pLMDRETiterg, *pLTitErgAnzZeilen);
    });
    // The preface's empty button is kept with the header's controls.
    connect(pBBVorDel, &QPushButton::clicked, this, [] { texttabs::Text_leeren(texttabs::Editor(1)); });
    // A choice in the payment terms, by mouse or keys, as the user made it.
    connect(pCBZahlKond, &QComboBox::activated, this, [this] { Log("BA: ZKondi [Click]", pCBZahlKond->currentText()); });
    for (QObject* o : std::initializer_list<QObject*>{pCBDokTyp, pEFakNr, pEFakdat, pCBStatus, pEerhalten, pEBezDatum,
                                                      pERef, pMBasisdaten, pEKbez, pCBZahlKond})
        o->installEventFilter(this);
}

bool TpTSBasisdaten::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    // A combo box's own list, opening and closing, neither enters nor leaves the box.
    if (auto* box = qobject_cast<QComboBox*>(watched); box && (t == QEvent::FocusIn || t == QEvent::FocusOut)) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        const QWidget* to = QApplication::focusWidget();
        const bool ownList = to && box->view() && to->window() == box->view()->window();
        if (r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason || (t == QEvent::FocusOut && ownList))
            return DocumentTab::eventFilter(watched, event);
    }
    if (t == QEvent::FocusIn) {
        struct Topic {
            QObject* control;
            const char* topic;
            const char* line;
        };
        const Topic topics[] = {{pCBDokTyp, "BASIS01", "BA: Dokutyp [Enter]"}, {pEFakNr, "BASIS04", nullptr},
                                {pCBZahlKond, "BASIS06", "BA: ZKondi [Enter]"},
                                {pEFakdat, "BASIS05", "BA: FakDat [Enter]"},   {pCBStatus, "BASIS02", "BA: Status [Enter]"},
                                {pEerhalten, "BASIS08", "BA: ErhBetrag [Change]"}, {pEBezDatum, "BASIS09", "BA: BezDat [Enter]"},
                                {pERef, "BASIS10", nullptr},                   {pMBasisdaten, "BASIS07", nullptr}};
        for (const Topic& tp : topics)
            if (watched == tp.control) {
                JoxLogfile::ShowVideoTopic(tp.topic);
                if (tp.line) Log(tp.line, watched == pCBDokTyp    ? pCBDokTyp->currentText()
                                          : watched == pCBZahlKond ? pCBZahlKond->currentText()
                                                                   : QString());
            }
        // Entering the type marks the header changed even when nothing is chosen.
        if (watched == pCBDokTyp) document.BasisGeaendert = 1;
    } else if (t == QEvent::FocusOut) {
        if (watched == pCBDokTyp) Log("BA: Dokutyp [Exit]", pCBDokTyp->currentText());
        if (watched == pCBStatus) Log("BA: Status [Exit]", pCBStatus->currentText());
        if (watched == pCBZahlKond) Log("BA: ZKondi [Exit]", pCBZahlKond->currentText());
        if (watched == pEFakdat) {
            Log("BA: FakDat [Exit]", pEFakdat->text());
            basisdaten::Ablaufdatum_anzeigen(true);
        }
        if (watched == pEerhalten) Log("BA: ErhBetrag [Exit]", pEerhalten->text());
        if (watched == pEBezDatum) Log("BA: BezDat [Exit]", pEBezDatum->text());
        if (watched == pEFakNr) pEFakNrExit();
    } else if (t == QEvent::KeyPress && watched == pEFakNr) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            pEFakNrKeyDown(key);
            return true;
        }
    } else if (t == QEvent::MouseButtonDblClick && watched == pEKbez) {
        pEKbezDblClick();
    }
    return DocumentTab::eventFilter(watched, event);
}

void TpTSBasisdaten::pCBDokTypChange() {
    pLmdLBasisdaten->setText(Q(Trim(pCBDokTyp->currentText())));
    document.BasisGeaendert = 1;
    Log("BA: Dokutyp [Change]", pCBDokTyp->currentText());
}

void TpTSBasisdaten::pCBStatusChange() {
    document.BasisGeaendert = 1;
    basisdaten::Basisdaten_speichern();
    Status_Erhalten_anzeigen();
    Log("BA: Status [Change]", pCBStatus->currentText());
}

void TpTSBasisdaten::pSBFakNrClick() {
    const std::string next = Doku_next_FakNr();
    // Declined, the number goes and the one the field held stays.
    const QString held = pEFakNr->text();
    pEFakNr->setText(Q(next));
    if (Ask(WithNumber(IniTexte::Text("T_1445", "", 99), next))) TabEintrag().WriteString("Faktura", "FakNr", false, next);
    else pEFakNr->setText(held);
}

void TpTSBasisdaten::pEFakNrKeyDown(int key) {
    fakNrTag_ = 1;
    const int width = os::toInteger<int>(TabEintrag().ReadFloat("Faktura", "FakStellen")).value_or(0);
    pEFakNr->setText(Q(Stepped(pEFakNr->text().toStdString(), width, key == Qt::Key_PageUp)));
    pEFakNr->repaint();
}

void TpTSBasisdaten::pEFakNrExit() {
    if (fakNrTag_ != 1) return;
    fakNrTag_ = 0;
    const std::string number = pEFakNr->text().toStdString();
    if (!Ask(WithNumber(IniTexte::Text("T_2112", "", 99), number))) return;
    // Stored as the "N" button stores it, prefix and leading zeros included.
    TabEintrag().WriteString("Faktura", "FakNr", false, number);
}

void TpTSBasisdaten::pEKbezDblClick() { pLMDRETiterg->setPlainText(pEKbez->text()); }

void TpTSBasisdaten::pTSBasisdatenExit() {
    if (document.BasisGeaendert)
        Doku_set_Status(1, std::max(0, pCBStatus->currentIndex()), "",
                        JoxStrings::ToNumber(pEerhalten->text().toStdString(), false));
    basisdaten::Basisdaten_speichern();
}

void TpTSBasisdaten::showEvent(QShowEvent* event) {
    DocumentTab::showEvent(event);
    if (!event->spontaneous()) pLMDRETiterg->setFocus();
}

void TpTSBasisdaten::hideEvent(QHideEvent* event) {
    DocumentTab::hideEvent(event);
    // Another tab chosen, or the document put away: the header is left.
    if (!event->spontaneous() && CurrentDocumentWindow()) pTSBasisdatenExit();
}
