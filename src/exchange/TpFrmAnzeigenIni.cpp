/*
 * Shows a settings file as text in a monospaced memo. The constructor builds the widgets and
 * starts a 500 ms timer. Showing the dialog sets the captions and empties the memo through
 * FormActivate; the timer then has LoadSettingsFile read the file and append its lines, so the
 * clearing has to come before the load. SettingsFilePath supplies both the window title and the
 * file to open, and MemoLines cuts the bytes into display lines.
 */
#include "exchange/TpFrmAnzeigenIni.h"

#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundationui/FormWindow.h"
#include "foundationui/WebAddresses.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/richtext/Utf8.h"
#include "platform/widgets/FormSize.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <fstream>
#include <sstream>

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString QT(const std::string& key) { return Q(IniTexte::Text(key)); }
// Takes each byte as one Windows-1252 character and appends its UTF-8 form. The unsigned char
// matters: bytes from 0x80 up would otherwise be negative where char is signed.
std::string FromAnsi(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) richtext::detail::appendUtf8(out, richtext::detail::fromCp1252(c));
    return out;
}
}  // namespace

TpFrmAnzeigenIni::TpFrmAnzeigenIni(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmAnzeigenIni");
    setMinimumSize(545, 655);
    auto* l = new QGridLayout(this);
    l->addLayout(CreateTitleRow(this, pLTitel, pLMDCaptionButtons1), 0, 0);
    pMemo1 = new QPlainTextEdit(this);
    pMemo1->setObjectName("pMemo1");
    QFont mono("Courier New");
    mono.setStyleHint(QFont::Monospace);
    pMemo1->setFont(mono);
    pMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pMemo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    l->addWidget(pMemo1, 1, 0);
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    pBBzurueck->setAutoDefault(false);
    l->addWidget(pBBzurueck, 2, 0, Qt::AlignRight);
    new widgets::FormSize(this, "pFrmAnzeigenIni");
    pTimer1 = new QTimer(this);
    pTimer1->setInterval(500);
    // The timer repeats by default, so it is stopped before the load; otherwise the text would be
    // appended again every 500 ms.
    connect(pTimer1, &QTimer::timeout, this, [this] {
        pTimer1->stop();
        LoadSettingsFile();
    });
    pTimer1->start();
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::reject);
    connect(pLMDCaptionButtons1, &QToolButton::clicked, this, [] { OpenHelpTopic(730); });
    resize(545, 655);
}

std::string TpFrmAnzeigenIni::SettingsFilePath() {
    return JoxStrings::NormalizePath(os::getEnv("APPDATA") + "\\Rudud\\RududAppData_" +
                                     IniMandant().ActiveTenant() + ".jox");
}

std::vector<std::string> TpFrmAnzeigenIni::MemoLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        end = end == std::string::npos ? bytes.size() : end + 1;
        // The limit counts the line feed. A line of 600 bytes plus its feed gives pieces of 511
        // and 90 bytes; the second loses the feed and shows 89.
        if (end - pos > 511) end = pos + 511;
        std::string piece = bytes.substr(pos, end - pos);
        pos = end;
        std::erase(piece, '\n');
        if (!piece.empty() && piece.back() == '\r') piece.pop_back();   // text mode reads CR LF as LF
        if (!piece.empty() && piece[0] == '[') lines.push_back(" ");
        // Converted after the cut, because the 511 limit counts file bytes and a cut in UTF-8
        // could split a character. An empty line stays as an empty text.
        lines.push_back(FromAnsi(piece));
    }
    return lines;
}

void TpFrmAnzeigenIni::FormActivate() {
    setWindowTitle(Q(SettingsFilePath()));
    pLTitel->setText(QT("T_560"));
    pBBzurueck->setText(QT("T_7"));
    pMemo1->clear();
}

void TpFrmAnzeigenIni::LoadSettingsFile() {
    const std::string path = SettingsFilePath();
    std::ifstream in(os::toHostPath(path), std::ios::binary);
    // On failure the memo stays empty and the dialog stays open.
    if (!in) {
        const FormRect r = FormWindow(this);
        // The message says the file cannot be opened (the print failure text of the old key did not fit).
        JoxMessage::Show(1, 0, IniTexte::Text("T_58") + ":\n" + path, r.left, r.top, r.width, r.height);
        return;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    for (const std::string& line : MemoLines(ss.str())) pMemo1->appendPlainText(Q(line));
    pMemo1->moveCursor(QTextCursor::Start);
}

void TpFrmAnzeigenIni::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

// Ctrl+X restores the starting size and centres the dialog over its owner's window. The resize
// comes first because rect() must already have the new size.
void TpFrmAnzeigenIni::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_X && e->modifiers() == Qt::ControlModifier) {
        resize(545, 655);
        if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
        return;
    }
    QDialog::keyPressEvent(e);
}
