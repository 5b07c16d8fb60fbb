/*
 * Edits ten letterheads and ten footers on two tabs and stores them while the user works, not on a
 * final OK. The text goes into a database row numbered 101 to 110 or 201 to 210, the other fields
 * into a settings section of the same number. Edits set a changed mark; leaving a control,
 * choosing another number or closing the window runs the exit methods that store them. Storing has
 * to come before the number changes, and the number before loading, because saving and loading
 * both take it from kopfNr_ or fussNr_. Two marks hold this together: loading_ keeps loaded text
 * from counting as an edit, switching_ mutes the form's own focus moves.
 */
#include "printing/TpFrmKopfFuss.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundationui/CaptionButtons.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/RichTextActions.h"
#include "foundationui/WebAddresses.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/MmRuler.h"
#include "platform/widgets/RichEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString tx(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }

// Section(true, 103) gives "Briefkopf103", Section(false, 203) "Fusszeile203". These are the names
// in the settings, so a changed prefix would lose sight of what is stored.
std::string Section(bool letterhead, int number) {
    return (letterhead ? "Briefkopf" : "Fusszeile") + std::to_string(number);
}

// The mark of the chosen number: a small blue arrow.
QIcon Arrow() {
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 0, 255));
    p.setPen(Qt::NoPen);
    const QPointF tri[3] = {{2, 1}, {11, 6}, {2, 11}};
    p.drawPolygon(tri, 3);
    return QIcon(pm);
}

// The name is a text key, looked up when the colour box is filled.
struct NamedColor {
    const char* name;
    QColor color;
};
// The colours by the keys of their names.
const NamedColor kColors[] = {{"T_EDT50", Qt::black},    {"T_EDT51", Qt::darkRed}, {"T_EDT52", Qt::red},
                              {"T_EDT53", Qt::darkGreen}, {"T_EDT54", Qt::blue},    {"T_EDT55", Qt::darkBlue},
                              {"T_EDT56", Qt::gray},      {"T_EDT57", Qt::white}};

std::string pictureFileDialog(QWidget* owner) {
    // One filter made of all picture formats Qt can read here, such as "*.bmp *.jpg". A cancel
    // returns an empty name.
    QStringList types;
    for (const QByteArray& f : QImageReader::supportedImageFormats()) types << "*." + QString::fromLatin1(f);
    return QFileDialog::getOpenFileName(owner, QString(), QString(), types.join(' ')).toStdString();
}

// Holds the real dialog from the start, so pictureClick can call it without a check.
TpFrmKopfFuss::PictureFileHook& pictureFileHook() {
    static TpFrmKopfFuss::PictureFileHook hook = pictureFileDialog;
    return hook;
}

}  // namespace

void TpFrmKopfFuss::SetPictureFileHook(PictureFileHook hook) {
    // An empty function restores the real dialog; the hook is thereby never empty.
    pictureFileHook() = hook ? std::move(hook) : PictureFileHook(pictureFileDialog);
}

// The dialog's own hiding moves the focus: the watch ends before its fields are gone.
TpFrmKopfFuss::~TpFrmKopfFuss() { disconnect(qApp, &QApplication::focusChanged, this, nullptr); }

