#pragma once
// The page-layout values of the prints, by list type: "D" document pages, "R" work-report list,
// "RR" time-and-material invoice, "AP" measurement protocol (compared exactly, case-sensitively).
// Every call reads the per-tenant settings afresh, in the store the latest JoxAppData construction
// pointed at (JoxAppData::Current(): a print asks them for every row); most getters write their factory value (or
// the value of a related section) when the stored one reads 0. A type a getter does not serve
// reads and writes nothing and gives 0, "false" or an empty text. Millimetres, font sizes in
// points; switches come as the texts "true"/"false" the report engine takes for booleans.
#include <cstdint>
#include <string>

class LLWerte {
public:
    // --- page frame ------------------------------------------------------------------------
    int32_t SeitenBreite(const std::string& typ) const;
    int32_t SeitenHoehe(const std::string& typ) const;
    int32_t SeitenrandLinks(const std::string& typ) const;
    int32_t SeitenrandRechts(const std::string& typ) const;
    int32_t SeitenrandUntenS1(const std::string& typ) const;
    int32_t SeitenrandUntenFS(const std::string& typ) const;
    int32_t SeitenrandObenS1(const std::string& typ) const;
    int32_t SeitenrandObenFS(const std::string& typ) const;
    int32_t AbstLiTitelFS(const std::string& typ) const;
    int32_t AbstTab(const std::string& typ) const;
    int32_t AbstTabSchtxt(const std::string& typ) const;
    int32_t AbstTabObFS(const std::string& typ) const;
    int32_t AbstTabFSUebertrag(const std::string& typ) const;
    std::string LinieWeg(const std::string& typ) const;
    std::string ListenKopfName() const;
    std::string FSUnterdruecken(const std::string& typ) const;

    // --- logos -----------------------------------------------------------------------------
    int32_t Logo1PosX(const std::string& typ) const;
    int32_t Logo1PosY(const std::string& typ) const;
    std::string Logo1Drucken(const std::string& typ) const;
    int32_t Logo1Breite(const std::string& typ) const;
    int32_t Logo1Hoehe(const std::string& typ) const;
    std::string Logo1Pfad(const std::string& typ) const;
    std::string LogoFSPfad(const std::string& typ) const;
    int32_t LogoFSPosX(const std::string& typ) const;
    int32_t LogoFSPosY(const std::string& typ) const;
    int32_t LogoFSBreite(const std::string& typ) const;
    int32_t LogoFSHoehe(const std::string& typ) const;
    std::string LogoFSDrucken(const std::string& typ) const;

    // --- fonts -----------------------------------------------------------------------------
    std::string AdressenSchriftart() const;
    std::string FixTexteSchriftart() const;
    int32_t FixTexteGrad() const;
    std::string FixTexteFett() const;
    std::string FixTexteKursiv() const;

    // --- positions-table columns -----------------------------------------------------------
    int32_t PosDelta(const std::string& typ) const;
    int32_t PosBreite(const std::string& typ) const;
    int32_t PosSpTxt(const std::string& typ) const;
    int32_t PosMeh(const std::string& typ) const;
    int32_t PosMenge(const std::string& typ) const;
    int32_t PosPreis(const std::string& typ) const;
    int32_t PosTotal(const std::string& typ) const;
    int32_t PosFaktor(const std::string& typ) const;
    int32_t FSSeiNrLinks(const std::string& typ) const;
    int32_t FSSeiNrOben(const std::string& typ) const;

    // --- places of the first page and the following pages ----------------------------------
    int32_t FSDokBezOben(const std::string& typ) const;
    int32_t FSDokBezLinks(const std::string& typ) const;
    int32_t AbstTabVortxt(const std::string& typ) const;
    int32_t DebiY(const std::string& typ) const;
    int32_t DebiX(const std::string& typ) const;
    int32_t GehtanY(const std::string& typ) const;
    int32_t GehtanX(const std::string& typ) const;
    int32_t ZKY(const std::string& typ) const;
    int32_t ZKX(const std::string& typ) const;
    int32_t AbsenderY(const std::string& typ) const;
    int32_t AbsenderX(const std::string& typ) const;
    int32_t MwstX(const std::string& typ) const;
    int32_t MwstY(const std::string& typ) const;
    int32_t OrtY(const std::string& typ) const;
    int32_t OrtX(const std::string& typ) const;
    // nurPositionenModus: the print run's positions-only flag; it keeps a title place below 30.
    int32_t TitelY(const std::string& typ, bool nurPositionenModus = false) const;
    int32_t TitelX(const std::string& typ) const;
    int32_t AbstRapRap(const std::string& typ) const;
    int32_t RapTxtBreite(const std::string& typ) const;
    int32_t TitelErgPosX(const std::string& typ) const;
    int32_t AbstTitel(const std::string& typ) const;
    int32_t AbstZuTabKopf(const std::string& typ) const;
    int32_t AbstNachUebertrag(const std::string& typ) const;
    int32_t VortxtRechterRand(const std::string& typ) const;

    // --- footers (section "Fusszeile" + n) -------------------------------------------------
    bool FusszeileErsteSeite(const std::string& typ, int32_t n) const;
    int32_t FusszeileOben(const std::string& typ, int32_t n) const;

    // --- switches ----------------------------------------------------------------------------
    std::string LinieWegFS(const std::string& typ) const;
    std::string FSDatumRechtsb(const std::string& typ) const;
    std::string ZeiAbstKlein(const std::string& typ) const;
    std::string EinmalFett(const std::string& typ) const;
    std::string NoZUeberstrich(const std::string& typ) const;
    bool MwstFix(const std::string& typ) const;
    bool OrtDrucken(const std::string& typ) const;
    bool DatumLang(const std::string& typ) const;
    bool FSSnrDat1Zei(const std::string& typ) const;
    bool Zusammenhalten(const std::string& typ) const;
    float PosAbstand(const std::string& typ) const;

    // --- numbers, preview, copies ----------------------------------------------------------
    std::string ZahlenFormat() const;
    int32_t VorschauZoom() const;
    int32_t KopienAnzahl() const;
    bool KopieSonderSchacht() const;

    // Deletes the layout copies (*.lst, *.ll) below the roaming "Rudud" folder when "Lokal" of
    // "LL" is on; files that cannot be deleted stay.
    void DeleteLocalLists() const;
};

// With "Lokal" of "LL" on, copies the program's Listen\*.lst into the local "Rudud" folder,
// replacing older copies, and logs source and target.
void CopyLst_to_AppData();
// The program folder's layouts, which every designer edits: CopyLst_to_AppData then carries
// the edit to the local copies.
std::string DesignerListsPath();
