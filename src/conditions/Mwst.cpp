/*
 * Edits the VAT rates, the accounting aliases and one tenant switch in a single dialog.
 * FormActivate fills the fields on each show, and fields() gathers them again for storing. While
 * the user types, eventFilter watches the line edits: it has RateExit check a rate when the focus
 * leaves it and turns Enter into a step to the next control. Both buttons end in done, which calls
 * StoreAll before the window closes.
 */
#include "conditions/Mwst.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "documents/Services.h"
#include "documents/Werkzeuge.h"
#include "foundationui/WebAddresses.h"
#include "documents/DocumentWindow.h"
#include "platform/widgets/EditEnding.h"

#include <QAction>

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QString QText(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }
std::string Str(const QLineEdit* e) { return e->text().toStdString(); }
}  // namespace

TpFrmMwst::TpFrmMwst(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmMwst");
    auto* g = new QGridLayout(this);
    auto label = [this](const char* name, const QString& text = {}) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        // Without the filter, a field would get neither the rate check nor the Enter handling of
        // eventFilter.
        e->installEventFilter(this);
        return e;
    };
    pLTitel = label("pLTitel");
    pLaMwsttyp_6 = label("pLaMwsttyp_6");
    pL2010 = label("pL2010");
    pL2011 = label("pL2011");
    pLaMwstsatz_6 = label("pLaMwstsatz_6");
    pLaBhalias_6 = label("pLaBhalias_6");
    pLfrei = label("pLfrei");
    pLfrei2 = label("pLfrei2");
    pLErkl = label("pLErkl");
    pLErkl->setWordWrap(true);
    pNESatzA = edit("pNESatzA");
    pNESatzAneu = edit("pNESatzAneu");
    pNESatzB = edit("pNESatzB");
    pNESatzBneu = edit("pNESatzBneu");
    pEdBhaliasA_6 = edit("pEdBhaliasA_6");
    pEdBhaliasB_6 = edit("pEdBhaliasB_6");
    pEAliasC = edit("pEAliasC");
    for (QLineEdit* e : {pNESatzA, pNESatzAneu, pNESatzB, pNESatzBneu}) e->setAlignment(Qt::AlignRight);
    pCBoxMwstExkl = new QCheckBox(this);
    pCBoxMwstExkl->setObjectName("pCBoxMwstExkl");
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    auto* help = new QPushButton("?", this);

    g->addWidget(pLTitel, 0, 0, 1, 4);
    g->addWidget(pLaMwsttyp_6, 1, 0);
    g->addWidget(pL2010, 1, 1);
    g->addWidget(pL2011, 1, 2);
    g->addWidget(pLaBhalias_6, 1, 3);
    g->addWidget(pLaMwstsatz_6, 2, 1, 1, 2);
    g->addWidget(label("pLA", "A)"), 3, 0);
    g->addWidget(pNESatzA, 3, 1);
    g->addWidget(pNESatzAneu, 3, 2);
    g->addWidget(pEdBhaliasA_6, 3, 3);
    g->addWidget(label("pLB", "B)"), 4, 0);
    g->addWidget(pNESatzB, 4, 1);
    g->addWidget(pNESatzBneu, 4, 2);
    g->addWidget(pEdBhaliasB_6, 4, 3);
    // Class C has no rate to enter: both rate columns hold a label, and only its alias can be
    // edited.
    g->addWidget(label("pLC", "C)"), 5, 0);
    g->addWidget(pLfrei, 5, 1);
    g->addWidget(pLfrei2, 5, 2);
    g->addWidget(pEAliasC, 5, 3);
    g->addWidget(pLErkl, 6, 0, 1, 4);
    g->addWidget(pCBoxMwstExkl, 7, 0, 1, 4);
    g->addWidget(help, 8, 1);
    g->addWidget(pBBok, 8, 2);
    g->addWidget(pBBzurueck, 8, 3);

    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    connect(help, &QPushButton::clicked, this, [] {
        OpenHelpTopic(49);
    });
}

void TpFrmMwst::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
    // The wrapped note gets its height only once its text is set.
    adjustSize();
}

