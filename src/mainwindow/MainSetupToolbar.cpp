// Captions, hints and first states of the toolbar, the document header tab and the address tab.
#include "mainwindow/MainMenu.h"
#include "mainwindow/TpMainfrm.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"

using mainsetup::TextRow;
using mainsetup::Txt;

namespace {

// Hints only, with the file base "Hinweise" in every row. pAdvSLMandant1 appears here but not in
// the caption table, so SetupToolbarCaptions leaves its text alone.
const std::vector<TextRow> kToolbarHints = {
    {"pTBOrdner", "", "H_153", "Hinweise"},   {"pTBFormular", "", "H_154", "Hinweise"},
    {"pTBDruckenRegie", "", "H_155", "Hinweise"}, {"pTBTarif", "", "H_156", "Hinweise"},
    {"pTBAdressen", "", "H_157", "Hinweise"}, {"pTBTextbau", "", "H_158", "Hinweise"},
    {"pTBUpdate", "", "H_161", "Hinweise"},   {"pTBSicherung", "", "H_159", "Hinweise"},
    {"pTBSchulung", "", "H_201", "Hinweise"}, {"pTBEnde", "", "H_202", "Hinweise"},
    {"pAdvSLMandant1", "", "H_203", "Hinweise"},
};

const std::vector<TextRow> kToolbarCaptions = {
    {"pTBOrdner", "T_182", ""},   {"pTBFormular", "T_425", ""}, {"pTBDruckenRegie", "T_184", ""},
    {"pTBTarif", "T_187", ""},    {"pTBAdressen", "T_794", ""}, {"pTBTextbau", "T_189", ""},
    {"pTBUpdate", "T_986", ""},   {"pTBSicherung", "T_203", ""}, {"pTBSchulung", "T_1407", ""},
    {"pTBEnde", "T_191", ""},
};

// Caption panels of the header fields.
const std::vector<TextRow> kHeaderCaptions = {
    {"pPDokart", "T_257", ""},  {"pPKBezOrdner", "T_172", ""}, {"pPBezOrdner", "T_304", ""},
    {"pPErfdat", "T_261", ""},  {"pPDoknr", "T_259", ""},      {"pPKbez", "T_305", ""},
    {"pPRef", "T_260", ""},     {"pPTiterg", "T_263", ""},     {"pPFaknr", "T_262", ""},
    {"pPFakdat", "T_645", ""},  {"pPZFrist", "T_632", ""},     {"pPStatus", "T_633", ""},
    {"pPerhalten", "T_323", ""}, {"pPBezDatum", "T_2964", ""}, {"pPBetr", "T_1361", ""},
};

// Names the input fields, while the caption table above names the panels beside them. The numbers
// in the keys do not follow the row order, so a key cannot be worked out from a field's place.
const std::vector<TextRow> kHeaderHints = {
    {"pCBDokTyp", "", "H_1.1"},   {"pEKBezOrdner", "", "H_1.2"}, {"pEBezOrdner", "", "H_1.3"},
    {"pEErfdat", "", "H_1.11"},   {"pEDoknr", "", "H_1.4"},      {"pEKbez", "", "H_1.5"},
    {"pERef", "", "H_1.6"},       {"pLMDRETiterg", "", "H_1.8"}, {"pEFakNr", "", "H_1.7"},
    {"pEFakdat", "", "H_1.10"},   {"pCBZahlKond", "", "H_1.16"}, {"pCBStatus", "", "H_1.17"},
    {"pEerhalten", "", "H_1.39"}, {"pEBezDatum", "", "H_252"},   {"pMBasisdaten", "", "H_1.47"},
    {"pSBFakNr", "", "H_227"},    {"pSBCopy", "", "H_253"},
};

// The label rows of an address panel; the panel's letter goes after "pL".
const std::pair<const char*, const char*> kPanelLabels[] = {
    {"Adrnr", "T_97"},   {"Suchtxt", "T_32"}, {"Anrede", "T_844"}, {"Vorname", "T_272"},
    {"Name", "T_273"},   {"Zusatz", "T_274"}, {"Adr1", "T_275"},   {"Adr2", "T_276"},
    {"Plz", "T_277"},
};

// Builds each control name from the letter and the row: 'G' with "Plz" gives pLGPlz, which gets
// the text of T_277. The labels of a new panel must follow this naming to be reached.
void ApplyPanelLabels(TpMainfrm& w, char letter) {
    for (const auto& [row, key] : kPanelLabels) {
        // The std::string has to come first: "pL" + letter alone would be pointer arithmetic, not
        // joined text.
        const std::string name = std::string("pL") + letter + row;
        mainsetup::SetCaption(w, mainsetup::Control(w, name), Txt(key));
    }
}

// Hints of the address panels: rows, each for the panels D, G, A and Z.
struct PanelHint {
    const char* pattern;  // '%' stands for the panel's letter
    const char* key;
};
// Sixteen patterns for four letters, so 64 hints in SetupAddressHints. Rows may share a key, as
// the address lines do with H_026.
const PanelHint kPanelHints[] = {
    {"pE%Adrnr", "H_021"},   {"pSB%Adrnr", "H_022"},  {"pSB%Suchtxt", "H_022"}, {"pE%Suchtxt", "H_023"},
    {"pE%Vorname", "H_024"}, {"pE%Name", "H_025"},    {"pE%Zusatz", "H_026"},   {"pE%Adr1", "H_026"},
    {"pE%Adr2", "H_026"},    {"pE%Plz", "H_027"},     {"pE%Ort", "H_028"},      {"pSB%ueber", "H_033"},
    {"pSB%Twix", "H_037"},   {"pCB%ausdrucken", "H_030"}, {"pRB%zustellen", "H_031"},
    {"pSB%leeren", "H_032"},
};

// Replaces the first '%', so "pE%Ort" with 'A' becomes "pEAOrt". The pattern must contain a '%':
// there is no check, and without one the index would lie outside the string.
std::string WithLetter(const char* pattern, char letter) {
    std::string s = pattern;
    s[s.find('%')] = letter;
    return s;
}

struct RolePanel {
    const char* prefix;  // role texts in "Adressen"
    // Setting in "Adressen" that holds the list position to select at start.
    const char* indexKey;
    // A pointer to member, so the table can name the combo box without a window; it is resolved
    // with pTSAdressen->*p.combo.
    QComboBox* TpTSAdressen::*combo;
};
// Filling, selecting and hints all run over this table, so a role added here is covered by the
// three methods together.
const RolePanel kRolePanels[] = {
    {"DebTxt", "Debitor", &TpTSAdressen::pCBDebitor},
    {"GehtAnTxt", "gehtan", &TpTSAdressen::pCBgehtan},
    {"AbsTxt", "Absender", &TpTSAdressen::pCBAbsender},
    {"ZKTxt", "zk", &TpTSAdressen::pCBzk},
};

}  // namespace

