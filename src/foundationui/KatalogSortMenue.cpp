/*
 * Keeps a number from 0 to 3 in step between the ticked menu item, the caller's `sortItem` and the
 * stored setting, and derives the sort style from it. The menu has to be built before the others
 * run, since they work on its items. Ticking an item in code doesn't call the click handler, which
 * hangs on `triggered`.
 */
#include "foundationui/KatalogSortMenue.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"

namespace katalogsort {

namespace {
QString T(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }
}  // namespace

void Bauen(QWidget* owner, QMenuBar* bar, QMenu*& haupt, QMenu*& sort, QAction* (&items)[4],
           const std::function<void(int)>& klick) {
    haupt = bar->addMenu("Einstellung");
    sort = haupt->addMenu("Sort.-Katalog-Nr.");
    // An action group is exclusive by default, so ticking one item clears the one ticked before.
    auto* group = new QActionGroup(owner);
    static const char* const kItems[4] = {"automatisch", "numerisch", "alpha", "alpha + numerisch"};
    for (int i = 0; i < 4; ++i) {
        items[i] = sort->addAction(kItems[i]);
        items[i]->setCheckable(true);
        group->addAction(items[i]);
        QObject::connect(items[i], &QAction::triggered, owner, [klick, i] { klick(i); });
    }
    items[0]->setChecked(true);
}

void Texte(QMenu* haupt, QMenu* sort, QAction* const (&items)[4]) {
    haupt->setTitle(T("T_2292"));
    sort->setTitle(T("T_2680"));
    const char* keys[4] = {"T_2682", "T_98", "T_3", "T_2681"};
    for (int i = 0; i < 4; ++i) items[i]->setText(T(keys[i]));
}

void Lesen(QAction* const (&items)[4], int& sortItem) {
    const int sort = JoxAppData().ReadInteger("KatVerwaltung", "KatNrSort", 0);
    if (sort < 0 || sort > 3) return;
    sortItem = sort;
    items[sort]->setChecked(true);
}

// `value` is used as an index as it comes, so it must be 0 to 3; the clicks connected in Bauen
// keep to that.
void Waehlen(int value, QAction* const (&items)[4], int& sortItem) {
    JoxAppData().WriteInteger("KatVerwaltung", "KatNrSort", true, value);
    sortItem = value;
    items[value]->setChecked(true);
}

// The item counts only while the number leads: item 1 gives Numeric with `numeric` true, but
// AlphaNoCase with it false.
widgets::SortStyle Stil(bool numeric, int sortItem) {
    if (!numeric) return widgets::SortStyle::AlphaNoCase;
    switch (sortItem) {
        case 1: return widgets::SortStyle::Numeric;
        case 2: return widgets::SortStyle::Alphabetic;
        case 3: return widgets::SortStyle::AlphaNoCase;
        default: return widgets::SortStyle::Automatic;
    }
}

void FilterTaste(QEvent* e, QRadioButton* nummer, QRadioButton* name, const std::function<void()>& enter) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_F6) nummer->setChecked(true);
        else if (key == Qt::Key_F7) name->setChecked(true);
    } else if (e->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Qt has two codes here, Return for the main key and Enter for the keypad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) enter();
    }
}

}  // namespace katalogsort
