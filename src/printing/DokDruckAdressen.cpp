/*
 * Turns the four address panels into variables of the report engine. Devis_FillAdressen first sets
 * the fonts and switches, then puts the delivery panel into block A or B, the next panel to print
 * into the other one, and what remains into C and D. A bit set of panels carries the state: each
 * panel placed loses its bit, so none is printed twice. The sender placeholder setting changes
 * both that set and the sender's text. The telephone block comes last and works out the set again
 * for itself.
 */
#include "printing/DokDruckAdressen.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"
#include "printing/DokDruckVariablen.h"

namespace {

using report::kTypeBool;
using report::kTypeNumber;
using report::kTypeText;

const char* b(bool on) { return on ? "true" : "false"; }
// Read afresh on every call. Any value but 0 empties the sender's text and title; exactly 1 also
// makes Devis_AbsenderPlatzhalter tick the sender's print box.
int platzhalter() { return JoxAppData().ReadInteger("Absender", "Platzhalter", 0); }
const int kBit[] = {1, 2, 4, 8};

std::string nummerText(const DokDruckSchalter& s, const std::string& adrNr) {
    return IniTexte::Text("T_2757", "", s.DruckSprache) + ": " + adrNr;
}

// The first panel of `set` in the given order (numbers 1 to 4); 0 when none.
int erstesPanel(int set, std::initializer_list<int> order) {
    for (int p : order)
        if (set & kBit[p - 1]) return p;
    return 0;
}

}  // namespace

std::string DokDruckAdressText(const DokDruckAdressen& a, int panel) {
    if (panel < 1 || panel > 4) return "";
    if (panel == 2 && platzhalter() != 0) return "";
    const DokDruckAdressPanel& p = a.panel[static_cast<std::size_t>(panel - 1)];
    const std::string vorname = JoxStrings::Trim(p.vorname);
    const std::string plz = JoxStrings::Trim(p.plz);
    // Without a first name the name stands alone, with no leading space. The town appears only
    // together with a postcode.
    const std::string zeilen[] = {p.anrede,
                                  vorname + (vorname.empty() ? "" : " ") + JoxStrings::Trim(p.name),
                                  p.zusatz,
                                  p.adresse1,
                                  p.adresse2,
                                  plz.empty() ? "" : plz + " " + JoxStrings::Trim(p.ort)};
    std::string out;
    for (const auto& z : zeilen) {
        const std::string t = JoxStrings::Trim(z);
        if (t.empty()) continue;
        if (!out.empty()) out += "\r";
        out += t;
    }
    return out;
}

// The limit itself still counts as left: 100 gives 1, 101 gives 2, and a missing setting reads as
// 0 and gives 1.
int Devis_DebitorLinks() { return JoxAppData().ReadInteger("Debitor", "links", 0) <= 100 ? 1 : 2; }

// The lowest panel number wins if several are marked for delivery; 0 means none is.
int Devis_Zustelladresse(const DokDruckAdressen& a) {
    for (int p = 1; p <= 4; ++p)
        if (a.panel[static_cast<std::size_t>(p - 1)].zustellen) return p;
    return 0;
}

// The set is summed up before the sender's box is ticked, so the call that ticks it still returns
// the old set. The tick stays in `a` and shows in the next call's result.
int Devis_AbsenderPlatzhalter(DokDruckAdressen& a) {
    int set = 0;
    for (int p = 0; p < 4; ++p)
        if (a.panel[static_cast<std::size_t>(p)].drucken) set += kBit[p];
    if (platzhalter() == 1) a.panel[1].drucken = true;
    return set;
}

