/*
 * Gathers what the invoice's page blocks show from the current document window and the current
 * print job, then lets RegieSeite declare or fill the report engine with it.
 * RegieSeitenDatenAusFenster builds the data record once; the two phase functions each make a
 * fresh RegieSeite from that record and the job's switches. Line ends are reworked only after the
 * fill, when the variables hold their contents.
 */
#include "printing/RegieSeiteFenster.h"

#include <QAbstractButton>

#include "documents/DocumentWindow.h"
#include "platform/report/QtMeasurer.h"
#include "platform/widgets/RichEdit.h"
#include "printing/DruckDatenAnschluss.h"
#include "printing/DruckDatenVerbinden.h"

namespace {

// Null when no document window is current, so callers test the result before they use it.
template <class T>
T* mw(const char* name) {
    DocumentWindow* w = CurrentDocumentWindow();
    return w ? w->Control<T>(name) : nullptr;
}

// The blocks end each line with a carriage return alone; the page engine breaks at a line feed.
void zeilenumbrueche(report::Engine& e) {
    // A return inside the text becomes a line feed; one in front of a line feed or at the very end
    // is dropped. So "A\rB\r" and "A\r\nB" both end as "A\nB".
    for (const char* name : {"vAdrA", "vAdrB", "vAdrC", "vAdrD", "vTitelErg", "vTitelErgS1"}) {
        const report::Value* v = e.declarations().find(report::DeclKind::Variable, name);
        if (!v || v->content.find('\r') == std::string::npos) continue;
        std::string t;
        for (std::size_t i = 0; i < v->content.size(); ++i) {
            const char c = v->content[i];
            if (c != '\r') t += c;
            else if (i + 1 < v->content.size() && v->content[i + 1] != '\n') t += '\n';
        }
        e.defineVariable(name, t, v->type);
    }
}

}  // namespace

RegieSeitenDaten RegieSeitenDatenAusFenster(bool adressTitel, int briefkopfNr, bool rapportFormat2,
                                           const std::vector<std::string>& rapporte) {
    const DruckDatenJob& j = DruckDatenJobAktuell();
    RegieSeitenDaten d;
    d.regieDokument = true;
    d.kopf = j.kopf;
    d.adressen = j.adressen;
    d.adressTitel = adressTitel;
    d.briefkopfNr = briefkopfNr;
    // Without the window or the control the pre-text fields keep the defaults of RegieSeitenDaten.
    if (auto* e = mw<widgets::RichEdit>("pLMDREVortxt")) {
        d.vortextLeer = e->plainText().empty();
        d.vortextRtf = e->rtf();
        d.vortextText = e->plainText();
    }
    if (auto* b = mw<QAbstractButton>("pCBPosiaufneuerSeite")) d.posiNeueSeite = b->isChecked();
    d.rapportFormat2 = rapportFormat2;
    d.rapporte = rapporte;
    d.briefkopf = DruckDaten().Listen_FillBriefkopf;
    return d;
}

void RegieSeiteDeklarieren(report::Engine& ll, const RegieSeitenDaten& d) {
    report::QtMeasurer m;
    RegieSeite(ll, DruckDatenJobAktuell().schalter, d, m).DefineAll();
}

void RegieSeiteFuellen(report::Engine& ll, const RegieSeitenDaten& d) {
    report::QtMeasurer m;
    RegieSeite(ll, DruckDatenJobAktuell().schalter, d, m).FillAll();
    zeilenumbrueche(ll);
}
