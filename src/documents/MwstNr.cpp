/*
 * Shows the stored [Mwst] "Nummer" in an edit field and writes it back when the pBBok button is
 * clicked. The constructor builds the widgets, connects both buttons and then calls FormCreate,
 * which puts in the captions and loads the value. pBBokClick holds the one write, so leaving the
 * dialog another way keeps the stored number.
 */
#include "documents/MwstNr.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundationui/WebAddresses.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
QString Txt(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }
}  // namespace

TpFrmMwstNr::TpFrmMwstNr(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmMwstNr");
    setWindowTitle("MWSt-Nr.");
    auto* l = new QGridLayout(this);
    pLMDLabeledEdit1Label = new QLabel(this);
    pLMDLabeledEdit1 = new QLineEdit(this);
    pLMDLabeledEdit1->setObjectName("pLMDLabeledEdit1");
    pLBeispiel = new QLabel(this);
    pLBeispiel->setObjectName("pLBeispiel");
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    // An auto-default button clicks itself on Enter while it has the focus. Switched off, the key
    // reaches keyPressEvent below and just moves the focus on.
    pBBok->setAutoDefault(false);
    pLMDCaptionButtons1 = new QToolButton(this);
    pLMDCaptionButtons1->setObjectName("pLMDCaptionButtons1");
    pLMDCaptionButtons1->setText("?");
    l->addWidget(pLMDLabeledEdit1Label, 0, 0, 1, 2);
    l->addWidget(pLMDCaptionButtons1, 0, 2);
    l->addWidget(pLMDLabeledEdit1, 1, 0, 1, 3);
    l->addWidget(pLBeispiel, 2, 0, 1, 3);
    l->addWidget(pBBok, 3, 2);
    resize(435, 138);
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pLMDCaptionButtons1, &QToolButton::clicked, this, [this] { pLMDCaptionButtons1Click(); });
    // Must come last: it writes into the widgets created above.
    FormCreate();
}

void TpFrmMwstNr::FormCreate() {
    JoxLogfile::ShowVideoTopic("MWST01");
    setWindowTitle(Txt("T_459"));
    pLMDLabeledEdit1Label->setText(Txt("T_459"));
    pBBok->setText(Txt("T_95"));
    pLMDLabeledEdit1->setText(QString::fromStdString(JoxAppData().ReadString("Mwst", "Nummer", "")));
    pLBeispiel->setText(Txt("T_2461"));
}

void TpFrmMwstNr::pBBokClick() {
    // Stored as typed, blanks included: the print shows what the firm entered.
    JoxAppData().WriteString("Mwst", "Nummer", true, pLMDLabeledEdit1->text().toStdString());
    accept();
}

void TpFrmMwstNr::pLMDCaptionButtons1Click() { OpenHelpTopic(75); }

// Enter steps to the next control instead of reaching QDialog, which would click a default button.
// Other keys keep their QDialog meaning, so Escape still rejects the dialog.
void TpFrmMwstNr::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}
