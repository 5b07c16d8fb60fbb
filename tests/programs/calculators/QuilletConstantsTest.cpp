/*
 * Checks the calculator's stored constants, from splitting and validating their text to the two
 * dialogs that choose and edit them. A ConstantStore reads its slots from the settings file once,
 * keeps a previous state for undo and writes its slots back on save. The constants dialog works on
 * that store: choosing a slot hands its value to the engine, OK saves, and Cancel puts the edited
 * slots back. The edit dialog changes a single slot and stays open while the name or the value is
 * refused.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string>

#include "platform/ini/IniFile.h"
#include "programs/calculators/QuilletConstants.h"
#include "programs/calculators/QuilletConstantsDialog.h"
#include "EditableWidgets.h"
#include "TestEnv.h"
#include "platform/widgets/EditEnding.h"

using namespace quillet;

TEST(QuilletConstants, SplitsAsTokens) {
    struct Case { const char* text; const char* name; const char* value; };
    // Runs of semicolons count as one separator and leading ones are skipped, so ";;5" yields the
    // name "5" and no value. What follows the second token is dropped, as the x in "a;;5;x".
    const Case cases[] = {{"Planck's &h, Js;6.6260755e-34", "Planck's &h, Js", "6.6260755e-34"},
                          {";", "", ""},
                          {"", "", ""},
                          {"abc", "abc", ""},
                          {";;5", "5", ""},
                          {"a;;5;x", "a", "5"}};
    for (const auto& c : cases) {
        // The "?" shows that both results are overwritten even when the text holds no token.
        std::string n = "?", v = "?";
        splitConstantText(c.text, n, v);
        EXPECT_EQ(n, c.name) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

TEST(QuilletConstants, EditChecks) {
    // For a refused edit the row also gives the field to return to, 0 for the name and 1 for the
    // value, and the part to select. In "a;b" that is the semicolon at 1, in "3.14x" the x at 4,
    // and for a number out of range the whole text.
    struct Case { const char* name; const char* value; bool refused; int field, start, length; };
    const Case cases[] = {{"Pi", "3.14", false, 0, 0, 0},
                          {"", "3", true, 0, 0, 0},
                          {"a;b", "3", true, 0, 1, 1},
                          {"Pi", "3.14x", true, 1, 4, 1},
                          {"Pi", "", true, 1, 0, 0},
                          {"Pi", "0", true, 1, 0, 1},
                          {"Big", "9.5e999", false, 0, 0, 0},
                          {"Big", "9.6e999", true, 1, 0, 7},
                          {"Tiny", "1e-999", false, 0, 0, 0},
                          {"Tiny", "-1e-1000", true, 1, 0, 8}};
    for (const auto& c : cases) {
        const EditRefusal r = checkConstantEdit(c.name, c.value);
        EXPECT_EQ(r.refused, c.refused) << c.name << " " << c.value;
        // An accepted edit has nothing to select, so its position values are not compared.
        if (!c.refused) continue;
        EXPECT_EQ(r.field, c.field) << c.value;
        EXPECT_EQ(r.selStart, c.start) << c.value;
        EXPECT_EQ(r.selLength, c.length) << c.value;
    }
}

TEST(QuilletConstants, ClearUndoAndSave) {
    const auto dir = testenv::freshDir();
    const auto file = dir / "TANSY.INI";
    ConstantStore s;
    s.loadOnce(file);
    EXPECT_EQ(s.entries[0].name, "Planck's &h, Js");
    EXPECT_FALSE(s.entries[9].usable());
    EXPECT_EQ(s.infoText(9), "(empty)");
    EXPECT_EQ(s.infoText(7), "(Value: 2.99792458e+8)");
    EXPECT_FALSE(s.undoAvailable(1));
    s.clear(1);
    EXPECT_FALSE(s.entries[1].usable());
    EXPECT_TRUE(s.undoAvailable(1));
    // Undo exchanges the slot with its previous state. The first call brings the name back and the
    // second one returns to the cleared slot.
    s.undo(1);
    EXPECT_EQ(s.entries[1].name, "&Avogadro's number");
    s.undo(1);
    EXPECT_EQ(s.entries[1].name, "");
    ASSERT_TRUE(s.save(file));
    const ini::IniFile f(file);
    // An empty slot is written as a lone semicolon instead of being left out. On the next load the
    // cleared slot 1 thus stays empty and does not get its default name back.
    EXPECT_EQ(f.readString("Constants", "1", "?"), ";");
    EXPECT_EQ(f.readString("Constants", "19", "?"), ";");
    EXPECT_EQ(f.readString("Constants", "8", "?"), "Boltzmann's &k, J/K;1.380658e-23");
    // A later load in the same run keeps memory; a new run reads the file.
    s.entries[2].name = "changed";
    s.loadOnce(file);
    EXPECT_EQ(s.entries[2].name, "changed");
    ConstantStore fresh;
    fresh.loadOnce(file);
    EXPECT_EQ(fresh.entries[1].name, "");
    // The name "changed" was set after the save, so the file still holds the earlier one.
    EXPECT_EQ(fresh.entries[2].name, "Electron charge, &q, C");
}

TEST(QuilletConstantsDialog, ChoosingEntersTheValue) {
    const auto file = testenv::freshDir() / "TANSY.INI";
    ConstantStore store;
    Engine e;
    // The engine asks for a constant through this callback. The value is passed back in
    // constantValue, and the return value tells whether one was chosen.
    e.chooseConstant = [&](Engine& en) {
        QuilletConstantsDialog d(store, file, nullptr);
        EXPECT_TRUE(d.slotButton(0)->isEnabled());
        EXPECT_FALSE(d.slotButton(9)->isEnabled());
        // Choosing a slot ends the dialog with result 1, so no event loop is needed here.
        d.choose(0);
        en.constantValue = d.chosenValue();
        return d.result() == 1;
    };
    e.typeChar('k');
    // The literals need the L suffix: a double would differ from the long double value in its last
    // bits and the exact comparison would fail.
    EXPECT_EQ(e.x().re, 6.6260755e-34L);
    EXPECT_EQ(e.undoCount(), 1);
    // "K" enters it again without the dialog.
    e.typeChar('K');
    EXPECT_EQ(e.x().re, 6.6260755e-34L);
    // Entering the constant again pushes the first value up from x to y.
    EXPECT_EQ(e.y().re, 6.6260755e-34L);
    // Choosing a value has also written the slots to the file, including the empty ones.
    EXPECT_EQ(ini::IniFile(file).readString("Constants", "19", "?"), ";");
}

// A value the settings file holds that the calculator cannot (written there by hand, or damaged) is
// chosen as 0, as a text that is no number is.
TEST(QuilletConstants, AValueNoCalculatorNumberReadsAsZero) {
    // The values fail in different ways: -9.6e999 is only just past the calculator's limit, 1e5000
    // is far beyond it, "nan" is no number, and "x" can't be parsed.
    for (const char* text : {"inf", "-inf", "nan", "1e5000", "-9.6e999", "0x1p99999", "x"}) EXPECT_EQ(constantValueOf(text), 0) << text;
    EXPECT_EQ(constantValueOf("9.5e999"), 9.5e999L);
    EXPECT_EQ(constantValueOf("-1.5e-3"), -1.5e-3L);
}

TEST(QuilletConstantsDialog, CancelRestoresEditedSlots) {
    const auto file = testenv::freshDir() / "TANSY.INI";
    ConstantStore store;
    {
        QuilletConstantsDialog d(store, file, nullptr);
        // Stands in for the edit dialog. Returning true means that the new name and value were
        // accepted.
        d.editor = [](int, std::string& n, std::string& v) { n = "&Pi"; v = "3.14159"; return true; };
        d.editSlot(9);
        EXPECT_TRUE(d.slotButton(9)->isEnabled());
        EXPECT_EQ(d.slotButton(9)->text(), "&Pi");
        d.reject();
        EXPECT_EQ(d.result(), 0);
    }
    // The button already showed the new name, so the reject must have restored the slot in the
    // store itself.
    EXPECT_EQ(store.entries[9].name, "");
    EXPECT_FALSE(ini::IniFile(file).valueExists("Constants", "9"));
    {
        QuilletConstantsDialog d(store, file, nullptr);
        d.editor = [](int, std::string& n, std::string& v) { n = "&Pi"; v = "3.14159"; return true; };
        d.editSlot(9);
        d.accept();
        // OK saves the slots but enters no value. The result therefore stays 0, because the
        // engine's callback takes 1 to mean that a constant was chosen.
        EXPECT_EQ(d.result(), 0);
    }
    EXPECT_EQ(ini::IniFile(file).readString("Constants", "9", "?"), "&Pi;3.14159");
}

TEST(QuilletConstantsDialog, EditDialogKeepsOpenOnRefusal) {
    QuilletEditConstantDialog d("a;b", "1", nullptr);
    d.accept();
    // The refusal selects the offending character and leaves the dialog without a result. Once the
    // name is corrected, the same happens for the value.
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(d.nameEdit()->selectedText(), ";");
    d.nameEdit()->setText("ab");
    d.valueEdit()->setText("3.14x");
    d.accept();
    EXPECT_EQ(d.valueEdit()->selectedText(), "x");
    d.valueEdit()->setText("3.14");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// Nothing typed into a constant is lost: the name or the value typed and left open while another
// window is the active one, then a way out of the edit dialog. OK and Enter take it into the slot
// that the constants' OK stores; the close box and Escape are its Cancel.
TEST(QuilletConstantsDialog, AnEditTypedAndLeftOpenIsTakenByOkAndEnterAndDroppedByCancel) {
    widgets::InstallEditGuard();  // as the program's start installs it
    enum class Way { Ok, Enter, CloseBox, Escape };
    struct Row {
        const char* field;
        const char* typed;
        const char* stored;  // the slot as stored when the edit is taken
    } rows[] = {{"name", "Walk", "Walk;6.6260755e-34"}, {"value", "2.5", "Planck's &h, Js;2.5"}};
    for (Way way : {Way::Ok, Way::Enter, Way::CloseBox, Way::Escape})
        for (const Row& r : rows) {
            SCOPED_TRACE(std::to_string(static_cast<int>(way)) + " " + r.field);
            const auto file = testenv::freshDir() / "TANSY.INI";
            ConstantStore store;
            QuilletConstantsDialog d(store, file, nullptr);
            // Joined with a semicolon as in the file, so it can be compared directly with the
            // stored entry.
            const std::string before = store.entries[0].name + ";" + store.entries[0].value;
            ASSERT_EQ(before, "Planck's &h, Js;6.6260755e-34");
            bool ran = false;
            // Queued before editSlot, which does not return until the edit dialog closes. The
            // steps below run inside that dialog's event loop.
            QTimer::singleShot(0, [&] {
                auto* e = qobject_cast<QuilletEditConstantDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(e, nullptr);
                // A failed ASSERT leaves only this lambda, not the test. The flag shows outside
                // that the dialog was found.
                ran = true;
                const std::vector<std::string> unlisted = editwalk::Unlisted(e, {"name", "value"});
                // front() is evaluated only when the check fails, and then the list is not empty.
                EXPECT_TRUE(unlisted.empty()) << unlisted.front() << " is editable and has no row";
                auto* field = e->findChild<QLineEdit*>(r.field);
                editwalk::TypeLeftOpen(field, r.typed);
                switch (way) {
                    case Way::Ok:
                        for (QPushButton* b : e->findChildren<QPushButton*>())
                            if (b->text() == "&OK") QTest::mouseClick(b, Qt::LeftButton);
                        break;
                    case Way::Enter: QTest::keyClick(field, Qt::Key_Return); break;
                    case Way::CloseBox: e->close(); break;
                    case Way::Escape: QTest::keyClick(field, Qt::Key_Escape); break;
                }
                EXPECT_FALSE(e->isVisible()) << "the dialog stayed open";
                // Closes a dialog that wrongly stayed open, because editSlot would otherwise wait
                // forever and hang the test run.
                if (e->isVisible()) e->reject();
            });
            d.editSlot(0);
            EXPECT_TRUE(ran);
            // The constants dialog is accepted in all four cases, so a dropped edit can be due
            // only to how the edit dialog was left.
            d.accept();
            const bool takes = way == Way::Ok || way == Way::Enter;
            EXPECT_EQ(ini::IniFile(file).readString("Constants", "0", before), takes ? r.stored : before);
        }
}
