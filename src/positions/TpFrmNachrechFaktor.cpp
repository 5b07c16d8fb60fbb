#include "positions/TpFrmNachrechFaktor.h"
#include "positions/TpPosiDialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundationui/FormWindow.h"
#include "positions/PosiPreise.h"

namespace {
QString T(const char* key) { return QString::fromStdString(IniTexte::Text(key)); }
}  // namespace

TpFrmNachrechFaktor::TpFrmNachrechFaktor(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmNachrechFaktor");
    setWindowTitle(T("T_383"));
    auto* root = new QVBoxLayout(this);
    pLabel1 = new QLabel(T("T_2982"), this);
    pLabel1->setObjectName("pLabel1");
    pEdit = new QLineEdit("1.00", this);
    pEdit->setObjectName("pEdit");
    pEdit->installEventFilter(this);
    root->addWidget(pLabel1);
    root->addWidget(pEdit);
    auto* k = new QHBoxLayout;
    k->addStretch(1);
    pBBok = new QPushButton(T("T_95"), this);
    pBBok->setObjectName("pBBok");
    pBBzurueck = new QPushButton(T("T_7"), this);
    pBBzurueck->setObjectName("pBBzurueck");
    for (QPushButton* b : {pBBok, pBBzurueck}) {
        b->setAutoDefault(false);
        k->addWidget(b);
    }
    root->addLayout(k);
    Dialog_Hilfe(*this, *k, "NachrechFaktor");
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] {
        faktor = 1;
        reject();
    });
}

void TpFrmNachrechFaktor::pBBokClick() {
    const std::optional<double> f = posi::Nachrechfaktor_lesen(pEdit->text().toStdString());
    if (!f) {
        // A factor of 0 would empty every row total: the entry stays for correction.
        const FormRect r = FormWindow(this);
        JoxMessage::Show(1, 2, IniTexte::Text("T_9940"), r.left, r.top, r.width, r.height);
        pEdit->setFocus();
        pEdit->selectAll();
        return;
    }
    faktor = *f;
    accept();
}

// Enter moves on as Tab does; on OK it presses OK.
bool TpFrmNachrechFaktor::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
