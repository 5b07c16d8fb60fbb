#pragma once
// About dialog, Tip of the Day dialog and splash window.
#include <QDialog>
#include <QWidget>
#include <filesystem>
#include <memory>

class CHyperLinkStatic;
class QCheckBox;
class QLabel;
class QPushButton;
class TipOfDay;

inline constexpr const char* kProductName = "Tallis";
inline constexpr const char* kWebAddress = "https://www.rudud.ch/tallis";
inline constexpr const char* kSupportAddress = "support@rudud.ch";

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    CHyperLinkStatic* WebLink() const { return web_; }
    CHyperLinkStatic* SupportLink() const { return support_; }

protected:
    void mousePressEvent(QMouseEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    CHyperLinkStatic *web_ = nullptr, *support_ = nullptr;
};

class CTipDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTipDlg(const std::filesystem::path& programFolder, QWidget* parent = nullptr);
    ~CTipDlg() override;
    QString TipText() const;
    QCheckBox* StartupBox() const { return startup_; }
    QPushButton* NextButton() const { return next_; }
    void accept() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::unique_ptr<TipOfDay> tips_;
    QLabel* text_ = nullptr;
    QCheckBox* startup_ = nullptr;
    QPushButton* next_ = nullptr;
};

// Shown for 750 ms at start; the first key or mouse press in the program removes it and is swallowed.
class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static void AllowSplash(bool on);
    static void ShowSplash(QWidget* parent);
    static bool Shown();
    // The application's message pre-filter.
    static bool TakeAppMessage(QEvent* e);
    static void HideSplash();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    explicit CSplashWnd(QWidget* parent);
    ~CSplashWnd() override;
    QPixmap picture_;
};
