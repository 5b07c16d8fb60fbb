/*
 * Builds a small dialog around the shared checker from mainspell::Checker(): it names the
 * dictionary, says whether it is open, and lists the user's own words so that they can be removed.
 * A removal goes to the checker first, and FillWords() then reads the list afresh, so the widget
 * shows what the checker really holds. The button and the Delete key lead to the same handler,
 * which also renews the marking in the live editor.
 */
#include "settings/TpFrmRechtschreibOptionen.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundationui/MainSpelling.h"
#include "platform/spell/SpellChecker.h"
#include "platform/widgets/SpellHighlighter.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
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
    pLBWoerter->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Key presses go to the focused list rather than to the dialog, so the Delete key is picked up
    // in eventFilter().
    pLBWoerter->installEventFilter(this);
    pBBEntfernen = new QPushButton(tx("T_79"), this);
    pBBEntfernen->setObjectName("pBBEntfernen");
    // Push buttons in a QDialog are auto-default. Without this line Enter could press this button
    // and remove the selected words.
    pBBEntfernen->setAutoDefault(false);
    pBBok = new QPushButton(tx("T_95"), this);
    pBBok->setObjectName("pBBok");
    auto* l = new QVBoxLayout(this);
    l->addWidget(pLWoerterbuch);
    l->addWidget(new QLabel(tx("T_V2EigeneWoerter"), this));
    l->addWidget(pLBWoerter, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pBBEntfernen);
    buttons->addStretch();
    buttons->addWidget(pBBok);
    l->addLayout(buttons);
    connect(pBBok, &QPushButton::clicked, this, &QDialog::accept);
    connect(pBBEntfernen, &QPushButton::clicked, this, [this] { pBBEntfernenClick(); });
    connect(pLBWoerter, &QListWidget::itemSelectionChanged, this,
            [this] { pBBEntfernen->setEnabled(!pLBWoerter->selectedItems().isEmpty()); });
    FillWords();
    resize(420, 360);
}

void TpFrmRechtschreibOptionen::FillWords() {
    pLBWoerter->clear();
    for (const std::string& w : mainspell::Checker().userWords()) pLBWoerter->addItem(QString::fromStdString(w));
    // A freshly filled list has no selection, so the button is switched off here and does not
    // depend on a selection signal from clear().
    pBBEntfernen->setEnabled(false);
}

void TpFrmRechtschreibOptionen::pBBEntfernenClick() {
    try {
        std::vector<std::string> words;
        // The texts are copied out first, because FillWords() below deletes the list items they
        // come from.
        for (const QListWidgetItem* it : pLBWoerter->selectedItems()) words.push_back(it->text().toStdString());
        if (words.empty()) return;
        const int row = pLBWoerter->row(pLBWoerter->selectedItems().front());
        spell::SpellChecker& checker = mainspell::Checker();
        std::string failed;
        // One failure does not stop the rest; the first word that could not be removed is kept for
        // the message.
        for (const std::string& w : words)
            if (!checker.removeWord(w) && failed.empty()) failed = w;
        FillWords();
        if (pLBWoerter->count() > 0) {
            // The selection stays near the old place: if the last of five words, row 4, is
            // removed, four remain and min(4, 3) selects row 3.
            pLBWoerter->setCurrentRow(std::min(row, pLBWoerter->count() - 1));
            pLBWoerter->currentItem()->setSelected(true);
        }
        // The live marking shows the removed words as unknown again at once.
        if (QTextEdit* e = mainspell::LiveEditor())
            if (auto* h = e->findChild<widgets::SpellHighlighter*>()) h->rehighlight();
        if (!failed.empty()) {
            const QRect g = geometry();
            JoxMessage::Show(1, 2, IniTexte::Text("T_V2WortNichtEntfernt") + ": " + failed,
                             g.x(), g.y(), g.width(), g.height());
        }
    } catch (const std::exception& ex) {
        // Qt does not support exceptions leaving a slot, so they end here as a message.
        JoxMessage::Show(1, 2, ex.what(), 0, 0, 0, 0);
    }
}

bool TpFrmRechtschreibOptionen::eventFilter(QObject* o, QEvent* e) {
    if (o == pLBWoerter && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        pBBEntfernenClick();
        return true;
    }
    return QDialog::eventFilter(o, e);
}
