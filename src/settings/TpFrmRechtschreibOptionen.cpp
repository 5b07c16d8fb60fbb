#include "settings/TpFrmRechtschreibOptionen.h"

#include "foundation/IniTexte.h"
#include "foundationui/MainSpelling.h"
#include "platform/spell/SpellChecker.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString tx(const char* key) { return QString::fromStdString(IniTexte::Text(key)); }
}  // namespace

TpFrmRechtschreibOptionen::TpFrmRechtschreibOptionen(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmRechtschreibOptionen");
    setWindowTitle(tx("T_2130"));
    spell::SpellChecker& checker = mainspell::Checker();
    const QString dictionary = QString::fromStdString(spell::dictionaryName(checker.language()));
    pLWoerterbuch = new QLabel(tx("T_V2Woerterbuch") + ": " + dictionary + "  " +
                                   (checker.isOpen() ? tx("T_V2WbGeladen") : tx("T_V2WbFehlt")),
                               this);
    pLWoerterbuch->setObjectName("pLWoerterbuch");
    pLBWoerter = new QListWidget(this);
    pLBWoerter->setObjectName("pLBWoerter");
    for (const std::string& w : checker.userWords()) pLBWoerter->addItem(QString::fromStdString(w));
    pBBok = new QPushButton(tx("T_95"), this);
    pBBok->setObjectName("pBBok");
    auto* l = new QVBoxLayout(this);
    l->addWidget(pLWoerterbuch);
    l->addWidget(new QLabel(tx("T_V2EigeneWoerter"), this));
    l->addWidget(pLBWoerter, 1);
    l->addWidget(pBBok, 0, Qt::AlignRight);
    connect(pBBok, &QPushButton::clicked, this, &QDialog::accept);
    resize(420, 360);
}
