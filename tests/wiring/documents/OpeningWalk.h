#pragma once
// "Fresh equals after": a document opened from the project browser and what every tab of it shows
// read as text, to compare an opening after a sequence of the user's (a dialog cancelled or
// closed, another document worked on) with what the same document showed after a first start.
#include "PosiTabWalk.h"

#include "platform/widgets/RichEdit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QTabWidget>

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace acceptance {

class OpeningWalk : public PosiTabWalk {
protected:
    // What the tabs show: "<tab>/<control>" (a grid's cells as "<tab>/<grid>[col,row]") to its text.
    using Shown = std::map<std::string, std::string>;

    // "Ordner", the document opened, every visible tab chosen in turn, and what each shows.
    Shown captureOpening(const std::string& kbez) {
        openFromBrowser(kbez);
        Shown shown;
        QTabWidget* pages = window().pPCDokument;
        for (int i = 0; i < pages->count(); ++i) {
            const std::string tab = pages->widget(i)->objectName().toStdString();
            shown["tabs/" + tab] = pages->isTabVisible(i) ? pages->tabText(i).toStdString() : "(hidden)";
        }
        for (int i = 0; i < pages->count(); ++i) {
            if (!pages->isTabVisible(i)) continue;
            QWidget* page = pages->widget(i);
            chooseTab(page);
            // What the tab fills in when it shows is read only when the click reached it.
            EXPECT_EQ(pages->currentWidget(), page) << "the click on the tab " << page->objectName().toStdString() << " chose "
                                                    << pages->currentWidget()->objectName().toStdString();
            read(page, shown);
        }
        return shown;
    }

    // What an opening shows that its fresh one did not, and what it no longer shows.
    static std::vector<std::string> differences(const Shown& fresh, const Shown& after) {
        std::vector<std::string> out;
        for (const auto& [key, value] : fresh) {
            const auto it = after.find(key);
            if (it == after.end()) out.push_back(key + ": \"" + value + "\" is gone");
            else if (it->second != value) out.push_back(key + ": \"" + value + "\" became \"" + it->second + "\"");
        }
        for (const auto& [key, value] : after)
            if (!fresh.count(key)) out.push_back(key + ": \"" + value + "\" is new");
        return out;
    }

    static std::string join(const std::vector<std::string>& lines) {
        std::string s;
        for (std::size_t i = 0; i < lines.size() && i < 20; ++i) s += "  " + lines[i] + "\n";
        return s;
    }
    // The time of day is the only thing a value may change between two openings of one walk.
    static std::string masked(const std::string& s) {
        static const std::regex time(R"(\b\d{1,2}:\d{2}(:\d{2})?\b)");
        return std::regex_replace(s, time, "<time>");
    }
    // Every visible control of the tab with what it shows: a named one by its name, the others by
    // their order on the tab. A grid's cell by what it shows, and by what it holds where that is
    // more (a text's format).
    static void read(QWidget* page, Shown& shown) {
        const std::string tab = page->objectName().toStdString();
        std::map<std::string, int> seen;
        int unnamed = 0;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(page)) continue;
            const bool named = !w->objectName().isEmpty();
            // A combo's own line shows what the combo shows.
            if (!named && qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget())) continue;
            std::string key = tab + "/" + (named ? w->objectName().toStdString() : "#" + std::to_string(unnamed));
            if (named) {
                if (const int n = seen[key]++; n > 0) key += "#" + std::to_string(n);
            }
            std::string value;
            bool read = true;
            if (auto* g = qobject_cast<widgets::StringGrid*>(w)) {
                value = std::to_string(g->colCount()) + "x" + std::to_string(g->rowCount());
                for (int r = 0; r < g->rowCount(); ++r)
                    for (int c = 0; c < g->colCount(); ++c) {
                        if (g->colWidth(c) <= 0) continue;  // a hidden column shows nothing
                        const std::string cell = key + "[" + std::to_string(c) + "," + std::to_string(r) + "]";
                        std::string v = g->shownText(c, r);
                        if (g->hasCheckBox(c, r)) v += g->checkBoxState(c, r) ? "[x]" : "[ ]";
                        if (!v.empty()) shown[cell] = masked(v);
                        if (const std::string held = g->cell(c, r); held != g->shownText(c, r)) shown[cell + "held"] = masked(held);
                    }
            } else if (auto* e = qobject_cast<widgets::RichEdit*>(w)) {
                value = e->plainText();
            } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
                value = t->toPlainText().toStdString();
            } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
                value = t->toPlainText().toStdString();
            } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
                value = l->text().toStdString();
            } else if (auto* c = qobject_cast<QComboBox*>(w)) {
                value = std::to_string(c->currentIndex()) + " " + c->currentText().toStdString();
            } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
                value = s->text().toStdString();
            } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && (named || b->isCheckable())) {
                // A caption too long for its column is broken at its blanks by the layout, which
                // a change of the window's width redoes: its words are what it shows.
                value = b->text().replace('\n', ' ').toStdString() + (b->isCheckable() ? (b->isChecked() ? " [x]" : " [ ]") : "");
            } else if (auto* lb = qobject_cast<QLabel*>(w); lb && named) {
                value = lb->text().toStdString();
            } else {
                read = false;
            }
            if (!read) continue;
            if (!named) ++unnamed;
            shown[key] = masked(value);
        }
    }
};

}  // namespace acceptance
