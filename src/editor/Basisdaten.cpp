#include "editor/Basisdaten.h"

#include "documents/DocumentWindow.h"
#include "documents/DokWerte.h"
#include "documents/DokuIndex.h"
#include "documents/OpenDocument.h"
#include "documents/Services.h"
#include "editor/TpTSAdressen.h"
#include "editor/TpTSBasisdaten.h"
#include "editor/TpTSDeckblatt.h"
#include "editor/TpTSSchlusstxt.h"
#include "editor/TpTSVortxt.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundationui/WebAddresses.h"
#include "platform/os/NumberText.h"
#include "platform/os/Regional.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QRadioButton>

#include <clocale>
#include <cstdio>

namespace basisdaten {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
std::string Trim(const QString& s) { return JoxStrings::Trim(s.toStdString()); }
std::string Txt(const char* key) { return IniTexte::Text(key, "", 99); }

template <class T>
T* TabOf() {
    DocumentWindow* w = CurrentDocumentWindow();
    return w ? w->Tab<T>() : nullptr;
}

void Tell(const std::string& text) {
    const QWidget* w = DocumentWindowWidget();
    JoxMessage::Show(1, 2, text, w ? w->x() : 0, w ? w->y() : 0, w ? w->width() : 0, w ? w->height() : 0);
}

QString Today() { return QDate::currentDate().toString("dd.MM.yyyy"); }

// "#,###,##0.00" with the grouping and decimal signs of the number format in force.
std::string AmountText(double v) {
    const os::RegionalSettings r = os::processFormat();
    std::string digits = os::numberText(v < 0 ? -v : v, 'f', 2);
    const std::size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot), frac = digits.substr(dot + 1);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += r.thousandsSeparator;
        grouped += whole[i];
    }
    return (v < 0 ? "-" : "") + grouped + (r.decimalSign.empty() ? "." : r.decimalSign) + frac;
}

// ERFD as the header shows it: a year-first date turned round.
std::string EntryDateShown(const std::string& erfd) {
    if (erfd.size() >= 5 && erfd[4] == '.') return JoxDatum::ConvertDate(erfd, 0);
    return erfd;
}

// Sets a combo's position; a position the list lacks leaves it without a choice.
void SetPosition(QComboBox* c, int position) {
    if (!c) return;
    c->setCurrentIndex(position >= 0 && position < c->count() ? position : -1);
}

QCheckBox* PosiNeueSeite() {
    DocumentWindow* w = CurrentDocumentWindow();
    return w ? w->Control<QCheckBox>("pCBPosiaufneuerSeite") : nullptr;
}

}  // namespace

Panel PanelOf(int slot) {
    Panel p;
    TpTSAdressen* a = TabOf<TpTSAdressen>();
    TpTSBasisdaten* b = TabOf<TpTSBasisdaten>();
    if (!a || !b) return p;
    switch (slot) {
    case 1:
        p = {{a->pEDAdrnr, a->pEDSuchtxt, a->pEDAnrede, a->pEDVorname, a->pEDName, a->pEDZusatz, a->pEDAdr1,
              a->pEDAdr2, a->pEDPlz, a->pEDOrt},
             b->pCBDausdrucken, b->pRBDzustellen, a->pCBDebitor, {a->pCBDDe, a->pCBDFr, a->pCBDIt}, "A01", "Debitor"};
        break;
    case 2:
        p = {{a->pEAAdrnr, a->pEASuchtxt, a->pEAAnrede, a->pEAVorname, a->pEAName, a->pEAZusatz, a->pEAAdr1,
              a->pEAAdr2, a->pEAPlz, a->pEAOrt},
             b->pCBAausdrucken, b->pRBAzustellen, a->pCBAbsender, {nullptr, nullptr, nullptr}, "A02", "Absender"};
        break;
    case 3:
        p = {{a->pEGAdrnr, a->pEGSuchtxt, a->pEGAnrede, a->pEGVorname, a->pEGName, a->pEGZusatz, a->pEGAdr1,
              a->pEGAdr2, a->pEGPlz, a->pEGOrt},
             b->pCBGausdrucken, b->pRBGzustellen, a->pCBgehtan, {a->pCBGDe, a->pCBGFr, a->pCBGIt}, "A03", "gehtan"};
        break;
    case 4:
        p = {{a->pEZAdrnr, a->pEZSuchtxt, a->pEZAnrede, a->pEZVorname, a->pEZName, a->pEZZusatz, a->pEZAdr1,
              a->pEZAdr2, a->pEZPlz, a->pEZOrt},
             b->pCBZausdrucken, b->pRBZzustellen, a->pCBzk, {a->pCBZDe, a->pCBZFr, a->pCBZIt}, "A04", "zk"};
        break;
    default: break;
    }
    return p;
}

