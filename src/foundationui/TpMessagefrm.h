#pragma once
// The message and question box "Orvel Message" (or the caller's caption): picture strip, text memo and
// up to two buttons.
// What it shows and answers is decided by JoxMessage; the form only lays it out.
#include "foundation/JoxMessage.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

class TpMessagefrm : public QDialog {
    Q_OBJECT
public:
    // defaultLanguageId: the installation's default language, for the button captions.
    TpMessagefrm(const JoxMessage::Request& request, int defaultLanguageId, QWidget* parent = nullptr);

    // 6 yes, 7 no; 7 until a button says otherwise.
    int answer() const { return answer_; }
    // What the box was asked to show.
    const JoxMessage::Request& request() const { return request_; }
    // Lines the memo shows, wrapped lines included.
    int memoLineCount() const;

    // The countdown's one-second wait; tests replace it.
    static void SetCountdownWait(std::function<void(int milliseconds)> wait);

    QLabel* pLMDLImage1 = nullptr;
    QWidget* Panel1 = nullptr;
    QTextEdit* pMemo1 = nullptr;
    QWidget* Panel2 = nullptr;
    QPushButton* pBlinks = nullptr;
    QPushButton* pBrechts = nullptr;

public slots:
    void FormActivate();
    void pBlinksClick();
    void pBrechtsClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    JoxMessage::Request request_;
    int languageId_ = 0;
    int answer_ = JoxMessage::kNo;
    bool countdown_ = false;
};
