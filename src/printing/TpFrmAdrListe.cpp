#include "printing/TpFrmAdrListe.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundationui/DialogPlacement.h"
#include "masterdata/AddressBook.h"
#include "masterdata/Adresstyp.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportEngine.h"
#include "printing/AdrListe.h"
#include "printing/LLWerte.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

TpFrmAdrListe::TpFrmAdrListe(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmAdrListe");
    setWindowTitle(QString::fromStdString(IniTexte::Text("T_496")));
    auto* l = new QVBoxLayout(this);
    pBBNumerisch = new QPushButton("Numerisch", this);
    pBBAlphabetisch = new QPushButton("Alphabetisch", this);
    pBBZurueck = new QPushButton(QString::fromStdString(IniTexte::Text("T_7")), this);
    pLLDesigner = new QPushButton("LuL Designer", this);
    for (QPushButton* b : {pBBNumerisch, pBBAlphabetisch, pLLDesigner, pBBZurueck}) l->addWidget(b);
    connect(pLLDesigner, &QPushButton::clicked, this, [this] { pLLDesignerClick(); });
    connect(pBBNumerisch, &QPushButton::clicked, this, [this] { AdressListe_drucken(1); });
    connect(pBBAlphabetisch, &QPushButton::clicked, this, [this] { AdressListe_drucken(2); });
    connect(pBBZurueck, &QPushButton::clicked, this, &QDialog::accept);
}

void TpFrmAdrListe::Tell(const std::string& text) { JoxMessage::Show(1, 2, text, x(), y(), width(), height()); }

void TpFrmAdrListe::AdressListe_drucken(int order) {
    try {
        {
            // Closed without OK, the types ticked last still count.
            TpFrmAdressTypSelect select(this);
            ShowPlacedDialog(&select);
        }
        AdrListeSort = order;
        AdrListeAuswahl auswahl;
        auswahl.typen = AdrTypFilter;
        auswahl.sortierung = order;
        const std::filesystem::path project = AdressListe_Project();
        report::ReportEngine engine;
        engine.setParent(this);
        if (JoxAppData().ReadBool("Debug", "EinAus", false)) engine.setDebug(true);
        engine.setOption(77, 1);
        engine.setOption(25, LLWerte().VorschauZoom());
        if (AdressListe_Run(engine, project, auswahl) < 0) {
            JoxLogfile::WriteLog("Adressliste", project.string(), engine.lastError());
            Tell(engine.lastError());
            return;
        }
        const int shown = engine.previewDisplay(report::previewFileOf(project), this);
        report::deletePreviewFiles(project.filename().string(), project.parent_path());
        if (shown != 0) Tell(IniTexte::Text("T_940"));
    } catch (const std::exception& e) {
        Tell(e.what());
    }
}

void TpFrmAdrListe::pLLDesignerClick() {
    try {
        report::ReportEngine engine;
        AdressListe_Design(engine);
        report::LayoutDesigner designer(engine, AdressListe_Project(), this);
        designer.setWindowTitle("Adressliste");
        if (!designer.loaded()) {
            Tell(designer.lastError());
            return;
        }
        ShowPlacedDialog(&designer);
    } catch (const std::exception& e) {
        Tell(e.what());
    }
}

void RegisterAddressListPrint() {
    RegisterDialog("TpFrmAdrListe", [](QWidget* owner) -> QDialog* { return new TpFrmAdrListe(owner); });
}