int InterfaceLanguageIndex() {
    const std::string l = InterfaceLanguage();
    return l == "fr" ? 1 : l == "it" ? 2 : 0;
}

void SetLanguage(const Panel& p, int language) {
    for (int i = 0; i < 3; ++i)
        if (p.languages[i]) p.languages[i]->setChecked(i == language);
}

void Adresse_leeren(int slot) {
    for (int s : {1, 3, 4}) SetLanguage(PanelOf(s), -1);
    const int language = InterfaceLanguageIndex();
    for (int s = 1; s <= 4; ++s) {
        if (slot != 9 && slot != s) continue;
        const Panel p = PanelOf(s);
        for (QLineEdit* e : p.edits)
            if (e) e->clear();
        if (s != 2) SetLanguage(p, language);
    }
}

namespace {
// The due date of an invoice date as typed and the payment term of the list's index.
bool Ablaufdatum_aus(TpTSBasisdaten& b, const std::string& typed, int zahlKond, bool tell) {
    const int days = ZahlKond_Tage(zahlKond);
    const QDate date = QDate::fromString(Q(JoxDatum::ConvertDate(typed, 0)), "dd.MM.yyyy");
    if (typed.empty() || !date.isValid()) {
        if (tell) Tell(Txt("T_3961") + "\n\n" + typed);
        return false;
    }
    b.pLAblaufdat->setText(date.addDays(days).toString("dd.MM.yyyy"));
    return true;
}

struct Zurueckgesetzt {
    std::string fakdat;
    int zahlKond = -1;
};

// Every control to its value for a document without stored base data; the due date only with
// dueDate set (a load that follows shows the one of the document).
Zurueckgesetzt Zuruecksetzen(bool dueDate);
}  // namespace

bool Ablaufdatum_anzeigen(bool tell) {
    TpTSBasisdaten* b = TabOf<TpTSBasisdaten>();
    if (!b) return true;
    return Ablaufdatum_aus(*b, Trim(b->pEFakdat->text()), b->pCBZahlKond->currentIndex(), tell);
}

void Fakdatum_setzen() {
    TpTSBasisdaten* b = TabOf<TpTSBasisdaten>();
    if (!b || !b->pEFakNr->text().isEmpty()) return;
    os::setProcessDateSeparator(".");
    os::setProcessShortDateFormat("dd.MM.yyyy");
    b->pEFakdat->setText(Today());
    // As a change of the payment terms by the user: the due date, the flag, the log line.
    Ablaufdatum_anzeigen();
    Dokument().BasisGeaendert = 1;
    JoxLogfile::WriteMicroLog(QSysInfo::machineHostName().toStdString(), "BA: ZKondi [Change]",
                              Trim(b->pCBZahlKond->currentText()));
}

void Basisdaten_zuruecksetzen() { Zuruecksetzen(true); }

