/*
 * Edits one numbered text block at a time: the number field decides which block is loaded, saved
 * or deleted, and the textbau functions do the storing. Loading by key, by paging or through the
 * search window ends in showBlock, which fills the search text and the rich text together. Key,
 * focus and mouse events of the fields come in through eventFilter, while buttons and format boxes
 * are connected directly. The search window hands its choice back through the globals DialogOk and
 * aTextbauNr, and the right margin lives both in marginMm_ and in the settings.
 */
#include "foundation/MainGlobals.h"
#include "conditions/Textbau.h"

#include "conditions/Textbausuch.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxForm.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/MainSpelling.h"
#include "foundationui/WebAddresses.h"
#include "documents/DocumentWindow.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/SearchReplace.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QImageReader>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>

namespace {

QString text(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }
std::string str(const QString& s) { return s.toStdString(); }

// The hook is a function-local static, built at the first call, so a setter can run at any time.
// While it is empty, the picture button opens the file dialog.
TpFrmTextbau::PictureHook& pictureHook() {
    static TpFrmTextbau::PictureHook hook;
    return hook;
}
TpFrmTextbau::ColorHook& colorHook() {
    static TpFrmTextbau::ColorHook hook;
    return hook;
}

// Message boxes centre over the calling window.
int message(QWidget* w, int set, int picture, const std::string& msg) {
    const QRect g = w->frameGeometry();
    return JoxMessage::Show(set, picture, msg, g.left(), g.top(), g.width(), g.height());
}

// The indent buttons move the left indent by a quarter inch; the stored text keeps it.
constexpr int kIndentStep = 360;  // twips

}  // namespace

void TpFrmTextbau::SetPictureHook(PictureHook hook) { pictureHook() = std::move(hook); }
void TpFrmTextbau::SetColorHook(ColorHook hook) { colorHook() = std::move(hook); }

