/*
 * Edits a stored number counter: its current value and its count of digits. The CounterKind passed
 * to NumberCounterDialog supplies the storage keys, digit range, title and help topic, so a
 * derived form such as TpFrmDokuNr adds little more than a name for the number field. Each show
 * loads the counter through counters::Read, the spin buttons pad or cut the number in the field,
 * and only OK stores it through counters::Write. The dialogs are registered by class name at the
 * end.
 */
#include "documents/Dokunr.h"

#include <algorithm>

#include "documents/Dokustatus.h"
#include "documents/Faknummer.h"
#include "documents/Register.h"
#include "documents/Services.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/TabEintrag.h"
#include "foundationui/CaptionButtons.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/WebAddresses.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/os/Numbers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>
#include <functional>

namespace counters {

// Brings the number to exactly n characters, working from the left: "42" with 5 gives "00042",
// "12345" with 3 gives "345". Cut digits are lost, and 0 or a negative n gives an empty string.
std::string Stellen_anpassen(const std::string& number, int n) {
    if (n < 0) n = 0;
    std::string s = number;
    const auto want = static_cast<std::size_t>(n);
    if (s.size() < want)
        s.insert(0, want - s.size(), '0');
    else
        s.erase(0, s.size() - want);
    return s;
}

// The digit count is stored as a float; a value that does not convert to an int counts as 0, which
// FormActivate treats as missing.
Counter Read(const CounterKind& kind) {
    const TabEintrag tab;
    return {tab.ReadString(kind.group, kind.valueKey, false),
            os::toInteger<int>(static_cast<double>(tab.ReadFloat(kind.group, kind.digitsKey))).value_or(0)};
}

// Both entries are written either way; valueFirst only decides which one goes first.
void Write(const CounterKind& kind, const Counter& counter) {
    const TabEintrag tab;
    if (kind.valueFirst) tab.WriteString(kind.group, kind.valueKey, false, counter.value);
    tab.WriteFloat(kind.group, kind.digitsKey, static_cast<float>(counter.digits));
    if (!kind.valueFirst) tab.WriteString(kind.group, kind.valueKey, false, counter.value);
}

}  // namespace counters

namespace {
// The spin box of the digit count: its buttons (and arrow keys) step it and adjust the number;
// a typed count only changes what OK writes.
class StepSpin : public widgets::SpinEdit {
public:
    using widgets::SpinEdit::SpinEdit;
    std::function<void()> onStep;
    // The base class steps first, so the callback already reads the new count from value().
    void stepBy(int steps) override {
        widgets::SpinEdit::stepBy(steps);
        if (onStep) onStep();
    }
};
}  // namespace

NumberCounterDialog::NumberCounterDialog(const counters::CounterKind& kind, QWidget* owner)
    : QDialog(owner), kind_(kind) {
    setObjectName(kind.formName);
    auto* grid = new QGridLayout(this);
    pLTitel = new QLabel(this);
    pLTitel->setObjectName("pLTitel");
    number_ = new QLineEdit(this);
    number_->setMaxLength(15);
    pLStellen = new QLabel(this);
    pLStellen->setObjectName("pLStellen");
    auto* spin = new StepSpin(this, kind.minDigits, kind.maxDigits, 6);
    spin->onStep = [this] { Stellen_anpassen(); };
    pSEStellen = spin;
    pSEStellen->setObjectName("pSEStellen");
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    grid->addWidget(pLTitel, 0, 0, 1, 2);
    grid->addWidget(number_, 1, 0, 1, 2);
    grid->addWidget(pLStellen, 2, 0);
    grid->addWidget(pSEStellen, 2, 1);
    grid->addWidget(pBBzurueck, 3, 0);
    grid->addWidget(pBBok, 3, 1);

    // The window place lives in RududForm.jox of the per-user folder, under the form's name.
    auto* place = new widgets::FormSize(this, kind.formName);
    place->setSaveName(widgets::formPlacesFile());

    captionbuttons::HilfeKnopf(this, kind.helpTopic);
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
}

// Activates on every show, so reopening the same dialog reloads the stored counter and drops edits
// that were not confirmed.
void NumberCounterDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void NumberCounterDialog::FormActivate() {
    JoxLogfile::ShowVideoTopic(kind_.videoTopic);
    setWindowTitle(QString::fromStdString(IniTexte::Text("T_1", "", 99) + IniTexte::Text(kind_.titleKey, "", 99)));
    pLTitel->setText(QString::fromStdString(IniTexte::Text(kind_.titleKey, "", 99)));
    pBBok->setText(QString::fromStdString(IniTexte::Text("T_95", "", 99)));
    pBBzurueck->setText(QString::fromStdString(IniTexte::Text("T_7", "", 99)));
    pLStellen->setText(QString::fromStdString(IniTexte::Text("T_991", "", 99)));
    const counters::Counter c = counters::Read(kind_);
    // A stored count of 0 (missing) leaves the number without a length limit until a spin button
    // is used; the spin box shows the count within its range. The length limits what is typed: a
    // stored number longer than the count is shown whole, so that OK does not cut it.
    const int shown = static_cast<int>(QString::fromStdString(c.value).size());
    // Set before the text because QLineEdit cuts a text that exceeds its limit. With a count of 5
    // and a stored "1234567" the limit becomes 7; 32767 is the QLineEdit default.
    number_->setMaxLength(c.digits > 0 ? std::max(c.digits, shown) : 32767);
    number_->setText(QString::fromStdString(c.value));
    const QSignalBlocker block(pSEStellen);
    // setValue does not pass through stepBy, so loading leaves the number unadjusted. The spin box
    // clamps the value: a missing count of 0 appears as the minimum if that is higher.
    pSEStellen->setValue(c.digits);
}

void NumberCounterDialog::Stellen_anpassen() {
    const int n = pSEStellen->value();
    const std::string s = counters::Stellen_anpassen(number_->text().toStdString(), n);
    // The limit has to change before the text: going from 4 to 5 digits, "00042" would otherwise
    // be cut to "0004" by the old limit.
    number_->setMaxLength(n > 0 ? n : 32767);
    number_->setText(QString::fromStdString(s));
}

// Stores the number as it stands in the field, without padding it. After a typed count the stored
// number and count can therefore differ in length.
void NumberCounterDialog::pBBokClick() {
    counters::Write(kind_, {number_->text().toStdString(), pSEStellen->value()});
    accept();
}

void NumberCounterDialog::pBBzurueckClick() { reject(); }

void NumberCounterDialog::pLMDCaptionButtons1Click() {
    OpenHelpTopic(kind_.helpTopic);
}

// Uses the number field that the base constructor has already made and gives it the name of this
// form's field.
TpFrmDokuNr::TpFrmDokuNr(QWidget* owner) : NumberCounterDialog(counters::kDocumentNumber, owner) {
    pEDokNr = numberEdit();
    pEDokNr->setObjectName("pEDokNr");
}

// Only stores the factories; a dialog is built when its lambda is called with an owner. The
// strings are the lookup names, so they must match those used for opening.
void RegisterDocumentMasterForms() {
    RegisterDialog("TpFrmDokustatus", [](QWidget* owner) -> QDialog* { return new TpFrmDokustatus(owner); });
    RegisterDialog("TpFrmDokuNr", [](QWidget* owner) -> QDialog* { return new TpFrmDokuNr(owner); });
    RegisterDialog("TpFrmFakNummer", [](QWidget* owner) -> QDialog* { return new TpFrmFakNummer(owner); });
}