// Hints and captions are separate calls, so a caller can renew one without the other.
void TpMainfrm::SetupToolbarHints() { mainsetup::ApplyTexts(*this, kToolbarHints); }

void TpMainfrm::SetupToolbarCaptions() { mainsetup::ApplyTexts(*this, kToolbarCaptions); }

void TpMainfrm::SetupHeaderCaptions() { mainsetup::ApplyTexts(*this, kHeaderCaptions); }

void TpMainfrm::SetupHeaderHints() { mainsetup::ApplyTexts(*this, kHeaderHints); }

// The same text is used twice: plain on the label inside the tab, padded on the tab itself.
void TpMainfrm::SetupAddressTabCaption() {
    const QString text = Txt("T_188");
    pTSAdressen->pLmdLAdressen->setText(text);
    mainsetup::SetCaption(*this, pTSAdressen, mainsetup::Padded(text));
    pTSAdressen->pBBZUGFeRD->setVisible(JoxAppData().ReadBool("ZUGFeRD", "aktiv", false));
}

// Refills the four role lists from numbered settings, such as "DebTxt1" to "DebTxt10". Run it
// before SetupAddressRoles: clear() drops the selection, and that method checks its index against
// the filled list.
void TpMainfrm::SetupAddressRoleLists() {
    JoxAppData settings;
    const std::string blankText = IniTexte::Text("T_1346", "", 99);
    for (const RolePanel& p : kRolePanels) (pTSAdressen->*p.combo)->clear();
    for (int i = 1; i <= 10; ++i) {
        for (const RolePanel& p : kRolePanels) {
            std::string v = settings.ReadString("Adressen", p.prefix + std::to_string(i), "");
            // Empty entries leave no gap: with DebTxt1 and DebTxt3 filled and DebTxt2 empty,
            // DebTxt3 stands at index 1. The stored selection therefore means a list position, not
            // the number in the setting's name.
            if (v.empty()) continue;
            // The user's word from T_1346 stands for a blank choice and becomes one space, as an
            // empty text would have been skipped above.
            if (v == blankText) v = " ";
            (pTSAdressen->*p.combo)->addItem(QString::fromStdString(v));
        }
    }
}

