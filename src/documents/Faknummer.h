#pragma once
// The invoice-number counter dialog; one design with the document-number dialog (Dokunr.h).
#include "documents/Dokunr.h"

class TpFrmFakNummer : public NumberCounterDialog {
    Q_OBJECT
public:
    explicit TpFrmFakNummer(QWidget* owner = nullptr);
    QLineEdit* pEFakNr = nullptr;
};