void Devis_FillAdressen(report::Engine& ll, const DokDruckSchalter& s, DokDruckAdressen& a) {
    JoxAppData cfg;
    // The code below only switches these on, so a block or title that is not used depends on this
    // reset.
    for (const char* name : {"bAdrATitS1Ein", "bAdrBTitS1Ein", "bAdrCTitS1Ein", "bAdrDTitS1Ein", "bAdrAS1Ein",
                             "bAdrBS1Ein", "bAdrCS1Ein", "bAdrDS1Ein"})
        ll.defineVariable(name, "false", kTypeBool);

    const std::string fix = cfg.ReadString("FixTexte Font", "Schriftart", "");
    std::string spez = cfg.ReadString("FixTexte FontSpez", "Schriftart", "");
    if (spez.empty()) spez = fix;
    ll.defineVariable("vFixSchrArt", fix, kTypeText);
    ll.defineVariable("vFixSchrArtSpez", spez, kTypeText);
    ll.defineVariable("iFixSchrPt",
                      s.Basisdaten.find("SIA451") != std::string::npos
                          ? "8"
                          : std::to_string(cfg.ReadInteger("FixTexte Font", "Grad", 0)),
                      kTypeNumber);
    ll.defineVariable("bFixSchrFett", b(cfg.ReadInteger("FixTexte Font", "Schriftgrad Fett", 0) != 0), kTypeBool);
    ll.defineVariable("bFixSchrKursiv", b(cfg.ReadInteger("FixTexte Font", "Schriftgrad Kursiv", 0) != 0), kTypeBool);
    ll.defineVariable("vAdrSchrArt", cfg.ReadString("Adressen Font", "Schriftart", ""), kTypeText);
    ll.defineVariable("iAdrSchrPt", std::to_string(cfg.ReadInteger("Adressen Font", "Grad", 0)), kTypeNumber);
    ll.defineVariable("bAdrSchrFett", b(cfg.ReadInteger("Adressen Font", "Schriftgrad Fett", 0) != 0), kTypeBool);
    ll.defineVariable("bAdrSchrKursiv", b(cfg.ReadInteger("Adressen Font", "Schriftgrad Kursiv", 0) != 0),
                      kTypeBool);

    // Called for its side effect: with placeholder 1 it ticks the sender, and only the second call
    // returns a set with bit 2 in it. With just the debtor ticked, the first call returns 1 and
    // the second 3.
    Devis_AbsenderPlatzhalter(a);
    const int d = Devis_Zustelladresse(a);
    int p = Devis_AbsenderPlatzhalter(a);
    a.AdressVersatzY = 40;

    const bool links = Devis_DebitorLinks() == 1;
    const std::string zustell = links ? "A" : "B", zweit = links ? "B" : "A";
    ll.defineVariable("bAdr" + zustell + "S1Ein", "true", kTypeBool);
    auto titel = [&](int panel) {
        return DokDruckKlein(a.panel[static_cast<std::size_t>(panel - 1)].titel, s.DruckKleinschrift);
    };
    if (d >= 1 && d <= 4) {
        const bool offerte = cfg.ReadBool("Debitor", "AdrNrOfferte", false);
        // Blocks for the debtor or sender show the debtor's number, either for document type 2 or
        // when "AdrNrOfferte" is on. "Geht an" in a right-hand block shows its own number, and
        // only with that setting.
        const std::string debNr = nummerText(s, a.panel[0].adrNr);
        if (links && (d == 1 || d == 2)) {
            ll.defineVariable("vAdrANr", a.DokTypBS == 2 ? debNr : "", kTypeText);
            if (offerte) ll.defineVariable("vAdrANr", debNr, kTypeText);
        } else if (!links && d == 1) {
            ll.defineVariable("vAdrBNr", a.DokTypBS == 2 ? debNr : "", kTypeText);
            if (offerte) ll.defineVariable("vAdrBNr", debNr, kTypeText);
        } else if (!links && d == 4 && offerte) {
            ll.defineVariable("vAdrBNr", nummerText(s, a.panel[3].adrNr), kTypeText);
        }
        if (s.AdressTitelDrucken) {
            ll.defineVariable("vAdr" + zustell + "Titel", titel(d), kTypeText);
            ll.defineVariable("bAdr" + zustell + "TitS1Ein", "true", kTypeBool);
        }
        ll.defineVariable("vAdr" + zustell, DokDruckAdressText(a, d), kTypeText);
        // The delivery panel is done; without this it would come up again in one of the other
        // blocks.
        p &= ~kBit[d - 1];
    }

    const bool senderLeer = platzhalter() != 0;
    if (p != 0) {
        ll.defineVariable("bAdr" + zweit + "S1Ein", "true", kTypeBool);
        ll.defineVariable("bAdr" + zweit + "TitS1Ein", "true", kTypeBool);
        // The sender goes first here, ahead of the debtor. Example with the debtor on the left,
        // delivery to panel 1 and panels 1, 2 and 3 ticked: the set is 7, block A leaves 6, block
        // B takes the sender and leaves 4, block C takes "zK" and leaves 0, and block D stays off.
        const int panel = erstesPanel(p, {2, 1, 3, 4});
        ll.defineVariable("vAdr" + zweit, DokDruckAdressText(a, panel), kTypeText);
        ll.defineVariable("vAdr" + zweit + "Titel", panel == 2 && senderLeer ? "" : titel(panel), kTypeText);
        p &= ~kBit[panel - 1];
    }
    for (const char* block : {"C", "D"}) {
        if (p == 0) break;
        if (std::string(block) == "C") a.AdressVersatzY = 0;
        const std::string x = block;
        ll.defineVariable("bAdr" + x + "S1Ein", "true", kTypeBool);
        ll.defineVariable("bAdr" + x + "TitS1Ein", "true", kTypeBool);
        const int panel = erstesPanel(p, {1, 2, 3, 4});
        ll.defineVariable("vAdr" + x, DokDruckAdressText(a, panel), kTypeText);
        if (!(panel == 2 && senderLeer)) ll.defineVariable("vAdr" + x + "Titel", titel(panel), kTypeText);
        p &= ~kBit[panel - 1];
    }
    Devis_FillTfAbsender(ll, s, a);
}

