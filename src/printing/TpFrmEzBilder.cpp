/*
 * Edits the file, print tick, place and size of two pictures and keeps them in the "ESR" settings.
 * The constructor builds two equal groups of controls and ends with FormCreate, which fills in the
 * captions and then the stored values. A new file name, browsed or typed, goes through
 * DateiGeaendert, which measures the picture and overwrites width and height on screen. Nothing is
 * stored before pBBokClick; the back button rejects and leaves the settings as they were.
 */
#include "printing/TpFrmEzBilder.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QImageReader>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Numbers.h"
#include "platform/os/Paths.h"
#include "platform/widgets/FormSize.h"
#include "printing/EzBilder.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string T(const std::string& key) { return IniTexte::Text(key); }

// Starts empty, and an empty function means that the real file dialog is used. As a local static
// it exists from the first call on, whichever code asks first.
TpFrmEsrBilder::FileDialogHook& hook() {
    static TpFrmEsrBilder::FileDialogHook h;
    return h;
}

// A right-aligned field for 0 to 999. The validator still lets the field stand empty while typing,
// so the reading side has to cope with an empty text.
QLineEdit* numberEdit(QWidget* parent, const char* name, int x, int y) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(3);
    e->setValidator(new QIntValidator(0, 999, e));
    e->setAlignment(Qt::AlignRight);
    e->setGeometry(x, y, 50, 24);
    return e;
}

}  // namespace

// Setting an empty function brings the real dialog back.
void TpFrmEsrBilder::SetFileDialogHook(FileDialogHook h) { hook() = std::move(h); }

TpFrmEsrBilder::TpFrmEsrBilder(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmEsrBilder");
    pFormSize = new widgets::FormSize(this, "pFrmEsrBilder");
    pFormSize->setSaveName(widgets::formPlacesFile());
    // The place and the size of a picture on two lines: the titles with their unit want the room.
    setFixedSize(520, 350);
    for (int i = 0; i < 2; ++i) {
        Gruppe& g = bild[i];
        // The groups start at 10 and 160. The lowest field of a group ends 130 below its top, so
        // the second one ends at 290, clear of the buttons at 310.
        const int top = 10 + i * 150;
        // Object names and setting keys count from 1, the array bild from 0.
        const std::string n = std::to_string(i + 1);
        g.label = new QLabel(this);
        g.label->setGeometry(10, top, 400, 20);
        g.datei = new QLineEdit(this);
        g.datei->setObjectName(Q("pLMDLabeledFileOpenEdit" + n));
        g.datei->setGeometry(10, top + 22, 440, 24);
        g.label->setBuddy(g.datei);
        g.suchen = new QToolButton(this);
        g.suchen->setText("...");
        g.suchen->setGeometry(455, top + 22, 30, 24);
        g.drucken = new QCheckBox(this);
        g.drucken->setObjectName(Q("pCheckBox" + n));
        g.drucken->setGeometry(10, top + 52, 200, 22);
        g.lOb = new QLabel(this);
        g.lOb->setObjectName(Q("pLvonOb" + n));
        g.lOb->setGeometry(10, top + 80, 170, 20);
        g.ob = numberEdit(this, ("pNEvonOb" + n).c_str(), 185, top + 78);
        g.lLi = new QLabel(this);
        g.lLi->setObjectName(Q("pLvonLi" + n));
        g.lLi->setGeometry(255, top + 80, 195, 20);
        g.li = numberEdit(this, ("pNEvonLi" + n).c_str(), 455, top + 78);
        g.lBreite = new QLabel(this);
        g.lBreite->setObjectName(Q("pLbreite" + n));
        g.lBreite->setGeometry(10, top + 108, 170, 20);
        g.breite = numberEdit(this, ("pNEbreite" + n).c_str(), 185, top + 106);
        g.lHoehe = new QLabel(this);
        g.lHoehe->setObjectName(Q("pLhoehe" + n));
        g.lHoehe->setGeometry(255, top + 108, 195, 20);
        g.hoehe = numberEdit(this, ("pNEhoehe" + n).c_str(), 455, top + 106);

        // The index is captured by value, because the click comes long after the loop has ended.
        connect(g.suchen, &QToolButton::clicked, this, [this, i] {
            Gruppe& gr = bild[i];
            std::string chosen;
            if (hook()) chosen = hook()(gr.datei->text().toStdString());
            else
                chosen = QFileDialog::getOpenFileName(this, {}, gr.datei->text(), "Picture (jpg, bmp) (*.jpg *.bmp)")
                             .toStdString();
            // A cancelled choice keeps the name and also a size typed by hand.
            if (chosen.empty()) return;
            // setText resets the modified mark, so leaving the field afterwards does not measure
            // the same file again.
            gr.datei->setText(Q(chosen));
            DateiGeaendert(i + 1);
        });
        // A typed name is taken when the field is left, not at every key.
        connect(g.datei, &QLineEdit::editingFinished, this, [this, i] {
            // editingFinished also comes when the field is left untouched, and a new measurement
            // would then overwrite the user's own size. The mark is cleared before the call
            // because the error message can take the focus and raise the signal once more.
            if (bild[i].datei->isModified()) {
                bild[i].datei->setModified(false);
                DateiGeaendert(i + 1);
            }
        });
    }
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    pBBok->setGeometry(400, 310, 110, 30);
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    pBBzurueck->setGeometry(10, 310, 110, 30);
    // Push buttons in a dialog are auto-default: Enter in a field would press one. Switched off,
    // Enter only finishes the field.
    pBBok->setAutoDefault(false);
    pBBzurueck->setAutoDefault(false);
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { reject(); });
    // Last, since it writes into all the controls created above.
    FormCreate();
}

