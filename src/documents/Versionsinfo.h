#pragma once
// The about and system-information window: version, program file and its registration, cloud
// mode, data folder, tenant count, backup and day folders, and the maker's addresses.
#include <QDialog>

class QLabel;
class QPushButton;
namespace widgets {
class StringGrid;
}

class TpFrmVersionsinfo : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmVersionsinfo(QWidget* owner = nullptr);
    void FormCreate();
    void FormActivate();

    widgets::StringGrid* pAdvSGVersInfo = nullptr;
    QLabel* pLCopy = nullptr;
    QPushButton* pLWeb = nullptr;
    QPushButton* pLemail = nullptr;
    QPushButton* pBBzurueck = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
