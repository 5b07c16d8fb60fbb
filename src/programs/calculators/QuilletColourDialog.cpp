/*
 * Edits the eleven item colours in a private copy, working_, and hands that copy back only in
 * accept(), so Cancel leaves both the caller's table and the settings file as they were. Choosing
 * an item, a palette swatch or a picker colour just fills the R, G, B edits and the sample;
 * setColour() is the step that moves the edits into working_ for the item in item_. The preview is
 * a picture drawn once in marker colours, one per item, which redrawPreview() translates into a
 * second image with the working colours.
 */
#include "programs/calculators/QuilletColourDialog.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "programs/calculators/QuilletUi.h"

namespace quillet {

namespace {

// Indexed by item number, in the same order as kItemNames, previewKeyColours() and the colour
// table; an entry moved in one must move in all of them. The & marks the shortcut letter.
const char* const kRadioTexts[11] = {"&Background", "B&order", "Bright &3D edge", "D&ark 3D edge", "Button te&xt",
                                     "&Gray button text", "S&elected button", "&Message", "&Caption",
                                     "&Keycap text", "D&igits"};
const char* const kItemNames[11] = {"Background", "Border", "Bright 3D edge", "Dark 3D edge", "Button Text",
                                    "Gray button text", "Selected button", "Message", "Caption", "Keycap text",
                                    "Digits"};

QColor qc(Rgb c) { return QColor(c.r, c.g, c.b); }

void paintSwatch(QPushButton* b, Rgb c) {
    b->setStyleSheet(QString("background-color: rgb(%1,%2,%3); border: 1px solid black;").arg(c.r).arg(c.g).arg(c.b));
}

// A small drawing of the calculator, each part in its item's key colour.
QImage makeViewPicture() {
    // Only whole, opaque rectangles are drawn, so each pixel keeps an exact marker colour. A
    // blended edge pixel would match no marker, and redrawPreview() would leave it black.
    const auto& k = previewKeyColours();
    QImage img(128, 96, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), qc(k[1]));                       // border band
    p.fillRect(3, 3, 122, 90, qc(k[0]));                    // background
    p.fillRect(6, 6, 116, 10, qc(k[8]));                    // caption
    // Three nested rectangles make the sunken edge: the light one starts one pixel further right
    // and down, so dark remains at the top and left, and the background then leaves one light
    // pixel all round.
    p.fillRect(6, 19, 116, 20, qc(k[3]));                   // display, dark edge
    p.fillRect(7, 20, 115, 19, qc(k[2]));                   // light edge
    p.fillRect(8, 21, 113, 17, qc(k[0]));
    for (int i = 0; i < 6; ++i) p.fillRect(60 + i * 9, 24, 6, 11, qc(k[10]));  // digits
    for (int i = 0; i < 5; ++i) {                           // mode buttons, the second one selected
        p.fillRect(6 + i * 23, 42, 21, 9, qc(i == 1 ? k[6] : k[2]));
        p.fillRect(10 + i * 23, 45, 12, 3, qc(i == 3 ? k[5] : k[4]));
    }
    p.fillRect(6, 54, 116, 8, qc(k[0]));
    p.fillRect(8, 56, 40, 4, qc(k[7]));                     // error line
    for (int r = 0; r < 3; ++r)                             // keypad
        for (int c = 0; c < 8; ++c) {
            p.fillRect(6 + c * 15, 65 + r * 9, 13, 7, qc(k[3]));
            p.fillRect(9 + c * 15, 67 + r * 9, 6, 3, qc(k[9]));
        }
    return img;
}

}  // namespace

// The eleven values must differ from each other, because a pixel's marker is all that tells which
// item it belongs to. The picture is painted with them and redrawPreview() searches for them.
const std::array<Rgb, 11>& previewKeyColours() {
    static const std::array<Rgb, 11> keys{Rgb{128, 128, 128}, Rgb{255, 0, 255}, Rgb{192, 192, 192}, Rgb{0, 0, 128},
                                          Rgb{255, 255, 255}, Rgb{0, 128, 0},   Rgb{255, 0, 0},     Rgb{0, 255, 0},
                                          Rgb{0, 0, 255},     Rgb{255, 255, 0}, Rgb{0, 255, 255}};
    return keys;
}

const char* colourItemName(int index) { return index >= 0 && index < 11 ? kItemNames[index] : ""; }

// Reads leading digits and stops at the first other character, so "12a" gives 12 and "-5" gives 0.
// Returning as soon as the value passes 255 also keeps a long digit string from overflowing.
int channelValue(const std::string& text) {
    long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        if (v > 255) return 255;
    }
    return static_cast<int>(v);
}

// Returned by reference to one static array, so what the picker stores here is still there when
// another dialog is opened.
std::array<Rgb, 16>& customColours() {
    static std::array<Rgb, 16> colours = [] {
        std::array<Rgb, 16> a;
        a.fill(Rgb{255, 255, 255});
        return a;
    }();
    return colours;
}