TpFrmKopfFuss::TpFrmKopfFuss(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmKopfFuss");
    auto* top = new QVBoxLayout(this);
    pPCVoreinstellungen = new QTabWidget(this);
    pPCVoreinstellungen->setObjectName("pPCVoreinstellungen");
    top->addWidget(pPCVoreinstellungen);
    // The letterhead has to be built first: tab index 0 means letterhead in LoadSettings,
    // pageChange and HelpTopic.
    buildPage(kopf, true);
    buildPage(fuss, false);
    auto* bottom = new QHBoxLayout;
    pBBok = new QToolButton(this);
    pBBok->setObjectName("pBBok");
    // A tool button normally takes no focus from a click. With it, the click moves the focus here
    // and the field being edited is left, and so stored, before the window closes.
    pBBok->setFocusPolicy(Qt::StrongFocus);
    pBBok->setMinimumWidth(90);
    bottom->addStretch();
    bottom->addWidget(pBBok);
    top->addLayout(bottom);
    resize(900, 640);
    setFixedSize(size());
    pLMDCaptionButtons1 = captionbuttons::TitelKnopf(this, "?", [this] { OpenHelpTopic(HelpTopic()); });

    connect(pBBok, &QToolButton::clicked, this, [this] { accept(); });
    // Connected after both tabs exist, so that adding them does not run pageChange.
    connect(pPCVoreinstellungen, &QTabWidget::currentChanged, this, [this](int i) { pageChange(i); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* o, QWidget* n) { focusChange(o, n); });

    // Opening: the letterhead page with letterhead 1.
    {
        // Keeps this change away from pageChange, which would show the video topic while the
        // window is still being built.
        QSignalBlocker block(pPCVoreinstellungen);
        pPCVoreinstellungen->setCurrentIndex(0);
    }
    setWindowTitle(tx("T_441"));
    pBBok->setText(tx("T_95"));
    pPCVoreinstellungen->setTabText(0, tx("T_789"));
    pPCVoreinstellungen->setTabText(1, tx("T_874"));
    kopf.title->setText(tx("T_789"));
    fuss.title->setText(tx("T_874"));
    kopf.positionLabel->setText(tx("T_404"));
    fuss.positionLabel->setText(tx("T_404"));
    kopf.firstPage->setText(tx("T_414"));
    fuss.firstPage->setText(tx("T_963"));
    kopf.followingPages->setText(tx("T_415"));
    fuss.followingPages->setText(tx("T_415"));
    kopf.nameLabel->setText(tx("T_1379"));
    fuss.nameLabel->setText(tx("T_2555"));
    kopf.numberLabel->setText(tx("T_902"));
    fuss.numberLabel->setText(tx("T_2554"));
    pLMWStNr->setText(tx("T_2556"));
    pLMwstErg->setText("(" + tx("T_2557") + ")");
    // Marking sets kopfNr_, which the loading below uses for its section. The footer is loaded
    // when its tab is first opened, through pageChange.
    MarkBriefkopf(101);
    LoadBriefkopf(101);
    // Its controls store when they are left; a way out ends them so (widgets::EndEdits).
    widgets::SetEditEnding(kopf.page, [this] {
        leavePage(true);
        return true;
    });
    widgets::SetEditEnding(fuss.page, [this] {
        leavePage(false);
        return true;
    });
}