namespace {
Zurueckgesetzt Zuruecksetzen(bool dueDate) {
    TpTSBasisdaten* b = TabOf<TpTSBasisdaten>();
    if (!b) return {};
    OpenDocument& d = Dokument();
    JoxAppData a;
    if (DocumentWindow* w = CurrentDocumentWindow()) w->SetDocumentCaption(Txt("T_403") + ": " + d.aKBezDoku + " - " + d.aBezDoku);
    SetPosition(b->pCBDokTyp, b->pCBDokTyp->count() > 0 ? 0 : -1);
    b->pLmdLBasisdaten->setText(Q(Trim(b->pCBDokTyp->currentText())));
    b->pEKBezOrdner->setText(Q(d.aKBezOrdner));
    b->pEBezOrdner->setText(Q(d.aBezOrdner));
    b->pEDoknr->setText(Q(d.aKBezDoku));
    b->pEKbez->setText(Q(d.aBezDoku));
    b->pERef->setText(Q(a.ReadBool("Allgemein", "RefGrpKbez", false) ? d.aKBezOrdner
                                                                     : a.ReadString("Basisdaten", "Referenz", "")));
    QFont f = b->pLMDRETiterg->font();
    if (const std::string face = a.ReadString("Titelerg Font", "Schriftart", ""); !face.empty()) f.setFamily(Q(face));
    if (const int size = a.ReadInteger("Titelerg Font", "Grad", 0); size > 0) f.setPointSize(size);
    if (a.ReadInteger("Titelerg Font", "Schriftgrad Fett", 0) == 1) f.setBold(true);
    if (a.ReadInteger("Titelerg Font", "Schriftgrad Kursiv", 0) == 1) f.setItalic(true);
    if (a.ReadInteger("Titelerg Font", "Schriftgrad Unterstrichen", 0) == 1) f.setUnderline(true);
    b->pLMDRETiterg->setFont(f);
    b->pEFakNr->clear();
    os::setProcessDateSeparator(".");
    os::setProcessShortDateFormat("dd.MM.yyyy");
    b->pEErfdat->setText(Today());
    b->pEFakdat->setText(Today());
    SetPosition(b->pCBZahlKond, b->pCBZahlKond->count() > 0 ? 0 : -1);
    const Zurueckgesetzt z{Trim(b->pEFakdat->text()), b->pCBZahlKond->currentIndex()};
    if (dueDate) Ablaufdatum_aus(*b, z.fakdat, z.zahlKond, true);
    SetPosition(b->pCBStatus, b->pCBStatus->count() > 0 ? 0 : -1);
    b->pEerhalten->clear();
    b->pMBasisdaten->clear();
    if (TpTSVortxt* v = TabOf<TpTSVortxt>()) v->pLMDREVortxt->clear();
    if (QCheckBox* c = PosiNeueSeite()) c->setChecked(false);
    if (TpTSSchlusstxt* s = TabOf<TpTSSchlusstxt>()) {
        s->pLMDRESchlusstxt->clear();
        s->pCBaufneueSeite->setChecked(false);
    }
    if (TpTSDeckblatt* dk = TabOf<TpTSDeckblatt>()) dk->pLMDREDecktxt->clear();
    return z;
}

// Every panel as the window shows it to a document without address rows: nothing of the document
// before, its print and window boxes and its title neither, which only a stored row sets; the
// debtor's ticked and the titles preselected as the window starts with them.
void PanelsLeeren() {
    Adresse_leeren(9);
    JoxAppData settings;
    for (int slot : {1, 2, 3, 4}) {
        const Panel p = PanelOf(slot);
        if (p.print) p.print->setChecked(slot == 1);
        if (p.window) p.window->setChecked(slot == 1);
        // The title the window preselects, not the one the document before showed or stored.
        if (p.title) SetPosition(p.title, settings.ReadInteger("Adressen", p.titleKey, 0));
    }
}

void FillPanel(int slot, const dokwerte::AdressZeile& z) {
    const Panel p = PanelOf(slot);
    const std::string* values[] = {&z.adrn, &z.such, &z.anre, &z.vorn, &z.name,
                                   &z.zusa, &z.adr1, &z.adr2, &z.plz,  &z.ort};
    for (int i = 0; i < 10; ++i) p.edits[i]->setText(Q(*values[i]));
    p.print->setChecked(z.prin);
    p.window->setChecked(z.fens);
    SetPosition(p.title, z.adrt);
    if (!z.adrtit.empty() && p.title) {
        if (p.title->isEditable()) p.title->setEditText(Q(z.adrtit));
        else if (const int i = p.title->findText(Q(z.adrtit)); i >= 0) p.title->setCurrentIndex(i);
    }
    if (slot == 2) return;
    if (z.name.empty() && z.ort.empty() && z.vorn.empty()) {
        SetLanguage(p, InterfaceLanguageIndex());
        return;
    }
    const int language = z.sprache.value_or(0);
    SetLanguage(p, language >= 0 && language <= 2 ? language : -1);
}

}  // namespace

