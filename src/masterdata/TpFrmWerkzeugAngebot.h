#pragma once
// The tool offer after a take-over (the tool window of the run): the articles of the matching tool group, on top of the other
// windows; a double click takes one into the current position.
#include <QDialog>

#include <string>
#include <vector>

namespace posi {
class Positionen;
}
namespace widgets {
class StringGrid;
}

class TpFrmWerkzeugAngebot : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmWerkzeugAngebot(QWidget* owner = nullptr);

    void FormActivate(const std::vector<std::string>& liste);
    // Takes the tool of the current row into the engine's current position and hides the window.
    void pAdvSGWerkzeugDblClick(posi::Positionen* p);

    widgets::StringGrid* pAdvSGWerkzeug = nullptr;
};

// The search-text dialog of a position that becomes a catalogue article.
class QLabel;
class QLineEdit;
class QPushButton;

extern int ArtUebernahmeStatus;  // 999 after OK, 0 after back

class TpFrmArtUebernehmen : public QDialog {
    Q_OBJECT
public:
    TpFrmArtUebernehmen(QWidget* owner, const std::string& katalogName);

    void FormActivate();
    void pBBokClick();

    QLabel *pLTitel = nullptr, *pLArtNr = nullptr, *pLMDSLArtNr = nullptr, *pLSuchtext = nullptr;
    QLineEdit* pESuchtext = nullptr;
    QPushButton *pBBok = nullptr, *pBBzurueck = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::string katalogName_;
};
