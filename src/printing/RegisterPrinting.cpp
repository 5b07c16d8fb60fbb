#include "printing/RegisterPrinting.h"

#include "foundationui/DialogPlacement.h"
#include "printing/TpFrmPrnDoku1folge.h"

void RegisterPrintingForms() {
    RegisterDialog("TpFrmPrnDoku1folge", [](QWidget* owner) -> QDialog* { return new TpFrmPrnDoku1folge(owner); });
}
