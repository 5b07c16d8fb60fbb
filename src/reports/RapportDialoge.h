#pragma once
// The dialogs of the work-report tab: a new or copied report, changing a report's number and
// period, renumbering all reports and the emergency number of a move (the move: RapVerlagern.h).
#include <QCalendarWidget>
#include <QCheckBox>
#include <QToolButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include <utility>
#include <vector>

#include <cstdint>
#include <string>

class TpTSRapport;

// New (mode 0) or copied (mode 1) report.
class TpFrmRapNr : public QDialog {
    Q_OBJECT
public:
    TpFrmRapNr(QWidget* owner, TpTSRapport& tab, int mode, std::int64_t current);
    QLabel* pLTitel;
    QLineEdit* pNumericEdit1;
    QPushButton* pLMDBneueNr;
    QPushButton* pLMDBabsolut;
    QLineEdit* pERapDat;
    QToolButton* pBBRapKalClick;      // shows the calendar
    QCalendarWidget* pCalendarBezDat;  // a double click appends the day to the period
    QCheckBox* pCBoxMenge0;
    QPushButton* pLMDBok;
    QPushButton* pLMDBzurueck;
    bool created = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void takeIntern();
    void takeAbsolut();
    void ok();
    TpTSRapport& tab_;
    int mode_;
};

// Number and period of the current report.
class TpFrmRapportAendern : public QDialog {
    Q_OBJECT
public:
    TpFrmRapportAendern(QWidget* owner, TpTSRapport& tab, const std::string& periode, const std::string& nummer);
    QLineEdit* pEalteNr;
    QLineEdit* pNEneueNr;
    QLineEdit* pERapDat;
    QToolButton* pBBRapKalClick;      // shows the calendar
    QCalendarWidget* pMonthCalendar1;  // a double click makes the day the period
    QPushButton* pBBok;
    QPushButton* pBBzurueck;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void ok();
    TpTSRapport& tab_;
    std::int64_t alt_;
};

// All reports numbered from a start number in list order.
class TpFrmRapNrDurchnummerieren : public QDialog {
    Q_OBJECT
public:
    TpFrmRapNrDurchnummerieren(QWidget* owner, TpTSRapport& tab);
    QLineEdit* pNumericEdit1;
    QProgressBar* pLMDProgressFill1;
    QPushButton* pBBok;
    QPushButton* pBBzurueck;

private:
    void ok();
    TpTSRapport& tab_;
};

// A free number for a report whose number the receiving document holds already.
class TpFrmNotfallRapNr : public QDialog {
    Q_OBJECT
public:
    TpFrmNotfallRapNr(QWidget* owner, std::int64_t conflicting);
    QLabel* pLErklaerung;
    QLineEdit* pNeRapNr;
    QPushButton* pBBok;
    std::int64_t number() const;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ok();
};

// The last absolute report number given out and the digits of its field.
class TpFrmRapportNr : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmRapportNr(QWidget* owner);
    QLineEdit* pERapNr;
    QSpinBox* pSEStellen;
    QPushButton* pBBok;
    QPushButton* pBBzurueck;
    void ApplyDigits();
};

// The reports chosen for the time-and-material print; on closing RapportNrListe holds them.
class TpFrmRapportAuswahlPrn : public QDialog {
    Q_OBJECT
public:
    // rows: list text of the number and period of each report, in list order.
    TpFrmRapportAuswahlPrn(QWidget* owner, const std::vector<std::pair<std::string, std::string>>& rows);
    // One row per report under the titles: the empty fixed column, the number ("T_950"), the
    // period ("T_1248") and two hidden columns ("T_760" and none).
    QTreeWidget* pAdvSGRapportListe;
    QPushButton* pBBselect;
    QPushButton* pBBzurueck;
    QToolButton* pLMDCaptionButtons1;  // help, topic 0

protected:
    void done(int r) override;
};
