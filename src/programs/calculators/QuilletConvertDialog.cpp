/*
 * Runs a modal unit conversion on the real part of X. The constructor builds the controls and
 * loads a working copy of the engine's unit selection; each change of category, unit or text then
 * updates that state and ends in recompute, which shows the new result. The choice and the result
 * reach the engine only in accept, so Cancel leaves X as it was. convertWithDialog is the entry
 * point for the engine, and its return value tells whether a conversion took place.
 */
#include "programs/calculators/QuilletConvertDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "programs/calculators/QuilletConvert.h"
#include "programs/calculators/QuilletUi.h"

namespace quillet {

QuilletConvertDialog::QuilletConvertDialog(Engine& engine, QWidget* owner) : QDialog(owner), engine_(engine) {
    setWindowTitle("TANSY Convert");
    auto* top = new QVBoxLayout(this);
    auto* cats = new QHBoxLayout;
    // The mnemonics T, M, N, R and V stay clear of the digits and the letters A to J that
    // fillControls gives the unit buttons.
    static const char* const kCatLabels[5] = {"&Temperature", "&Mass", "Dista&nce", "A&rea", "&Volume"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(kCatLabels[i], this);
        b->setObjectName(QString("category%1").arg(kFirstCategory + i));
        // Push buttons in a dialog are auto-default; left so, Enter in the edit could press a
        // category button instead of OK.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { chooseCategory(kFirstCategory + i); });
        cats->addWidget(b);
    }
    top->addLayout(cats);

    auto* io = new QHBoxLayout;
    auto* inBox = new QGroupBox("Input:", this);
    edit_ = new QLineEdit(inBox);
    edit_->setAlignment(Qt::AlignRight);
    edit_->setMaxLength(31);
    (new QVBoxLayout(inBox))->addWidget(edit_);
    auto* outBox = new QGroupBox("Result:", this);
    resultLabel_ = new QLabel(outBox);
    resultLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    (new QVBoxLayout(outBox))->addWidget(resultLabel_);
    io->addWidget(inBox);
    io->addWidget(outBox);
    top->addLayout(io);

    auto* units = new QGridLayout;
    // All twenty radio buttons share one parent, which would make them exclusive as one set. Two
    // groups allow one from-unit and one to-unit to be checked together, and the id given to each
    // button is its unit index.
    auto* fromGroup = new QButtonGroup(this);
    auto* toGroup = new QButtonGroup(this);
    for (int i = 0; i < 10; ++i) {
        from_[static_cast<size_t>(i)] = new QRadioButton(this);
        to_[static_cast<size_t>(i)] = new QRadioButton(this);
        fromGroup->addButton(from_[static_cast<size_t>(i)], i);
        toGroup->addButton(to_[static_cast<size_t>(i)], i);
        units->addWidget(from_[static_cast<size_t>(i)], i, 0);
        units->addWidget(to_[static_cast<size_t>(i)], i, 2);
    }
    connect(fromGroup, &QButtonGroup::idClicked, this, &QuilletConvertDialog::chooseFrom);
    connect(toGroup, &QButtonGroup::idClicked, this, &QuilletConvertDialog::chooseTo);
    auto* middle = new QVBoxLayout;
    auto* arrow = new QLabel(QString::fromUtf8("\u2192"), this);
    arrow->setAlignment(Qt::AlignCenter);
    QFont big = arrow->font();
    big.setPointSize(big.pointSize() * 2);
    arrow->setFont(big);
    categoryLabel_ = new QLabel(this);
    categoryLabel_->setAlignment(Qt::AlignCenter);
    middle->addStretch();
    middle->addWidget(arrow);
    middle->addWidget(categoryLabel_);
    middle->addStretch();
    units->addLayout(middle, 0, 1, 10, 1);
    top->addLayout(units);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* help = buttons->addButton("Help", QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QuilletConvertDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { requestHelp("convert"); });
    top->addWidget(buttons);

    // Opening: X's real part as input, the stored selection repaired.
    input_ = engine_.x().re;
    lastAccepted_ = QString::fromStdString(formatInput(input_));
    edit_->setText(lastAccepted_);
    // textEdited is silent on setText, so the corrections made in inputEdited and recompute do not
    // start another round.
    connect(edit_, &QLineEdit::textEdited, this, &QuilletConvertDialog::inputEdited);
    repairSelection(engine_.conversion);
    // Copied after the repair, because fillControls uses the unit ids as array positions without a
    // range check.
    working_ = engine_.conversion;
    fillControls();
}

void QuilletConvertDialog::fillControls() {
    const UnitCategory& cat = unitCategory(working_.category);
    categoryLabel_->setText(cat.name);
    for (int i = 0; i < 10; ++i) {
        QRadioButton* f = from_[static_cast<size_t>(i)];
        QRadioButton* t = to_[static_cast<size_t>(i)];
        if (i < cat.count) {
            f->setText(QString("&%1 - %2").arg(QChar('0' + i)).arg(cat.units[static_cast<size_t>(i)]));
            t->setText(QString("&%1 - %2").arg(QChar('A' + i)).arg(cat.units[static_cast<size_t>(i)]));
        } else {
            f->setText(QString());
            t->setText(QString());
        }
        f->setVisible(i < cat.count);
        t->setVisible(i < cat.count);
    }
    // From-units are numbered from 200 and to-units from 300, so id 203 checks button 3.
    from_[static_cast<size_t>(working_.fromUnit - 200)]->setChecked(true);
    to_[static_cast<size_t>(working_.toUnit - 300)]->setChecked(true);
    recompute();
}

void QuilletConvertDialog::chooseCategory(int id) {
    if (id < kFirstCategory || id > kLastCategory) return;
    // The pair in use is put away under the old category before the new category's pair is loaded;
    // otherwise the user's choice would be lost. Choosing the current category again changes
    // nothing.
    const size_t old = static_cast<size_t>(working_.category - kFirstCategory);
    working_.rememberedFrom[old] = working_.fromUnit;
    working_.rememberedTo[old] = working_.toUnit;
    working_.category = static_cast<int16_t>(id);
    working_.fromUnit = working_.rememberedFrom[static_cast<size_t>(id - kFirstCategory)];
    working_.toUnit = working_.rememberedTo[static_cast<size_t>(id - kFirstCategory)];
    fillControls();
}

void QuilletConvertDialog::chooseFrom(int index) {
    if (index < 0 || index >= unitCategory(working_.category).count) return;
    working_.fromUnit = static_cast<int16_t>(200 + index);
    from_[static_cast<size_t>(index)]->setChecked(true);
    recompute();
}

void QuilletConvertDialog::chooseTo(int index) {
    if (index < 0 || index >= unitCategory(working_.category).count) return;
    working_.toUnit = static_cast<int16_t>(300 + index);
    to_[static_cast<size_t>(index)]->setChecked(true);
    recompute();
}

void QuilletConvertDialog::inputEdited(const QString& typed) {
    QString text = typed.left(31);
    if (edit_->text() != text) edit_->setText(text);
    if (text.isEmpty()) {
        text = "0";
        // Selected, so that the next typed digit replaces the 0.
        edit_->setText(text);
        edit_->selectAll();
    }
    long double v = 0;
    if (parseConversionInput(text.toStdString(), v)) {
        input_ = v;
    } else {
        // Put back the last accepted text with the caret where it stood before the rejected change.
        const int caret = edit_->cursorPosition() - static_cast<int>(text.size() - lastAccepted_.size());
        // Typing x after 12 gives caret 3 and a length difference of 1, so the caret goes back to
        // 2. The clamp covers larger changes such as a rejected paste.
        edit_->setText(lastAccepted_);
        if (lastAccepted_ == "0") edit_->selectAll();
        else edit_->setCursorPosition(std::clamp(caret, 0, static_cast<int>(lastAccepted_.size())));
        parseConversionInput(lastAccepted_.toStdString(), input_);
    }
    // Must come before recompute, which may replace both the edit text and lastAccepted_ with 0.
    lastAccepted_ = edit_->text();
    recompute();
}

void QuilletConvertDialog::recompute() {
    long double r = 0;
    if (convertValue(working_, input_, r)) {
        result_ = r;
        resultLabel_->setText(QString::fromStdString(formatResult(r)));
        return;
    }
    // The input is zeroed before the warning and the repeated call, so the second pass converts 0
    // and result_ matches the text again.
    edit_->setText("0");
    edit_->selectAll();
    lastAccepted_ = "0";
    input_ = 0;
    showWarning(this, "TANSY Convert", "Number would be too large.\nInput set to zero.");
    recompute();
}

QString QuilletConvertDialog::inputText() const { return edit_->text(); }
QString QuilletConvertDialog::resultText() const { return resultLabel_->text(); }
QString QuilletConvertDialog::categoryText() const { return categoryLabel_->text(); }

void QuilletConvertDialog::accept() {
    // The selection is stored along with the result, so the next dialog starts with the same
    // units. X becomes purely real.
    engine_.conversion = working_;
    engine_.x().re = result_;
    engine_.x().im = 0;
    QDialog::accept();
}

bool convertWithDialog(Engine& e, bool withDialog, QWidget* owner) {
    if (!withDialog) return quickConvertX(e);
    QuilletConvertDialog dialog(e, owner);
    // False, as after Cancel, makes the engine's apply put the cells back and record no undo step.
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace quillet
