/*
 * Edits a rich text file while the two slip pictures lie over the text as draggable frames. The
 * constructor builds menu, bars, editor and frames; FormCreate then loads the file named in
 * "letzteDatei", and FormActivate places the frames from the "ESR" settings shared with the
 * pictures form. Places are millimetres in the settings and pixels on screen, converted both ways
 * with the same resolution. The current path is a static that outlives the form. Open and Save
 * work on that path and the text file, while only pBBokClick stores the frames' places and the
 * file to load next time.
 */
#include "printing/TpFrmEzWerbung.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundationui/CaptionButtons.h"
#include "foundationui/RichTextActions.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/Paths.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/MmRuler.h"
#include "platform/widgets/RichEdit.h"
#include "printing/EzBilder.h"
#include "printing/TpFrmEzBilder.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string T(const std::string& key) { return IniTexte::Text(key); }

// Empty until a function is set; every caller then falls back to the Qt file dialog.
TpFrmEsrWerbung2::FileDialogHook& fileHook() {
    static TpFrmEsrWerbung2::FileDialogHook h;
    return h;
}

// A panel moved by dragging it and resized by dragging its lower right corner.
class MovablePanel : public QFrame {
public:
    // The minimum leaves something to grab. It also binds setGeometry, so a stored size of 0 x 0
    // still shows as 8 x 8.
    explicit MovablePanel(QWidget* parent) : QFrame(parent) {
        setFrameShape(QFrame::Box);
        setMinimumSize(8, 8);
    }

protected:
    // Pointer and geometry are kept from the press, and each move is reckoned from them, so no
    // rounding or clamping adds up. Global coordinates are needed because the panel itself travels
    // under the pointer.
    void mousePressEvent(QMouseEvent* e) override {
        start_ = e->globalPosition().toPoint();
        startGeometry_ = geometry();
        // The last 10 pixels in both directions count as the corner: on a 100 x 60 panel a press
        // at (95, 55) resizes, one at (95, 20) moves.
        resizing_ = e->position().x() > width() - 10 && e->position().y() > height() - 10;
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!(e->buttons() & Qt::LeftButton)) return;
        const QPoint d = e->globalPosition().toPoint() - start_;
        // Clamped at 8: a panel 100 wide dragged 95 to the left ends at 8, not 5, and never gets a
        // negative size.
        if (resizing_) resize(std::max(8, startGeometry_.width() + d.x()), std::max(8, startGeometry_.height() + d.y()));
        else move(startGeometry_.topLeft() + d);
    }

private:
    QPoint start_;
    QRect startGeometry_;
    bool resizing_ = false;
};

// An empty path counts as missing. The error_code overload answers false on a file system error
// instead of throwing.
bool exists(const std::string& windowsPath) {
    std::error_code ec;
    return !windowsPath.empty() && std::filesystem::exists(os::toHostPath(windowsPath), ec);
}

}  // namespace

// Handed out by reference: the callers assign through it.
std::string& EzWerbungAktuelleDatei() {
    static std::string file;
    return file;
}

// With the path empty, the next Save has to ask for a name.
void EsrWerbung_ResetLoadTitle() { EzWerbungAktuelleDatei().clear(); }

void TpFrmEsrWerbung2::SetFileDialogHook(FileDialogHook hook) { fileHook() = std::move(hook); }