TpFrmTextbau::TpFrmTextbau(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmTextbau");
    auto* place = new widgets::FormSize(this, "pFrmTextbau");
    place->setRestoreSize(false);
    // Must match the size that keyPressEvent sets on Ctrl+X.
    resize(900, 535);

    pLTitel = new QLabel(this);
    pLTitel->setGeometry(16, 8, 400, 24);
    pLKBez = new QLabel(this);
    pLKBez->setGeometry(16, 40, 90, 22);
    pETxtNr = new QLineEdit(this);
    pETxtNr->setObjectName("pETxtNr");
    pETxtNr->setMaxLength(5);  // five places before the point, none after
    // The validator lets through digits only and also the empty field, which New, Save and Delete
    // each handle themselves.
    pETxtNr->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,5}"), pETxtNr));
    pETxtNr->setGeometry(110, 40, 80, 22);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setGeometry(194, 40, 22, 22);
    SpeedButton1->setText("...");
    pLBez = new QLabel(this);
    pLBez->setGeometry(230, 40, 122, 22);
    pESuchtxt = new QLineEdit(this);
    pESuchtxt->setObjectName("pESuchtxt");
    pESuchtxt->setMaxLength(50);
    pESuchtxt->setGeometry(354, 40, 296, 22);
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setGeometry(654, 40, 22, 22);
    SpeedButton2->setText("...");
    pCBhatBild = new QCheckBox(this);
    pCBhatBild->setObjectName("pCBhatBild");
    pCBhatBild->hide();

    // The commands on two lines: on one the last of them and the font boxes went behind the
    // bar's extension button.
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setGeometry(16, 70, 868, 28);
    ToolBar2 = new QToolBar(this);
    ToolBar2->setObjectName("ToolBar2");
    ToolBar2->setGeometry(16, 98, 868, 28);
    pLMDRETextbau = new widgets::RichEdit(this);
    pLMDRETextbau->setObjectName("pLMDRETextbau");
    pLMDRETextbau->setGeometry(16, 130, 868, 342);
    pLMDRETextbau->setDefaultFont("Arial", 10);
    pLMDRETextbau->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Needs the editor and both bars to exist, since the actions keep the editor pointer. It also
    // creates the two format boxes, so it has to run before their signals are connected further
    // down.
    buildToolBar();

    pBSschmaeler = new QToolButton(this);
    pBSschmaeler->setGeometry(16, 480, 90, 26);
    pBSbreiter = new QToolButton(this);
    pBSbreiter->setGeometry(110, 480, 90, 26);
    for (QToolButton* b : {pBSschmaeler, pBSbreiter}) b->setAutoRepeat(true);  // repeats while held
    pBBneu = new QPushButton(this);
    pBBneu->setGeometry(420, 480, 100, 28);
    pBBspeichern = new QPushButton(this);
    pBBspeichern->setGeometry(528, 480, 100, 28);
    pBBloeschen = new QPushButton(this);
    pBBloeschen->setGeometry(636, 480, 100, 28);
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setGeometry(784, 480, 100, 28);
    const std::pair<QWidget*, const char*> names[] = {
        {pBBneu, "pBBneu"}, {pBBspeichern, "pBBspeichern"}, {pBBloeschen, "pBBloeschen"}, {pBBzurueck, "pBBzurueck"}};
    for (const auto& [w, name] : names) w->setObjectName(name);
    pLMDCaptionButtons1 = new QToolButton(this);
    pLMDCaptionButtons1->setText("?");
    pLMDCaptionButtons1->setGeometry(860, 8, 24, 24);
    setTabOrder(pETxtNr, pESuchtxt);
    setTabOrder(pESuchtxt, pLMDRETextbau);

    connect(pBBneu, &QPushButton::clicked, this, [this] { pBBneuClick(); });
    connect(pBBspeichern, &QPushButton::clicked, this, [this] { pBBspeichernClick(); });
    connect(pBBloeschen, &QPushButton::clicked, this, [this] { pBBloeschenClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(pBSbreiter, &QToolButton::clicked, this, [this] { pBSbreiterClick(); });
    connect(pBSschmaeler, &QToolButton::clicked, this, [this] { pBSschmaelerClick(); });
    connect(pLMDCaptionButtons1, &QToolButton::clicked, this, [this] { pLMDCaptionButtons1Click(); });
    // activated comes from a choice by the user, not from a change made in code. That keeps
    // pLMDRETextbauMouseDown, which sets both boxes to the format at the caret, from applying that
    // format to the text again.
    connect(pLMDFontComboBox1, &QFontComboBox::activated, this, [this] { pLMDFontComboBox1Select(); });
    connect(pLMDFontSizeComboBox1, &QComboBox::activated, this, [this] { pLMDFontSizeComboBox1Select(); });
    // The editor is watched twice because a scroll area gets its focus events itself, while mouse
    // presses go to its viewport.
    for (QObject* o : {static_cast<QObject*>(pETxtNr), static_cast<QObject*>(pESuchtxt),
                       static_cast<QObject*>(pLMDRETextbau), static_cast<QObject*>(pLMDRETextbau->viewport())})
        o->installEventFilter(this);

    // Comes last because it fills in captions, margin and possibly a block, for which every widget
    // must already exist.
    FormCreate();
}

void TpFrmTextbau::buildToolBar() {
    widgets::RichEdit* e = pLMDRETextbau;
    QToolBar* bar = ToolBar1;
    // bar is captured by reference: once it is pointed at ToolBar2 below, the same helper puts its
    // actions on the second line. The editor pointer e is copied into the actions instead, because
    // they run long after this method has returned.
    auto add = [this, &bar](const QString& caption, const char* name, std::function<void()> run) {
        QAction* a = bar->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
        return a;
    };
    add(text("T_EDT47"), "ToolButton2", [e] { e->setSelBold(!e->selBold()); });
    add(text("T_EDT48"), "ToolButton3", [e] { e->setSelItalic(!e->selItalic()); });
    add(text("T_EDT49"), "ToolButton4", [e] { e->setSelUnderline(!e->selUnderline()); });
    ToolBar1->addSeparator();
    add(text("T_EDT44"), "ToolButton6", [e] { e->copy(); });
    add(text("T_99717"), "ToolButton7", [e] { e->paste(); });
    add(text("T_99716"), "ToolButton8", [e] { e->cut(); });
    ToolBar1->addSeparator();
    add("<-", "ToolButton10", [e] { e->undo(); });
    add("->", "ToolButton11", [e] { e->redo(); });
    ToolBar1->addSeparator();
    add("|<", "ToolButton13", [e] { e->setParaAlignment(richtext::Align::Left); });
    add("><", "ToolButton14", [e] { e->setParaAlignment(richtext::Align::Center); });
    add(">|", "ToolButton15", [e] { e->setParaAlignment(richtext::Align::Right); });
    add("=", "ToolButton16", [e] { e->setParaAlignment(richtext::Align::Center); });
    ToolBar1->addSeparator();
    add("•", "ToolButton18", [e] { e->setBullets(!e->bullets()); });
    add("1.", "ToolButton19", [e] { e->setNumbering(!e->numbering()); });
    ToolBar1->addSeparator();
    add("<<", "ToolButton21", [e] { e->changeIndent(-kIndentStep); });
    add(">>", "ToolButton22", [e] { e->changeIndent(kIndentStep); });
    ToolBar1->addSeparator();
    // Hands over the function text itself, not a caption, so the search window can look up its own
    // texts by key.
    add("?", "ToolButton24", [e] { widgets::SearchReplace::Open(e, text); });
    add("x\u2082", "ToolButton25", [e] { e->setSelSubscript(!e->selSubscript()); });
    add("x\u00B2", "ToolButton26", [e] { e->setSelSuperscript(!e->selSuperscript()); });
    bar = ToolBar2;
    add("ABC", "pTBSpellCheck", [this] { pTBSpellCheckClick(); });
    add("A", "ToolButton1", [this] { ToolButton1Click(); });
    add(text("T_EDT43"), "ToolButton27", [this] { ToolButton27Click(); });
    pLMDFontComboBox1 = new QFontComboBox(ToolBar2);
    pLMDFontComboBox1->setFontFilters(QFontComboBox::ScalableFonts);
    ToolBar2->addWidget(pLMDFontComboBox1);
    pLMDFontSizeComboBox1 = new QComboBox(ToolBar2);
    pLMDFontSizeComboBox1->setEditable(true);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        pLMDFontSizeComboBox1->addItem(QString::number(size));
    ToolBar2->addWidget(pLMDFontSizeComboBox1);
}

// Puts the window into its starting state: captions, remembered font, margin and a cleared spell
// guard. When aTextbauNr still holds a number from an earlier choice, that block is opened at
// once; otherwise the fields stay empty.
void TpFrmTextbau::FormCreate() {
    JoxLogfile::ShowVideoTopic("TXTBAU01");
    JoxAppData settings;
    pLMDFontSizeComboBox1->setCurrentText("10");
    const std::string font = settings.ReadString("Posi Font", "Schriftart", "");
    if (!font.empty()) pLMDFontComboBox1->setCurrentFont(QFont(QString::fromStdString(font)));
    spellGuard_ = false;
    setWindowTitle(text("T_1") + text("T_370"));
    pBBneu->setText("&" + text("T_76"));
    pBBspeichern->setText(text("T_90"));
    pBBloeschen->setText(text("T_79"));
    pBBzurueck->setText(text("T_7"));
    pLTitel->setText(text("T_376"));
    pLKBez->setText(text("T_375"));
    pLBez->setText(text("T_32"));
    pCBhatBild->setText(text("T_2976"));
    pBSschmaeler->setText(text("T_1620"));
    pBSbreiter->setText(text("T_1621"));
    setMarginMm(textbau::RandMm(settings.ReadInteger("Vortxt", "RechterRand", 0)));
    if (!aTextbauNr.empty()) {
        pETxtNr->setText(QString::fromStdString(aTextbauNr));
        Textbaustein_laden();
    }
}

// Shows the margin on the root frame of the document, converted from millimetres to pixels of this
// screen: 20 mm at 96 dpi are 20 * 96 / 25.4, about 75.6 pixels. The frame format is a copy, so it
// has to be set back to take effect. A negative value is drawn as no margin.
void TpFrmTextbau::setMarginMm(int mm) {
    marginMm_ = mm;
    QTextFrame* root = pLMDRETextbau->document()->rootFrame();
    QTextFrameFormat f = root->frameFormat();
    f.setRightMargin(std::max(0.0, mm * logicalDpiX() / 25.4));
    root->setFrameFormat(f);
}

void TpFrmTextbau::showBlock(const std::string& suchtext, const std::string& rtf) {
    pESuchtxt->setText(QString::fromStdString(suchtext));
    pLMDRETextbau->loadRtf(rtf);
}

// Reads the number from the field, so callers set the field first. When no block is found, search
// text and rich text stay as they are.
void TpFrmTextbau::Textbaustein_laden() {
    if (auto b = textbau::Lesen(str(pETxtNr->text()))) showBlock(b->suchtext, b->text);
}

void TpFrmTextbau::pETxtNrKeyDown(int key) {
    switch (key) {
    case Qt::Key_F4:
        SpeedButton1Click();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        // A number without a block keeps the shown text, so it can be saved under that number.
        if (!pETxtNr->text().isEmpty()) Textbaustein_laden();
        // Tab is left out because the event goes on to Qt, which moves the focus by the tab order;
        // setting it here as well would skip a field.
        if (key != Qt::Key_Tab) pESuchtxt->setFocus();
        break;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
        const bool down = key == Qt::Key_PageDown;
        // An empty field gets a starting number at the end of the order where the paging begins.
        // The field holds five characters, so the nines are cut to "99999".
        if (pETxtNr->text().isEmpty()) pETxtNr->setText(down ? "0" : "999999");
        const std::string from = str(pETxtNr->text());
        // Paging follows text order: with blocks "10", "2" and "3", Page Down from "10" leads to
        // "2". The field takes the number of the block found, so the next key press continues from
        // there. At either end nothing is found and the shown block stays.
        if (auto b = down ? textbau::Naechster(from) : textbau::Vorheriger(from)) {
            pETxtNr->setText(QString::fromStdString(b->nr));
            showBlock(b->suchtext, b->text);
        }
        break;
    }
    default:
        break;
    }
}

