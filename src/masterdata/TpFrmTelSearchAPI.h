#pragma once
// The directory service's key dialog: the access key and the service address of [SearchAPI]. OK
// stores the key and switches the web search on; every closing stores the address.
#include <QDialog>

class QLabel;
class QLineEdit;
class QToolButton;

class TpFrmTelSearchAPI : public QDialog {
public:
    explicit TpFrmTelSearchAPI(QWidget* owner);

    QLabel* Label1 = nullptr;
    QLineEdit *pEAPIKey = nullptr, *pEWebadresse = nullptr;
    QToolButton *pBBok = nullptr, *pBBbestellung = nullptr, *pBBZeigen = nullptr;

    void pBBokClick();
    void pBBbestellungClick();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool closed_ = false;
};
