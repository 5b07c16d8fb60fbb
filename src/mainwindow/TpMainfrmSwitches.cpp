// The language and VAT-rate switches of the main menu. A new language needs a restart, because
// every window takes its texts when it is built; the VAT rate counts from the next computation.
#include "mainwindow/MainMenu.h"
#include "mainwindow/TpMainfrm.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "settings/Voreinst2Defaults.h"

namespace {

// Pictures of the ticked and unticked language items.
constexpr int kLanguageTicked = 45;
const struct {
    const char* code;
    QAction* TpMainfrm::*item;
    int image;  // unticked
} kLanguages[] = {
    {"de", &TpMainfrm::pMMenuSpracheDE, 42},
    {"fr", &TpMainfrm::pMMenuSpracheFR, 43},
    {"it", &TpMainfrm::pMMenuSpracheIT, 44},
};

int LanguageIndex(const std::string& code) { return code == "fr" ? 1 : code == "it" ? 2 : 0; }

// The language items ticked for the language of that code.
void Tick(TpMainfrm& w, const std::string& code) {
    for (const auto& l : kLanguages) {
        QAction* item = w.*(l.item);
        if (!item) continue;
        const bool chosen = code == l.code;
        item->setCheckable(true);
        item->setChecked(chosen);
        SetMenuImage(item, chosen ? kLanguageTicked : l.image);
    }
}

void ChooseLanguage(TpMainfrm& w, const std::string& code) {
    const int former = LanguageIndex(JoxAppData().ReadString("Orvel Rudud", "Sprache", ""));
    // The switch ends the program: a value typed that is refused keeps both, the language too.
    if (!w.EndWindowEdits()) {
        Tick(w, kLanguages[former].code);
        return;
    }
    JoxAppData().WriteString("Orvel Rudud", "Sprache", true, code);
    // The address captions laid down in the former language come in the new one.
    Voreinst2Defaults::FollowInterfaceLanguage(former);
    Tick(w, code);
    // The text lookup reads the stored language: the notice comes in the new one.
    w.ShowNotice(0, IniTexte::Text("T_839", "", 99));
    w.pTBEndeClick(&w);
}

void ChooseVatRate(TpMainfrm& w, bool newRate) {
    JoxAppData().WriteBool("MWSTSatzNeu", "aktiv", true, newRate);
    // The same pictures as the start-up gives them.
    w.pMMenuVoreinstMwstSatzNeu->setChecked(newRate);
    w.pMMenuVoreinstMwstSatzAlt->setChecked(!newRate);
    SetMenuImage(w.pMMenuVoreinstMwstSatzNeu, newRate ? 50 : 43);
    SetMenuImage(w.pMMenuVoreinstMwstSatzAlt, newRate ? 42 : 49);
}

}  // namespace

void TpMainfrm::pMMenuSpracheDEClick(QObject*) { ChooseLanguage(*this, "de"); }
void TpMainfrm::pMMenuSpracheFRClick(QObject*) { ChooseLanguage(*this, "fr"); }
void TpMainfrm::pMMenuSpracheITClick(QObject*) { ChooseLanguage(*this, "it"); }

void TpMainfrm::pMMenuVoreinstMwstSatzAltClick(QObject*) { ChooseVatRate(*this, false); }
void TpMainfrm::pMMenuVoreinstMwstSatzNeuClick(QObject*) { ChooseVatRate(*this, true); }
