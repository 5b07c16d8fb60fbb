#pragma once
// The catalogue picker of the main program: lists the tenant's catalogues (number, name, type),
// finds one by number or name while typing and leaves the chosen number in Dokument().aKatalogNr and its type
// in the open document's aKatalogTyp. Cancelled, it gives both back as it found them.
#include "foundationui/KatalogWahlFenster.h"

class TpFrmKatSuchen : public KatalogWahlFenster {
    Q_OBJECT
public:
    explicit TpFrmKatSuchen(QWidget* owner);

    void Katalogliste_laden() override;
    void pEKatVerNameChange() override;
    void pAdvSGKatSuchRowChanging(int newRow) override;
    void pAdvSGKatSuchDblClickCell(int row) override;
    void Eintrag_waehlen();

protected:
    void done(int result) override;

private:
    const std::string katalogVorher_;
    const int typVorher_;
};
