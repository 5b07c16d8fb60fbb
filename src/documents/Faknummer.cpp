/*
 * Binds the shared counter dialog to the invoice number's settings.
 */
#include "documents/Faknummer.h"

#include <QLineEdit>

TpFrmFakNummer::TpFrmFakNummer(QWidget* owner) : NumberCounterDialog(counters::kInvoiceNumber, owner) {
    pEFakNr = numberEdit();
    pEFakNr->setObjectName("pEFakNr");
}
