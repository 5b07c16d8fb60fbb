#pragma once
// The catalogue picker: lists the tenant's catalogues (number, name, type), finds one by number or
// name while typing and leaves the chosen number in Brisolt().aKatalogNr.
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
};