// Builds both pages from one pattern; they differ in object names and in the MwstNr rows of the
// letterhead. The handlers keep a reference to p, which must therefore be one of the members kopf
// or fuss and not a local.
void TpFrmKopfFuss::buildPage(Page& p, bool letterhead) {
    const char* pfx = letterhead ? "" : "F";
    p.page = new QWidget;
    p.page->setObjectName(letterhead ? "pTSBriefkopf" : "pTSFusszeile");
    // A click on the page or its buttons leaves the focus where it is, as the number buttons expect.
    p.page->setFocusPolicy(Qt::NoFocus);
    pPCVoreinstellungen->addTab(p.page, QString());
    auto* v = new QVBoxLayout(p.page);
    p.title = new QLabel(p.page);
    p.title->setObjectName(letterhead ? "pLBriefkopf" : "pLFusszeile");
    QFont bold = p.title->font();
    bold.setBold(true);
    p.title->setFont(bold);
    v->addWidget(p.title);

    auto* numbers = new QHBoxLayout;
    p.numberLabel = new QLabel(p.page);
    p.numberLabel->setObjectName(letterhead ? "pLTextNr" : "pLTextNrFuss");
    numbers->addWidget(p.numberLabel);
    // Buttons count from 1, the array from 0. The number is captured by value, so each button
    // keeps its own.
    for (int k = 1; k <= 10; ++k) {
        auto* b = new QToolButton(p.page);
        b->setObjectName(QString(letterhead ? "pLMDSB%1" : "pBBFuss%1").arg(k));
        b->setText(QString::number(k));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setMinimumWidth(44);
        connect(b, &QToolButton::clicked, this, [this, letterhead, k] { numberClick(letterhead, k); });
        p.numbers[static_cast<std::size_t>(k - 1)] = b;
        numbers->addWidget(b);
    }
    numbers->addStretch();
    v->addLayout(numbers);

    auto* fields = new QGridLayout;
    p.nameLabel = new QLabel(p.page);
    p.nameLabel->setObjectName(letterhead ? "pLKopfBezeichnung" : "pLFussBezeichnung");
    p.name = new QLineEdit(p.page);
    p.name->setObjectName(letterhead ? "pEKopfBezeichnung" : "pEFussBezeichnung");
    fields->addWidget(p.nameLabel, 0, 0);
    fields->addWidget(p.name, 0, 1);
    if (letterhead) {
        pLMWStNr = new QLabel(p.page);
        pLMWStNr->setObjectName("pLMWStNr");
        pEMwstNr = new QLineEdit(p.page);
        pEMwstNr->setObjectName("pEMwstNr");
        pLMwstErg = new QLabel(p.page);
        pLMwstErg->setObjectName("pLMwstErg");
        QFont italic = pLMwstErg->font();
        italic.setItalic(true);
        pLMwstErg->setFont(italic);
        fields->addWidget(pLMWStNr, 1, 0);
        fields->addWidget(pEMwstNr, 1, 1);
        fields->addWidget(pLMwstErg, 2, 1);
    }
    p.panel = new QWidget(p.page);
    p.panel->setObjectName(letterhead ? "Panel14" : "Panel26");
    auto* pos = new QHBoxLayout(p.panel);
    pos->setContentsMargins(0, 0, 0, 0);
    p.positionLabel = new QLabel(p.panel);
    p.positionLabel->setObjectName(letterhead ? "pLBoben" : "pLEobenF");
    p.position = new QLineEdit(p.panel);
    p.position->setObjectName(letterhead ? "pNEBoben" : "pNEobenF");
    // Three places before the decimal sign, none after.
    p.position->setMaxLength(3);
    p.position->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,3}"), p.position));
    p.position->setMaximumWidth(50);
    p.firstPage = new QCheckBox(p.panel);
    p.firstPage->setObjectName(QString("pCBBersteSeite") + pfx);
    p.followingPages = new QCheckBox(p.panel);
    p.followingPages->setObjectName(QString("pCBBfolgeSeite") + pfx);
    pos->addWidget(p.positionLabel);
    pos->addWidget(p.position);
    pos->addSpacing(12);
    pos->addWidget(p.firstPage);
    pos->addWidget(p.followingPages);
    pos->addStretch();
    fields->addWidget(p.panel, letterhead ? 3 : 1, 0, 1, 2);
    fields->setColumnStretch(1, 1);
    v->addLayout(fields);

    p.editor = new widgets::RichEdit(p.page);
    p.editor->setObjectName(letterhead ? "pLMDREBriefkopf" : "pLMDREFusszeile");
    // textEdited and clicked come only from the user, so LoadSettings can fill the fields without
    // marking them. The editor's textChanged also comes from loading, which is why that handler
    // asks loading_.
    connect(p.name, &QLineEdit::textEdited, this, [&p] { p.nameChanged = true; });
    connect(p.position, &QLineEdit::textEdited, this, [&p] { p.panelChanged = true; });
    for (QCheckBox* b : {p.firstPage, p.followingPages}) connect(b, &QCheckBox::clicked, this, [&p] { p.panelChanged = true; });
    connect(p.editor, &QTextEdit::textChanged, this, [this, &p] {
        if (!loading_) p.textChanged = true;
    });
    if (letterhead) connect(pEMwstNr, &QLineEdit::textEdited, this, [this] { mwstChanged_ = true; });
    p.editor->setDefaultFont("Arial", 10);
    p.editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    p.toolbar = new QToolBar(p.page);
    p.toolbar->setObjectName(letterhead ? "pTBBriefkopf" : "pTBFusszeile");
    // Its buttons leave the editor's focus alone; only the footer's picture button sends the focus here.
    p.toolbar->setFocusPolicy(Qt::TabFocus);
    p.font = new QFontComboBox(p.toolbar);
    p.font->setObjectName(letterhead ? "pLMDFontComboBox1" : "pLMDFontComboBox2");
    p.size = new QComboBox(p.toolbar);
    p.size->setObjectName(letterhead ? "pLMDFontSizeComboBox1" : "pLMDFontSizeComboBox2");
    p.color = new QComboBox(p.toolbar);
    p.color->setObjectName(letterhead ? "pLMDColorComboBox1" : "pLMDColorComboBox2");
    // The colour travels as the entry's data, so the handler needs no lookup by the translated
    // name.
    for (const NamedColor& c : kColors) {
        QPixmap swatch(12, 12);
        swatch.fill(c.color);
        p.color->addItem(QIcon(swatch), QString::fromStdString(IniTexte::Text(c.name, "", 99)), c.color);
    }
    // Narrow enough that the bar shows every button of the window's width.
    p.font->setMaximumWidth(150);
    p.toolbar->addWidget(p.font);
    p.toolbar->addWidget(p.size);
    p.toolbar->addWidget(p.color);
    widgets::RichEdit* e = p.editor;
    using richtextactions::Art;
    richtextactions::InLeiste(p.toolbar, e,
                              {Art::Fett, Art::Kursiv, Art::Unterstrichen, Art::Trenner, Art::Kopieren, Art::Einfuegen,
                               Art::Ausschneiden, Art::Rueckgaengig, Art::Wiederholen, Art::Trenner, Art::Links,
                               Art::Mitte, Art::Rechts, Art::Punkte, Art::Nummern, Art::Tiefgestellt,
                               Art::Hochgestellt, Art::Suchen});
    p.toolbar->addSeparator();
    p.picture = new QToolButton(p.toolbar);
    p.picture->setObjectName(letterhead ? "pTBBitmap1" : "pToolButton48");
    p.picture->setText(QString::fromUtf8("▣"));
    p.toolbar->addWidget(p.picture);
    v->addWidget(p.toolbar);
    v->addSpacing(2);
    v->addWidget(new widgets::MmRuler(p.editor, p.page));
    v->setSpacing(4);
    v->addWidget(p.editor, 1);

    richtextactions::SchriftBoxen(e, p.font, p.size);
    // activated also comes when the same entry is chosen again, so one colour can be given to
    // several selections in turn.
    connect(p.color, &QComboBox::activated, this, [e, &p](int) { e->setSelColor(p.color->currentData().value<QColor>()); });
    connect(p.picture, &QToolButton::clicked, this, [this, letterhead] { pictureClick(letterhead); });
}

