/*
 * Registers the project dialogs and some smaller document dialogs under their class names, each
 * with a function that builds a new dialog for the owner it is given.
 */
#include "documents/Versionsinfo.h"
#include "documents/ZtotDeckblatt.h"
#include "documents/MwstNr.h"
#include "documents/GrpSuchen.h"
#include "documents/OpenDocument.h"
#include "documents/Register.h"
#include "documents/TpFrmProjekt.h"
#include "documents/TpFrmProjektNeu.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"

void RegisterProjectBrowser() {
    RegisterDialog("TpFrmVersionsinfo", [](QWidget* owner) -> QDialog* { return new TpFrmVersionsinfo(owner); });
    RegisterDialog("TpFrmZtotDeckblatt", [](QWidget* owner) -> QDialog* { return new TpFrmZtotDeckblatt(owner); });
    RegisterDialog("TpFrmMwstNr", [](QWidget* owner) -> QDialog* { return new TpFrmMwstNr(owner); });
    RegisterDialog("TpFrmProjekt", [](QWidget* owner) -> QDialog* { return new TpFrmProjekt(owner); });
    RegisterDialog("TpFrmProjektNeu", [](QWidget* owner) -> QDialog* { return new TpFrmProjektNeu(owner); });
    // Dokument() is read inside the lambda, so each dialog gets the two project texts as they
    // stand when it is opened, not as they stood at registration.
    RegisterDialog("TpFrmProjektAendern",
                   [](QWidget* owner) -> QDialog* { return new TpFrmProjektAendern(owner, Dokument().aKBezOrdner, Dokument().aBezOrdner); });
    RegisterDialog("TpFrmGrpSuchen", [](QWidget* owner) -> QDialog* { return new TpFrmGrpSuchen(owner); });
}