// The table is held by reference and written in accept(), so it must outlive the dialog.
QuilletColourDialog::QuilletColourDialog(std::array<Rgb, 11>& table, std::filesystem::path file, QWidget* owner)
    : QDialog(owner), table_(table), file_(std::move(file)) {
    setWindowTitle("TANSY Colours");
    if (owner) move(owner->window()->geometry().topLeft());
    working_ = table_;
    drawn_.fill(Rgb{});
    palette_ = readPalette(file_);
    view_ = makeViewPicture();
    // A new QImage of this kind has undefined pixels; the first redrawPreview() fills it with
    // black before recolouring.
    work_ = QImage(view_.size(), QImage::Format_RGB32);

    auto* items = new QGroupBox("Items", this);
    auto* ig = new QGridLayout(items);
    for (int i = 0; i < 11; ++i) {
        radios_[i] = new QRadioButton(kRadioTexts[i], items);
        radios_[i]->setObjectName(QString("c%1").arg(100 + i));
        swatches_[i] = new QPushButton(items);
        swatches_[i]->setObjectName(QString("c%1").arg(120 + i));
        swatches_[i]->setFixedSize(24, 16);
        ig->addWidget(radios_[i], i, 0);
        ig->addWidget(swatches_[i], i, 1);
        // clicked comes from the user and not from setChecked(), so chooseItem() can check the
        // radio button without being called again.
        connect(radios_[i], &QRadioButton::clicked, this, [this, i] { chooseItem(i); });
        connect(swatches_[i], &QPushButton::clicked, this, [this, i] { chooseItem(i); });
    }
    auto* right = new QVBoxLayout;
    auto* selRow = new QHBoxLayout;
    selRow->addWidget(new QLabel("Select colour from common dialogue", this));
    auto* select = new QPushButton("&Select...", this);
    select->setObjectName("c202");
    selRow->addWidget(select);
    right->addLayout(selRow);
    right->addWidget(new QLabel("Click to select colour", this));
    auto* pg = new QGridLayout;
    for (int k = 0; k < 16; ++k) {
        paletteButtons_[k] = new QPushButton(this);
        paletteButtons_[k]->setObjectName(QString("c%1").arg(140 + k));
        paletteButtons_[k]->setFixedSize(20, 16);
        paintSwatch(paletteButtons_[k], palette_[k]);
        // Two rows of eight: swatch 10 lands in row 1, column 2.
        pg->addWidget(paletteButtons_[k], k / 8, k % 8);
        connect(paletteButtons_[k], &QPushButton::clicked, this, [this, k] { choosePalette(k); });
    }
    right->addLayout(pg);
    auto* rgbBox = new QGroupBox("RGB values", this);
    auto* rl = new QHBoxLayout(rgbBox);
    const char* names[3] = {"R", "G", "B"};
    for (int i = 0; i < 3; ++i) {
        rl->addWidget(new QLabel(names[i], rgbBox));
        rgb_[i] = new QLineEdit(rgbBox);
        rgb_[i]->setObjectName(QString("c%1").arg(162 + i));
        rgb_[i]->setMaxLength(3);
        rgb_[i]->setFixedWidth(40);
        rl->addWidget(rgb_[i]);
        // textEdited is sent for typing but not for setText(), so neither the correction below nor
        // showColour() re-enters this handler. Typing 300 becomes 255, selected so that the next
        // digit replaces it. sample_ is created further down, which is fine because no typing can
        // arrive before the constructor ends.
        connect(rgb_[i], &QLineEdit::textEdited, this, [this, i](const QString& t) {
            bool ok = false;
            const long v = t.toLong(&ok);
            if (ok && v > 255) {
                rgb_[i]->setText("255");
                rgb_[i]->selectAll();
            }
            paintSwatch(sample_, editColour());
        });
    }
    right->addWidget(rgbBox);
    auto* setRow = new QHBoxLayout;
    setRow->addWidget(new QLabel("Set colour for:", this));
    itemName_ = new QLabel(this);
    itemName_->setObjectName("c165");
    setRow->addWidget(itemName_, 1);
    sample_ = new QPushButton(this);
    sample_->setObjectName("c170");
    sample_->setFixedSize(32, 20);
    setRow->addWidget(sample_);
    auto* set = new QPushButton("Se&t", this);
    set->setObjectName("c203");
    setRow->addWidget(set);
    right->addLayout(setRow);
    preview_ = new QLabel(this);
    preview_->setObjectName("c166");
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setMinimumSize(view_.size());
    right->addWidget(preview_);
    auto* defRow = new QHBoxLayout;
    defRow->addWidget(new QLabel("Restore all default colours", this));
    auto* def = new QPushButton("&Default", this);
    def->setObjectName("c204");
    defRow->addWidget(def);
    right->addLayout(defRow);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("&OK", this);
    auto* cancel = new QPushButton("Cancel", this);
    auto* help = new QPushButton("&Help", this);
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    right->addLayout(buttons);
    auto* main = new QHBoxLayout(this);
    main->addWidget(items);
    main->addLayout(right);

    connect(select, &QPushButton::clicked, this, &QuilletColourDialog::selectWithPicker);
    connect(set, &QPushButton::clicked, this, &QuilletColourDialog::setColour);
    connect(def, &QPushButton::clicked, this, &QuilletColourDialog::setDefaults);
    connect(ok, &QPushButton::clicked, this, &QuilletColourDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QuilletColourDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { requestHelp("colours"); });

    // The custom colours are copied into Qt's dialog before it opens and copied back whatever the
    // user answers, so custom colours defined before a Cancel are kept. An invalid QColor means
    // cancelled; c is then left untouched.
    picker = [this](Rgb& c) {
        auto& custom = customColours();
        for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, qc(custom[i]));
        const QColor chosen = QColorDialog::getColor(qc(c), this, QString(), QColorDialog::DontUseNativeDialog);
        for (int i = 0; i < 16; ++i) {
            const QColor k = QColorDialog::customColor(i);
            custom[i] = Rgb{static_cast<uint8_t>(k.red()), static_cast<uint8_t>(k.green()), static_cast<uint8_t>(k.blue())};
        }
        if (!chosen.isValid()) return false;
        c = Rgb{static_cast<uint8_t>(chosen.red()), static_cast<uint8_t>(chosen.green()), static_cast<uint8_t>(chosen.blue())};
        return true;
    };

    // Needs every widget above to exist: chooseItem() writes to the edits, the item label and the
    // sample.
    for (int i = 0; i < 11; ++i) paintSwatch(swatches_[i], working_[i]);
    chooseItem(0);
    redrawPreview();
}

