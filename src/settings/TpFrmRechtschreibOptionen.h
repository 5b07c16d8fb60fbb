#pragma once
// What the spell checker of the document texts works with: the dictionary of the user's language,
// whether it could be loaded, and the words the user has added, which can be taken out again.
// The checker keeps these itself; nothing of it is in the settings file.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class TpFrmRechtschreibOptionen : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmRechtschreibOptionen(QWidget* owner = nullptr);
    // Takes the selected words out of the checker and its word list file.
    void pBBEntfernenClick();

    QLabel* pLWoerterbuch = nullptr;
    QListWidget* pLBWoerter = nullptr;
    QPushButton* pBBEntfernen = nullptr;
    QPushButton* pBBok = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FillWords();
};