void BasisdatenFromDokWerte() {
    TpTSBasisdaten* b = TabOf<TpTSBasisdaten>();
    if (!b) return;
    OpenDocument& d = Dokument();
    // The due date of the reset is shown only where the document's own cannot be.
    const Zurueckgesetzt z = Zuruecksetzen(false);
    JoxLogfile::WriteLog("BasisdatenFromDokWerte", "aKBezOrdner", d.aKBezOrdner);
    JoxLogfile::WriteLog("BasisdatenFromDokWerte", "aAliasDoku", d.aAliasDoku);

    const dokwerte::Gelesen g = dokwerte::Lesen(d.aKBezOrdner, d.aAliasDoku);
    if (!g.ok) {
        Ablaufdatum_aus(*b, z.fakdat, z.zahlKond, true);
        // Nothing of another document may be stored over this one, and this one stays untouched.
        if (PanelOf(1).edits[0]) PanelsLeeren();
        d.ClearChangeFlags();
        Tell(Txt("T_3962") + "\n\n" + d.aKBezOrdner + " / " + d.aAliasDoku + "\n" + g.error);
        return;
    }

    if (auto it = g.basis.find("B01"); it != g.basis.end()) {
        const dokwerte::BasisZeile& z = it->second;
        b->pLMDRETiterg->setPlainText(Q(z.tite));
        if (const int i = b->pCBDokTyp->findText(Q(z.dart)); i >= 0) b->pCBDokTyp->setCurrentIndex(i);
        else b->pCBDokTyp->setEditText(Q(z.dart));
        b->pLmdLBasisdaten->setText(Q(z.dart));
        const std::string entry = EntryDateShown(z.erfd);
        b->pEErfdat->setText(Q(entry));
        b->pEFakdat->setText(Q(z.fdat.empty() ? entry : z.fdat));
        b->pEFakNr->setText(Q(z.fnum));
        SetPosition(b->pCBZahlKond, z.zkon);
        b->pERef->setText(Q(z.refe));
        SetPosition(b->pCBStatus, z.stat);
        if (JoxAppData().ReadBool("Allgemein", "RefGrpKbez", false)) b->pERef->setText(Q(d.aKBezOrdner));
        d.DokStatusIndex = b->pCBStatus->currentIndex();
        b->pEerhalten->setText(z.nett == 0 ? QString() : Q(AmountText(z.nett)));
        b->pMBasisdaten->setPlainText(Q(z.memo));
    }
    if (auto it = g.basis.find("V01"); it != g.basis.end()) {
        if (TpTSVortxt* v = TabOf<TpTSVortxt>()) {
            v->pLMDREVortxt->clear();
            v->pLMDREVortxt->loadRtf(it->second.rtft);
        }
        if (QCheckBox* c = PosiNeueSeite()) c->setChecked(it->second.seit != 0);
    }
    if (auto it = g.basis.find("S01"); it != g.basis.end())
        if (TpTSSchlusstxt* s = TabOf<TpTSSchlusstxt>()) {
            s->pLMDRESchlusstxt->clear();
            s->pLMDRESchlusstxt->loadRtf(it->second.rtft);
            s->pCBaufneueSeite->setChecked(it->second.seit != 0);
        }
    if (auto it = g.basis.find("D01"); it != g.basis.end())
        if (TpTSDeckblatt* dk = TabOf<TpTSDeckblatt>()) {
            dk->pLMDREDecktxt->clear();
            dk->pLMDREDecktxt->loadRtf(it->second.rtft);
        }
    if (!Ablaufdatum_anzeigen()) Ablaufdatum_aus(*b, z.fakdat, z.zahlKond, false);

    const bool panels = PanelOf(1).edits[0] != nullptr;
    if (panels) PanelsLeeren();
    for (int slot : {1, 2, 3, 4}) {
        if (!panels) break;
        const Panel p = PanelOf(slot);
        if (auto it = g.adressen.find(p.pkey); it != g.adressen.end()) FillPanel(slot, it->second);
        if (slot != 2 || !Trim(p.edits[9]->text()).empty()) continue;
        // A sender without a town is the firm's own from the settings.
        JoxAppData a;
        const char* keys[] = {"Vorname", "Name", "Zusatz", "Adr1", "Adr2", "PLZ", "Ort"};
        for (int i = 0; i < 7; ++i) p.edits[i + 3]->setText(Q(a.ReadString("Absender", keys[i], "")));
        for (QLineEdit* e : {p.edits[4], p.edits[9], p.edits[8]}) e->setStyleSheet("background-color: white;");
    }

    if (!b->pEBezDatum->isHidden()) {
        if (const auto date = dokwerte::BezahltDatum(d.aAliasDoku)) {
            std::string shown = date->empty() ? std::string() : JoxDatum::ConvertDate(*date, 0);
            if (shown.empty() || shown.find("1900") != std::string::npos) shown = S(Today());
            b->pEBezDatum->setText(Q(shown));
        }
    }
    bool windowChosen = false;
    for (int slot : {1, 2, 3, 4}) windowChosen = windowChosen || PanelOf(slot).window == nullptr || PanelOf(slot).window->isChecked();
    if (!windowChosen) PanelOf(1).window->setChecked(true);
    d.BasisGeaendert = d.VortextGeaendert = d.SchlusstextGeaendert = d.DeckblattGeaendert = 0;
}

