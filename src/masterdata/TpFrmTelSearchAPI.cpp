#include "masterdata/TpFrmTelSearchAPI.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundationui/WebAddresses.h"
#include "masterdata/TelSearch.h"
#include "platform/widgets/EditEnding.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QString tx(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }
}  // namespace

TpFrmTelSearchAPI::TpFrmTelSearchAPI(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmTelSearchAPI");
    setWindowTitle(QString::fromUtf8(telsearch::kServiceSection));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Label1 = new QLabel("Search-API-Key", this);
    Label1->setObjectName("Label1");
    pEAPIKey = new QLineEdit(this);
    pEAPIKey->setObjectName("pEAPIKey");
    // The key is a secret: shown masked, in the clear only while the eye button is held down.
    pEAPIKey->setEchoMode(QLineEdit::Password);
    pBBZeigen = new QToolButton(this);
    pBBZeigen->setObjectName("pBBZeigen");
    pBBZeigen->setText(QString::fromUtf8("◉"));
    connect(pBBZeigen, &QToolButton::pressed, this, [this] { pEAPIKey->setEchoMode(QLineEdit::Normal); });
    connect(pBBZeigen, &QToolButton::released, this, [this] { pEAPIKey->setEchoMode(QLineEdit::Password); });
    pEWebadresse = new QLineEdit(this);
    pEWebadresse->setObjectName("pEWebadresse");
    pEWebadresse->setMinimumWidth(320);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(pEAPIKey, 0, 1);
    grid->addWidget(pBBZeigen, 0, 2);
    grid->addWidget(pEWebadresse, 1, 1);
    top->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    pBBok = new QToolButton(this);
    pBBok->setObjectName("pBBok");
    pBBbestellung = new QToolButton(this);
    pBBbestellung->setObjectName("pBBbestellung");
    buttons->addWidget(pBBbestellung);
    buttons->addStretch();
    buttons->addWidget(pBBok);
    top->addLayout(buttons);
    connect(pBBok, &QToolButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBbestellung, &QToolButton::clicked, this, [this] { pBBbestellungClick(); });

    JoxLogfile::ShowVideoTopic("ADRE05");
    const JoxAppData app;
    pEAPIKey->setText(QString::fromStdString(app.ReadString("SearchAPI", "Key", "")));
    pEWebadresse->setText(QString::fromStdString(app.ReadString("SearchAPI", "WebAdresse", telsearch::kDefaultAddress)));
}

void TpFrmTelSearchAPI::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    pBBok->setText(tx("T_90"));
    pBBbestellung->setText(tx("T_1077"));
    for (QToolButton* b : {pBBok, pBBbestellung}) b->setMinimumWidth(b->sizeHint().width() + 16);
    layout()->activate();
    setFixedSize(sizeHint());
}

void TpFrmTelSearchAPI::pBBokClick() {
    if (!widgets::EndEdits(this)) return;
    const JoxAppData app;
    app.WriteFloat(telsearch::kServiceSection, "aktiv", true, 1.0f);
    app.WriteString("SearchAPI", "Key", true, pEAPIKey->text().toStdString());
    accept();
}

void TpFrmTelSearchAPI::pBBbestellungClick() { ShellOpen(std::string(telsearch::kDefaultAddress) + "/api/getkey"); }

void TpFrmTelSearchAPI::done(int result) {
    // Every way of closing keeps the address; only OK keeps the key.
    if (!closed_) {
        closed_ = true;
        JoxAppData().WriteString("SearchAPI", "WebAdresse", true, pEWebadresse->text().toStdString());
    }
    QDialog::done(result);
}

void TpFrmTelSearchAPI::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        OpenHelpTopic(71);
        return;
    }
    QDialog::keyPressEvent(e);
}