void TpFrmTextbau::pESuchtxtKeyDown(int key) {
    if (key == Qt::Key_F4) SpeedButton2Click();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) pLMDRETextbau->setFocus();
}

// Opens the search window with the trimmed text of the calling field as its start. The choice is
// not returned but read from the globals after the window is gone: aTextbauNr goes into the number
// field first, because loading reads it from there. Without DialogOk the editor is left untouched.
void TpFrmTextbau::search(char mode, const std::string& start) {
    auto* w = new TpFrmTextbauSuch(this, mode, start);
    JoxForm places;
    w->move(places.Left("pTextbauSuch"), places.Top("pTextbauSuch"));
    ShowPlacedDialog(w);
    delete w;
    if (DialogOk) {
        pETxtNr->setText(QString::fromStdString(aTextbauNr));
        Textbaustein_laden();
    }
}

void TpFrmTextbau::SpeedButton1Click() { search('n', JoxStrings::Trim(str(pETxtNr->text()))); }
void TpFrmTextbau::SpeedButton2Click() { search('a', JoxStrings::Trim(str(pESuchtxt->text()))); }

void TpFrmTextbau::pBBneuClick() {
    // The spell checker's dialog of this window ends with a click that reaches New: that one is
    // swallowed. A spell check in another window is that window's and swallows nothing here.
    if (spellGuard_) {
        spellGuard_ = false;
        return;
    }
    pETxtNr->clear();
    pESuchtxt->clear();
    pLMDRETextbau->clearText();
    pETxtNr->setFocus();
    pCBhatBild->setChecked(false);
}

