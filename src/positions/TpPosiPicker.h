#pragma once
// The two level pickers of the positions tab: the subtotal level (1 to 5; a level without a title
// of its own above the row is not offered) and the subtitle level (2 to 5, 11 "Titel neutral").
// Each returns the pressed level or 99 when closed otherwise.
#include <QDialog>

#include <array>

class QPushButton;

class TpFrmZwischentotal : public QDialog {
    Q_OBJECT
public:
    // counts[2] .. counts[5]: title rows of that level above the row.
    TpFrmZwischentotal(const std::array<int, 6>& counts, QWidget* parent = nullptr);
    int Ergebnis = 0;
    std::array<QPushButton*, 6> pBZ{};  // 1 to 5
    QPushButton* pBzurueck = nullptr;
    static int Waehlen(const std::array<int, 6>& counts, QWidget* owner);

protected:
    void done(int r) override;
};

class TpFrmUntertitel : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmUntertitel(QWidget* parent = nullptr);
    int Ergebnis = 99;
    std::array<QPushButton*, 6> pBT{};  // 2 to 5
    QPushButton* pBneutral = nullptr;
    QPushButton* pBzurueck = nullptr;
    static int Waehlen(QWidget* owner);
};
