#pragma once
// The commands of the main window worked as the user works them, in the program's own window on
// the demo tenant that is not the active one (no focus event ends what is typed): what each command
// does with a value typed into the open document and left open.
#include "../documents/OpeningWalk.h"
#include "../leaving/LeavingTable.h"
#include "../leaving/LeavingWalk.h"
#include "WindowOwnership.h"

#include "datastore/TpSQLitefrm.h"
#include "foundationui/TpMessagefrm.h"
#include "mainwindow/CommandLayer.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"

#include <QMessageBox>
#include <QTimer>

#include <filesystem>
#include <map>

namespace acceptance::commandswalk {

using leaving::Row;

#define KONDI_VALUE(column, key) "SELECT " column " FROM JoxKondi WHERE PKEY = '" key "'"

// A tab's controls read as a document's opening is read.
struct TabReading : OpeningWalk {
    using OpeningWalk::read;
};

// What the document window shows ("<tab>/<control>", a cell "<tab>/<grid>[col,row]") or what its
// row of the document index holds (by column).
using Reading = std::map<std::string, std::string>;

class CommandsWalk : public leaving::LeavingWalk {
protected:
    // The check of every shown window's owner; the desktop's other window belongs to no document.
    static std::vector<std::string> ownershipFaults() {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == "otherWindow") ::FensterOhneDokument(t);
        return windowownership::Faults();
    }
    static ::testing::AssertionResult owned() {
        ownershipFaults();
        return windowownership::ShownWindowsOwned();
    }

    // A message answered with its right button (the one of a notice); another dialog left by
    // reject (Escape's way).
    static void answer(QWidget* m) {
        if (auto* msg = qobject_cast<TpMessagefrm*>(m)) {
            QTimer::singleShot(0, msg, [msg] { click(msg->pBrechts->isVisible() ? msg->pBrechts : msg->pBlinks); });
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(m)) {
            QTimer::singleShot(0, box, [box] { box->accept(); });
            return;
        }
        if (auto* d = qobject_cast<QDialog*>(m)) QTimer::singleShot(0, d, [d] { d->reject(); });
        else QTimer::singleShot(0, m, [m] { m->close(); });
    }

    // The grid row whose first column holds the key; -1 without one.
    static int keyRow(widgets::StringGrid* g, const std::string& key, int keyCol = 1) {
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->cell(keyCol, r) == key) return r;
        return -1;
    }

    // Typed over what the cell holds, left open: a click on it, then the keys.
    static void typeOpen(widgets::StringGrid* g, int col, int row, const std::string& text) {
        clickCell(g, col, row);
        if (!g->isEditing()) type(g, text.substr(0, 1));
        ASSERT_TRUE(g->isEditing());
        QWidget* editor = g->editorWidget();
        key(editor, Qt::Key_End);
        for (std::size_t n = g->editorText().size(); n > 0; --n) key(editor, Qt::Key_Backspace);
        type(editor, text);
        ASSERT_TRUE(g->isEditing());
    }

    // A line typed over and left open.
    static void typeOpen(QLineEdit* line, const std::string& text) {
        click(line);
        key(line, Qt::Key_A, Qt::ControlModifier);
        type(line, text);
    }

    // The value of the open document's working database (or of its row in the document index).
    static std::string storedValue(const std::string& select, bool index = false) { return stored(select, index); }

    // Every named control of the document window's shown tabs. The unnamed ones are read by their
    // order, which an editor open in a grid shifts, and Qt's own parts of a control (an open
    // editor's line) are no control of the window: they are left out.
    static Reading windowReading(TpMainfrm& w) {
        Reading all;
        QTabWidget* pages = w.pPCDokument;
        for (int i = 0; i < pages->count(); ++i)
            if (pages->isTabVisible(i)) TabReading::read(pages->widget(i), all);
        Reading named;
        for (auto& [key, value] : all)
            if (key.find("/#") == std::string::npos && key.find("/qt_") == std::string::npos) named.emplace(key, std::move(value));
        return named;
    }

    static std::filesystem::path indexDatabase() { return os::toHostPath(TpSQLitefrm::DatabasePath(14, "", "").value_or("")); }

    // The document's row of the document index, read from its file (the program may have ended).
    static Reading indexRow(const std::filesystem::path& index, const std::string& alias, const std::string& group) {
        Reading row;
        db::Connection c;
        if (!c.open(index)) return {{"<index>", "unreadable"}};
        db::DataSet d = c.select("SELECT * FROM JoxTable WHERE DK_ALIASDOKU = ?1 AND DK_GRUPPE = ?2", {{1, alias}, {2, group}});
        if (d.ok() && !d.isEmpty())
            for (int i = 0; i < d.fieldCount(); ++i) {
                // The demo lays the second amounts down empty, a store writes them as 0: the same amount.
                const std::string& name = d.fieldNames()[i];
                const db::Value& v = d.rows().front()[i];
                row[name] = v.isNull() && (name == "DK_BRUTTO2" || name == "DK_NETTO2") ? std::string("0") : v.toString();
            }
        c.close();
        return row;
    }

    // What differs, but for what `asked` takes: "<name>: \"<before>\" became \"<after>\"".
    template <typename Asked>
    static std::string changes(const Reading& before, const Reading& after, Asked asked) {
        std::string out;
        const auto told = [&out, &asked](const std::string& key, const std::string& was, const std::string& is) {
            if (!asked(key)) out += "\n  " + key + ": \"" + was + "\" became \"" + is + "\"";
        };
        for (const auto& [key, value] : before) {
            const auto it = after.find(key);
            if (it == after.end()) told(key, value, "<gone>");
            else if (it->second != value) told(key, value, it->second);
        }
        for (const auto& [key, value] : after)
            if (!before.count(key)) told(key, "<none>", value);
        return out;
    }

    // The archive's copy of the open document's working database, unpacked into a folder of its
    // own: the select's answer there ("<not in the archive>" without one).
    static std::string archived(const std::filesystem::path& archive, const std::string& select) {
        const std::filesystem::path out = archive.parent_path() / (archive.stem().string() + "-unpacked");
        std::filesystem::remove_all(out);
        if (!ziparc::extractAll(archive, out)) return "<archive unreadable>";
        const std::string alias = ::Dokument().aAliasDoku;
        for (const auto& e : std::filesystem::recursive_directory_iterator(out)) {
            if (e.path().filename() != "DokWerte.3db" || e.path().parent_path().filename() != alias) continue;
            db::Connection c;
            if (!c.open(e.path())) return "<database unreadable>";
            db::DataSet d = c.select(select);
            std::string v = "<none>";
            if (d.ok() && !d.isEmpty()) v = d.rows().front()[0].toString();
            c.close();
            return v;
        }
        return "<not in the archive>";
    }
};

}  // namespace acceptance::commandswalk
