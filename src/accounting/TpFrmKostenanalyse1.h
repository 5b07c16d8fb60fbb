#pragma once
// The cost analysis of the open document, over the main window's conditions grid.
#include <QDialog>

class QPushButton;
namespace widgets {
class StringGrid;
}

class TpFrmKostenanalyse1 : public QDialog {
    Q_OBJECT
public:
    // The conditions grid pAdvSGKond is looked up below the owner (the main window).
    explicit TpFrmKostenanalyse1(QWidget* owner = nullptr);

    widgets::StringGrid* pAdvSGKopf = nullptr;
    widgets::StringGrid* pAdvSGAnalyse = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QPushButton* pBBdrucken = nullptr;

    void FormActivate();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