void TpMainfrm::SetupAddressRoles() {
    JoxAppData settings;
    for (const RolePanel& p : kRolePanels) {
        QComboBox* c = pTSAdressen->*p.combo;
        const int v = settings.ReadInteger("Adressen", p.indexKey, 0);
        // With three entries, 2 selects the last one, while 3 or -1 gives no selection. A missing
        // setting reads as 0, the first entry, and an empty list ends at -1.
        c->setCurrentIndex(v >= 0 && v < c->count() ? v : -1);
    }
}

// Labels panel A, including its pLStammA, which the loop in SetupOtherAddressPanels leaves out.
// The two ticks set here belong to panel D.
void TpMainfrm::SetupSenderLabels() {
    ApplyPanelLabels(*this, 'A');
    pTSBasisdaten->pCBDausdrucken->setChecked(true);
    pTSBasisdaten->pRBDzustellen->setChecked(true);
    pTSPositionen->pLMDSBStandard->setText(Txt("T_770"));
    pTSAdressen->pLStammA->setText(Txt("T_779"));
}

void TpMainfrm::SetupOtherAddressPanels() {
    for (char letter : {'G', 'Z', 'D'}) {
        ApplyPanelLabels(*this, letter);
        mainsetup::SetCaption(*this, mainsetup::Control(*this, std::string("pLStamm") + letter), Txt("T_779"));
    }
    // Covers the four panels, A included, and changes texts only; the ticks stay as they are.
    for (QRadioButton* r : {pTSBasisdaten->pRBDzustellen, pTSBasisdaten->pRBAzustellen, pTSBasisdaten->pRBZzustellen, pTSBasisdaten->pRBGzustellen}) r->setText(Txt("T_278"));
    for (QCheckBox* c : {pTSBasisdaten->pCBDausdrucken, pTSBasisdaten->pCBAausdrucken, pTSBasisdaten->pCBZausdrucken, pTSBasisdaten->pCBGausdrucken}) c->setText(Txt("T_279"));
}

void TpMainfrm::SetupAddressHints() {
    for (const PanelHint& h : kPanelHints) {
        // Looked up once per row and shared by the four panels; for "pE%Ort" the panel A takes
        // H_029 while D, G and Z keep H_028.
        const QString text = Txt(h.key);
        for (char letter : {'D', 'G', 'A', 'Z'}) {
            // The sender's place has a hint of its own.
            const char* key = (letter == 'A' && std::string(h.pattern) == "pE%Ort") ? "H_029" : nullptr;
            mainsetup::SetHint(mainsetup::Control(*this, WithLetter(h.pattern, letter)), key ? Txt(key) : text);
        }
    }
    // This button has no panel letter in its name, so the pattern table cannot reach it.
    mainsetup::SetHint(pTSPositionen->pLMDSBStandard, Txt("H_036"));
}

void TpMainfrm::SetupRoleHints() {
    const QString text = Txt("H_228");
    for (const RolePanel& p : kRolePanels) mainsetup::SetHint(pTSAdressen->*p.combo, text);
}
