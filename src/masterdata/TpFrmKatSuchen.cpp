#include "masterdata/TpFrmKatSuchen.h"
#include "masterdata/Fensterknoepfe.h"

#include <QLineEdit>

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Numbers.h"
#include "platform/widgets/StringGrid.h"
#include "masterdata/KatalogIndex.h"

namespace {
// The list layout lives for the run: 1 number first, 0 name first.
int KatSortNumerisch = 1;
void Log(const std::string& tag) { JoxLogfile::WriteLog(tag, "", ""); }
}  // namespace

TpFrmKatSuchen::TpFrmKatSuchen(QWidget* owner)
    : KatalogWahlFenster(owner, KatSortNumerisch), katalogVorher_(Dokument().aKatalogNr), typVorher_(::Dokument().aKatalogTyp) {
    katalogui::EinheitAufShiftF12(this, "KatSuchen");
}

void TpFrmKatSuchen::done(int result) {
    // The rows passed on the way are no choice: a cancel leaves the current catalogue as it was.
    if (result != QDialog::Accepted) {
        Dokument().aKatalogNr = katalogVorher_;
        ::Dokument().aKatalogTyp = typVorher_;
    }
    KatalogWahlFenster::done(result);
}

void TpFrmKatSuchen::Katalogliste_laden() {
    Log("TpFrmKatSuchen::Katalogliste_laden");
    ListeVorbereiten();
    widgets::StringGrid& g = *pAdvSGKatSuch;
    const bool numeric = KatSortNumerisch != 0;
    // The picker reads the index as it is; the catalogue manager creates its table.
    const std::vector<katalog::Eintrag> liste = katalog::Liste(!numeric, false);
    int r = 1;
    for (auto it = liste.begin(); it != liste.end() && r < g.rowCount(); ++it, ++r) {
        g.setCell(1, r, numeric ? it->nr : it->name);
        g.setCell(2, r, numeric ? it->name : it->nr);
        g.setCell(3, r, std::to_string(it->typ));
        if (it->typ == 1) {
            for (int col = 1; col <= 3; ++col) g.setFontColor(col, r, Qt::red);
        }
    }
    g.setVisible(true);
    Eintrag_waehlen();
}

void TpFrmKatSuchen::Eintrag_waehlen() {
    Log("TpFrmKatSuchen::Eintrag_waehlen");
    const std::string text = pEKatVerName->text().toStdString();
    if (!text.empty()) ZeileMitText(text);
}

void TpFrmKatSuchen::pEKatVerNameChange() {
    Log("TpFrmKatSuchen::pEKatVerNameChange");
    if (pAdvSGKatSuch->rowCount() <= 1) return;
    const QString text = pEKatVerName->text();
    if (text.isEmpty()) {
        ErsteZeileZeigen();
        return;
    }
    // No hit leaves the selection and the current catalogue as they were.
    ZeileAbText(text);
}

void TpFrmKatSuchen::pAdvSGKatSuchRowChanging(int newRow) {
    if (newRow < 1 || newRow >= pAdvSGKatSuch->rowCount()) return;
    Dokument().aKatalogNr = RowNumber(newRow);
    ::Dokument().aKatalogTyp = os::toInteger<int>(JoxStrings::ToNumber(pAdvSGKatSuch->cell(3, newRow), false)).value_or(0);
}

void TpFrmKatSuchen::pAdvSGKatSuchDblClickCell(int row) {
    Log("TpFrmKatSuchen::pAdvSGKatSuchDblClickCell");
    KatalogGewaehlt(row, Dokument().aKatalogNr);
}