// The container counts as inside itself, and a null widget is inside nothing.
bool TpFrmKopfFuss::inside(const QWidget* w, const QWidget* container) {
    for (; w; w = w->parentWidget())
        if (w == container) return true;
    return false;
}

// A control is left when the focus moves to another control of this window; a menu, a message
// or another window taking the focus leaves nothing.
void TpFrmKopfFuss::focusChange(QWidget* old, QWidget* now) {
    // switching_ is set while numberClick and pictureClick move the focus themselves; what they
    // had to store is stored by then.
    if (switching_ || !old || !now || now->window() != this || old->window() != this) return;
    for (bool letterhead : {true, false}) {
        Page& p = letterhead ? kopf : fuss;
        // The panel is left as a whole: going from the position to one of its checkboxes stores
        // nothing, going on to the name field stores all three values.
        if (inside(old, p.panel) && !inside(now, p.panel)) panelExit(letterhead);
    }
    if (old != now) leaveFocused(old);
}

// Stores whatever control was left, without asking the changed marks. The panel's fields are
// missing here because focusChange treats them as a group.
void TpFrmKopfFuss::leaveFocused(QWidget* old) {
    if (old == kopf.editor) SaveText(1);
    else if (old == fuss.editor) SaveText(2);
    else if (old == kopf.name) nameExit(true);
    else if (old == fuss.name) nameExit(false);
    else if (old == pEMwstNr) pEMwstNrExit();
}