void TpFrmMwst::FormActivate() {
    // Comes first, before the rates are loaded and parsed below.
    ReadRegionalNumberFormat();
    setWindowTitle(QText("T_220"));
    pLTitel->setText(QText("T_211"));
    pLaMwsttyp_6->setText(QText("T_51"));
    pLaMwstsatz_6->setText(QText("T_213"));
    pLaBhalias_6->setText(QText("T_217"));
    pLErkl->setText(QText("T_218"));
    pL2010->setText(QText("T_2377"));
    pL2011->setText(QText("T_2378"));
    pLfrei->setText(QText("T_48"));
    pLfrei2->setText(QText("T_48"));
    pBBok->setText(QText("T_90"));
    pBBzurueck->setText(QText("T_7"));
    pCBoxMwstExkl->setText(QText("T_2987"));

    // LoadVat gets the current field texts to overwrite, so an entry it leaves alone keeps what
    // the field shows.
    conditiontables::VatFields f = fields();
    conditiontables::LoadVat(f);
    pNESatzA->setText(QString::fromStdString(f.rateA));
    pNESatzAneu->setText(QString::fromStdString(f.rateAnew));
    pNESatzB->setText(QString::fromStdString(f.rateB));
    pNESatzBneu->setText(QString::fromStdString(f.rateBnew));
    pEdBhaliasA_6->setText(QString::fromStdString(f.aliasA));
    pEdBhaliasB_6->setText(QString::fromStdString(f.aliasB));
    pEAliasC->setText(QString::fromStdString(f.aliasC));
    // A rate of zero in the first rate column is shown as an empty field; the new rates keep their
    // text even at zero.
    for (QLineEdit* e : {pNESatzA, pNESatzB})
        if (JoxStrings::ToNumber(Str(e), false) == 0.0) e->clear();
    pCBoxMwstExkl->setChecked(JoxAppData().ReadBool("Basisdaten", "MWSTexkl", false));
    pNESatzA->setFocus();
}

// Every rate except pNESatzA must pass VatRateAccepted. A refused text stays as typed and its
// field gets the focus back; an accepted one is rewritten with two decimals, so 7 becomes 7 with
// two zeros after the decimal separator.
bool TpFrmMwst::RateExit(QLineEdit* field) {
    const std::string text = Str(field);
    if (field != pNESatzA && !conditiontables::VatRateAccepted(text)) {
        JoxMessage::Show(1, 0, IniTexte::Text("T_2951", "", 99), x(), y(), width(), height());
        field->setFocus();
        return false;
    }
    field->setText(QString::fromStdString(conditiontables::FormatNumber("#0.00", JoxStrings::ToNumber(text, false))));
    return true;
}

// The values are matched by position, so their order must follow the members of VatFields. All are
// strings, and the compiler would not notice two of them swapped.
conditiontables::VatFields TpFrmMwst::fields() const {
    return {Str(pNESatzA),      Str(pNESatzAneu),   Str(pNESatzB), Str(pNESatzBneu),
            Str(pEdBhaliasA_6), Str(pEdBhaliasB_6), Str(pEAliasC)};
}

// StoreVat runs before the rates are read back for the document window, so the display follows the
// stored values. Without a document window only the storing happens. The last argument of
// ShowVatRates is true just when the new rate is above zero.
void TpFrmMwst::StoreAll() {
    conditiontables::StoreVat(fields());
    if (DocumentWindow* w = CurrentDocumentWindow()) {
        const double rateNew = MwstSatz_lesen("AN");
        w->ShowVatRates(conditiontables::FormatNumber("#,###,##0.00", MwstSatz_lesen("A")),
                        conditiontables::FormatNumber("#,###,##0.00", rateNew), rateNew > 0);
    }
    JoxAppData().WriteBool("Basisdaten", "MWSTexkl", true, pCBoxMwstExkl->isChecked());
}

void TpFrmMwst::pBBokClick() { done(QDialog::Accepted); }

// Every way out stores the fields.
void TpFrmMwst::done(int result) {
    // QDialog routes accept, reject, Escape and the close box through this virtual method, so
    // overriding it covers them all. If EndEdits returns false, nothing is stored and the window
    // stays open.
    if (!widgets::EndEdits(this)) return;
    StoreAll();
    QDialog::done(result);
}

bool TpFrmMwst::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    // A window being hidden also takes the focus from its field; the isVisible test keeps RateExit
    // from showing a message then. The event is not consumed, so the line edit still handles its
    // loss of focus.
    if (field && event->type() == QEvent::FocusOut &&
        (field == pNESatzA || field == pNESatzAneu || field == pNESatzB || field == pNESatzBneu) && isVisible())
        RateExit(field);
    if (field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Consuming the key keeps it from the dialog, where Enter would press the default button.
        // Moving on from a rate field causes a FocusOut and with it the check above.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