void Devis_FillTfAbsender(report::Engine& ll, const DokDruckSchalter& s, DokDruckAdressen& a) {
    JoxAppData cfg;
    if (!cfg.ReadBool("Voreinst", "TfAbsender", false)) {
        ll.defineVariable("bTfAbs", "false", kTypeBool);
        return;
    }
    int p = Devis_AbsenderPlatzhalter(a);
    // A placeholder sender takes up no room, so its bit must not block the telephone block: debtor
    // and placeholder give 3, then 1, and pass the test below. Debtor and "zK" give 5 and fail it.
    if (platzhalter() == 1) p &= ~2;
    // Only beside the debtor's block (and a placeholder sender) is there room for it.
    if ((p & ~1) != 0) {
        ll.defineVariable("bTfAbs", "false", kTypeBool);
        return;
    }
    std::string text;
    const std::string nr = JoxStrings::Trim(a.panel[0].adrNr);
    // With no connection, no number or no record found, the text stays empty, but the block is
    // still switched on below. The database is closed only if it was opened.
    if (TpSQLitefrm::JoxSqlConnect_DB(10, "", "")) {
        TpSQLitefrm::CreateTable(10);
        if (!nr.empty() && TpSQLitefrm::SelectRecord("AD_NR", nr, "JoxTable") && !TpSQLitefrm::dataSet().eof()) {
            auto& d = TpSQLitefrm::dataSet();
            const std::pair<const char*, const char*> zeilen[] = {
                {"T_983", "AD_TELEFON"}, {"T_330", "AD_FAX"}, {"T_331", "AD_NATEL"}, {"T_332", "AD_EMAIL"}};
            for (const auto& [key, col] : zeilen) {
                if (!text.empty()) text += "\r\n";
                text += IniTexte::Text(key, "", s.DruckSprache) + ":\t" + d.fieldByName(col).asString();
            }
            text = DokDruckKlein(text, s.DruckKleinschrift);
        }
        TpSQLitefrm::dataSet().close();
        TpSQLitefrm::CloseDataBase();
    }
    ll.defineVariable("vTfAbsender", text, kTypeText);
    ll.defineVariable("iTfAbsY", std::to_string(cfg.ReadInteger("Debitor", "oben", 0)), kTypeNumber);
    // The block goes on the side opposite the debtor. With the debtor on the left and a right
    // margin of 20, x is 210 - 20 - 70 = 120; otherwise it starts at the left margin.
    const int x = Devis_DebitorLinks() == 1 ? 210 - cfg.ReadInteger("Seitenrand", "rechts", 0) - 70
                                            : cfg.ReadInteger("Seitenrand", "links", 0);
    ll.defineVariable("iTfAbsX", std::to_string(x), kTypeNumber);
    ll.defineVariable("bTfAbs", "true", kTypeBool);
}
