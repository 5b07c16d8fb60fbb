#pragma once
// Offers the tenant and PC-move dialogs to the main menu's commands (DialogPlacement.h):
// TpFrmMandEroeffnen, TpFrmMandNameAendern, TpFrmRududDataOrdner, TpFrmPcInfo,
// TpFrmPcWechselSich and TpFrmPcWechselEinl. Called once by the program entry.
void RegisterTenantDialogs();
