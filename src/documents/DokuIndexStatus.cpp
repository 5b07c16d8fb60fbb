#include "documents/DokuIndexStatus.h"
#include "documents/OpenDocument.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/DocumentEditor.h"
#include "documents/DokuInUse.h"
#include "documents/DokuIndex.h"
#include "documents/Services.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "documents/DocumentWindow.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/StringGrid.h"

#include <QComboBox>
#include <QLineEdit>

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
    q.setParam("KEY_ALIAS", Dokument().aAliasDoku).setParam("KEY_GRUPPE", Dokument().aKBezOrdner);
    q.execSql();  // a failure is logged by the executor and otherwise swallowed
    q.close();
}
}  // namespace

HeaderValues ReadHeader() {
    HeaderValues h;
    DocumentWindow* window = CurrentDocumentWindow();
    // The base-data tab is the editor's, above this library: its controls by name.
    if (!window || !window->Control<QWidget>("pTSBasisdaten")) return h;
    const auto edit = [window](const char* name) { return window->Control<QLineEdit>(name); };
    const auto* terms = window->Control<QComboBox>("pCBZahlKond");
    const auto* type = window->Control<QComboBox>("pCBDokTyp");
    h.received = JoxStrings::ToNumber(text(edit("pEerhalten")), false);
    const int row = Kondi_Blockzeile(7);
    const auto* conditions = window->Control<widgets::StringGrid>("pAdvSGKond");
    h.total = row > 0 && conditions ? JoxStrings::ToNumber(conditions->cell(10, row), false) : 0;
    h.invoiceDate = JoxDatum::ConvertDate(text(edit("pEFakdat")), 1);
    const std::string paid = text(edit("pEBezDatum"));
    h.paymentDate = paid.empty() ? std::string() : JoxDatum::ConvertDate(paid, 1);
    h.entryDate = JoxDatum::ConvertDate(text(edit("pEErfdat")), 1);
    h.paymentDays = ZahlKond_Tage(terms ? terms->currentIndex() : -1);
    h.invoiceNumber = text(edit("pEFakNr"));
    h.type = type ? JoxStrings::Trim(type->currentText().toStdString()) : std::string();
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
    // The whole row goes out: with the mark it has here, so that the others keep its holder.
    const std::string mark = mode == 1 && Tenant().CloudModus
                                 ? dokuinuse::Mark(Dokument().aAliasDoku, Dokument().aKBezOrdner).value_or("")
                                 : "";
    if (!TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CloseDataBase();
        return;
    }
    try {
        if (mode == 1) {
            const bool withPayment = !h.paymentDate.empty();
            if (Tenant().CloudModus) {
                // The row goes out with its own catalogue: a time-and-material document is priced from
                // the catalogue it was made with, at the other workstations too.
                std::string catalogue = h.catalogue;
                const db::DataSet own = TpSQLitefrm::connection().select(
                    "SELECT DK_KATALOG FROM JoxTable WHERE DK_ALIASDOKU = ?1 AND DK_GRUPPE = ?2",
                    {{1, Dokument().aAliasDoku}, {2, Dokument().aKBezOrdner}});
                for (const auto& row : own.rows()) catalogue = row[0].toString();
                dokuindex::WriteChange(dokuindex::InsertChangeText(
                    {Dokument().aKBezOrdner, Dokument().aKBezDoku, Dokument().aBezDoku, NumberText(static_cast<long long>(status)), Dokument().aAliasOrdner,
                     Dokument().aAliasDoku, h.invoiceDate, h.entryDate, withPayment ? h.paymentDate : "1999.01.01",
                     NumberText(h.total), NumberText(h.received), "0", "0",
                     NumberText(static_cast<long long>(h.paymentDays)), h.invoiceNumber, Dokument().RegieModus ? "1" : "0", h.type,
                     dokuindex::IsProgressInvoice(Dokument().aKBezDoku) ? "2" : "0", mark.empty() ? "1" : mark, "",
                     catalogue}));
            }
            Assignments values{{"DK_NETTO", h.received},         {"DK_BRUTTO", h.total},
                               {"DK_NETTO2", 0.0},               {"DK_BRUTTO2", 0.0},
                               {"DK_GRUPPE", Dokument().aKBezOrdner},       {"DK_FAKDAT", h.invoiceDate},
                               {"DK_FAKNR", h.invoiceNumber},    {"DK_TAGE", h.paymentDays},
                               {"DK_DOKUTYP", h.type},           {"DK_STATUS", status}};
            if (withPayment) values.emplace_back("DK_BEZDAT", h.paymentDate);
            updateRow(values);
        } else if (mode == 2) {
            const std::string date = PaymentDateFor(status, dateText);
            const std::string statusText = NumberText(static_cast<long long>(status));
            if (Tenant().CloudModus)
                dokuindex::WriteChange(dokuindex::UpdateChangeText({{"DK_STATUS", statusText}, {"DK_BEZDAT", date}},
                                                                   Dokument().aAliasDoku, Dokument().aKBezOrdner));
            updateRow({{"DK_STATUS", status}, {"DK_BEZDAT", date}});
        } else if (mode == 3) {
            if (Tenant().CloudModus)
                dokuindex::WriteChange(dokuindex::UpdateChangeText(
                    {{"DK_NETTO", NumberText(amount)}, {"DK_STATUS", "2"}, {"DK_BEZDAT", dateText}}, Dokument().aAliasDoku,
                    Dokument().aKBezOrdner));
            JoxLogfile::WriteLog("Alias Doku", Dokument().aAliasDoku, "");
            updateRow({{"DK_STATUS", 2}, {"DK_BEZDAT", dateText}, {"DK_NETTO", amount}});
        }
    } catch (const std::exception&) {
        // the index write is best effort; the document itself is stored elsewhere
    }
    TpSQLitefrm::CloseDataBase();
}

}  // namespace dokustatusindex

bool Doku_set_Status(int mode, int status, const std::string& dateText, double amount) {
    // Every store of the open document passes here: what is typed and left open in its window is
    // ended first, or the recompute below rebuilds the conditions grid over an open editor. A
    // store reached from a cell's validate or a field's exit ends the others, not that one again.
    if (mode == 1)
        if (DocumentWindow* w = CurrentDocumentWindow(); w && w->Widget() && !widgets::EndEdits(w->Widget())) return false;
    const std::string caption = KBezOrdnerCaption();
    if (DocumentWindow* w = CurrentDocumentWindow(); w && w->NetworkDateShown()) {
        // Developer diagnostics only.
        if (Dokument().aKBezOrdner != caption)
            JoxMessage::Show(1, 0, "Diesen Fehler suchen wir: KBezOrdner nicht wie erwartet", 0, 0, 0, 0);
        if (Dokument().aKBezOrdner.empty()) JoxMessage::Show(1, 0, "Diesen Fehler suchen wir: KBezOrdner leer", 0, 0, 0, 0);
    }
    Dokument().aKBezOrdner = caption;
    if (Dokument().aKBezOrdner.empty()) return true;
    dokuindex::UseDayFirstDates();
    // The amount is the document's as it stands: positions typed since the conditions were last
    // computed (a time-and-material document computes them only on its report and conditions tabs)
    // count, or the index keeps an old total, 0.00 for a new one.
    if (mode == 1)
        if (DocumentEditor* editor = CurrentDocumentEditor()) editor->Kondi_neu_berechnen();
    const dokustatusindex::HeaderValues header =
        mode == 1 ? dokustatusindex::ReadHeader() : dokustatusindex::HeaderValues{};
    dokustatusindex::Write(mode, status, dateText, amount, header);
    return true;
}
