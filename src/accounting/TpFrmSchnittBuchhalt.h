#pragma once
// The debtor export dialogs of the invoice control list: a file name proposed, the marked invoices
// written on OK, the outcome told.
#include <QDialog>

#include <functional>
#include <string>

class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

class TpFrmSchnittBuchhaltBase : public QDialog {
    Q_OBJECT
public:
    QLabel* pLBuchdat = nullptr;
    QLabel* pLSpeicherort = nullptr;
    QDateEdit* pEBuchdat = nullptr;
    QLineEdit* pLMDFileSaveEdit1 = nullptr;
    QToolButton* pBBDatei = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QProgressBar* pBarOrvel = nullptr;

    virtual void pBBokClick();
    void pBBzurueckClick() { reject(); }

    // How the save dialog is asked (tests): the proposed path in, the chosen one out ("" cancels).
    using FileDialogHook = std::function<std::string(const std::string& proposed)>;
    static void SetFileDialogHook(FileDialogHook hook);

protected:
    TpFrmSchnittBuchhaltBase(QWidget* owner, const char* formName, const char* extension);
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void Tell(int picture, const std::string& text);
    // The file's bytes for the marked invoices.
    virtual std::string Content() = 0;
    // Settings kept before the file is written.
    virtual void Remember(const std::string& file) = 0;
    std::string filter_;
    QHBoxLayout* buttons_ = nullptr;
    std::string extension_;

private:
    void ChooseFile();
};

class TpFrmSchnittBuchhaltAbaDebi : public TpFrmSchnittBuchhaltBase {
    Q_OBJECT
public:
    explicit TpFrmSchnittBuchhaltAbaDebi(QWidget* owner = nullptr);

protected:
    std::string Content() override;
    void Remember(const std::string& file) override;
};

class TpFrmSchnittBuchhaltSageDebi : public TpFrmSchnittBuchhaltBase {
    Q_OBJECT
public:
    explicit TpFrmSchnittBuchhaltSageDebi(QWidget* owner = nullptr);

protected:
    std::string Content() override;
    void Remember(const std::string& file) override;
};

// The Topal data set; its journal button asks the invoice control list for its journal instead.
class TpFrmSchnittBuchhaltTopal : public TpFrmSchnittBuchhaltBase {
    Q_OBJECT
public:
    explicit TpFrmSchnittBuchhaltTopal(QWidget* owner = nullptr);
    QPushButton* pBBJournal = nullptr;
    void pBBokClick() override;
    void pBBJournalClick();

protected:
    std::string Content() override;
    void Remember(const std::string& file) override;
};
