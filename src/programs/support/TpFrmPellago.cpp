#include "programs/support/TpFrmPellago.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"

namespace fs = std::filesystem;

TpFrmPellago* pFrmPellago = nullptr;

namespace {

// The button's picture: a screen with a headset, drawn so the program needs no picture file.
QIcon SupportPicture() {
    QPixmap pm(96, 96);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 4));
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(10, 14, 76, 50, 6, 6);
    p.drawLine(48, 64, 48, 78);
    p.drawLine(30, 80, 66, 80);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 60, 20), 5));
    p.drawArc(30, 22, 36, 36, 0, 180 * 16);
    p.setBrush(QColor(220, 60, 20));
    p.drawEllipse(26, 38, 10, 14);
    p.drawEllipse(60, 38, 10, 14);
    return QIcon(pm);
}

}  // namespace

TpFrmPellago::TpFrmPellago(QWidget* parent) : QWidget(parent) {
    setObjectName("pFrmPellago");
    setWindowTitle("ORVEL Online-Support");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(368, 267);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(135, 206, 235));  // sky blue
    setPalette(pal);

    pLMDSimpleLabel1 = new QLabel("Online - Support", this);
    pLMDSimpleLabel1->setObjectName("pLMDSimpleLabel1");
    pLMDSimpleLabel1->setAlignment(Qt::AlignCenter);
    QFont font("Arial");
    font.setPixelSize(29);
    font.setBold(true);
    pLMDSimpleLabel1->setFont(font);
    pLMDSimpleLabel1->setStyleSheet("color: navy;");
    auto* shadow = new QGraphicsDropShadowEffect(pLMDSimpleLabel1);
    shadow->setOffset(2, 2);
    shadow->setBlurRadius(2);
    shadow->setColor(QColor(80, 80, 80));
    pLMDSimpleLabel1->setGraphicsEffect(shadow);
    pLMDSimpleLabel1->setGeometry(0, 24, 368, 40);

    pAdvGlowButton1 = new QPushButton(this);
    pAdvGlowButton1->setObjectName("pAdvGlowButton1");
    pAdvGlowButton1->setIcon(SupportPicture());
    pAdvGlowButton1->setIconSize(QSize(96, 96));
    pAdvGlowButton1->setToolTip("Start Support");
    pAdvGlowButton1->setGeometry(124, 92, 120, 120);
    connect(pAdvGlowButton1, &QPushButton::clicked, this, [this] { pAdvGlowButton1Click(); });

    move(20, 20);
}

TpFrmPellago::~TpFrmPellago() {
    cancelled_ = true;
    if (pending_.valid()) pending_.wait();  // the request ends by its own time-out at the latest
}

void TpFrmPellago::Tell(const std::string& key) const {
    JoxMessage::Show(1, 2, IniTexte::Text(key), x(), y(), width(), height());
}

void TpFrmPellago::pAdvGlowButton1Click() {
    if (pending_.valid()) return;
    const pellago::ClientSettings settings = pellago::ReadClientSettings();
    if (!settings.Complete()) {
        JoxLogfile::WriteLog("Pellago", "Einstellungen", "Adresse oder Prüfsumme fehlt");
        Tell("T_2731");
        return;
    }
    std::string error;
    if (!pellago::MakePrivateFolder(pellago::ClientFolder(), error)) {
        JoxLogfile::WriteLog("Pellago", "Ordner", error);
        Tell("T_2733");
        return;
    }
    cancelled_ = false;
    const fs::path target = pellago::ClientPath();
    pending_ = std::async(std::launch::async, [url = settings.address, target] { return pellago::DownloadTo(url, target); });

    progress_ = new QProgressDialog("Downloading", "Cancel", 0, 0, this);
    progress_->setWindowTitle("Downloading");
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    connect(progress_, &QProgressDialog::canceled, this, [this] { cancelled_ = true; });
    progress_->show();
    poll_ = new QTimer(this);
    connect(poll_, &QTimer::timeout, this, [this] { Poll(); });
    poll_->start(50);
}

void TpFrmPellago::Poll() {
    if (!pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    poll_->stop();
    poll_->deleteLater();
    poll_ = nullptr;
    const pellago::Download result = pending_.get();
    const bool cancelled = cancelled_;
    if (progress_) {
        progress_->disconnect(this);  // closing the window counts as a cancel otherwise
        progress_->close();
        progress_->deleteLater();
        progress_ = nullptr;
    }
    if (cancelled) return;
    if (!result.ok) {
        JoxLogfile::WriteLog("Pellago", "Download", result.error);
        Tell("T_2733");
        return;
    }
    pWebCopy1CopyDone();
}

void TpFrmPellago::pWebCopy1CopyDone() {
    const fs::path folder = pellago::ClientFolder();
    const fs::path client = folder / pellago::kClientFile;
    std::string error;
    if (!pellago::MakePrivateFolder(folder, error)) {
        JoxLogfile::WriteLog("Pellago", "Ordner", error);
        Tell("T_2732");
        return;
    }
    // Checked and started through one open file: a file put in its place after the check is
    // not what runs.
    const pellago::OpenClient opened = pellago::OpenVerified(client, pellago::ReadClientSettings().digest);
    if (opened.check != pellago::Check::Verified) {
        // Downloaded code runs only when it is exactly the published client.
        JoxLogfile::WriteLog("Pellago", client.string(), "Prüfung fehlgeschlagen");
        Tell(opened.check == pellago::Check::NotConfigured ? "T_2731" : "T_2732");
        return;
    }
    const pellago::Started started = pellago::StartOpenClient(opened, folder, pellago::kClientFile);
    if (!started.ok) {
        JoxLogfile::WriteLog("Pellago", "Start", started.error);
        Tell("T_2734");
    }
}
