/*
 * Turns plain numbers and strings into decisions about the main window: which controls and fonts
 * keep their size, how wide a text column is, which window sizes are on offer, which dialog
 * language applies and which command is fit to start. The functions share no state and do not call
 * one another, so each can be changed and tested on its own. Input outside the known ranges gets a
 * neutral answer: the stored or current value, an empty string, or entries marked Keep.
 */
#include "mainwindow/MainWindowLogic.h"

namespace mainwindow_logic {

// The literals join into one string, so each piece has to end in ";" or two names fuse into one
// that matches no control. The names are plain text: renaming a control elsewhere does not break
// the build here, the control just stops being excluded.
std::string ResizeExcludedControls() {
    return
        "pToolBar1;pTBOrdner;pTBFormular;pTBDruckenRegie;pTBTarif;pTBAdressen;pTBTextbau;pTBUpdate;"
        "pTBSicherung;pTBSchulung;pTBEnde;pTBnep1;pTBVortxtFett;pTBVortxtKur;pToolButton16;"
        "pToolButton14;pToolButton7;pToolButton8;pToolButton12;pToolButton29;pToolButton5;"
        "pToolButton6;pToolButton30;pToolButton18;pToolButton20;pToolButton22;pToolButton21;"
        "pToolButton31;pToolButton23;pToolButton24;pToolButton32;pToolButton25;pToolButton26;"
        "pToolButton33;pToolButton19;pToolButton17;pToolButton34;pToolButton28;pToolButton111;"
        "pToolButton9;pToolButton114;pLMDFontCBoxVortxt;pLMDFontSizeCBoxVortxt;pLMDREVortxt;"
        "pTBVortxt;pPVorTxt;pCBPosiaufneuerSeite;pBBTextbau;pBBKopVortxt;pBBVorDel;pBSschmaeler;"
        "pBSbreiter;pToolButton36;pToolButton37;pToolButton38;pToolButton46;pToolButton39;"
        "pToolButton40;pToolButton41;pToolButton47;pToolButton42;pToolButton43;pToolButton48;"
        "pToolButton44;pToolButton45;pToolButton49;pToolButton50;pToolButton51;pToolButton52;"
        "pToolButton53;pToolButton54;pToolButton55;pToolButton56;pToolButton57;pToolButton58;"
        "pToolButton59;pToolButton60;pToolButton61;pToolButton112;pTBBitmapSchlussTxt;pTBColorSch;"
        "pLMDFontCBoxSchlusstxt;pLMDFontSizeCBoxSchlusstxt;pTBSchlusstxt;pLMDRESchlusstxt;"
        "pPSchlussTxt2;pCBaufneueSeite;pSBSchlusstxt;pBBKopSchlusstxt;pSBZahlbarBis;"
        "pBBSchlusstxtDel;pToolButton63;pToolButton64;pToolButton65;pToolButton66;pToolButton67;"
        "pToolButton68;pToolButton69;pToolButton70;pToolButton71;pToolButton72;pToolButton73;"
        "pToolButton74;pToolButton75;pToolButton76;pToolButton77;pToolButton78;pToolButton79;"
        "pToolButton80;pToolButton81;pToolButton82;pToolButton83;pToolButton84;pToolButton85;"
        "pToolButton86;pToolButton87;pToolButton88;pToolButton113;ppTBBitmapDeckTxt;pToolButton109;"
        "pLMDFontCBoxDecktxt;pLMDFontSizeCBoxDecktxt;pTBDeckblatt;pLMDREDecktxt;pSBNachtxt1;"
        "pBBKopDeck;pBBDeckDel;pAdvSGKond;pAdvSGRapportListeK;pAdvSGAusPos;pAdvSGAus;pTBRegie;"
        "pToolButton1;pToolButton2;pToolButton3;pToolButton4;pToolButton13;pToolButton27;"
        "pToolButton35;pToolButton62;pToolButton90;pToolButton91;pToolButton92;pToolButton93;"
        "pToolButton94;pToolButton95;pToolButton96;pToolButton97;pToolButton98;pToolButton99;"
        "pToolButton100;pToolButton101;pToolButton102;pToolButton103;pToolButton104;pToolButton105;"
        "pToolButton106;pToolButton107;pToolButton108;pToolButton115;pLMDFontSizeComboBoxRaptxt;"
        "pLMDSplitterPane3;pLMDSplitterPane4;pLMD2PaneSplitCtrl1;pCBoxRabAbTot2;pCBoxNettoPos;"
        "pRGMWSt;pCBrunden;pPanel9;pLBerechnungsart;pBBKostAnalyse;pBBArtikelSumme;pBBZeidel;";
}

// These six names also stand in ResizeExcludedControls, so the controls keep both their size and
// their font.
std::string ResizeExcludedFonts() {
    return
        "pLMDREVortxt;pLMDRESchlusstxt;pLMDREDecktxt;pLBerechnungsart;pCBPosiaufneuerSeite;"
        "pCBaufneueSeite;";
}

// The first matching test wins: a stored 150 gives 420 in a window 1280 wide and 530 in one 1281
// wide, while a stored 250 stays 250 at any width.
int TextColumnWidth(int stored, int windowWidth) {
    if (stored >= 200) return stored;
    if (windowWidth <= 1024) return 288;
    if (windowWidth <= 1280) return 420;
    if (windowWidth <= 1680) return 530;
    if (windowWidth <= 1920) return 660;
    if (windowWidth >= 2660) return 750;
    return stored;
}

std::string QuotedCommand(const std::string& value) {
    // Searching from the end drops arguments behind the path: "C:\a b\x.exe" /s is cut to "C:\a
    // b\x.exe". Two quoted parts such as "a" "b" give an empty result, because the next quote
    // after the first is not the last one.
    const std::size_t last = value.rfind('"');
    if (last == std::string::npos) return {};
    const std::string cut = value.substr(0, last + 1);
    // Only a command that is one quoted path is started.
    if (cut.size() < 3 || cut.front() != '"' || cut.find('"', 1) != last) return {};
    return cut;
}

// Entries below the display's class stay Keep unless set here. A 1366 x 768 screen gets class 2:
// entry 0 is Keep, entry 1 On, entries 2 to 6 Off. The order of the tests matters: 1600 x 1200
// fits neither class 2 nor class 3 and so lands in class 4.
WindowSizeChoice WindowSizeMenu(int w, int h, int stored) {
    WindowSizeChoice c;
    c.enabled.fill(Keep);
    auto from = [&c](int first, ItemState s) {
        for (int i = first; i < 7; ++i) c.enabled[i] = s;
    };
    if (w < 1280) {
        c.displayClass = 1;
        c.enabled[0] = On;
        from(1, Off);
    } else if (w < 1680 && h < 1024) {
        c.displayClass = 2;
        c.enabled[1] = On;
        from(2, Off);
    } else if (w < 1680 && h == 1024) {
        c.displayClass = 3;
        c.enabled[2] = On;
        from(3, Off);
    } else if (w < 1920) {
        c.displayClass = 4;
        from(4, Off);
    } else if (w < 2660) {
        c.displayClass = 5;
        from(5, Off);
    } else if (w < 3840) {
        c.displayClass = 6;
        from(6, Off);
    } else if (w == 3840) {
        c.displayClass = 7;
        c.enabled[6] = On;
    }
    constexpr int values[7] = {1024768, 1280720, 12801024, 16801050, 19201080, 26601600, 38402160};
    if (stored == 0) {
        // Without a stored choice the display's own class is ticked; on a screen wider than 3840
        // that is 0, so nothing is.
        c.ticked = c.displayClass;
    } else {
        // A stored number that is not in the table leaves ticked at 0.
        for (int i = 0; i < 7; ++i)
            if (values[i] == stored) c.ticked = i + 1;
    }
    return c;
}

// Only the three Swiss locales switch the language; 1031, German for Germany, keeps the current
// one.
std::string SpellLanguageFor(int languageId, const std::string& current) {
    switch (languageId) {
        case 4108: return "fr";
        case 2055: return "de";
        case 2064: return "it";
        default: return current;
    }
}

}  // namespace mainwindow_logic