void TpFrmEsrBilder::FormCreate() {
    setWindowTitle(Q(T("T_2249") + "-" + T("T_2222")));
    pBBok->setText(Q(T("T_90")));
    pBBzurueck->setText(Q(T("T_7")));
    for (int i = 0; i < 2; ++i) {
        Gruppe& g = bild[i];
        g.label->setText(Q(T("T_2414") + (i == 0 ? " 1)" : " 2)")));
        g.drucken->setText(Q(T("T_279")));
        g.lOb->setText(Q(T("T_404") + (i == 0 ? " (mm)" : "")));
        g.lLi->setText(Q(T("T_405") + (i == 0 ? " (mm)" : "")));
        g.lBreite->setText(Q(T("T_1448")));
        g.lHoehe->setText(Q(T("T_1449")));
    }
    const JoxAppData s;
    for (int i = 0; i < 2; ++i) {
        Gruppe& g = bild[i];
        // Gives keys such as "Picture1Name" or "Picture2Hoehe". The advertising form reads and
        // writes the place and size under the same keys, so a renamed key must change in both.
        const std::string k = "Picture" + std::to_string(i + 1);
        // The stored size is filled in after the file name, so it wins over a proposal.
        g.datei->setText(Q(s.ReadString("ESR", k + "Name", "")));
        g.drucken->setChecked(s.ReadBool("ESR", k + "Drucken", false));
        g.ob->setText(QString::number(s.ReadInteger("ESR", k + "Ob", 0)));
        g.li->setText(QString::number(s.ReadInteger("ESR", k + "Li", 0)));
        g.breite->setText(QString::number(s.ReadInteger("ESR", k + "Breite", 0)));
        g.hoehe->setText(QString::number(s.ReadInteger("ESR", k + "Hoehe", 0)));
    }
}

// An empty name yields 10 x 10 without a message. Not static, because the error message is placed
// by this window's position and size.
TpFrmEsrBilder::Mass TpFrmEsrBilder::PictureSizeMm(const std::string& file, double ppi) {
    if (file.empty()) return {10, 10};
    // One answer decides the format handed to the reader, the message text and the message's
    // second argument.
    const bool jpeg = EzAlsJpeg(file);
    QImageReader reader(Q(os::toHostPath(file).string()), jpeg ? "JPG" : "BMP");
    const QImage img = reader.read();
    if (img.isNull()) {
        JoxMessage::Show(1, jpeg ? 2 : 0, T(jpeg ? "T_2313" : "T_2314"), x(), y(), width(), height());
        return {0, 0};
    }
    return {EzBildMass(img.width(), ppi), EzBildMass(img.height(), ppi)};
}

// nr is 1 or 2 and picks bild[0] or bild[1]. The measured size replaces what stood in the fields,
// also with 0 x 0 after a failed read.
void TpFrmEsrBilder::DateiGeaendert(int nr) {
    Gruppe& g = bild[nr - 1];
    // The horizontal resolution serves for both directions.
    const Mass m = PictureSizeMm(g.datei->text().toStdString(), logicalDpiX());
    g.breite->setText(QString::number(m.breite));
    g.hoehe->setText(QString::number(m.hoehe));
}

void TpFrmEsrBilder::pBBokClick() {
    const JoxAppData s;
    // An empty or unreadable field counts as 0 instead of stopping the store.
    auto number = [](const QLineEdit* e) {
        return os::toInteger<int>(JoxStrings::ToNumber(e->text().toStdString(), false)).value_or(0);
    };
    // Both pictures are written whether ticked or not, so an unticked one keeps its file, place
    // and size for later.
    for (int i = 0; i < 2; ++i) {
        const Gruppe& g = bild[i];
        const std::string k = "Picture" + std::to_string(i + 1);
        s.WriteString("ESR", k + "Name", true, g.datei->text().toStdString());
        // The advertising form reads this key with ReadInteger and shows the picture when it is
        // not 0, so the stored form has to stay readable as a number.
        s.WriteBool("ESR", k + "Drucken", true, g.drucken->isChecked());
        s.WriteInteger("ESR", k + "Ob", true, number(g.ob));
        s.WriteInteger("ESR", k + "Li", true, number(g.li));
        s.WriteInteger("ESR", k + "Breite", true, number(g.breite));
        s.WriteInteger("ESR", k + "Hoehe", true, number(g.hoehe));
    }
    accept();
}