void TpFrmTextbau::pBBspeichernClick() {
    // Runs before the checks, and a false result ends the save with nothing written.
    if (!widgets::EndEdits(this)) return;
    if (pETxtNr->text().isEmpty()) {
        message(this, 1, 0, IniTexte::Text("T_371", "", 99));
        pETxtNr->setFocus();
        return;
    }
    if (pESuchtxt->text().isEmpty()) {
        message(this, 1, 0, IniTexte::Text("T_372", "", 99));
        pESuchtxt->setFocus();
        return;
    }
    // Saving replaces a block that already has this number. The fields are kept, so the same text
    // can be saved again under another number.
    textbau::Speichern(str(pETxtNr->text()), str(pESuchtxt->text()), pLMDRETextbau->rtf());
    pETxtNr->setFocus();
}

void TpFrmTextbau::pBBloeschenClick() {
    if (pETxtNr->text().isEmpty()) return;
    const std::string nr = JoxStrings::Trim(str(pETxtNr->text()));
    if (message(this, 766, 1, nr + " " + IniTexte::Text("T_373", "", 99)) == JoxMessage::kNo) return;
    textbau::Loeschen(nr);
    // Empties the editor, so the deleted text no longer stands there under its old number.
    pBBneuClick();
}

void TpFrmTextbau::pBBzurueckClick() { close(); }

