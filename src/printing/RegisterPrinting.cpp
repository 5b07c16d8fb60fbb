#include "printing/RegisterPrinting.h"

#include "foundationui/DialogPlacement.h"
#include "printing/DruckDatenVerbinden.h"
#include "printing/TpFrmPrnDoku1folge.h"

void RegisterPrintingForms() {
    DruckDatenVerbinden();
    RegisterDialog("TpFrmPrnDoku1folge", [](QWidget* owner) -> QDialog* { return new TpFrmPrnDoku1folge(owner); });
}
