/*
 * Lays out the message box, fills it on activation and records which button was pressed. The
 * constructor creates the fixed parts and places the window; FormActivate then sets buttons,
 * picture and text from the stored request, using the decisions of JoxMessage. It runs on show and
 * again on each window activation, so it must stay repeatable. The click handlers set the answer
 * and close the box, the right one after a countdown where the request calls for it.
 */
#include "foundationui/TpMessagefrm.h"


#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <chrono>
#include <thread>

namespace {

void sleepFor(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Holds the wait used by the countdown, shared by all boxes; it is the real sleep until
// SetCountdownWait replaces it.
std::function<void(int)>& countdownWait() {
    static std::function<void(int)> wait = sleepFor;
    return wait;
}

// Pictures 0 to 3 are information, question, critical and warning, in the order of the table.
// Another number gives the plain grey strip, in the colour of the window.
QPixmap pictureStrip(int picture) {
    static const QStyle::StandardPixmap icons[] = {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxQuestion,
                                                   QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxWarning};
    QPixmap strip(60, 185);
    strip.fill(QColor(240, 240, 240));
    if (picture < 0 || picture > 3) return strip;
    const QIcon icon = QApplication::style()->standardIcon(icons[picture]);
    QPainter p(&strip);
    icon.paint(&p, QRect(6, 20, 48, 48));
    return strip;
}

}  // namespace

void TpMessagefrm::SetCountdownWait(std::function<void(int)> wait) {
    // An empty function brings back the real sleep, so the stored wait can be called without a
    // check.
    countdownWait() = wait ? std::move(wait) : std::function<void(int)>(sleepFor);
}

TpMessagefrm::TpMessagefrm(const JoxMessage::Request& request, int defaultLanguageId, QWidget* parent)
    : QDialog(parent), request_(request), languageId_(defaultLanguageId) {
    setObjectName("pMessagefrm");
    setWindowTitle(request.caption.empty() ? QStringLiteral("Orvel Message") : QString::fromStdString(request.caption));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(JoxMessage::kClientWidth, JoxMessage::kClientHeight);
    setFont(QFont("Arial", 8));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(pal);
    setAutoFillBackground(true);

    pLMDLImage1 = new QLabel(this);
    pLMDLImage1->setObjectName("pLMDLImage1");
    pLMDLImage1->setGeometry(0, 1, 60, 185);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(61, 1, 334, 152);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    Panel1->setPalette(white);
    // A plain child widget does not paint its palette's background unless this is set.
    Panel1->setAutoFillBackground(true);

    pMemo1 = new QTextEdit(Panel1);
    pMemo1->setObjectName("pMemo1");
    pMemo1->setReadOnly(true);
    pMemo1->setFrameStyle(0);
    pMemo1->setFont(QFont("Arial", 10));
    pMemo1->setPalette(white);
    pMemo1->setLineWrapMode(QTextEdit::WidgetWidth);
    pMemo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pMemo1->setGeometry(18, 13, 297, 121);
    pMemo1->document()->setDocumentMargin(0);

    Panel2 = new QWidget(this);
    Panel2->setObjectName("Panel2");
    Panel2->setGeometry(61, 154, 334, 32);

    pBlinks = new QPushButton(Panel2);
    pBlinks->setObjectName("pBlinks");
    pBlinks->setGeometry(80, 4, 75, 25);
    // Both buttons stay hidden until FormActivate knows which ones the request needs.
    pBlinks->hide();
    pBrechts = new QPushButton(Panel2);
    pBrechts->setObjectName("pBrechts");
    pBrechts->setGeometry(184, 4, 75, 25);
    pBrechts->hide();
    connect(pBlinks, &QPushButton::clicked, this, &TpMessagefrm::pBlinksClick);
    connect(pBrechts, &QPushButton::clicked, this, &TpMessagefrm::pBrechtsClick);

    // Centred over the caller's window, or on the screen when it would not fit.
    QSize screen(1024, 768);
    // The size of 1024 x 768 set above stands in when there is no primary screen.
    if (const QScreen* s = QGuiApplication::primaryScreen()) screen = s->geometry().size();
    const auto place = JoxMessage::Placement(request.left, request.top, request.width, request.height,
                                             screen.width(), screen.height());
    move(place.x, place.y);
}

void TpMessagefrm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

bool TpMessagefrm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(e);
}

// Fixes the text width to the memo's viewport first, since wrapping depends on it. A block counts
// as at least one line, even when empty: two paragraphs, one of them wrapped once, give 3.
int TpMessagefrm::memoLineCount() const {
    QTextDocument* doc = pMemo1->document();
    doc->setTextWidth(pMemo1->viewport()->width());
    doc->documentLayout();  // lays the text out
    int lines = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (const QTextLayout* l = b.layout()) lines += std::max(1, l->lineCount());
    return lines;
}

void TpMessagefrm::FormActivate() {
    // Closing the box by its title bar sets no answer, so it counts as no.
    answer_ = JoxMessage::kNo;
    const JoxMessage::Buttons b = JoxMessage::ButtonsFor(request_.set, JoxMessage::CaptionsFor(languageId_));
    auto lay = [](QPushButton* button, const JoxMessage::Button& place) {
        button->setVisible(place.visible);
        if (!place.visible) return;
        button->move(place.x, 4);
        button->setText(QString::fromStdString(place.caption));
    };
    lay(pBrechts, b.right);
    lay(pBlinks, b.left);
    QPushButton* focus = b.focusRight ? pBrechts : pBlinks;
    // A button that is not shown gets neither the default role nor the focus.
    if (focus->isVisible()) {
        focus->setDefault(true);
        focus->setFocus();
    }
    countdown_ = b.countdown;

    pLMDLImage1->setPixmap(pictureStrip(request_.picture));

    pMemo1->clear();
    // The text widget keeps lines by line feeds; the carriage returns of the memo form are dropped.
    QString text = QString::fromStdString(JoxMessage::MemoText(request_.text));
    text.remove(QChar('\r'));
    pMemo1->setPlainText(text);
    // Counted after the text is set and before it is placed, because both the memo's top and its
    // alignment depend on the number: a single line is centred, several are aligned left.
    const int lines = memoLineCount();
    pMemo1->move(16, JoxMessage::MemoTop(lines));
    QTextCursor all(pMemo1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(lines == 1 ? Qt::AlignHCenter : Qt::AlignLeft);
    all.mergeBlockFormat(f);
}

void TpMessagefrm::pBlinksClick() {
    answer_ = JoxMessage::LeftAnswer(request_.set);
    close();
}

void TpMessagefrm::pBrechtsClick() {
    answer_ = JoxMessage::RightAnswer(request_.set);
    // The flag is cleared before the loop, so the countdown runs once per activation; a click
    // while it is clear closes the box directly.
    if (request_.set == 772 && countdown_) {
        countdown_ = false;
        // The box stays five seconds after the click, counting down on its button.
        for (int n = 5; n >= 1; --n) {
            pBrechts->setText(QString::fromStdString(JoxMessage::CountdownCaption(n)));
            // The wait blocks the event loop, so the new caption has to be painted at once; a
            // scheduled update would not appear until the loop ended.
            pBrechts->repaint();
            countdownWait()(1000);
        }
    }
    close();
}
