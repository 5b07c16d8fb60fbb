#pragma once
// The address list print of the address window: by number or by search text, each after the
// address-type selection, shown in the preview.
#include <QDialog>

class QPushButton;

class TpFrmAdrListe : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmAdrListe(QWidget* owner = nullptr);
    // Type selection, then the list in the preview; order 1 by number, 2 by search text.
    Q_INVOKABLE void AdressListe_drucken(int order);

    QPushButton* pBBNumerisch = nullptr;
    QPushButton* pBBAlphabetisch = nullptr;
    QPushButton* pBBZurueck = nullptr;
    QPushButton* pLLDesigner = nullptr;
    void pLLDesignerClick();

private:
    void Tell(const std::string& text);
};

// Registers the form by name, so the address window opens it without linking the prints.
void RegisterAddressListPrint();
