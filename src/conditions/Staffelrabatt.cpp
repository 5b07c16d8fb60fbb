/*
 * Sets the shared discount editor up for the graduated discounts, with the grid focused on
 * opening, and gives the inherited controls this form's own names.
 */
#include "conditions/Staffelrabatt.h"

#include "platform/widgets/StringGrid.h"

#include <QPushButton>

TpFrmStaffelrabatt::TpFrmStaffelrabatt(QWidget* owner)
    : DiscountTableForm(owner, conditiontables::GraduatedDiscounts(), "T_297", 55, true) {
    setObjectName("pFrmStaffelrabatt");
    pAdvSGStaffRab = grid;
    pAdvSGStaffRab->setObjectName("pAdvSGStaffRab");
    pBBok = okButton;
    pBBzeiledel = deleteButton;
    pBBok->setObjectName("pBBok");
    pBBzeiledel->setObjectName("pBBzeiledel");
}
