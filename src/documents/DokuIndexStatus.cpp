#include "documents/DokuIndexStatus.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/DokuIndex.h"
#include "documents/Services.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "mainwindow/TpMainfrm.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace dokustatusindex {

namespace {
std::string text(const QLineEdit* e) { return e ? e->text().toStdString() : std::string(); }

using Assignments = std::vector<std::pair<std::string, db::Value>>;

// Updates the row of the open document; every value and both keys bound.
void updateRow(const Assignments& values) {
    SqlQuery& q = TpSQLitefrm::query();
    q.close();
    q.clear();
    q.clearParams();
    std::string sql = "UPDATE JoxTable SET ";
    for (std::size_t i = 0; i < values.size(); ++i) sql += (i ? ", " : "") + values[i].first + " = :" + values[i].first;
    sql += " WHERE DK_ALIASDOKU = :KEY_ALIAS AND DK_GRUPPE = :KEY_GRUPPE";
    q.add(sql);
    for (const auto& [column, value] : values) q.setParam(column, value);
    q.setParam("KEY_ALIAS", aAliasDoku).setParam("KEY_GRUPPE", aKBezOrdner);
    q.execSql();  // a failure is logged by the executor and otherwise swallowed
    q.close();
}
}  // namespace

HeaderValues ReadHeader() {
    HeaderValues h;
    if (!pMainfrm) return h;
    TpMainfrm& w = *pMainfrm;
    h.received = JoxStrings::ToNumber(text(w.pEerhalten), false);
    const int row = Kondi_Blockzeile(7);
    h.total = row > 0 && w.pAdvSGKond ? JoxStrings::ToNumber(w.pAdvSGKond->cell(10, row), false) : 0;
    h.invoiceDate = JoxDatum::ConvertDate(text(w.pEFakdat), 1);
    const std::string paid = text(w.pEBezDatum);
    h.paymentDate = paid.empty() ? std::string() : JoxDatum::ConvertDate(paid, 1);
    h.entryDate = JoxDatum::ConvertDate(text(w.pEErfdat), 1);
    h.paymentDays = ZahlKond_Tage(w.pCBZahlKond ? w.pCBZahlKond->currentIndex() : -1);
    h.invoiceNumber = text(w.pEFakNr);
    h.type = w.pCBDokTyp ? JoxStrings::Trim(w.pCBDokTyp->currentText().toStdString()) : std::string();
    h.catalogue = JoxAppData().ReadString("Hauptkatalog", "Nr", "");
    return h;
}

std::string PaymentDateFor(int status, const std::string& dateText) {
    if (status != 2) return {};
    return JoxDatum::ConvertDate(dateText.empty() ? dokuindex::TodayHeaderDate() : dateText, 1);
}

void Write(int mode, int status, const std::string& dateText, double amount, const HeaderValues& h) {
    using dokuindex::NumberText;
    dokuindex::UseDayFirstDates();
    if (!TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CloseDataBase();
        return;
    }
    try {
        if (mode == 1) {
            const bool withPayment = !h.paymentDate.empty();
            if (CloudModus)
                dokuindex::WriteChange(dokuindex::InsertChangeText(
                    {aKBezOrdner, aKBezDoku, aBezDoku, NumberText(static_cast<long long>(status)), aAliasOrdner,
                     aAliasDoku, h.invoiceDate, h.entryDate, withPayment ? h.paymentDate : "1999.01.01",
                     NumberText(h.total), NumberText(h.received), "0", "0",
                     NumberText(static_cast<long long>(h.paymentDays)), h.invoiceNumber, RegieModus ? "1" : "0", h.type,
                     dokuindex::IsProgressInvoice(aKBezDoku) ? "2" : "0", "1", "", h.catalogue}));
            Assignments values{{"DK_NETTO", h.received},         {"DK_BRUTTO", h.total},
                               {"DK_NETTO2", 0.0},               {"DK_BRUTTO2", 0.0},
                               {"DK_GRUPPE", aKBezOrdner},       {"DK_FAKDAT", h.invoiceDate},
                               {"DK_FAKNR", h.invoiceNumber},    {"DK_TAGE", h.paymentDays},
                               {"DK_DOKUTYP", h.type},           {"DK_STATUS", status}};
            if (withPayment) values.emplace_back("DK_BEZDAT", h.paymentDate);
            updateRow(values);
        } else if (mode == 2) {
            const std::string date = PaymentDateFor(status, dateText);
            const std::string statusText = NumberText(static_cast<long long>(status));
            if (CloudModus)
                dokuindex::WriteChange(dokuindex::UpdateChangeText({{"DK_STATUS", statusText}, {"DK_BEZDAT", date}},
                                                                   aAliasDoku, aKBezOrdner));
            updateRow({{"DK_STATUS", status}, {"DK_BEZDAT", date}});
        } else if (mode == 3) {
            if (CloudModus)
                dokuindex::WriteChange(dokuindex::UpdateChangeText(
                    {{"DK_NETTO", NumberText(amount)}, {"DK_STATUS", "2"}, {"DK_BEZDAT", dateText}}, aAliasDoku,
                    aKBezOrdner));
            JoxLogfile::WriteLog("Alias Doku", aAliasDoku, "");
            updateRow({{"DK_STATUS", 2}, {"DK_BEZDAT", dateText}, {"DK_NETTO", amount}});
        }
    } catch (const std::exception&) {
        // the index write is best effort; the document itself is stored elsewhere
    }
    TpSQLitefrm::CloseDataBase();
}

}  // namespace dokustatusindex

void Doku_set_Status(int mode, int status, const std::string& dateText, double amount) {
    const std::string caption = KBezOrdnerCaption();
    if (pMainfrm && pMainfrm->pTBnep1 && !pMainfrm->pTBnep1->isHidden()) {
        // Developer diagnostics only.
        if (aKBezOrdner != caption)
            JoxMessage::Show(1, 0, "Diesen Fehler suchen wir: KBezOrdner nicht wie erwartet", 0, 0, 0, 0);
        if (aKBezOrdner.empty()) JoxMessage::Show(1, 0, "Diesen Fehler suchen wir: KBezOrdner leer", 0, 0, 0, 0);
    }
    aKBezOrdner = caption;
    if (aKBezOrdner.empty()) return;
    dokuindex::UseDayFirstDates();
    const dokustatusindex::HeaderValues header =
        mode == 1 ? dokustatusindex::ReadHeader() : dokustatusindex::HeaderValues{};
    dokustatusindex::Write(mode, status, dateText, amount, header);
}
