/*
 * Builds the window base for moving an installation by archive and gives its derived windows their
 * dialogs. The constructor creates and connects the widgets but leaves the title, the start and
 * close buttons and the path labels without text; CreateCommon fills these in, so a derived window
 * calls it before it is shown. A click on pBBok goes to the derived window's Start, which can read
 * TickedParts, ask through AskYes or Notice and report files through ShowFile. File names in the
 * edit and from Browse are in Windows form, while the Qt file dialogs work on host paths.
 */
#include "mainwindow/PcMoveForm.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "mainwindow/TenantWindow.h"
#include "foundationui/WebAddresses.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace {
// One hook for every window of this class, kept until it is replaced. An empty function brings the
// real file dialogs back.
PcMoveForm::BrowseHook browseHook;
}  // namespace

void PcMoveForm::SetBrowseHook(BrowseHook hook) { browseHook = std::move(hook); }

// Pure widget set-up: Start is virtual and is reached only from the click handler, never during
// construction, when the derived part does not exist yet. pBrowse gets no handler here, because
// only the derived window knows whether it opens or saves.
PcMoveForm::PcMoveForm(QWidget* owner, const char* objectName, int helpTopic, int resetHeight)
    : QDialog(owner), helpTopic_(helpTopic), resetHeight_(resetHeight) {
    setObjectName(objectName);
    auto* grid = new QGridLayout(this);
    pLTitel = new QLabel(this);
    pLTitel->setObjectName("pLTitel");
    pLTitel->setFont(QFont("Arial", 12, QFont::Bold));
    pLMDCaptionButtons1 = new QToolButton(this);
    pLMDCaptionButtons1->setObjectName("pLMDCaptionButtons1");
    pLMDCaptionButtons1->setText("?");
    grid->addWidget(pLTitel, 0, 0, 1, 2);
    grid->addWidget(pLMDCaptionButtons1, 0, 2);
    pLFile = new QLabel(this);
    pFile = new QLineEdit(this);
    pBrowse = new QToolButton(this);
    pBrowse->setText("...");
    grid->addWidget(pLFile, 1, 0, 1, 3);
    grid->addWidget(pFile, 2, 0, 1, 2);
    grid->addWidget(pBrowse, 2, 2);
    // Takes the member pointer by reference and fills it. The grid has three columns: a caption in
    // column 0 takes one, its path in column 1 takes the other two.
    auto label = [&](QLabel*& l, const char* name, int row, int col) {
        l = new QLabel(this);
        l->setObjectName(name);
        grid->addWidget(l, row, col, 1, col == 0 ? 1 : 2);
    };
    label(pLDaten, "pLDaten", 3, 0);
    label(pLDPfad, "pLDPfad", 3, 1);
    label(pLProgramm, "pLProgramm", 4, 0);
    label(pLPPfad, "pLPPfad", 4, 1);
    // Each box starts ticked, so an untouched window stands for all four parts. The captions go
    // through fromUtf8 because one of them has umlauts.
    auto box = [&](QCheckBox*& b, const char* name, const char* caption, int row) {
        b = new QCheckBox(QString::fromUtf8(caption), this);
        b->setObjectName(name);
        b->setChecked(true);
        grid->addWidget(b, row, 0, 1, 3);
    };
    box(pCBDaten, "pCBDaten", "Daten", 5);
    box(pCBMandantenIni, "pCBMandantenIni", "Mandanten.ini", 6);
    box(pCBEinstellungen, "pCBEinstellungen", "Einstellungen", 7);
    box(pCBWoerterbucher, "pCBWoerterbucher", "Wörterbücher RUDUD", 8);
    auto* buttons = new QHBoxLayout;
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    // Push buttons in a QDialog are auto-default, so without this Enter in the file edit would
    // press pBBok and begin the run.
    pBBok->setAutoDefault(false);
    pBBzurueck = new QToolButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    buttons->addStretch(1);
    buttons->addWidget(pBBok);
    buttons->addWidget(pBBzurueck);
    grid->addLayout(buttons, 9, 0, 1, 3);
    pLMDProgressFill1 = new QProgressBar(this);
    pLMDProgressFill1->setObjectName("pLMDProgressFill1");
    pLMDProgressFill1->setRange(0, 100);
    pLMDProgressFill1->setValue(0);
    pLMDProgressFill1->setTextVisible(true);
    // An empty format hides the percentage Qt would otherwise draw; the text stays visible so that
    // ShowFile can put a file name there.
    pLMDProgressFill1->setFormat("");
    grid->addWidget(pLMDProgressFill1, 10, 0, 1, 3);
    resize(685, resetHeight_);

    connect(pBBok, &QPushButton::clicked, this, [this] { Start(); });
    connect(pBBzurueck, &QToolButton::clicked, this, [this] { pBBzurueckClick(); });
    connect(pLMDCaptionButtons1, &QToolButton::clicked, this, [this] { pLMDCaptionButtons1Buttons0Click(); });
}

