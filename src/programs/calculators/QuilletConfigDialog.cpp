/*
 * Shows a ConfigForm in widgets and reads it back. The constructor builds and connects the
 * controls, then fills them from openForm(); fillControls() and readControls() carry the values
 * between form_ and the widgets. Most widgets are reached by the number given to named() rather
 * than through members, so these numbers must agree throughout. accept() leaves checking and
 * storing to applyConfig() and closes only when the values were accepted.
 */
#include "programs/calculators/QuilletConfigDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "programs/calculators/QuilletColourDialog.h"
#include "programs/calculators/QuilletGlyphs.h"
#include "programs/calculators/QuilletLayout.h"
#include "programs/calculators/QuilletUi.h"

namespace quillet {

// Counts up from DIGITS1 and ends at the first number without a bitmap, so the names must be
// numbered without a gap.
std::vector<std::string> glyphBitmapNames() {
    std::vector<std::string> names;
    for (int i = 1; glyphBitmapCell("DIGITS" + std::to_string(i)); ++i) names.push_back("DIGITS" + std::to_string(i));
    return names;
}

namespace {

// Hands the widget back with its own type, so it can be created, numbered and added to a layout in
// one expression.
template <class T> T* named(T* w, int id) {
    w->setObjectName(QString("c%1").arg(id));
    return w;
}

// A name that is not in the list, such as a font that is not installed, selects the first entry.
void selectByName(QComboBox* box, const std::string& name) {
    const int i = box->findText(QString::fromStdString(name));
    box->setCurrentIndex(i < 0 ? 0 : i);
}

}  // namespace

// The settings are held by reference and must outlive the dialog.
QuilletConfigDialog::QuilletConfigDialog(Settings& settings, std::filesystem::path file, int mainWidth,
                                         int minWindowWidth, QWidget* owner)
    : QDialog(owner), s_(settings), file_(std::move(file)), mainWidth_(mainWidth), minWindowWidth_(minWindowWidth) {
    setWindowTitle("TANSY Settings");
    auto* grid = new QGridLayout(this);

    auto* general = new QGroupBox(this);
    auto* gl = new QVBoxLayout(general);
    gl->addWidget(new QLabel("QUILLET Ver 2.05", general));
    const std::pair<int, const char*> checks[] = {{101, "&Sound"},           {102, "&Icon Start"},
                                                  {103, "Stay on t&op"},     {104, "Sa&ve Registers"},
                                                  {105, "1&000's separator"}, {106, "Mous&e move"}};
    for (const auto& [id, text] : checks) gl->addWidget(named(new QCheckBox(text, general), id));
    grid->addWidget(general, 0, 0, 2, 1);

    // The second button gets the next number after id. Each pair has its own group box because
    // radio buttons with the same parent exclude each other; in a shared box only one of all the
    // pairs could be checked.
    auto radioPair = [&](const char* title, int id, const char* a, const char* b) {
        auto* box = new QGroupBox(title, this);
        auto* l = new QHBoxLayout(box);
        l->addWidget(named(new QRadioButton(a, box), id));
        l->addWidget(named(new QRadioButton(b, box), id + 1));
        return box;
    };
    auto* decimals = new QVBoxLayout;
    decimals->addWidget(radioPair("Keyboard", 108, "&. Point", "&, Comma"));
    decimals->addWidget(radioPair("Display", 110, ". Point", ", Comma"));
    decimals->addWidget(radioPair("Clipboard", 112, ". Point", ", Comma"));
    grid->addLayout(decimals, 0, 1);

    auto* memory = new QGroupBox("Memory", this);
    auto* ml = new QVBoxLayout(memory);
    ml->addWidget(named(new QCheckBox("Sho&w Indicators", memory), 114));
    ml->addWidget(named(new QCheckBox("&Popup Window", memory), 115));
    ml->addWidget(radioPair("Popup", 116, "&1 Column", "&2 Columns"));
    grid->addWidget(memory, 1, 1);

    grid->addWidget(radioPair("Setting", 133, "&Normal", "&Mini"), 0, 2);
    auto* display = new QGroupBox("Display", this);
    auto* dl = new QVBoxLayout(display);
    const char* panes[6] = {"Cap&tion", "&Keyboard", "&Radix Buttons", "Display Mode B&uttons",
                            "Fi&x/General Buttons", "&Logo/Error Window"};
    // 118 is the caption; 119 to 123 are the five entries of showPane, in order.
    for (int i = 0; i < 6; ++i) dl->addWidget(named(new QCheckBox(panes[i], display), 118 + i));
    // The minus button is numbered spinId + 1000, but both buttons pass the plain spinId to
    // spin(), which uses it to find the edit. The handlers copy spinId because they outlive this
    // lambda's call.
    auto spinRow = [&](const char* label, int edit, int spinId) {
        auto* row = new QHBoxLayout;
        auto* l = new QLabel(label, display);
        auto* e = named(new QLineEdit(display), edit);
        // Makes the shortcut letter in the label move the focus to the edit.
        l->setBuddy(e);
        row->addWidget(l);
        row->addWidget(e);
        auto* up = named(new QPushButton("+", display), spinId);
        auto* down = named(new QPushButton("-", display), spinId + 1000);
        up->setFixedWidth(22);
        down->setFixedWidth(22);
        connect(up, &QPushButton::clicked, this, [this, spinId] { spin(spinId, SpinAction::LineUp); });
        connect(down, &QPushButton::clicked, this, [this, spinId] { spin(spinId, SpinAction::LineDown); });
        row->addWidget(up);
        row->addWidget(down);
        dl->addLayout(row);
    };
    spinRow("Stack Displa&y:", 124, 131);
    spinRow("Si&ze (%):", 125, 132);
    auto* glyphRow = new QHBoxLayout;
    // These two are the only radio buttons placed directly in the display box, so they form a pair
    // of their own.
    glyphRow->addWidget(named(new QRadioButton("&Bitmaps", display), 126));
    glyphRow->addWidget(named(new QRadioButton("&Fonts", display), 127));
    glyphRow->addWidget(named(new QCheckBox("Bol&d", display), 128));
    dl->addLayout(glyphRow);
    auto* bitmaps = named(new QComboBox(display), 129);
    for (const auto& n : glyphBitmapNames()) bitmaps->addItem(QString::fromStdString(n));
    dl->addWidget(bitmaps);
    auto* fonts = named(new QComboBox(display), 130);
    QStringList families = QFontDatabase::families(QFontDatabase::Latin);
    families.sort();
    fonts->addItems(families);
    dl->addWidget(fonts);
    preview_ = named(new QLabel(display), 170);
    // This is also the size of the pixmap that redrawPreview() draws.
    preview_->setMinimumSize(260, 40);
    dl->addWidget(preview_);
    grid->addWidget(display, 1, 2);

    auto* buttons = new QHBoxLayout;
    auto* colours = named(new QPushButton("&Colours", this), 201);
    auto* ok = new QPushButton("OK", this);
    auto* cancel = new QPushButton("Cancel", this);
    auto* help = new QPushButton("&Help", this);
    ok->setDefault(true);
    for (auto* b : {colours, ok, cancel, help}) buttons->addWidget(b);
    grid->addLayout(buttons, 2, 0, 1, 3);

    connect(ok, &QPushButton::clicked, this, &QuilletConfigDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QuilletConfigDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { requestHelp("Configuration"); });
    // clicked rather than toggled: fillControls() checks these buttons itself, and toggled would
    // then call chooseProfile() again.
    connect(control<QRadioButton>(133), &QRadioButton::clicked, this, [this] { chooseProfile(false); });
    connect(control<QRadioButton>(134), &QRadioButton::clicked, this, [this] { chooseProfile(true); });
    // Listening to one button of the pair is enough, since choosing either one toggles it.
    connect(control<QRadioButton>(126), &QRadioButton::toggled, this, [this] { showGlyphSource(); redrawPreview(); });
    // textChanged also reports setText(), so a spin step redraws the preview without a call of its
    // own.
    connect(control<QLineEdit>(125), &QLineEdit::textChanged, this, [this] { redrawPreview(); });
    connect(control<QCheckBox>(128), &QCheckBox::toggled, this, [this] { redrawPreview(); });
    connect(bitmaps, &QComboBox::currentIndexChanged, this, [this] { redrawPreview(); });
    connect(fonts, &QComboBox::currentIndexChanged, this, [this] { redrawPreview(); });
    // The colour dialog works on s_.colours directly. Colours accepted there are in force at once
    // and stay even if this dialog is cancelled afterwards.
    editColours = [this] {
        QuilletColourDialog d(s_.colours, file_, this);
        return d.exec() == QDialog::Accepted;
    };
    connect(colours, &QPushButton::clicked, this, [this] {
        if (editColours && editColours()) {
            if (coloursChanged) coloursChanged();
            redrawPreview();
        }
    });

    // The connections exist already, so filling the controls can trigger redraws; this has to stay
    // after all controls and preview_ have been created.
    form_ = openForm(s_);
    control<QCheckBox>(101)->setChecked(form_.sound);
    control<QCheckBox>(104)->setChecked(form_.saveRegs);
    control<QCheckBox>(105)->setChecked(form_.thousandSep);
    control<QCheckBox>(114)->setChecked(form_.memOn);
    control<QRadioButton>(form_.kUseComma ? 109 : 108)->setChecked(true);
    control<QRadioButton>(form_.dUseComma ? 111 : 110)->setChecked(true);
    control<QRadioButton>(form_.cUseComma ? 113 : 112)->setChecked(true);
    fillControls();
    // In the mini view the stack edit is disabled and could not take the focus, so the size edit
    // gets it.
    auto* focus = control<QLineEdit>(form_.editMini ? 125 : 124);
    focus->setFocus();
    focus->selectAll();
}

// Measured from the stored size of the edited view, not from the text being typed. A width of 500
// stored at 200 percent with a minimum of 100 gives 40, as 500 * 40 / 200 = 100. The quillet::
// prefix is needed because this method hides the free function.
int QuilletConfigDialog::minimumSize() const {
    return quillet::minimumSize(mainWidth_, s_.profile(form_.editMini).size, minWindowWidth_);
}

// Covers the setting and the view controls only. The general options are filled once in the
// constructor, so a change of view does not reset them.
void QuilletConfigDialog::fillControls() {
    control<QRadioButton>(form_.editMini ? 134 : 133)->setChecked(true);
    control<QCheckBox>(102)->setChecked(form_.iconStart);
    control<QCheckBox>(103)->setChecked(form_.keepInFront);
    control<QCheckBox>(106)->setChecked(form_.enableMouseMove);
    control<QCheckBox>(115)->setChecked(form_.showMemoryPopup);
    control<QRadioButton>(form_.memCols == 1 ? 116 : 117)->setChecked(true);
    control<QCheckBox>(118)->setChecked(form_.showTitle);
    for (int i = 0; i < 5; ++i) control<QCheckBox>(119 + i)->setChecked(form_.showPane[i]);
    control<QLineEdit>(124)->setText(QString::fromStdString(form_.stackText));
    control<QLineEdit>(125)->setText(QString::fromStdString(form_.sizeText));
    // Only the chosen button is set; the other one of the pair clears itself.
    control<QRadioButton>(form_.useFonts ? 127 : 126)->setChecked(true);
    control<QCheckBox>(128)->setChecked(form_.bold);
    selectByName(control<QComboBox>(129), form_.bitmapName);
    selectByName(control<QComboBox>(130), form_.fontName);
    // The mini view always shows one line and no panes.
    for (int id : {118, 119, 120, 121, 122, 123, 124, 131, 1131, 114})
        if (auto* w = findChild<QWidget*>(QString("c%1").arg(id))) w->setEnabled(!form_.editMini);
    // Called directly because toggled is not sent when the button already had the wanted state.
    showGlyphSource();
    redrawPreview();
}

void QuilletConfigDialog::showGlyphSource() {
    const bool fonts = control<QRadioButton>(127)->isChecked();
    control<QComboBox>(130)->setVisible(fonts);
    control<QCheckBox>(128)->setVisible(fonts);
    control<QComboBox>(129)->setVisible(!fonts);
}

ConfigForm QuilletConfigDialog::readControls() const {
    // Starting from form_ keeps editMini, which is not read here: after a click the setting
    // buttons already show the new view while the other controls still hold the old one.
    ConfigForm f = form_;
    f.sound = control<QCheckBox>(101)->isChecked();
    f.saveRegs = control<QCheckBox>(104)->isChecked();
    f.thousandSep = control<QCheckBox>(105)->isChecked();
    // A disabled check box keeps its state, so the value survives while the mini view is being
    // edited.
    f.memOn = control<QCheckBox>(114)->isChecked();
    f.kUseComma = control<QRadioButton>(109)->isChecked();
    f.dUseComma = control<QRadioButton>(111)->isChecked();
    f.cUseComma = control<QRadioButton>(113)->isChecked();
    f.iconStart = control<QCheckBox>(102)->isChecked();
    f.keepInFront = control<QCheckBox>(103)->isChecked();
    f.enableMouseMove = control<QCheckBox>(106)->isChecked();
    f.showMemoryPopup = control<QCheckBox>(115)->isChecked();
    f.memCols = control<QRadioButton>(117)->isChecked() ? 2 : 1;
    f.showTitle = control<QCheckBox>(118)->isChecked();
    for (int i = 0; i < 5; ++i) f.showPane[i] = control<QCheckBox>(119 + i)->isChecked();
    f.stackText = control<QLineEdit>(124)->text().toStdString();
    f.sizeText = control<QLineEdit>(125)->text().toStdString();
    f.useFonts = control<QRadioButton>(127)->isChecked();
    f.bold = control<QCheckBox>(128)->isChecked();
    f.bitmapName = control<QComboBox>(129)->currentText().toStdString();
    f.fontName = control<QComboBox>(130)->currentText().toStdString().substr(0, 63);
    return f;
}

// The controls are read first so that unsaved general options survive. loadProfile() then replaces
// the view's values with the stored ones, which drops unsaved changes to the view just left.
void QuilletConfigDialog::chooseProfile(bool mini) {
    form_ = readControls();
    loadProfile(form_, s_, mini);
    fillControls();
}

void QuilletConfigDialog::spin(int id, SpinAction a) {
    auto* edit = control<QLineEdit>(id == 131 ? 124 : 125);
    // Unreadable text counts as 0, so a step up gives 1 for the stack, and for the size the
    // minimum if that is larger.
    const int v = wholeNumber(edit->text().toStdString()).value_or(0);
    const int r = id == 131 ? spinStackLines(v, a) : spinSize(v, a, minimumSize());
    edit->setText(QString::number(r));
}

void QuilletConfigDialog::redrawPreview() {
    if (!preview_) return;
    // Entry 0 is the background and entry 10 the digits, as in the colour dialog's item list.
    const Rgb bg = s_.colours[0], fg = s_.colours[10];
    QPixmap pm(preview_->minimumSize());
    pm.fill(QColor(bg.r, bg.g, bg.b));
    // The glyphs exactly as the window set will draw them.
    ViewProfile v;
    // Follows the text while it is being typed: an empty edit is drawn at 100, and 5000 at 1000.
    // The dialog's own minimum is not applied until OK or a spin step.
    v.size = std::clamp(wholeNumber(control<QLineEdit>(125)->text().toStdString()).value_or(100), 1, 1000);
    v.useFonts = control<QRadioButton>(127)->isChecked();
    v.bold = control<QCheckBox>(128)->isChecked();
    v.bitmapName = control<QComboBox>(129)->currentText().toStdString();
    v.fontName = control<QComboBox>(130)->currentText().toStdString();
    GlyphSize g;
    const QImage strip = renderGlyphStrip(v, QColor(fg.r, fg.g, fg.b), QColor(bg.r, bg.g, bg.b), g);
    const int cells = v.useFonts ? 22 : 8;  // without the leading blank
    QPainter p(&pm);
    // The source starts one cell in, past the blank. Glyphs 20 high start at (40 - 20) / 2 = 10;
    // glyphs 60 high start at -10 and are cut equally at top and bottom.
    p.drawImage(QPoint(0, (pm.height() - g.height) / 2), strip, QRect(g.width, 0, cells * g.width, g.height));
    p.end();
    preview_->setPixmap(pm);
}

void QuilletConfigDialog::accept() {
    form_ = readControls();
    // The minimum is worked out before applyConfig() runs, so it rests on the size stored until
    // now and not on the new one.
    outcome_ = applyConfig(s_, form_, minimumSize(), file_);
    if (outcome_.result != ConfigOutcome::Accepted) {
        QApplication::beep();
        showWarning(this, "TANSY Warning", outcome_.warning);
        auto* edit = control<QLineEdit>(outcome_.result == ConfigOutcome::IllegalSize ? 125 : 124);
        // applyConfig() has put the nearest allowed value into form_. It is shown selected, and
        // the return below keeps the dialog open for another try.
        edit->setText(QString::fromStdString(outcome_.result == ConfigOutcome::IllegalSize ? form_.sizeText : form_.stackText));
        edit->setFocus();
        edit->selectAll();
        return;
    }
    // The window hooks are optional, so an unset one is skipped.
    if (applyKeepInFront) applyKeepInFront(outcome_.keepInFront);
    QDialog::accept();
}

// Applies the stored flag of the view in force again. QDialog also comes here for the Escape key,
// so that way out behaves like Cancel.
void QuilletConfigDialog::reject() {
    if (applyKeepInFront) applyKeepInFront(s_.profile(s_.mini != 0).keepInFront != 0);
    QDialog::reject();
}

}  // namespace quillet