// Stores only what is marked as changed. It is needed beside focusChange because a click on a
// number button does not move the focus, so the field being edited is not left by itself.
void TpFrmKopfFuss::leavePage(bool letterhead) {
    Page& p = letterhead ? kopf : fuss;
    if (p.panelChanged) panelExit(letterhead);
    // Comes before the text: SaveText, called from there, clears textChanged, and the row is then
    // written once and not twice.
    if (p.nameChanged) nameExit(letterhead);  // stores the text too
    if (p.textChanged) SaveText(letterhead ? 1 : 2);
    if (letterhead && mwstChanged_) pEMwstNrExit();
}

// Takes the full number, 101 to 110: for 103 the third button gets the arrow. It changes only the
// number and the marks; loading is a separate step that has to follow.
void TpFrmKopfFuss::MarkBriefkopf(int number) {
    kopfNr_ = number;
    for (int k = 1; k <= 10; ++k) {
        QToolButton* b = kopf.numbers[static_cast<std::size_t>(k - 1)];
        b->setIcon(k == number - 100 ? Arrow() : QIcon());
        b->setProperty("marked", k == number - 100);
    }
}

// The same for 201 to 210, so 207 marks button 7.
void TpFrmKopfFuss::MarkFusszeile(int number) {
    fussNr_ = number;
    for (int k = 1; k <= 10; ++k) {
        QToolButton* b = fuss.numbers[static_cast<std::size_t>(k - 1)];
        b->setIcon(k == number - 200 ? Arrow() : QIcon());
        b->setProperty("marked", k == number - 200);
    }
}

namespace {

// Opens and closes the database for this one read. No connection, no row and an empty text all
// come back as an empty string.
std::string ReadRow(int number) {
    std::string text;
    if (TpSQLitefrm::JoxSqlConnect_DB(16, "", "")) {
        // Ahead of the select, so that the first use has a table to read.
        TpSQLitefrm::CreateTable(16);
        // A failed select reads as a letterhead never stored.
        if (TpSQLitefrm::SelectRecord("NR1", std::to_string(number), "XY_JoxRudud") && !TpSQLitefrm::dataSet().eof())
            text = TpSQLitefrm::dataSet().fieldByName("TEXT").asString();
        TpSQLitefrm::dataSet().close();
        TpSQLitefrm::CloseDataBase();
    }
    return text;
}

void LoadInto(widgets::RichEdit* e, int number) {
    e->clearText();
    const std::string text = ReadRow(number);
    e->clearText();
    // A number without text skips the RTF reader and leaves an empty editor.
    if (!text.empty()) e->loadRtf(text);
    e->moveCursor(QTextCursor::End);
}

}  // namespace

void TpFrmKopfFuss::LoadBriefkopf(int number) {
    // Held only while the editor is filled; the text set there would otherwise be marked as typed.
    loading_ = true;
    LoadInto(kopf.editor, number);
    loading_ = false;
    // The fields now show what is stored, so leavePage finds nothing to write until the user edits
    // again.
    kopf.textChanged = kopf.nameChanged = kopf.panelChanged = mwstChanged_ = false;
    LoadSettings();
}

// The footer tab has to be the current one, since LoadSettings chooses the page by the tab and not
// by the number passed here.
void TpFrmKopfFuss::LoadFusszeile(int number) {
    loading_ = true;
    LoadInto(fuss.editor, number);
    loading_ = false;
    fuss.textChanged = fuss.nameChanged = fuss.panelChanged = false;
    LoadSettings();
}