TpFrmEsrWerbung2::TpFrmEsrWerbung2(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmEsrWerbung2");
    pFormSize = new widgets::FormSize(this, "pFrmEsrWerbung2");
    pFormSize->setSaveName(widgets::formPlacesFile());
    setMinimumSize(826, 400);
    setMaximumSize(900, 750);
    resize(826, 500);
    auto* layout = new QVBoxLayout(this);
    menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    // FormCreate finds this menu as the first action of the bar to give it its title, so it has to
    // be added before any other entry.
    QMenu* datei = menuBar->addMenu(QString());
    datei->setObjectName("pMainMenuDatei");
    pMainMenuDateiOpen = datei->addAction(QString());
    pMainMenuDateiSpeichern = datei->addAction(QString());
    pMainMenuDateiSpeichernunter = datei->addAction(QString());
    pMainMenuDateiExit = datei->addAction(QString());
    // An action directly on the bar, without a submenu: one click opens the pictures form.
    pMainMenuBild = menuBar->addAction(QString());
    pMainMenuBild->setObjectName("pMainMenuBild");

    pAdvToolBarESRWerbung = new QToolBar(this);
    layout->addWidget(pAdvToolBarESRWerbung);
    pLMDRichEdit1 = new widgets::RichEdit(this);
    pLMDRichEdit1->setObjectName("pLMDRichEdit1");
    pLMDRichEdit1->setDefaultFont("Arial", 8);
    pLMDRichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(pLMDRichEdit1, 1);

    using richtextactions::Art;
    richtextactions::Optionen options;
    // Sends the bar's load button through openFile, so that the current path follows as it does
    // from the menu.
    options.laden = [this] { openFile(); };
    const std::vector<QAction*> actions = richtextactions::InLeiste(
        pAdvToolBarESRWerbung, pLMDRichEdit1,
        {Art::Neu, Art::Laden, Art::Fett, Art::Kursiv, Art::Unterstrichen, Art::Kopieren, Art::Einfuegen,
         Art::Ausschneiden, Art::Rueckgaengig, Art::Wiederholen, Art::Links, Art::Mitte, Art::Rechts, Art::Blocksatz,
         Art::Punkte, Art::Nummern, Art::EinzugPlus, Art::EinzugMinus, Art::Tiefgestellt, Art::Hochgestellt,
         Art::Ersetzen, Art::Attribute},
        options);
    // Relies on Art::Neu standing first in the list above. With another order a different button
    // would empty the current path.
    neu = actions.front();
    connect(neu, &QAction::triggered, this, [] { EsrWerbung_ResetLoadTitle(); });
    // The font boxes beside the bar, bound to the editor.
    LMDRichFontComboBox1 = new QFontComboBox(this);
    LMDRichFontComboBox1->setObjectName("LMDRichFontComboBox1");
    LMDRichFontSizeComboBox1 = new QComboBox(this);
    LMDRichFontSizeComboBox1->setObjectName("LMDRichFontSizeComboBox1");
    richtextactions::SchriftBoxen(pLMDRichEdit1, LMDRichFontComboBox1, LMDRichFontSizeComboBox1);
    auto* fonts = new QHBoxLayout;
    fonts->setSpacing(4);
    fonts->addWidget(LMDRichFontComboBox1);
    fonts->addWidget(LMDRichFontSizeComboBox1);
    fonts->addStretch(1);
    // Inserting at the editor's index puts the row directly above it. The ruler does the same
    // afterwards, which gives the order bar, fonts, ruler, editor.
    layout->insertLayout(layout->indexOf(pLMDRichEdit1), fonts);
    pLineal = new widgets::MmRuler(pLMDRichEdit1, this);
    layout->insertWidget(layout->indexOf(pLMDRichEdit1), pLineal);

    // The picture frames lie over the text, inside the editing area.
    QWidget* area = pLMDRichEdit1->viewport();
    pLMDSimplePanel1 = new MovablePanel(area);
    pLMDSimplePanel1->setObjectName("pLMDSimplePanel1");
    pLMDSimplePanel2 = new MovablePanel(area);
    pLMDSimplePanel2->setObjectName("pLMDSimplePanel2");
    // Each panel is paired with the address of its label member, which the loop fills. The label
    // scales its picture to the panel and lets the mouse through, so a press on the picture
    // reaches the panel and can drag it.
    for (auto [panel, pic] : {std::pair{pLMDSimplePanel1, &pAdvPicture1}, std::pair{pLMDSimplePanel2, &pAdvPicture2}}) {
        auto* l = new QVBoxLayout(panel);
        l->setContentsMargins(1, 1, 1, 1);
        *pic = new QLabel(panel);
        (*pic)->setScaledContents(true);
        (*pic)->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->addWidget(*pic);
        // Hidden until FormActivate has read whether the picture is printed.
        panel->hide();
    }

    auto* buttons = new QHBoxLayout;
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    pBBok->setAutoDefault(false);
    pBBzurueck->setAutoDefault(false);
    buttons->addWidget(pBBzurueck);
    buttons->addStretch(1);
    buttons->addWidget(pBBok);
    layout->addLayout(buttons);

    connect(pMainMenuBild, &QAction::triggered, this, [this] { pMainMenuBildClick(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    // The back button and Exit close without storing, as the slip pictures form's back button does.
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { reject(); });
    connect(pMainMenuDateiExit, &QAction::triggered, this, [this] { reject(); });
    connect(pMainMenuDateiOpen, &QAction::triggered, this, [this] { openFile(); });
    // Save asks for a name only while there is no current file; otherwise it writes straight to
    // that path.
    connect(pMainMenuDateiSpeichern, &QAction::triggered, this, [this] { saveAs(EzWerbungAktuelleDatei().empty()); });
    connect(pMainMenuDateiSpeichernunter, &QAction::triggered, this, [this] { saveAs(true); });
    pLMDCaptionButtons1 = captionbuttons::HilfeKnopf(this, 80);
    FormCreate();
}

// A cancelled choice leaves text and path alone.
void TpFrmEsrWerbung2::openFile() {
    const std::string f = fileHook() ? fileHook()(false, EzWerbungAktuelleDatei())
                                     : QFileDialog::getOpenFileName(this, {}, {}, "RTF (*.rtf)").toStdString();
    if (!f.empty()) load(f);
}

void TpFrmEsrWerbung2::load(const std::string& file) {
    // Binary, so that the RTF bytes arrive without any newline conversion.
    std::ifstream in(os::toHostPath(file), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    pLMDRichEdit1->loadRtf(s.str());
    EzWerbungAktuelleDatei() = file;
}

// Without ask, a current path must exist; the Save entry sees to that. The path changes only after
// a successful write. "letzteDatei" is not touched here, so a file saved from the menu is not yet
// the one loaded at the next opening.
void TpFrmEsrWerbung2::saveAs(bool ask) {
    std::string f = EzWerbungAktuelleDatei();
    if (ask) {
        f = fileHook() ? fileHook()(true, f)
                       : QFileDialog::getSaveFileName(this, {}, Q(f), "RTF (*.rtf)").toStdString();
        if (f.empty()) return;
    }
    if (writeRtf(f)) EzWerbungAktuelleDatei() = f;
}

// Beside and renamed, so a failed save keeps the text saved before; a failure is told.
bool TpFrmEsrWerbung2::writeRtf(const std::string& f) {
    // The result tells the callers whether they may remember the new name.
    std::string error;
    if (os::writeFileAtomically(os::toHostPath(f), pLMDRichEdit1->rtf(), error)) return true;
    JoxMessage::Show(1, 2, T("T_Z02") + "\n\n" + f, x(), y(), width(), height());
    return false;
}

void TpFrmEsrWerbung2::FormCreate() {
    setWindowTitle(Q(T("T_2410")));
    pBBzurueck->setText(Q(T("T_7")));
    pBBok->setText(Q(T("T_2424")));
    menuBar->actions().at(0)->setText(Q(T("T_644")));
    pMainMenuDateiOpen->setText(Q(T("T_362")));
    pMainMenuDateiSpeichern->setText(Q(T("T_2424")));
    pMainMenuDateiSpeichernunter->setText(Q(T("T_2411")));
    pMainMenuDateiExit->setText(Q(T("T_191")));
    pMainMenuBild->setText(Q(T("T_2222")));
    const std::string file = JoxAppData().ReadString("EZ", "letzteDatei", "");
    // With nothing stored yet the name is empty, which leads to the message as well; the form then
    // opens without loading a file.
    if (exists(file)) {
        load(file);
    } else {
        JoxMessage::Show(1, 0, T("T_1624") + "\n\n" + file, x(), y(), width(), height());
    }
    FormActivate();
}

// Runs at creation and again after the pictures form, reading everything afresh: what is stored
// replaces what the frames show.
void TpFrmEsrWerbung2::FormActivate() {
    pLMDRichEdit1->setFocus();
    // 0 stands for the screen's own resolution. A value set through setPpi takes effect from the
    // next call, as the constructor has already placed the frames.
    const double ppi = ppi_ > 0 ? ppi_ : logicalDpiX();
    const JoxAppData s;
    for (int i = 0; i < 2; ++i) {
        const std::string k = "Picture" + std::to_string(i + 1);
        QFrame* panel = i == 0 ? pLMDSimplePanel1 : pLMDSimplePanel2;
        QLabel* pic = i == 0 ? pAdvPicture1 : pAdvPicture2;
        const std::string name = s.ReadString("ESR", k + "Name", "");
        // An empty name sets an empty pixmap, so a picture taken out in the pictures form
        // disappears here too.
        pic->setPixmap(name.empty() ? QPixmap() : QPixmap(Q(os::toHostPath(name).string())));
        panel->setVisible(s.ReadInteger("ESR", k + "Drucken", 0) != 0);
        // At 96 pixels per inch, for instance, 50 mm come to about 189 pixels.
        panel->setGeometry(EzPixel(s.ReadInteger("ESR", k + "Li", 0), ppi), EzPixel(s.ReadInteger("ESR", k + "Ob", 0), ppi),
                           EzPixel(s.ReadInteger("ESR", k + "Breite", 0), ppi),
                           EzPixel(s.ReadInteger("ESR", k + "Hoehe", 0), ppi));
    }
}

void TpFrmEsrWerbung2::pMainMenuBildClick() {
    TpFrmEsrBilder pictures(this);
    pictures.exec();
    // Done after a cancel too; the settings are then unchanged.
    FormActivate();
}

void TpFrmEsrWerbung2::pBBokClick() {
    // Edits still open are ended first. If that is refused, nothing is stored and the form stays.
    if (!widgets::EndEdits(this)) return;
    const double ppi = ppi_ > 0 ? ppi_ : logicalDpiX();
    const JoxAppData s;
    // Hidden frames are stored as well, since FormActivate gave them their geometry like the
    // visible ones.
    for (int i = 0; i < 2; ++i) {
        const std::string k = "Picture" + std::to_string(i + 1);
        const QRect g = (i == 0 ? pLMDSimplePanel1 : pLMDSimplePanel2)->geometry();
        s.WriteInteger("ESR", k + "Ob", true, EzMillimeter(g.y(), ppi));
        s.WriteInteger("ESR", k + "Li", true, EzMillimeter(g.x(), ppi));
        s.WriteInteger("ESR", k + "Breite", true, EzMillimeter(g.width(), ppi));
        s.WriteInteger("ESR", k + "Hoehe", true, EzMillimeter(g.height(), ppi));
    }
    // The places are stored by now, so cancelling the file choice drops neither them nor the
    // closing of the form.
    const std::string proposed = EzWerbungAktuelleDatei();
    const std::string f = fileHook() ? fileHook()(true, proposed)
                                     : QFileDialog::getSaveFileName(this, {}, Q(proposed), "RTF (*.rtf)").toStdString();
    if (!f.empty()) {
        // The name is kept only once the file has been written, so the next opening does not look
        // for a file that failed to save.
        if (writeRtf(f)) s.WriteString("EZ", "letzteDatei", true, f);
    }
    accept();
}
