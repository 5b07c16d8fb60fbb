#include "programs/pdf_to_text/LumvexDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "programs/pdf_to_text/LumvexControls.h"
#include "programs/pdf_to_text/TipOfDay.h"

namespace {

// The pictures are our own: a drawn banner in the program's colours.
QPixmap banner(int w, int h, const QString& caption) {
    QPixmap pm(w, h);
    QPainter p(&pm);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(0, 0, 192));
    g.setColorAt(1, kLumvexBackground);
    p.fillRect(pm.rect(), g);
    QFont f = p.font();
    f.setPixelSize(h / 3);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(pm.rect(), Qt::AlignCenter, caption);
    return pm;
}

CSplashWnd* g_splash = nullptr;
bool g_allowSplash = true;

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(kProductName);
    auto* v = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(banner(300, 88, kProductName));
    v->addWidget(picture);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    v->addWidget(line);
    v->addWidget(new CLabelStatic(kProductName, this));
    v->addWidget(new CLabelStatic("Copyright Rudud AG. All rights reserved.", this));
    auto* grid = new QGridLayout;
    grid->addWidget(new CLabelStatic("Website:", this), 0, 0);
    grid->addWidget(new CLabelStatic("Support:", this), 1, 0);
    web_ = new CHyperLinkStatic(this);
    web_->setText(kWebAddress);
    web_->SetTarget(kWebAddress);
    support_ = new CHyperLinkStatic(this);
    support_->setText(kSupportAddress);
    support_->SetTarget(QString("mailto:") + kSupportAddress);
    grid->addWidget(web_, 0, 1);
    grid->addWidget(support_, 1, 1);
    v->addLayout(grid);
}

void CAboutDlg::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton) accept();
    QDialog::mousePressEvent(e);
}

void CAboutDlg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kLumvexBackground);
}

CTipDlg::CTipDlg(const std::filesystem::path& programFolder, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Tip of the Day");
    tips_ = std::make_unique<TipOfDay>(programFolder,
                                       [this](const std::string& t) { LumvexMessage(this, QString::fromStdString(t)); });
    auto* v = new QVBoxLayout(this);
    v->addSpacing(60);
    text_ = new QLabel(QString::fromStdString(tips_->TipText()), this);
    text_->setObjectName("tipText1203");
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    text_->setMinimumSize(320, 120);
    text_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    text_->setContentsMargins(50, 0, 8, 0);
    v->addWidget(text_);
    auto* h = new QHBoxLayout;
    startup_ = new QCheckBox("&Show Tips on StartUp", this);
    startup_->setChecked(tips_->StartupFlag() != 0);
    connect(startup_, &QCheckBox::toggled, this, [this](bool on) { tips_->SetStartupFlag(on ? 1 : 0); });
    next_ = new QPushButton("&Next Tip", this);
    next_->setEnabled(tips_->HasTips());
    connect(next_, &QPushButton::clicked, this, [this] {
        tips_->NextTip();
        text_->setText(QString::fromStdString(tips_->TipText()));
    });
    auto* close = new QPushButton("&Close", this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    h->addWidget(startup_);
    h->addStretch();
    h->addWidget(next_);
    h->addWidget(close);
    v->addLayout(h);
}

CTipDlg::~CTipDlg() = default;

QString CTipDlg::TipText() const { return text_->text(); }

void CTipDlg::accept() {
    tips_->StoreStartupFlag();
    QDialog::accept();
}

void CTipDlg::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect panel = text_->geometry().adjusted(0, -60, 0, 0);
    p.fillRect(panel, Qt::white);
    const QPixmap bulb = banner(40, 53, "?");
    p.drawPixmap(panel.topLeft(), bulb);
    p.drawText(QRect(panel.left() + bulb.width() + 6, panel.top(), panel.width() - bulb.width(), bulb.height()),
               Qt::AlignVCenter | Qt::TextSingleLine, kDidYouKnow);
}

void CSplashWnd::AllowSplash(bool on) { g_allowSplash = on; }
bool CSplashWnd::Shown() { return g_splash != nullptr; }

CSplashWnd::CSplashWnd(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), picture_(banner(360, 200, kProductName)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(picture_.size());
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
    QTimer::singleShot(750, this, [] { HideSplash(); });
}

CSplashWnd::~CSplashWnd() {
    if (g_splash == this) g_splash = nullptr;
}

void CSplashWnd::ShowSplash(QWidget* parent) {
    if (!g_allowSplash || g_splash) return;
    g_splash = new CSplashWnd(parent);
    g_splash->show();
    g_splash->repaint();
}

bool CSplashWnd::TakeAppMessage(QEvent* e) {
    if (!g_splash) return false;
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        HideSplash();
        return true;
    default:
        return false;
    }
}

void CSplashWnd::HideSplash() {
    if (!g_splash) return;
    CSplashWnd* s = g_splash;
    g_splash = nullptr;
    QWidget* parent = s->parentWidget();
    s->close();
    if (parent) parent->repaint();
}

void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}