// Fills the current tab's fields from the section of its number. A number never stored shows 0 as
// position, both boxes unticked and empty names.
void TpFrmKopfFuss::LoadSettings() {
    const JoxAppData app;
    const bool letterhead = pPCVoreinstellungen->currentIndex() == 0;
    Page& p = letterhead ? kopf : fuss;
    const std::string section = Section(letterhead, letterhead ? kopfNr_ : fussNr_);
    QSignalBlocker b1(p.firstPage), b2(p.followingPages);
    p.position->setText(QString::number(app.ReadInteger(section, "oben", 0)));
    p.firstPage->setChecked(app.ReadInteger(section, "erste Seite", 0) != 0);
    // The key differs between the pages, "folgende Seite" and "folgende Seiten". panelExit writes
    // with the same distinction; the two places must agree.
    p.followingPages->setChecked(app.ReadInteger(section, letterhead ? "folgende Seite" : "folgende Seiten", 0) != 0);
    if (letterhead) pEMwstNr->setText(QString::fromStdString(app.ReadString(section, "MwstNr", "")));
    p.name->setText(QString::fromStdString(app.ReadString(section, "Bezeichnung", "")));
}

// kind is 1 for the letterhead and 2 for the footer. The row holds name and text together, so
// either change writes both.
void TpFrmKopfFuss::SaveText(int kind) {
    const bool letterhead = kind == 1;
    Page& p = letterhead ? kopf : fuss;
    p.textChanged = false;
    const int number = letterhead ? kopfNr_ : fussNr_;
    const std::string rtf = p.editor->rtf();
    if (!TpSQLitefrm::JoxSqlConnect_DB(16, "", "")) return;
    TpSQLitefrm::CreateTable(16);
    SqlDataSet& ds = TpSQLitefrm::dataSet();
    // The data set is shared with the other users of TpSQLitefrm, so a former query and its
    // parameters are cleared first.
    ds.close();
    ds.clearParams();
    ds.setCommandText(TpSQLitefrm::InsertSqlKopfFuss());
    ds.setParam("NR1", number);
    // The name is kept a second time beside its settings entry, which is why nameExit has to call
    // this method.
    ds.setParam("SUCHTXT", p.name->text().toStdString());
    ds.setParam("TEXT", rtf);
    ds.setParam("INTZAHL1", nullptr);
    // A failed store keeps the editor's content and the row's former state.
    ds.execSql();
    TpSQLitefrm::CloseDataBase();
}

// k is 1 to 10. The order counts: store under the old number, move the focus, mark the new number,
// load it. With the mark set earlier, the old text would land in the new number's row.
void TpFrmKopfFuss::numberClick(bool letterhead, int k) {
    Page& p = letterhead ? kopf : fuss;
    // What is being edited is stored under the number being left.
    leavePage(letterhead);
    // The page takes the focus so that no field of the old number keeps it. The mark stops
    // focusChange from storing once more what leavePage has just dealt with.
    switching_ = true;
    p.page->setFocus();
    switching_ = false;
    if (letterhead) {
        // The fourth letterhead button gives 104, the fourth footer button 204.
        MarkBriefkopf(100 + k);
        LoadBriefkopf(100 + k);
    } else {
        MarkFusszeile(200 + k);
        LoadFusszeile(200 + k);
    }
}

// Writes the name to the settings and, through SaveText, to the row, so the two copies stay equal.
void TpFrmKopfFuss::nameExit(bool letterhead) {
    Page& p = letterhead ? kopf : fuss;
    p.nameChanged = false;
    JoxAppData().WriteString(Section(letterhead, letterhead ? kopfNr_ : fussNr_), "Bezeichnung", true,
                             p.name->text().toStdString());
    SaveText(letterhead ? 1 : 2);
}

// The field exists on the letterhead only, so the section is that of kopfNr_. Unlike the name it
// is not part of the row, and no text is saved.
void TpFrmKopfFuss::pEMwstNrExit() {
    mwstChanged_ = false;
    JoxAppData().WriteString(Section(true, kopfNr_), "MwstNr", true, pEMwstNr->text().toStdString());
}