void TpFrmTextbau::pLMDFontComboBox1Select() {
    pLMDRETextbau->setSelFontName(pLMDFontComboBox1->currentFont().family());
}

// The box is editable, so its text is parsed instead of taking the list entry. QString reads it
// with a decimal point whatever the system language: "10.5" is applied, while "10,5", "abc" and
// "0" leave the format alone.
void TpFrmTextbau::pLMDFontSizeComboBox1Select() {
    bool ok = false;
    const double size = pLMDFontSizeComboBox1->currentText().toDouble(&ok);
    if (ok && size > 0) pLMDRETextbau->setSelFontSize(size);
}

void TpFrmTextbau::pLMDRETextbauMouseDown() {
    pLMDFontComboBox1->setCurrentFont(QFont(pLMDRETextbau->selFontName()));
    pLMDFontSizeComboBox1->setCurrentText(QString::number(pLMDRETextbau->selFontSize()));
}

// Acts on the current document window, not on this dialog, and does nothing when there is none.
// The setting is read afresh each time the editor gets the focus, so a change to it takes effect
// without reopening the window.
void TpFrmTextbau::pLMDRETextbauEnter() {
    if (DocumentWindow* w = CurrentDocumentWindow()) w->SetLiveSpelling(JoxAppData().ReadBool("Voreinst", "LiveSpellVorNach", false));
}

// The guard has to be up before the check starts, because the click it is meant for can arrive
// while the check is still ending. The caret goes to the start so that the check begins with the
// first word.
void TpFrmTextbau::pTBSpellCheckClick() {
    spellGuard_ = true;
    pLMDRETextbau->moveCursor(QTextCursor::Start);
    mainspell::CheckWholeText(pLMDRETextbau, this);
    pLMDRETextbau->setFocus();
}

// With no hook set, the lambda is called on the spot and shows the colour dialog. The result is
// kept in lastColor_, so the next call starts from it, and it is applied to the text in either
// case.
void TpFrmTextbau::ToolButton1Click() {
    lastColor_ = colorHook() ? colorHook()(this, lastColor_) : [this] {
        QColorDialog d(lastColor_, this);
        d.exec();
        return d.currentColor();  // also after a cancel: the colour last chosen in it
    }();
    pLMDRETextbau->setSelColor(lastColor_);
}

void TpFrmTextbau::ToolButton27Click() {
    const QScreen* s = screen();
    // The resolution decides the size in whole millimetres in InsertPicture; 96 stands in when the
    // window has no screen.
    const double ppi = s ? s->logicalDotsPerInch() : 96.0;
    const std::string path = pictureHook() ? pictureHook()(this)
                                           : str(QFileDialog::getOpenFileName(this, QString(), QString(),
                                                                              "Bilder (*.bmp *.jpg *.jpeg *.png *.gif)"));
    if (path.empty()) return;
    InsertPicture(path, ppi);
}

