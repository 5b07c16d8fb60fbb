#pragma once
// The one dialog of the remote-support launcher: a button that fetches the support client into
// the program's private folder and starts it once its digest matches the configured one.
#include <QWidget>

#include <atomic>
#include <functional>
#include <future>
#include <string>

#include "programs/support/ClientDownload.h"

class QLabel;
class QProgressDialog;
class QPushButton;
class QTimer;

class TpFrmPellago : public QWidget {
    Q_OBJECT
public:
    explicit TpFrmPellago(QWidget* parent = nullptr);
    ~TpFrmPellago() override;

    // Starts the download; tells the user and does nothing when the client is not configured.
    void pAdvGlowButton1Click();
    // After a download: starts the client in its folder when it passes the check.
    void pWebCopy1CopyDone();
    void FormActivate() {}

    bool Downloading() const { return pending_.valid(); }

    QLabel* pLMDSimpleLabel1 = nullptr;
    QPushButton* pAdvGlowButton1 = nullptr;

private:
    void Poll();
    void Tell(const std::string& key) const;

    std::future<pellago::Download> pending_;
    std::atomic<bool> cancelled_{false};
    QProgressDialog* progress_ = nullptr;
    QTimer* poll_ = nullptr;
};

// The instance of the program.
extern TpFrmPellago* pFrmPellago;