void Basisdaten_speichern() {
    OpenDocument& d = Dokument();
    if (!(d.BasisGeaendert || d.VortextGeaendert || d.SchlusstextGeaendert || d.DeckblattGeaendert ||
          d.AdressenGeaendert || d.KondiGeaendert))
        return;
    TpTSBasisdaten* b = TabOf<TpTSBasisdaten>();
    if (!b || d.aAliasDoku.empty()) return;

    std::vector<dokwerte::BasisZeile> basis;
    if (d.BasisGeaendert) {
        dokwerte::BasisZeile z;
        z.pkey = "B01";
        z.dart = Trim(b->pCBDokTyp->currentText());
        z.erfd = JoxDatum::ConvertDate(Trim(b->pEErfdat->text()), 1);
        z.dnum = d.aKBezDoku;
        z.fdat = S(b->pEFakdat->text());
        z.fnum = S(b->pEFakNr->text());
        z.zkon = b->pCBZahlKond->currentIndex();
        z.refe = Trim(b->pERef->text());
        z.stat = b->pCBStatus->currentIndex();
        z.nett = z.stat == 2 ? JoxStrings::ToNumber(S(b->pEerhalten->text()), false) : 0.0;
        z.memo = S(b->pMBasisdaten->toPlainText());
        z.tite = b->pLMDRETiterg->plainText();
        basis.push_back(z);
    }
    auto textRow = [](const char* key, const widgets::RichEdit* e, bool newPage) {
        dokwerte::BasisZeile z;
        z.pkey = key;
        z.rtft = e ? e->rtf() : std::string();
        z.seit = newPage ? 1 : 0;
        return z;
    };
    if (d.VortextGeaendert) {
        TpTSVortxt* v = TabOf<TpTSVortxt>();
        QCheckBox* c = PosiNeueSeite();
        basis.push_back(textRow("V01", v ? v->pLMDREVortxt : nullptr, c && c->isChecked()));
    }
    if (d.SchlusstextGeaendert) {
        TpTSSchlusstxt* s = TabOf<TpTSSchlusstxt>();
        basis.push_back(textRow("S01", s ? s->pLMDRESchlusstxt : nullptr, s && s->pCBaufneueSeite->isChecked()));
    }
    if (d.DeckblattGeaendert) {
        TpTSDeckblatt* dk = TabOf<TpTSDeckblatt>();
        basis.push_back(textRow("D01", dk ? dk->pLMDREDecktxt : nullptr, false));
    }

    std::vector<dokwerte::AdressZeile> adressen;
    if (d.AdressenGeaendert && PanelOf(1).edits[0]) {
        std::optional<int> language;  // the sender carries the value bound before it
        for (int slot : {1, 2, 3, 4}) {
            const Panel p = PanelOf(slot);
            dokwerte::AdressZeile z;
            z.pkey = p.pkey;
            std::string* fields[] = {&z.adrn, &z.such, &z.anre, &z.vorn, &z.name,
                                     &z.zusa, &z.adr1, &z.adr2, &z.plz,  &z.ort};
            for (int i = 0; i < 10; ++i) *fields[i] = Trim(p.edits[i]->text());
            z.prin = p.print->isChecked();
            z.fens = p.window->isChecked();
            z.adrt = p.title ? p.title->currentIndex() : 0;
            z.adrtit = p.title ? S(p.title->currentText()) : std::string();
            for (int i = 0; i < 3; ++i)
                if (p.languages[i] && p.languages[i]->isChecked()) language = i;
            z.sprache = language;
            if (slot == 2) {
                if (z.name.empty()) continue;  // the stored sender stays as it was
                if (z.ort.empty()) {
                    const QWidget* w = DocumentWindowWidget();
                    JoxMessage::Show(1, 3, Txt("T_3096"), w ? w->x() : 0, w ? w->y() : 0, w ? w->width() : 0,
                                     w ? w->height() : 0, Txt("T_24"));
                }
            }
            adressen.push_back(z);
        }
    }

    std::string error;
    if (!basis.empty() || !adressen.empty()) {
        if (!dokwerte::Schreiben(d.aKBezOrdner, d.aAliasDoku, basis, adressen, error)) {
            // Every flag stays set: what was typed is written at the next store.
            Tell(Txt("T_3963") + "\n\n" + error);
            return;
        }
        if (d.BasisGeaendert) JoxAppData().WriteString("Basisdaten", "Referenz", true, S(b->pERef->text()));
        d.BasisGeaendert = d.VortextGeaendert = d.SchlusstextGeaendert = d.DeckblattGeaendert = 0;
        d.AdressenGeaendert = 0;
    }
    if (!b->pEBezDatum->isHidden())
        dokwerte::BezahltDatumSetzen(d.aAliasDoku, JoxDatum::ConvertDate(Trim(b->pEBezDatum->text()), 1));
}

}  // namespace basisdaten
