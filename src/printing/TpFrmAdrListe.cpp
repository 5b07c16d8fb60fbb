/*
 * Lets the user print the address list in one of two orders or open its layout in the designer. A
 * print button passes its order to AdressListe_drucken, which first shows the address-type
 * selection, then builds the list's criteria from the shared address book state and hands them to
 * the preview helper. Errors from either path end up in Tell as a message.
 */
#include "printing/TpFrmAdrListe.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundationui/DialogPlacement.h"
#include "masterdata/AddressBook.h"
#include "masterdata/Adresstyp.h"
#include "printing/AdrListe.h"
#include "printing/ListenDialog.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

TpFrmAdrListe::TpFrmAdrListe(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmAdrListe");
    setWindowTitle(QString::fromStdString(IniTexte::Text("T_496")));
    auto* l = new QVBoxLayout(this);
    pBBNumerisch = new QPushButton(QString::fromStdString(IniTexte::Text("T_98103")), this);
    pBBAlphabetisch = new QPushButton(QString::fromStdString(IniTexte::Text("T_98104")), this);
    pBBZurueck = new QPushButton(QString::fromStdString(IniTexte::Text("T_7")), this);
    pLLDesigner = new QPushButton("LuL Designer", this);
    for (QPushButton* b : {pBBNumerisch, pBBAlphabetisch, pLLDesigner, pBBZurueck}) l->addWidget(b);
    connect(pLLDesigner, &QPushButton::clicked, this, [this] { pLLDesignerClick(); });
    connect(pBBNumerisch, &QPushButton::clicked, this, [this] { AdressListe_drucken(1); });
    connect(pBBAlphabetisch, &QPushButton::clicked, this, [this] { AdressListe_drucken(2); });
    connect(pBBZurueck, &QPushButton::clicked, this, &QDialog::accept);
}

// Passes the dialog's own position and size along with the text.
void TpFrmAdrListe::Tell(const std::string& text) { JoxMessage::Show(1, 2, text, x(), y(), width(), height()); }

void TpFrmAdrListe::AdressListe_drucken(int order) {
    try {
        {
            // Closed without OK, the types ticked last still count.
            TpFrmAdressTypSelect select(this);
            // The result is not looked at, so closing the selection does not stop the print. The
            // inner block destroys the selection dialog before its filter is read below.
            ShowPlacedDialog(&select);
        }
        Adressen().AdrListeSort = order;
        AdrListeAuswahl auswahl;
        auswahl.typen = Adressen().AdrTypFilter;
        auswahl.sortierung = order;
        const std::filesystem::path project = AdressListe_Project();
        // The run function holds project and auswahl by reference, so it must not be kept beyond
        // this method.
        listen::inVorschau(
            this, project, "Adressliste",
            [&](report::Engine& ll) { return AdressListe_Run(ll, project, auswahl); },
            [this](const std::string& t) { Tell(t); });
    } catch (const std::exception& e) {
        Tell(e.what());
    }
}

// Exceptions are caught here, as in the print path, because Qt does not support them passing out
// of a slot into its event loop.
void TpFrmAdrListe::pLLDesignerClick() {
    try {
        listen::imDesigner(this, AdressListe_Project(), "Adressliste", AdressListe_Design,
                           [this](const std::string& t) { Tell(t); });
    } catch (const std::exception& e) {
        Tell(e.what());
    }
}

// The factory runs when the form is opened by this name; the new dialog belongs to the owner
// passed in.
void RegisterAddressListPrint() {
    RegisterDialog("TpFrmAdrListe", [](QWidget* owner) -> QDialog* { return new TpFrmAdrListe(owner); });
}
