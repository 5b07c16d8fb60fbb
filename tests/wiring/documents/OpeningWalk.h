#pragma once
// "Fresh equals after": a document opened from the project browser, what every tab of it shows
// read as text, and the same opening compared after a sequence of the user's (a dialog cancelled or
// closed, another document worked on) with what it showed first after the start. A sequence is a
// row of a table; each row names what it did, so a difference names its row.
#include "PosiTabWalk.h"

#include "platform/widgets/RichEdit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace acceptance {

class OpeningWalk : public PosiTabWalk {
protected:
    // What the tabs show: "<tab>/<control>" (a grid's cells as "<tab>/<grid>[col,row]") to its text.
    using Shown = std::map<std::string, std::string>;

    // One row of the table: what the user does, starting with the window as the row before left it.
    struct Sequence {
        std::string name;
        std::function<void()> run;
    };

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
            read(page, shown);
        }
        return shown;
    }

    // The fresh openings of the documents first, then every row of the table followed by the
    // openings of the same documents, each compared with its fresh one.
    void expectFreshAfter(const std::vector<std::string>& documents, const std::vector<Sequence>& table) {
        if (!started_) begin();
        std::map<std::string, Shown> fresh;
        for (const std::string& d : documents) fresh[d] = captureOpening(d);
        for (const Sequence& row : table) {
            SCOPED_TRACE(row.name);
            row.run();
            expectModalsAnswered();
            for (const std::string& d : documents) {
                const Shown after = captureOpening(d);
                const std::vector<std::string> differ = differences(fresh[d], after);
                EXPECT_TRUE(differ.empty()) << d << " after \"" << row.name << "\" shows " << differ.size()
                                            << " value(s) its fresh opening did not:\n"
                                            << join(differ);
            }
        }
    }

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

private:
    static std::string join(const std::vector<std::string>& lines) {
        std::string s;
        for (std::size_t i = 0; i < lines.size() && i < 20; ++i) s += "  " + lines[i] + "\n";
        return s;
    }
    // Every visible named control of the tab with what it shows.
    static void read(QWidget* page, Shown& shown) {
        const std::string tab = page->objectName().toStdString();
        std::map<std::string, int> seen;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || !w->isVisibleTo(page)) continue;
            std::string key = tab + "/" + w->objectName().toStdString();
            if (const int n = seen[key]++; n > 0) key += "#" + std::to_string(n);
            if (auto* g = qobject_cast<widgets::StringGrid*>(w)) {
                shown[key] = std::to_string(g->colCount()) + "x" + std::to_string(g->rowCount());
                for (int r = 0; r < g->rowCount(); ++r)
                    for (int c = 0; c < g->colCount(); ++c) {
                        if (g->colWidth(c) <= 0) continue;  // a hidden column shows nothing
                        std::string v = g->shownText(c, r);
                        if (g->hasCheckBox(c, r)) v += g->checkBoxState(c, r) ? "[x]" : "[ ]";
                        if (!v.empty()) shown[key + "[" + std::to_string(c) + "," + std::to_string(r) + "]"] = v;
                    }
            } else if (auto* e = qobject_cast<widgets::RichEdit*>(w)) {
                shown[key] = e->plainText();
            } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
                shown[key] = t->toPlainText().toStdString();
            } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
                shown[key] = l->text().toStdString();
            } else if (auto* c = qobject_cast<QComboBox*>(w)) {
                shown[key] = std::to_string(c->currentIndex()) + " " + c->currentText().toStdString();
            } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
                shown[key] = s->text().toStdString();
            } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                shown[key] = b->text().toStdString() + (b->isCheckable() ? (b->isChecked() ? " [x]" : " [ ]") : "");
            } else if (auto* lb = qobject_cast<QLabel*>(w)) {
                shown[key] = lb->text().toStdString();
            }
        }
    }
};

}  // namespace acceptance
