/*
 * Tenant() and Hauptlayout() build their objects on first call, so even static initializers
 * elsewhere may use them.
 */
#include "foundation/MainGlobals.h"

ActiveTenant& Tenant() {
    static ActiveTenant tenant;
    return tenant;
}

int FehlerStatus = 0;

MainLayout& Hauptlayout() {
    static MainLayout values;
    return values;
}

int DialogOk = 0;
std::vector<std::string> RapportNrListe, DruckDokListe, WerkzeugListe, NichtGefundenListe, ImportSpaltenListe;
