/*
 * Declares a search window whose OK handler hands over to Artikel_uebernehmen and whose back
 * handler closes it. TpMainfrm creates it with itself as owner, restores its place and limits its
 * height before showing it. The window holds a database connection of its own, so the query behind
 * the list does not depend on the main window's connection. Loading() and WheelMovesSelection()
 * let outside code read two private flags without changing them.
 */
#pragma once
// The article search window: the articles of the chosen catalogue, found while typing, with the
// text and prices of the current one; chosen articles go into the main window's grid as positions.
#include <QWidget>

#include <string>

#include "platform/db/Connection.h"

class QLineEdit;
class QPushButton;
class QTimer;
class QTextEdit;
namespace widgets {
class FormSize;
class StringGrid;
}  // namespace widgets

class TpFrmArtSuchenCloud : public QWidget {
    Q_OBJECT
public:
    TpFrmArtSuchenCloud(QWidget* owner, int mode);
    ~TpFrmArtSuchenCloud() override;

    void FormCreate();
    void FormActivate();
    void pTimer1Timer();
    void pTimer2Timer();
    void pESuchenChange();
    void pESuchenKeyDown(int key);
    void pAdvSGArtSuchenRowChanging(int newRow);
    void pAdvSGArtSuchenKeyDown();
    void pAdvSGArtSuchenDblClick();
    // Takes the chosen articles over and does nothing else here; closing is left to
    // pBBzurueckClick.
    void pBBokClick() { Artikel_uebernehmen(); }
    void pBBzurueckClick() { close(); }

    void Spalten_einrichten();
    bool Katalog_verbinden();
    bool Artikel_oeffnen(db::DataSet& rows);
    void Artikel_laden();
    void Suchzeile_waehlen();
    void Artikel_uebernehmen();
    void Artikelzeile_einfuegen(const std::string& articleNumber);

    bool Loading() const { return loading_; }
    bool WheelMovesSelection() const { return wheelMoves_; }

    widgets::StringGrid* pAdvSGArtSuchen = nullptr;
    QLineEdit* pESuchen = nullptr;
    widgets::StringGrid* pAdvSGPreise = nullptr;
    QTextEdit* pLMDREArttxt = nullptr;
    QPushButton* pBBzurueck = nullptr;
    QPushButton* pBBok = nullptr;
    QTimer* pTimer1 = nullptr;
    QTimer* pTimer2 = nullptr;
    db::Connection qSQLConnectArt1;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void SetCurrentText(const std::string& text);

    int mode_;
    // Starts as true, so Loading() already answers yes while the window is still being built.
    bool loading_ = true;
    bool wheelMoves_ = false;
    int sortStyle_ = 0;
    widgets::FormSize* pFormSize1 = nullptr;
};

