/*
 * Provides the dialogs that create, copy, change, renumber and select work reports, and those for
 * a substitute number and for the number format. They check input and show messages, while the
 * reading and writing of reports is done by the functions of namespace rapport. The dialogs that
 * work on the report tab hold a reference to it, take the document and list row from there and
 * bring its display up to date before they close, so the tab must outlive them. Numbers travel
 * between fields and list as text and are compared after NumberOf has read them.
 */
#include "reports/RapportDialoge.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QRegularExpressionValidator>
#include <QKeyEvent>

#include <algorithm>

#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/MainGlobals.h"
#include "foundationui/CaptionButtons.h"
#include "platform/widgets/FormSize.h"
#include "positions/TpPosiGrid.h"
#include "reports/RapportDaten.h"
#include "reports/TpTSRapport.h"

namespace {

QString Txt(const char* key) { return QString::fromStdString(IniTexte::Text(key)); }

void Info(QWidget* w, const std::string& text) {
    const QRect g = w->geometry();
    JoxMessage::Show(1, 0, text, g.x(), g.y(), g.width(), g.height());
}

// Qt reports the main Enter key and the one on the number pad as two different keys.
bool IsEnter(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

// Typing takes at most `digits` digits, plain or in list form (000'012). A proposal the program
// puts there (a next number above them) is shown whole: a length limit would cut it.
class NumberValidator : public QRegularExpressionValidator {
public:
    // The pattern takes plain digits or full groups of three, separated by apostrophe, point or
    // comma, so 12345 and 12'345 are both complete input.
    NumberValidator(int digits, QObject* parent)
        : QRegularExpressionValidator(QRegularExpression("\\d*|\\d{1,3}(['.,]\\d{3})+"), parent), digits_(digits) {}
    // Counts digits, not characters: with a limit of 6, 123'456 is accepted and a seventh digit is
    // refused while typing. An unfinished group such as 12'3 is merely intermediate, so typing can
    // go on.
    State validate(QString& input, int& pos) const override {
        if (std::count_if(input.begin(), input.end(), [](QChar c) { return c.isDigit(); }) > digits_) return Invalid;
        return QRegularExpressionValidator::validate(input, pos);
    }

private:
    int digits_;
};

QLineEdit* NumberEdit(QWidget* parent, int digits) {
    auto* e = new QLineEdit(parent);
    e->setValidator(new NumberValidator(digits, e));
    return e;
}

// The calendar of a period field: its button and a double click into the field show it, a double
// click on a day writes the day into the field (appended or in place of the text) and hides it.
QCalendarWidget* PeriodCalendar(QWidget* dialog, QLineEdit* field, QToolButton*& button, bool append) {
    // The button goes back to the caller through the reference, to be placed in the caller's grid.
    // The calendar stays out of the layout because it floats over the other fields.
    button = new QToolButton(dialog);
    button->setObjectName("pBBRapKalClick");
    button->setText(QString::fromUtf8("\u2637"));
    button->setToolTip(Txt("T_265"));
    auto* cal = new QCalendarWidget(dialog);
    cal->setFirstDayOfWeek(Qt::Monday);
    cal->setSelectedDate(QDate::currentDate());
    cal->setWindowFlag(Qt::Popup, false);
    cal->hide();
    auto show = [dialog, field, cal] {
        cal->adjustSize();
        // The calendar is a child of the dialog, so the field's lower edge is converted to dialog
        // coordinates. Raising it keeps the widgets created later from covering it.
        const QPoint below = field->mapTo(dialog, QPoint(0, field->height()));
        cal->move(below);
        cal->raise();
        cal->show();
    };
    QObject::connect(button, &QToolButton::clicked, dialog, show);
    // Qt emits activated for Enter on a day as well as for a double click. Appending lets a period
    // be put together from a first day, a typed dash and a last day.
    QObject::connect(cal, &QCalendarWidget::activated, dialog, [field, cal, append](QDate d) {
        const QString day = d.toString("dd.MM.yyyy");
        field->setText(append ? field->text() + day : day);
        cal->hide();
        field->setFocus();
    });
    return cal;
}

bool IsDoubleClick(QEvent* e) { return e->type() == QEvent::MouseButtonDblClick; }

template <class F>
void Guarded(QWidget* w, F f) {
    // An exception must not travel from a slot or event filter into Qt's event loop. The OK
    // handlers that write to the database run through here, so a failure ends in a message
    // instead.
    try {
        f();
    } catch (const std::exception& e) {
        Info(w, IniTexte::Text("T_9980") + ": " + e.what());
    }
}

}  // namespace

// --- new and copied reports ------------------------------------------------------------------------

TpFrmRapNr::TpFrmRapNr(QWidget* owner, TpTSRapport& tab, int mode, std::int64_t current)
    : QDialog(owner), tab_(tab), mode_(mode) {
    setObjectName("pFrmRapNr");
    new widgets::FormSize(this, "pFrmRapNr");
    setWindowTitle(Txt("T_977"));
    auto* g = new QGridLayout(this);
    pLTitel = new QLabel(this);
    QString title = Txt("T_915");
    // Mode 1 copies an existing report; the yellow title with its number sets this apart from mode
    // 0, which starts an empty one.
    if (mode == 1) {
        title += " " + Txt("T_1271") + " " + QString::number(current) + ")";
        pLTitel->setStyleSheet("background: yellow");
    }
    pLTitel->setText(title);
    pNumericEdit1 = NumberEdit(this, 6);
    pNumericEdit1->setObjectName("pNumericEdit1");
    pLMDBneueNr = new QPushButton(this);
    pLMDBabsolut = new QPushButton(this);
    pERapDat = new QLineEdit(this);
    pERapDat->setObjectName("pERapDat");
    pCalendarBezDat = PeriodCalendar(this, pERapDat, pBBRapKalClick, true);
    pCalendarBezDat->setObjectName("pCalendarBezDat");
    pCBoxMenge0 = new QCheckBox(Txt("T_2327"), this);
    pCBoxMenge0->setVisible(mode == 1);
    // The remembered choice applies to copying alone. For a new report the box is hidden and
    // unchecked, so ok() reads false from it.
    pCBoxMenge0->setChecked(mode == 1 && JoxAppData().ReadBool("Regie", "MengeAuf0", false));
    pLMDBok = new QPushButton(Txt("T_95"), this);
    pLMDBzurueck = new QPushButton(Txt("T_7"), this);
    g->addWidget(pLTitel, 0, 0, 1, 3);
    g->addWidget(new QLabel(Txt("T_922"), this), 1, 0, 1, 3);
    g->addWidget(new QLabel(Txt("T_903"), this), 2, 0);
    g->addWidget(pLMDBneueNr, 2, 1);
    g->addWidget(new QLabel(Txt("T_285"), this), 3, 0);
    g->addWidget(pLMDBabsolut, 3, 1);
    g->addWidget(new QLabel(Txt("T_284"), this), 4, 0);
    g->addWidget(pNumericEdit1, 4, 1);
    g->addWidget(new QLabel(Txt("T_265"), this), 5, 0);
    g->addWidget(pERapDat, 5, 1);
    g->addWidget(pBBRapKalClick, 5, 2);
    g->addWidget(pCBoxMenge0, 6, 0, 1, 3);
    g->addWidget(pLMDBok, 7, 1);
    g->addWidget(pLMDBzurueck, 7, 2);

    // The absolute proposal does not fall below the internal one: with 12 as the highest number in
    // the list and an absolute counter at 8, both buttons offer 13.
    const std::int64_t i = rapport::NextInternalReportNumber(tab.ListNumbers());
    std::int64_t a = rapport::NextAbsoluteReportNumber();
    if (a <= i) a = i;
    auto apostrophe = [](QString s) { return s.replace('.', '\'').replace(',', '\''); };
    pLMDBneueNr->setText(apostrophe(QString::fromStdString(rapport::ListForm(i)) + " (OK)"));
    pLMDBabsolut->setText(apostrophe(QString::fromStdString(rapport::ListForm(a))));
    pLMDBneueNr->setToolTip(Txt("H_081"));
    pLMDBabsolut->setToolTip(Txt("H_082"));
    // Buttons in a QDialog are auto-default, so Enter in a field could press one of them. Enter is
    // handled in eventFilter instead.
    pLMDBneueNr->setAutoDefault(false);
    pLMDBabsolut->setAutoDefault(false);
    pLMDBok->setAutoDefault(false);
    pLMDBzurueck->setAutoDefault(false);
    pNumericEdit1->installEventFilter(this);
    pERapDat->installEventFilter(this);
    connect(pLMDBneueNr, &QPushButton::clicked, this, [this] { takeIntern(); });
    connect(pLMDBabsolut, &QPushButton::clicked, this, [this] { takeAbsolut(); });
    // clicked comes from the user's action and not from setChecked, so filling the box above does
    // not write the setting.
    connect(pCBoxMenge0, &QCheckBox::clicked, this,
            [this](bool on) { JoxAppData().WriteBool("Regie", "MengeAuf0", true, on); });
    connect(pLMDBok, &QPushButton::clicked, this, [this] { Guarded(this, [&] { ok(); }); });
    connect(pLMDBzurueck, &QPushButton::clicked, this, &QDialog::reject);
    pNumericEdit1->setFocus();
}

void TpFrmRapNr::takeIntern() {
    // The caption doubles as the store of the proposal, so the suffix has to go before the text is
    // read as a number.
    QString c = pLMDBneueNr->text();
    c.remove(" (OK)");
    pNumericEdit1->setText(QString::fromStdString(rapport::FormatReportNumber(c.toStdString())));
    pERapDat->setFocus();
}

void TpFrmRapNr::takeAbsolut() {
    const std::string c = pLMDBabsolut->text().toStdString();
    // setText does not ask the validator, so the six-digit limit is checked here. A larger number
    // is not taken, and the counter is left where it is.
    if (rapport::NumberOf(c) > 999999) {
        Info(this, IniTexte::Text("T_1337"));
        pERapDat->setFocus();
        return;
    }
    pNumericEdit1->setText(QString::fromStdString(rapport::FormatReportNumber(c)));
    // The tenant-wide counter advances even when the dialog is left without OK.
    rapport::StoreAbsoluteReportNumber(pNumericEdit1->text().toStdString());
    pERapDat->setFocus();
}

bool TpFrmRapNr::eventFilter(QObject* o, QEvent* e) {
    // The first press of a double click gives the field the focus and hides the calendar by the
    // next line; the double click that follows then opens it. Going back to the field later hides
    // it again.
    if (o == pERapDat && IsDoubleClick(e)) pBBRapKalClick->click();
    if (o == pERapDat && e->type() == QEvent::FocusIn) pCalendarBezDat->hide();
    if (IsEnter(e)) {
        if (o == pNumericEdit1) {
            // Enter in the empty number field takes the internal proposal, the one whose button is
            // marked (OK).
            if (pNumericEdit1->text().isEmpty()) takeIntern();
            else {
                pNumericEdit1->setText(QString::fromStdString(rapport::FormatReportNumber(pNumericEdit1->text().toStdString())));
                pERapDat->setFocus();
            }
            // Returning true swallows the key, so that neither the field nor the dialog acts on
            // the same Enter again.
            return true;
        }
        if (o == pERapDat) {
            // Enter in an empty period field fills in today and confirms at once.
            if (pERapDat->text().isEmpty()) pERapDat->setText(QDate::currentDate().toString("d.M.yyyy"));
            Guarded(this, [&] { ok(); });
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TpFrmRapNr::ok() {
    const bool zero = pCBoxMenge0->isChecked();
    // The checks run in the order number, period, duplicate, and each leads the user to what has
    // to be corrected. Nothing is written before all of them have passed.
    if (pNumericEdit1->text().trimmed().isEmpty()) {
        Info(this, IniTexte::Text("T_1338"));
        pNumericEdit1->setFocus();
        return;
    }
    // The number is taken as it stands: typed (six digits at most) or proposed.
    const std::int64_t n = rapport::NumberOf(pNumericEdit1->text().toStdString());
    // Unreadable text also ends up here, since NumberOf returns 0 for it.
    if (n <= 0) {
        Info(this, IniTexte::Text("T_1443"));
        pNumericEdit1->setFocus();
        return;
    }
    if (pERapDat->text().trimmed().isEmpty()) {
        Info(this, IniTexte::Text("T_1341"));
        pBBRapKalClick->click();
        return;
    }
    const rapport::Doc d = tab_.Doc();
    // This check has to come before the write: CreateReportHeader would replace the header of an
    // existing report instead of failing.
    if (rapport::ReportNumberExists(d, n)) {
        Info(this, IniTexte::Text("T_1267"));
        pNumericEdit1->setFocus();
        return;
    }
    const std::string periode = pERapDat->text().toStdString();
    bool done = false;
    if (mode_ == 0) {
        tab_.ShowReportNumber(n);
        done = rapport::CreateReportHeader(d, n, periode);
        // The new report's first rows: the title row and 29 empty ones.
        if (TpPosiGrid* g = AktivesPosiGrid(); done && g) g->Rapport_Zeilen_anlegen(static_cast<int>(n));
    } else {
        auto* g = tab_.pAdvSGRapportListeK;
        // Data rows of the list start at 1, hence the lower bound. The report to copy is the one
        // in the selected row; a cell without a number reads as 0, and then nothing is copied.
        const std::int64_t alt = rapport::NumberOf(g->cell(1, std::max(1, g->row())));
        done = alt > 0 && rapport::CopyReportHeader(d, alt, n, periode, zero);
    }
    // The list is reloaded first, because the new report must be in it before it can be selected.
    tab_.LoadReportHeaders();
    tab_.SelectReportInList(n);
    tab_.BuildReportNumberList();
    // The dialog closes either way; `created` is what tells whether the report was really written.
    created = done;
    accept();
}

// --- changing a report ---------------------------------------------------------------------------

TpFrmRapportAendern::TpFrmRapportAendern(QWidget* owner, TpTSRapport& tab, const std::string& periode,
                                         const std::string& nummer)
    : QDialog(owner), tab_(tab), alt_(rapport::NumberOf(nummer)) {
    setObjectName("pFrmRapportAendern");
    setWindowTitle(Txt("T_1430"));
    auto* g = new QGridLayout(this);
    // Display only: the changes below use alt_, so the format shown here has no influence on which
    // report is changed.
    pEalteNr = new QLineEdit(QString::fromStdString(rapport::ListForm(alt_)), this);
    pEalteNr->setReadOnly(true);
    pNEneueNr = NumberEdit(this, 6);
    pNEneueNr->setObjectName("pNEneueNr");
    pERapDat = new QLineEdit(QString::fromStdString(periode), this);
    pERapDat->setMaxLength(50);
    pERapDat->setObjectName("pERapDat");
    // Here a chosen day replaces the whole period, while in TpFrmRapNr it is added to the text.
    pMonthCalendar1 = PeriodCalendar(this, pERapDat, pBBRapKalClick, false);
    pMonthCalendar1->setObjectName("pMonthCalendar1");
    pERapDat->installEventFilter(this);
    pBBok = new QPushButton(Txt("T_95"), this);
    pBBzurueck = new QPushButton(Txt("T_7"), this);
    pBBok->setAutoDefault(false);
    pBBzurueck->setAutoDefault(false);
    g->addWidget(new QLabel(Txt("T_284"), this), 0, 0, 1, 2);
    g->addWidget(new QLabel(Txt("T_1270"), this), 1, 0);
    g->addWidget(pEalteNr, 1, 1);
    g->addWidget(new QLabel(Txt("T_1269"), this), 2, 0);
    g->addWidget(pNEneueNr, 2, 1);
    g->addWidget(new QLabel(Txt("T_265"), this), 3, 0);
    g->addWidget(pERapDat, 3, 1);
    g->addWidget(pBBRapKalClick, 3, 2);
    g->addWidget(pBBok, 4, 0);
    g->addWidget(pBBzurueck, 4, 1);
    pNEneueNr->installEventFilter(this);
    connect(pBBok, &QPushButton::clicked, this, [this] { Guarded(this, [&] { ok(); }); });
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::reject);
    pNEneueNr->setFocus();
}

bool TpFrmRapportAendern::eventFilter(QObject* o, QEvent* e) {
    if (o == pERapDat && IsDoubleClick(e)) pBBRapKalClick->click();
    // Enter in the new-number field confirms at once, also when it is empty, which then changes
    // the period alone.
    if (o == pNEneueNr && IsEnter(e)) {
        Guarded(this, [&] { ok(); });
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TpFrmRapportAendern::ok() {
    const rapport::Doc d = tab_.Doc();
    const std::string periode = pERapDat->text().trimmed().toStdString();
    auto* g = tab_.pAdvSGRapportListeK;
    const int row = g->row();
    // An empty field means "keep the number"; ChangeReport is told so by 0 and leaves the
    // positions alone.
    if (pNEneueNr->text().trimmed().isEmpty()) {
        rapport::ChangeReport(d, alt_, 0, periode);
    } else {
        const std::int64_t n = rapport::NumberOf(pNEneueNr->text().toStdString());
        if (n < 1) {
            Info(this, IniTexte::Text("T_1443"));
            pNEneueNr->setFocus();
            return;
        }
        // The report's present number counts as taken too, so typing it again is refused; to keep
        // it the field is left empty.
        if (rapport::ReportNumberExists(d, n)) {
            Info(this, IniTexte::Text("T_1267"));
            pNEneueNr->setFocus();
            return;
        }
        // If the change is not carried out, the dialog stays open and the list and the tab keep
        // the old values.
        if (!rapport::ChangeReport(d, alt_, n, periode)) return;
        g->setCell(1, row, rapport::ListForm(n));
    }
    // The tab's period field and the list row are updated in place instead of being reloaded,
    // which keeps the selected row where it is.
    tab_.pPRapPeriode->setText(QString::fromStdString(periode));
    g->setCell(2, row, periode);
    // Runs before accept(), whose call of done() brings the old number back when the new-number
    // field is empty. After a change of number the display stays at 0 as far as this dialog goes.
    tab_.ShowReportNumber(0);
    accept();
}

// QDialog sends accept and reject through done, so with an empty new-number field the tab shows
// the report again after a cancel as well as after a change of period.
void TpFrmRapportAendern::done(int r) {
    if (pNEneueNr->text().trimmed().isEmpty()) tab_.ShowReportNumber(alt_);
    QDialog::done(r);
}

// --- renumbering ----------------------------------------------------------------------------------

TpFrmRapNrDurchnummerieren::TpFrmRapNrDurchnummerieren(QWidget* owner, TpTSRapport& tab) : QDialog(owner), tab_(tab) {
    setObjectName("pFrmRapNrDurchnummerieren");
    setWindowTitle(Txt("T_3023"));
    auto* g = new QGridLayout(this);
    pNumericEdit1 = NumberEdit(this, 7);
    pNumericEdit1->setObjectName("pNumericEdit1");
    // Proposes the number of the first report in the list, so confirming at once keeps the present
    // start and closes the gaps behind it.
    pNumericEdit1->setText(QString::fromStdString(rapport::FormatStartNumber(tab.pAdvSGRapportListeK->cell(1, 1))));
    pBBok = new QPushButton(Txt("T_95"), this);
    pBBzurueck = new QPushButton(Txt("T_7"), this);
    g->addWidget(new QLabel(Txt("T_3021"), this), 0, 0);
    g->addWidget(pNumericEdit1, 0, 1);
    pLMDProgressFill1 = new QProgressBar(this);
    pLMDProgressFill1->setObjectName("pLMDProgressFill1");
    pLMDProgressFill1->setValue(0);
    g->addWidget(pLMDProgressFill1, 1, 0, 1, 2);
    g->addWidget(pBBok, 2, 0);
    g->addWidget(pBBzurueck, 2, 1);
    connect(pBBok, &QPushButton::clicked, this, [this] { Guarded(this, [&] { ok(); }); });
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::reject);
}

void TpFrmRapNrDurchnummerieren::ok() {
    std::int64_t s = rapport::NumberOf(pNumericEdit1->text().toStdString());
    // RenumberReports applies the same lower limit; doing it here too lets the field show the
    // number that is really used.
    if (s < 1) s = 1;
    pNumericEdit1->setText(QString::fromStdString(rapport::FormatStartNumber(std::to_string(s))));
    const bool ok = rapport::RenumberReports(tab_.Doc(), s, [this](int done, int total) {
        // With minimum and maximum both 0 a QProgressBar turns into a busy indicator, so a
        // document without reports gets 1. The run blocks the event loop, and repaint draws each
        // step immediately instead of after the end.
        pLMDProgressFill1->setMaximum(std::max(total, 1));
        pLMDProgressFill1->setValue(done);
        pLMDProgressFill1->repaint();
    });
    // After a successful run the list still shows the old numbers, so it has to be reloaded before
    // a report can be selected by its number. After a failure the same calls show the unchanged
    // ones.
    tab_.LoadReportHeaders();
    tab_.SelectReportInList(rapport::NumberOf(tab_.LastReportNumberText()));
    Info(this, IniTexte::Text(ok ? "T_9981" : "T_9982"));
    accept();
}

// --- the emergency number ------------------------------------------------------------------------

TpFrmNotfallRapNr::TpFrmNotfallRapNr(QWidget* owner, std::int64_t conflicting) : QDialog(owner) {
    setObjectName("pFrmNotfallRapNr");
    setWindowTitle(Txt("T_284"));
    auto* g = new QGridLayout(this);
    QString text = Txt("T_2376");
    // The grouped form is asked for explicitly, whatever Regie/ohneHochkomma says: 12 appears as
    // 000'012. The placeholder is found in capitals too.
    text.replace("xx", QString::fromStdString(rapport::ListForm(conflicting, false)), Qt::CaseInsensitive);
    pLErklaerung = new QLabel(text, this);
    pLErklaerung->setWordWrap(true);
    pNeRapNr = NumberEdit(this, 6);
    pNeRapNr->setObjectName("pNeRapNr");
    pBBok = new QPushButton(Txt("T_95"), this);
    // This dialog has no event filter for Enter; the default button is what makes Enter in the
    // field confirm.
    pBBok->setDefault(true);
    g->addWidget(new QLabel(Txt("T_284"), this), 0, 0);
    g->addWidget(pNeRapNr, 0, 1);
    g->addWidget(pLErklaerung, 1, 0, 1, 2);
    g->addWidget(pBBok, 2, 1);
    resize(320, 191);
    connect(pBBok, &QPushButton::clicked, this, [this] { ok(); });
    pNeRapNr->setFocus();
}

// An empty field gives 0, the value that ends the run when it comes back to MoveReports through
// ersatzNummer.
std::int64_t TpFrmNotfallRapNr::number() const { return rapport::NumberOf(pNeRapNr->text().toStdString()); }

void TpFrmNotfallRapNr::ok() {
    // Accepts any positive number. Whether it is free in the receiving document is tested by the
    // loop in MoveReports, which asks again if it is not.
    if (number() > 0) {
        accept();
        return;
    }
    Info(this, IniTexte::Text("T_957"));
    pNeRapNr->setFocus();
}

void TpFrmNotfallRapNr::closeEvent(QCloseEvent* e) {
    // Closing the window without a number shows the hint but is not prevented: the event is passed
    // on, and number() then stays at 0.
    if (number() <= 0) Info(this, IniTexte::Text("T_957"));
    QDialog::closeEvent(e);
}

// --- the number format -----------------------------------------------------------------------------

TpFrmRapportNr::TpFrmRapportNr(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmRapportNr");
    JoxLogfile::ShowVideoTopic("REG04");
    setWindowTitle(Txt("T_1") + Txt("T_1268"));
    auto* g = new QGridLayout(this);
    pERapNr = new QLineEdit(this);
    pERapNr->setObjectName("pERapNr");
    pSEStellen = new QSpinBox(this);
    pSEStellen->setRange(1, 6);
    pBBok = new QPushButton(Txt("T_95"), this);
    pBBzurueck = new QPushButton(Txt("T_7"), this);
    g->addWidget(new QLabel(Txt("T_1268"), this), 0, 0, 1, 2);
    g->addWidget(pERapNr, 1, 0, 1, 2);
    g->addWidget(new QLabel(Txt("T_991"), this), 2, 0);
    g->addWidget(pSEStellen, 2, 1);
    g->addWidget(pBBok, 3, 0);
    g->addWidget(pBBzurueck, 3, 1);
    const JoxAppData ad;
    int n = ad.ReadInteger("Regie", "RapStellen", 0);
    // A missing setting or one outside the spin box's range of 1 to 6 falls back to six digits.
    if (n < 1 || n > 6) n = 6;
    // Set before valueChanged is connected, so ApplyDigits does not run on a field that is still
    // empty.
    pSEStellen->setValue(n);
    std::string last = ad.ReadString("Regie", "lastRapNr", "");
    if (last == "0") last = "1";
    pERapNr->setText(QString::number(rapport::NumberOf(last)).rightJustified(n, '0'));
    pERapNr->setValidator(new QRegularExpressionValidator(QRegularExpression(QString("\\d{0,%1}").arg(n)), pERapNr));
    connect(pSEStellen, &QSpinBox::valueChanged, this, [this](int) { ApplyDigits(); });
    connect(pBBok, &QPushButton::clicked, this, [this] {
        const JoxAppData a;
        // The number entered counts as the last one handed out: after 0042 the absolute proposal
        // is 43, unless the tenant's files or the report list hold a higher one.
        rapport::StoreAbsoluteReportNumber(pERapNr->text().toStdString());
        a.WriteInteger("Regie", "RapStellen", true, pSEStellen->value());
        accept();
    });
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::reject);
}

void TpFrmRapportNr::ApplyDigits() {
    // With four digits 42 is shown as 0042; with three digits 12345 stays 12345, because
    // rightJustified pads but does not shorten.
    const int n = pSEStellen->value();
    // Formatting never cuts digits; the length only limits what is typed afterwards.
    const QString t = QString::number(rapport::NumberOf(pERapNr->text().toStdString())).rightJustified(n, '0');
    pERapNr->setText(t);
    // A validator, not a length: a length would cut the digits shown.
    pERapNr->setValidator(new QRegularExpressionValidator(QRegularExpression(QString("\\d{0,%1}").arg(n)), pERapNr));
}

// --- choosing reports to print ----------------------------------------------------------------------

TpFrmRapportAuswahlPrn::TpFrmRapportAuswahlPrn(QWidget* owner,
                                               const std::vector<std::pair<std::string, std::string>>& rows)
    : QDialog(owner) {
    setObjectName("pFrmRapportAuswahlPrn");
    setWindowTitle(Txt("T_1") + Txt("T_432"));
    auto* g = new QGridLayout(this);
    pAdvSGRapportListe = new QTreeWidget(this);
    pAdvSGRapportListe->setObjectName("pAdvSGRapportListe");
    pAdvSGRapportListe->setRootIsDecorated(false);
    pAdvSGRapportListe->setSelectionMode(QAbstractItemView::ExtendedSelection);
    pAdvSGRapportListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    pAdvSGRapportListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pAdvSGRapportListe->setColumnCount(5);
    pAdvSGRapportListe->setHeaderLabels({QString(), Txt("T_950"), Txt("T_1248"), Txt("T_760"), QString()});
    const int widths[] = {20, 80, 340, 50, 50};
    for (int c = 0; c < 5; ++c) pAdvSGRapportListe->setColumnWidth(c, widths[c]);
    pAdvSGRapportListe->setColumnHidden(3, true);
    pAdvSGRapportListe->setColumnHidden(4, true);
    const int height = JoxAppData().GridRowHeight();
    for (const auto& [nr, periode] : rows) {
        // The number must stay in column 1, since done() reads the chosen reports from there;
        // column 0 is left empty.
        auto* it = new QTreeWidgetItem(pAdvSGRapportListe, {QString(), QString::fromStdString(nr), QString::fromStdString(periode)});
        // A height of 0 or less leaves the row height to Qt.
        if (height > 0) it->setSizeHint(1, QSize(widths[1], height));
    }
    pAdvSGRapportListe->selectAll();
    pBBselect = new QPushButton(Txt("T_1326"), this);
    // The button's Tag holds its state: 1 means that all reports were selected last, which matches
    // the selectAll above.
    pBBselect->setProperty("Tag", 1);
    pBBzurueck = new QPushButton(Txt("T_586"), this);
    g->addWidget(pAdvSGRapportListe, 0, 0, 1, 2);
    g->addWidget(pBBselect, 1, 0);
    g->addWidget(pBBzurueck, 1, 1);
    pLMDCaptionButtons1 = captionbuttons::HilfeKnopf(this, 0);
    connect(pBBselect, &QPushButton::clicked, this, [this] {
        // Each click switches between all reports and the first one alone. Selecting the first
        // keeps a list with entries from ending up without a choice after the click.
        if (pBBselect->property("Tag").toInt() == 1) {
            pBBselect->setProperty("Tag", 0);
            pBBselect->setText(Txt("T_1106"));
            pAdvSGRapportListe->clearSelection();
            if (pAdvSGRapportListe->topLevelItemCount() > 0) pAdvSGRapportListe->topLevelItem(0)->setSelected(true);
        } else {
            pBBselect->setProperty("Tag", 1);
            pBBselect->setText(Txt("T_1326"));
            pAdvSGRapportListe->selectAll();
        }
    });
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::accept);
}

void TpFrmRapportAuswahlPrn::done(int r) {
    // Every way out hands the choice over, in list order.
    RapportNrListe.clear();
    // Going through the items from top to bottom gives the list order by itself, whatever order
    // the user clicked them in.
    for (int i = 0; i < pAdvSGRapportListe->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* it = pAdvSGRapportListe->topLevelItem(i); it->isSelected())
            RapportNrListe.push_back(it->text(1).toStdString());
    QDialog::done(r);
}
