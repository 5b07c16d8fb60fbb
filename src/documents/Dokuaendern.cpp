#include "documents/Dokuaendern.h"

#include "documents/DocumentDialogs.h"
#include "documents/DokuaendernLogic.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/MainGlobals.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/widgets/FormSize.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString T(const char* key) { return Q(IniTexte::Text(key)); }
}  // namespace

TpFrmDokuAendern::TpFrmDokuAendern(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmDokuAendern");
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(454, 236);
    resize(454, 236);

    pLTitel = new QLabel(this);
    pLTitel->setObjectName("pLTitel");
    pLTitel->setGeometry(16, 8, 420, 28);
    QFont tf = pLTitel->font();
    tf.setPointSize(14);
    tf.setBold(true);
    pLTitel->setFont(tf);
    pLKBez = new QLabel(this);
    pLKBez->setGeometry(16, 56, 120, 22);
    pEKBez = new QLineEdit(this);
    pEKBez->setObjectName("pEKBez");
    pEKBez->setMaxLength(15);
    pEKBez->setGeometry(140, 56, 160, 24);
    pLBez = new QLabel(this);
    pLBez->setGeometry(16, 96, 120, 22);
    pEBez = new QLineEdit(this);
    pEBez->setObjectName("pEBez");
    pEBez->setGeometry(140, 96, 296, 24);

    ElPanel1 = new QFrame(this);
    ElPanel1->setObjectName("ElPanel1");
    ElPanel1->setGeometry(0, 186, 454, 50);
    pHelpButton = new QPushButton("?", ElPanel1);
    pHelpButton->setGeometry(8, 10, 30, 30);
    pBBzurueck = new QPushButton(ElPanel1);
    pBBzurueck->setObjectName("pBBzurueck");
    pBBzurueck->setGeometry(230, 10, 100, 30);
    pBBok = new QPushButton(ElPanel1);
    pBBok->setObjectName("pBBok");
    pBBok->setGeometry(340, 10, 100, 30);
    for (QPushButton* b : {pBBzurueck, pBBok, pHelpButton}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    pFormSize1 = new widgets::FormSize(this, "pFrmDokuAendern");
    pFormSize1->setSaveName(widgets::formPlacesFile());
    pFormSize1->setRestoreSize(false);
    setTabOrder(pEKBez, pEBez);

    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    connect(pHelpButton, &QPushButton::clicked, this, [this] { pLMDCaptionButtons1Click(); });
}

void TpFrmDokuAendern::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TpFrmDokuAendern::FormActivate() {
    JoxLogfile::ShowVideoTopic("DOKU05");
    setWindowTitle(T("T_322"));
    pLTitel->setText(T("T_322"));
    pBBok->setText(T("T_95"));
    pBBzurueck->setText(T("T_7"));
    pLKBez->setText(T("T_172"));
    pLBez->setText(T("T_10"));
    pBBok->setToolTip(T("H_209"));
    pBBzurueck->setToolTip(T("H_210"));
    pEKBez->setToolTip(T("H_211"));
    pEBez->setToolTip(T("H_212"));
    pEKBez->setText(Q(aKBezDoku));
    pEBez->setText(Q(aBezDoku));
    documentdialogs::ApplyColours(this, pLTitel, {pEKBez, pEBez}, RegieModus);
}

void TpFrmDokuAendern::pBBokClick() {
    const dokuaendern::Result r =
        dokuaendern::RenameDocument(pEKBez->text().toStdString(), pEBez->text().toStdString(),
                                    [this](const std::string& text) { documentdialogs::Notice(this, text); });
    switch (r.outcome) {
    case dokuaendern::Outcome::Renamed:
        accept();
        break;
    case dokuaendern::Outcome::EmptyShortName:
        pEKBez->setFocus();
        break;
    case dokuaendern::Outcome::EmptyLongName:
        pEBez->setFocus();
        break;
    case dokuaendern::Outcome::UpdateFailed:
        documentdialogs::Notice(this, r.error);
        break;
    }
}

void TpFrmDokuAendern::pBBzurueckClick() { reject(); }

void TpFrmDokuAendern::FormDblClick() { resize(470, 275); }

void TpFrmDokuAendern::pLMDCaptionButtons1Click() {
    if (pMainfrm) pMainfrm->OpenHelpTopic(1110);
}

void TpFrmDokuAendern::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        documentdialogs::FocusNext(this);
        return;
    }
    if (event->key() == Qt::Key_F12 && (event->modifiers() & Qt::ShiftModifier)) {
        setWindowTitle("Dokuaendern");
        return;
    }
    QDialog::keyPressEvent(event);
}

void TpFrmDokuAendern::mouseDoubleClickEvent(QMouseEvent* event) {
    FormDblClick();
    QDialog::mouseDoubleClickEvent(event);
}