// Loads the file, scales it to the size from BildGroesse and inserts the scaled copy at the caret,
// so the block does not depend on the file afterwards. Both early returns leave the text
// unchanged.
bool TpFrmTextbau::InsertPicture(const std::string& path, double ppi) {
    JoxLogfile::WriteLog("Pic Textbaustein", "Dateiname", path);
    pCBhatBild->setChecked(true);
    const bool jpeg = textbau::IstJpeg(path);
    QImageReader reader(QString::fromStdString(path), jpeg ? "JPG" : "BMP");
    QImage picture = reader.read();
    if (picture.isNull()) {
        JoxLogfile::WriteLog("Pic Textbaustein", "Fehler", path + ": " + str(reader.errorString()));
        return false;
    }
    const textbau::Bildmass m = textbau::BildGroesse(picture.width(), picture.height(), ppi);
    // A side shorter than one millimetre is cut to 0: 3 pixels at 96 ppi are about 0.8 mm. Such a
    // picture, or a resolution of 0 or less, would give an empty bitmap that cannot be painted on.
    if (m.breitePx <= 0 || m.hoehePx <= 0) return false;
    QImage bitmap(m.breitePx, m.hoehePx, jpeg ? QImage::Format_RGB888 : QImage::Format_ARGB32);
    // A new QImage has undefined contents, and transparent parts of the picture let this ground
    // show through, so it is filled before drawing.
    bitmap.fill(Qt::white);
    {
        // The inner block ends the painter before the bitmap is passed on; painting has to be
        // finished by then.
        QPainter p(&bitmap);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(bitmap.rect(), picture);
    }
    pLMDRETextbau->insertPicture(bitmap, bitmap.size());
    return true;
}

// Wider text means a smaller right margin, one millimetre per click. The button repeats while
// held, so each repeat also writes the setting: a stored 20 is 17 after three steps.
void TpFrmTextbau::pBSbreiterClick() {
    JoxAppData settings;
    setMarginMm(marginMm_ - 1);
    settings.WriteInteger("Vortxt", "RechterRand", true, settings.ReadInteger("Vortxt", "RechterRand", 0) - 1);
}

void TpFrmTextbau::pBSschmaelerClick() {
    JoxAppData settings;
    setMarginMm(marginMm_ + 1);
    settings.WriteInteger("Vortxt", "RechterRand", true, settings.ReadInteger("Vortxt", "RechterRand", 0) + 1);
}

void TpFrmTextbau::pLMDCaptionButtons1Click() {
    OpenHelpTopic(1150);
}

// Returning true ends the event here, so the line edit and the dialog never see the keys that were
// dealt with. Tab is passed on even though pETxtNrKeyDown has already loaded the block. Focus and
// mouse events are only observed and always go on to the editor.
bool TpFrmTextbau::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == pETxtNr) {
            pETxtNrKeyDown(key);
            // Enter is handled here; Tab goes on to the next field by the tab order.
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F4 || key == Qt::Key_PageDown ||
                key == Qt::Key_PageUp)
                return true;
        } else if (watched == pESuchtxt) {
            pESuchtxtKeyDown(key);
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F4) return true;
        }
    } else if (event->type() == QEvent::FocusIn && watched == pLMDRETextbau) {
        pLMDRETextbauEnter();
    } else if (event->type() == QEvent::MouseButtonPress && watched == pLMDRETextbau->viewport()) {
        // The click moves the caret first; the boxes show the format there.
        QMetaObject::invokeMethod(this, [this] { pLMDRETextbauMouseDown(); }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void TpFrmTextbau::keyPressEvent(QKeyEvent* event) {
    // Only a Ctrl+X that no text control took (a cut stays a cut) resets the window's size.
    if (event->key() == Qt::Key_X && event->modifiers() == Qt::ControlModifier) {
        resize(900, 535);
        // Runs after the resize because rect() must already have the new size. With the main
        // window centred on (960, 540), the middle of the 900 by 535 area is (449, 267), so the
        // dialog moves to (511, 273).
        if (const QWidget* main = DocumentWindowWidget()) move(main->frameGeometry().center() - rect().center());
        return;
    }
    // Esc closes the window as Back does; Enter does not close it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}
