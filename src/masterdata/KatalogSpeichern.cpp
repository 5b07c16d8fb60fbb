/*
 * Runs the caller's save on the cleaned number and leaves the dialog open after a fault, so that
 * the entry can be corrected and tried again.
 */
#include "masterdata/KatalogSpeichern.h"

#include "documents/Services.h"
#include "masterdata/KatalogDialoge.h"

#include <QLineEdit>

namespace katalogui {

void NummerSpeichern(QDialog* d, QLineEdit* nummer, QLineEdit* name,
                     const std::function<katalog::Ergebnis(const std::string& nr)>& speichern) {
    std::string nr = S(nummer->text());
    Text_zu_Dateiname(nr);
    nummer->setText(Q(nr));
    const katalog::Ergebnis r = speichern(nr);
    if (!r.ok()) {
        // Field 2 is the name; any other value leads to the number.
        MeldenErgebnis(d, r);
        (r.feld == 2 ? name : nummer)->setFocus();
        return;
    }
    d->accept();
}

}  // namespace katalogui
