#pragma once
// The two number-counter dialogs: the document number (TpFrmDokuNr) and the invoice number
// (TpFrmFakNummer, Faknummer.h). Each counter is a free text (prefix, separators and leading zeros
// are kept by the incrementing) and a digit count, kept in the tenant's Rudud2.ini; nothing is
// written before OK, and OK writes both unchanged as shown, without any check.
#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
namespace widgets {
class SpinEdit;
}

namespace counters {

// What tells the two dialogs apart.
struct CounterKind {
    const char* formName;     // window-place key and object name
    const char* group;        // Rudud2.ini group ("Dokument" / "Faktura")
    const char* valueKey;     // "DokNr" / "FakNr"
    const char* digitsKey;    // "DokStellen" / "FakStellen"
    int minDigits, maxDigits;
    const char* titleKey;     // "T_621" / "T_185"
    const char* videoTopic;   // "DOKU02" / "DOKU04"
    int helpTopic;            // 72 / 380
    bool valueFirst;          // the order of the two writes on OK
};
inline constexpr CounterKind kDocumentNumber{"pFrmDokuNr", "Dokument", "DokNr", "DokStellen", 1, 15,
                                             "T_621", "DOKU02", 72, false};
inline constexpr CounterKind kInvoiceNumber{"pFrmFakNummer", "Faktura", "FakNr", "FakStellen", 3, 10,
                                            "T_185", "DOKU04", 380, true};

// The number fitted to n digits: zeros put in front of a shorter text, the leading characters of a
// longer one cut away (the last n stay).
std::string Stellen_anpassen(const std::string& number, int n);

// The stored counter and digit count (a missing digit count reads 0).
struct Counter {
    std::string value;
    int digits = 0;
};
Counter Read(const CounterKind& kind);
void Write(const CounterKind& kind, const Counter& counter);

}  // namespace counters

class NumberCounterDialog : public QDialog {
    Q_OBJECT
public:
    NumberCounterDialog(const counters::CounterKind& kind, QWidget* owner);

    void FormActivate();
    void Stellen_anpassen();
    void pBBokClick();
    void pBBzurueckClick();
    void pLMDCaptionButtons1Click();

    QLineEdit* numberEdit() const { return number_; }
    widgets::SpinEdit* pSEStellen = nullptr;
    QLabel* pLTitel = nullptr;
    QLabel* pLStellen = nullptr;
    QPushButton* pBBok = nullptr;
    QPushButton* pBBzurueck = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const counters::CounterKind& kind_;
    QLineEdit* number_ = nullptr;
};

class TpFrmDokuNr : public NumberCounterDialog {
    Q_OBJECT
public:
    explicit TpFrmDokuNr(QWidget* owner = nullptr);
    QLineEdit* pEDokNr = nullptr;
};
