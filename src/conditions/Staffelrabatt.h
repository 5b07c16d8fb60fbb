#pragma once
// The graduated-discount editor: the twin of the quantity-discount editor over its own table.
#include "conditions/Mengenrabatt.h"

class TpFrmStaffelrabatt : public DiscountTableForm {
    Q_OBJECT
public:
    explicit TpFrmStaffelrabatt(QWidget* owner = nullptr);
    void pBBokClick() { Store(); }
    void pBBzeiledelClick() { DeleteRow(); }
    widgets::StringGrid* pAdvSGStaffRab = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzeiledel = nullptr;
};
