#pragma once
// The article window: one article of a price catalogue with its ten price columns, cost type,
// article text and EAN label text.
#include "masterdata/Artikel.h"

#include <QDialog>

#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QAction;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;
namespace widgets {
class RichEdit;
}

class TpFrmArtikel : public QDialog {
    Q_OBJECT
public:
    // modus 1 keeps aArtWahlNr and opens showing that article; 0 opens empty.
    TpFrmArtikel(QWidget* owner, bool modus, const std::string& katalog);
    ~TpFrmArtikel() override;

    void FormCreate();
    void FormActivate();
    bool Katalog_lesen(const std::string& nummer);
    void Anzahl_anzeigen();
    bool Artikel_suchen(int modus);
    void Artikel_anzeigen(const std::optional<artikel::Artikel>& a);
    void Schritt(bool vorwaerts);
    void pBBArtneuClick();
    bool pBBArtspeichernClick();
    void pBBArtloeschenClick();
    void pBBArtschliessenClick();
    void ArtikelSuche(int modus);  // the three speed buttons
    void pSBKatalogClick();

    // Price columns and cost types.
    void Maske_einrichten();
    void Kostenart_beschriften();
    void KostenartClick(int typ);
    bool Spaltentexte_frage();
    void Spaltentexte_lesen(int code);
    void Art_anwenden();
    void Felder_leeren();
    void Preisspalten_leeren();
    void Preise_markieren();
    void PreisExit(int n);
    void MehExit(int n);
    int CheckedTyp() const;  // -1 when none

    // Texts and the EAN label.
    void Editoren_einrichten();
    void Tabulatoren_setzen();
    void pSpeedButton1Click();
    void pSpeedButton2Click();
    void pLMDREArtikelEnter();
    void pBBEANClick();
    void Rechtschreibung(widgets::RichEdit* editor);
    void pBBmoveClick();
    void pSchriftgroesseClick();

    // Controls under their names.
    QGroupBox* pGBoKatalog_2 = nullptr;
    QLabel *pLKatalog = nullptr, *pLgewaehlt = nullptr, *pLMDSLTotalArt = nullptr;
    QLabel *pLaArtnr1_2 = nullptr, *pLaArtnr2_2 = nullptr, *pLaSuchtxt_2 = nullptr;
    QLineEdit *pEArtNr1 = nullptr, *pEArtNr2 = nullptr, *pEArtSuch = nullptr;
    QToolButton *pSBArtNr1 = nullptr, *pSBArtNr2 = nullptr, *pSpeedButton3 = nullptr, *pSBKatalog = nullptr;
    QPushButton *pBBArtneu = nullptr, *pBBArtloeschen = nullptr, *pBBArtspeichern = nullptr,
                *pBBArtschliessen = nullptr;
    QGroupBox* pGBPosTyp = nullptr;
    std::array<QRadioButton*, artikel::kKostenarten> pRB{};
    std::array<QLabel*, artikel::kKostenarten> pLRB{};
    std::array<QLabel*, artikel::kSpalten> pLaSpalttxt{};
    std::array<QLineEdit*, artikel::kSpalten> pESpatxt{}, pEMeh{}, pEVk{};
    std::array<QComboBox*, artikel::kSpalten> pCBMwst{};
    QLabel *pLaSpalttxt_2 = nullptr, *pLaMeh_2 = nullptr, *pLMwst = nullptr, *pLPreis = nullptr, *pLKonto = nullptr;
    QLabel *pLaLief_2 = nullptr, *pLWaehrung = nullptr;
    QLineEdit *pELAdr = nullptr, *pEKonto = nullptr;
    QToolButton* pSBLief_2 = nullptr;
    QComboBox* pCBWhrng = nullptr;
    widgets::RichEdit* pLMDREArtikel = nullptr;
    QToolButton *pSpeedButton1 = nullptr, *pSpeedButton2 = nullptr;
    QToolButton *pToolButton26 = nullptr, *pToolButton50 = nullptr;  // spell checks
    QPushButton* pBBEAN = nullptr;
    QMenu* pPMenuAendern = nullptr;  // "T_2354": the label text becomes editable
    QLabel* pLCounter = nullptr;
    QWidget* pPEANText = nullptr;
    QLineEdit* pEEan = nullptr;
    QLabel *pLaEancode_2 = nullptr, *pLEanText = nullptr;
    widgets::RichEdit* pLMDREean = nullptr;
    QPushButton *pBBmove = nullptr, *pBBzurueck3 = nullptr;
    QCheckBox* pCBoxEanGrKl = nullptr;
    QMenuBar* pMainMenu1 = nullptr;
    QAction* pSchriftgroesse = nullptr;

    // Window state.
    bool UebergabeBehalten = false;
    bool ArtGeladen = false;
    std::string ArtNrGeladen;
    bool ArtVerband = false;
    bool FensterAktiv = false;
    int ArtAnzahl = 0;
    std::array<double, artikel::kSpalten> ZweitPreise{};
    bool SchriftLauf = false;
    int KatalogTyp = 0;  // KT_KATTYP of the catalogue shown

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What the opener had before this window: given back at every end of the window.
    struct Vorher {
        bool auswahl = false;
        std::string katalogNr, katalogName;
        int katalogTyp = 0;
    };
    void zurueckgeben();
    Vorher vorher_;
    bool zurueckgegeben_ = false;
    int melden(int set, int picture, const std::string& text);
    bool oeffnenPruefen(artikel::ArtikelKatalog& k);
    artikel::ArtikelKatalog& katalog();  // the catalogue shown, one object while it stays
    std::optional<artikel::ArtikelKatalog> katalog_;
    artikel::Artikel fensterArtikel() const;
    bool aktiviert_ = false;
    bool kostenartLaeuft_ = false;
    int laengeGrenze_ = 0;  // characters of the article text; 0: none
};
