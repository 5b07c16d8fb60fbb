#pragma once
// The tenant's document status texts (Stammdaten\Dokustatus.3db, kind 9): status n is the n-th
// stored text. Numbers 1 to 11 are the system's fixed statuses (1 invoiced, 2 paid) with default
// texts from the language files; 12 to 30 are the firm's own. Saving rewrites the table whole and
// numbers the non-empty texts 1, 2, 3 ... so that an emptied row closes up.
#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QPushButton;
namespace widgets {
class StringGrid;
}

namespace dokustatus {

constexpr int kStatusRows = 30;
constexpr int kFixedRows = 11;
// Unlocks rows 1 to 11 in the editor; it has no other use in the grid.
constexpr int kServiceKey = Qt::Key_F12;

// The default texts of statuses 1 to 11 in the user's language.
std::vector<std::string> DefaultTexts();
// The editor's working copy: 30 texts (status n at index n - 1); the stored texts (at most 30), or
// the default texts when the table is empty (nothing is written then).
std::vector<std::string> Load();
// Rewrites the table with the non-empty texts numbered from 1; false when a row could not be
// written (the rows after it are not written).
bool Save(const std::vector<std::string>& texts);

}  // namespace dokustatus

// The text of a status number; "" for 0 and for any number without a row.
std::string Dokustatus_Text(int number);

class TpFrmDokustatus : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmDokustatus(QWidget* owner = nullptr);
    ~TpFrmDokustatus() override;

    void FormActivate();
    void pBBokClick();
    void Grid_einrichten();
    void Status_laden();
    std::string Dokustatus_Text(int number) const { return ::Dokustatus_Text(number); }

    bool changed() const { return changed_; }
    bool locked() const { return locked_; }
    // The working copy as shown (rows 1 to 30).
    std::vector<std::string> texts() const;

    widgets::StringGrid* pAdvSGDokustatus = nullptr;
    QLabel* pLTitel = nullptr;
    QPushButton* pBBok = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

public:
    void reject() override;

private:
    bool changed_ = false;
    bool locked_ = true;
    bool saved_ = false;
};

// The open status editor, or nullptr.
extern TpFrmDokustatus* pFrmDokustatus;