// The arguments are text keys, not texts, except for filter, which is kept for Browse in the form
// the Qt file dialogs take. The title is two looked-up texts joined by a blank.
void PcMoveForm::CreateCommon(const char* titleFirst, const char* titleSecond, const char* fileKey,
                              const std::string& filter) {
    // The program keeps this date format for the rest of the run.
    os::setProcessDateSeparator(".");
    os::setProcessShortDateFormat("dd.MM.yyyy");
    auto tx = [](const char* key) { return IniTexte::Text(key, "", 99); };
    setWindowTitle(QString::fromStdString(tx("T_511")));
    pLTitel->setText(QString::fromStdString(tx(titleFirst) + " " + tx(titleSecond)));
    pLFile->setText(QString::fromStdString(tx(fileKey)));
    filter_ = filter;
    pBBok->setText(QString::fromStdString(tx("T_95")));
    pBBzurueck->setText(QString::fromStdString(tx("T_7")));
    pLDaten->setText(QString::fromStdString(tx("T_925")));
    pLProgramm->setText(QString::fromStdString(tx("T_1059")));
    // Replaces the caption from the constructor; the other three boxes keep theirs.
    pCBWoerterbucher->setText(QString::fromStdString(tx("T_842")));
    JoxPfade paths;
    pLDPfad->setText(QString::fromStdString(paths.TenantRoot()));
    pLPPfad->setText(QString::fromStdString(paths.ProgramPath()));
}

// The values are matched to pcmove::Parts by position: data, tenantList, settings, dictionaries.
// All are bool, so a changed order in either place would still compile and pack or restore the
// wrong part.
pcmove::Parts PcMoveForm::TickedParts() const {
    return {pCBDaten->isChecked(), pCBMandantenIni->isChecked(), pCBEinstellungen->isChecked(),
            pCBWoerterbucher->isChecked()};
}

void PcMoveForm::pBBzurueckClick() { close(); }

void PcMoveForm::pLMDCaptionButtons1Buttons0Click() {
    OpenHelpTopic(helpTopic_);
}

void PcMoveForm::FormKeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_X && (event->modifiers() & Qt::ControlModifier)) {
        resize(685, resetHeight_);
        // Puts the window's middle on the main window's: with a reset height of 400 the corner
        // lies 342 to the left of that centre and 200 above it. Without a main window only the
        // size is reset.
        if (pMainfrm) move(pMainfrm->geometry().center() - QPoint(685 / 2, resetHeight_ / 2));
    }
}

// The base class still gets every key afterwards; without that call Esc would no longer close the
// dialog.
void PcMoveForm::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(event);
    QDialog::keyPressEvent(event);
}

// Returns an empty string on cancel, so the caller must test for it before replacing the text of
// pFile. A hook gets the current text unconverted and its answer is passed on as it is, so it has
// to return Windows form itself.
std::string PcMoveForm::Browse(bool save) {
    const std::string current = pFile->text().toStdString();
    if (browseHook) return browseHook(current);
    const QString start = current.empty() ? QString() : QString::fromStdString(os::toHostPath(current).string());
    // The save dialog asks by itself before an existing file is chosen.
    const QString chosen = save ? QFileDialog::getSaveFileName(this, windowTitle(), start, QString::fromStdString(filter_))
                                : QFileDialog::getOpenFileName(this, windowTitle(), start, QString::fromStdString(filter_),
                                                               nullptr, QFileDialog::ReadOnly);
    return chosen.isEmpty() ? std::string() : os::toWindowsPath(chosen.toStdString());
}

void PcMoveForm::Notice(const std::string& text, int picture) {
    const tenantops::Window w = TenantWindow(this);
    JoxMessage::Show(1, picture, text, w.left, w.top, w.width, w.height);
}

// Any answer but kYes counts as no, so a caller may go on only when this returns true.
bool PcMoveForm::AskYes(int set, const std::string& text) {
    const tenantops::Window w = TenantWindow(this);
    return JoxMessage::Show(set, 1, text, w.left, w.top, w.width, w.height) == JoxMessage::kYes;
}

void PcMoveForm::ShowFile(const std::string& name) {
    pLMDProgressFill1->setFormat(QString::fromStdString(name));
}