// Writes the three values together, whichever of them changed. The boxes are stored as 1 or 0,
// which LoadSettings reads back as not 0.
void TpFrmKopfFuss::panelExit(bool letterhead) {
    Page& p = letterhead ? kopf : fuss;
    p.panelChanged = false;
    const std::string section = Section(letterhead, letterhead ? kopfNr_ : fussNr_);
    const JoxAppData app;
    app.WriteInteger(section, "oben", true, JoxStrings::ToInteger(p.position->text().toStdString()));
    app.WriteInteger(section, "erste Seite", true, p.firstPage->isChecked() ? 1 : 0);
    app.WriteInteger(section, letterhead ? "folgende Seite" : "folgende Seiten", true,
                     p.followingPages->isChecked() ? 1 : 0);
}

// Both ways of reading leave the image null on failure and meet in one check. False means that the
// user has been told and the editor is unchanged.
bool TpFrmKopfFuss::insertPictureFile(widgets::RichEdit* editor, const std::string& file) {
    const QString path = QString::fromStdString(file);
    QImage image;
    if (file.find(".jpg") != std::string::npos) {
        QImage jpeg(path, "JPG");
        if (!jpeg.isNull()) {
            // A 24-bit bitmap of the picture's size with the picture at its top left.
            image = QImage(jpeg.size(), QImage::Format_RGB888);
            // A new QImage has undefined content, so it is filled before anything is painted on
            // it.
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.drawImage(0, 0, jpeg);
        }
    } else {
        image = QImage(path, "BMP");
    }
    if (image.isNull()) {
        JoxMessage::Show(1, 0, IniTexte::Text("T_99363", "", 99) + "\n" + file, x(), y(), width(), height());
        return false;
    }
    // The picture keeps its pixel size.
    editor->insertPicture(image);
    return true;
}

void TpFrmKopfFuss::pictureClick(bool letterhead) {
    Page& p = letterhead ? kopf : fuss;
    const std::string file = pictureFileHook()(this);
    // Stays true after a cancel and turns false only when a chosen picture could not be read; in
    // that case the footer is not stored.
    bool ok = true;
    if (!file.empty()) ok = insertPictureFile(p.editor, file);
    // The footer is stored at once (also after a cancel); the letterhead when its editor is left.
    if (!letterhead && ok) {
        SaveText(2);
        // The text has just been stored. Without the mark, moving the focus out of the editor
        // would store it again.
        switching_ = true;
        p.toolbar->setFocus();
        switching_ = false;
    }
}

// Going back to the letterhead keeps its number and fields. Opening the footer tab starts with
// footer 1 each time, and numberClick first stores what was still changed under the former number.
void TpFrmKopfFuss::pageChange(int index) {
    if (index == 0) {
        JoxLogfile::ShowVideoTopic("KOPF01");
        return;
    }
    JoxLogfile::ShowVideoTopic("FUSS01");
    numberClick(false, 1);
}

// Accepting, rejecting and closing the window all end here, so this one place catches unstored
// edits. When EndEdits refuses, the window stays open.
void TpFrmKopfFuss::done(int result) {
    // The control that has the focus when the window closes is left as well: nothing typed is lost.
    if (!widgets::EndEdits(this)) return;
    QDialog::done(result);
}

// Follows the current tab; both the title button and F1 ask here.
int TpFrmKopfFuss::HelpTopic() const { return pPCVoreinstellungen->currentIndex() == 0 ? 701 : 725; }

// F1 ends here. Other keys go on to QDialog, which for instance closes on Escape and so reaches
// done.
void TpFrmKopfFuss::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        OpenHelpTopic(HelpTopic());
        return;
    }
    QDialog::keyPressEvent(e);
}

// Ties the form to its name, so that it can be created by name with the owner passed in. It has to
// run before the first such request.
void RegisterKopfFussForm() {
    RegisterDialog("TpFrmKopfFuss", [](QWidget* owner) -> QDialog* { return new TpFrmKopfFuss(owner); });
}