// channelValue() returns 0 to 255 for any text, so the casts lose nothing.
Rgb QuilletColourDialog::editColour() const {
    return Rgb{static_cast<uint8_t>(channelValue(rgb_[0]->text().toStdString())),
               static_cast<uint8_t>(channelValue(rgb_[1]->text().toStdString())),
               static_cast<uint8_t>(channelValue(rgb_[2]->text().toStdString()))};
}

// Changes the edits and the sample but not working_. The sample is painted here because setText()
// does not trigger the typing handler.
void QuilletColourDialog::showColour(Rgb c) {
    rgb_[0]->setText(QString::number(c.r));
    rgb_[1]->setText(QString::number(c.g));
    rgb_[2]->setText(QString::number(c.b));
    paintSwatch(sample_, c);
}

// Values typed for the previous item but not yet set are dropped, as the edits are refilled from
// working_. The index must be 0 to 10.
void QuilletColourDialog::chooseItem(int i) {
    item_ = i;
    radios_[i]->setChecked(true);
    itemName_->setText(kItemNames[i]);
    showColour(working_[i]);
}

void QuilletColourDialog::choosePalette(int k) { showColour(palette_[k]); }

void QuilletColourDialog::selectWithPicker() {
    Rgb c = editColour();
    // Calling an empty std::function would throw, hence the first test.
    if (picker && picker(c)) showColour(c);
}

void QuilletColourDialog::setColour() {
    const Rgb c = editColour();
    // Writes the parsed values back, so an empty edit becomes 0 and "007" becomes 7.
    showColour(c);
    working_[item_] = c;
    paintSwatch(swatches_[item_], c);
    redrawPreview();
}

// Resets the working copy alone; the table changes only if OK follows.
void QuilletColourDialog::setDefaults() {
    working_ = defaultColours();
    for (int i = 0; i < 11; ++i) paintSwatch(swatches_[i], working_[i]);
    showColour(working_[item_]);
    redrawPreview();
}

void QuilletColourDialog::redrawPreview() {
    if (firstPaint_) work_.fill(Qt::black);
    const auto& keys = previewKeyColours();
    lastRecoloured_ = 0;
    for (int i = 0; i < 11; ++i) {
        // Items whose colour is already in the picture are skipped. After one item gets a new
        // colour lastRecoloured_ is 1; setting the same colour again makes it 0.
        if (!firstPaint_ && working_[i] == drawn_[i]) continue;
        ++lastRecoloured_;
        const QRgb key = qRgb(keys[i].r, keys[i].g, keys[i].b);
        const QRgb to = qRgb(working_[i].r, working_[i].g, working_[i].b);
        for (int y = 0; y < view_.height(); ++y) {
            // Markers are looked up in the untouched view_, never in work_. If the background were
            // set to 255,0,255, the border's marker, a search in work_ would take background
            // pixels for border.
            const auto* src = reinterpret_cast<const QRgb*>(view_.constScanLine(y));
            auto* dst = reinterpret_cast<QRgb*>(work_.scanLine(y));
            // The top byte of an RGB32 pixel carries no colour, so it is masked out of the
            // comparison.
            for (int x = 0; x < view_.width(); ++x)
                if ((src[x] & 0xFFFFFF) == (key & 0xFFFFFF)) dst[x] = to;
        }
        drawn_[i] = working_[i];
    }
    firstPaint_ = false;
    preview_->setPixmap(QPixmap::fromImage(work_));
}

void QuilletColourDialog::accept() {
    // Must be compared before the assignment below makes both equal; an unchanged table causes no
    // write to the file.
    const bool changed = working_ != table_;
    table_ = working_;
    if (changed) saveColours(file_, table_);
    QDialog::accept();
}

}  // namespace quillet
