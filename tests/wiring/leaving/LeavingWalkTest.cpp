// Nothing typed into the document window is lost on its way out: each control of the table typed
// into and left open, in a window that gets no focus events, then each way out taken; the value is
// stored where the document keeps it, shown again after the document is opened anew, and the
// totals follow it. A scan of the window's controls keeps the table whole.
#include "LeavingTable.h"
#include "LeavingControls.h"
#include "LeavingWalk.h"

#include "conditions/TpTSKonditionen.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Regional.h"
#include "positions/PosiRaster.h"
#include "positions/Positionen.h"
#include "reports/TpTSAusmass.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace acceptance::leaving {
namespace {


bool IsNumber(const std::string& v) {
    return !v.empty() && v.find_first_not_of("0123456789.") == std::string::npos && std::count(v.begin(), v.end(), '.') <= 1 &&
           std::isdigit(static_cast<unsigned char>(v[0]));
}

double Number(const std::string& v) {
    double d = 0;
    std::from_chars(v.data(), v.data() + v.size(), d);
    return d;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

class Walk : public LeavingWalk, public ::testing::WithParamInterface<std::tuple<WayOut, Part>> {
protected:
    // --- the controls ----------------------------------------------------------------------------

    QWidget* page(const Row& r) { return window().findChild<QWidget*>(r.page); }
    QWidget* control(const Row& r) { return RowControl(window(), r); }
    widgets::StringGrid* grid(const Row& r) { return RowGrid(window(), r); }
    TpTSAusmass* measurement() { return window().pTSAusmass; }
    int rowOf(const Row& r) { return GridRowOf(window(), r); }

    // The measurement tab on the position of the row, its lines loaded after the tab's timer.
    void measuring(const Row& r) {
        tab(measurement());
        widgets::StringGrid* up = measurement()->pAdvSGAusPos;
        int at = -1;
        for (int i = 1; i < up->rowCount(); ++i)
            if (up->cell(TpTSAusmass::uPosNr, i) == r.key) at = i;
        ASSERT_GT(at, 0) << r.key;
        if (up->row() != at) {
            clickCell(up, 1, at);
            until([this] { return !measurement()->pTimerAusmass.isActive(); });
            QApplication::processEvents();
        }
        ASSERT_EQ(up->row(), at);
    }

    // What the control shows: a line's text, a box's tick, a combo's choice, a cell's text.
    std::string shown(const Row& r) { return RowShows(window(), r); }

    // Typed into the current cell: the first key opens its editor, then the text replaces what the
    // cell held or follows it.
    static void typeIntoCell(widgets::StringGrid* g, const std::string& text, bool after) {
        if (!g->isEditing()) type(g, text.substr(0, 1));
        ASSERT_TRUE(g->isEditing());
        QWidget* editor = g->editorWidget();
        if (after) {
            key(editor, Qt::Key_End, Qt::ControlModifier);
        } else {
            key(editor, Qt::Key_End);
            for (std::size_t n = g->editorText().size(); n > 0; --n) key(editor, Qt::Key_Backspace);
        }
        type(editor, text);
    }

    // The value typed as the user types it, and left open.
    void input(const Row& r) {
        QWidget* w = control(r);
        ASSERT_NE(w, nullptr) << r.widget;
        const std::string value = TypedNumber(r.value);
        if (r.col >= 0) {
            widgets::StringGrid* g = grid(r);
            const int at = rowOf(r);
            ASSERT_GT(at, 0) << r.widget << " has no row " << r.key;
            g->scrollTo(g->model()->index(at - g->fixedRows(), r.col));
            clickCell(g, r.col, at);
            if (r.input == Input::Click) return;
            if (r.input == Input::NextItem) {
                // A date: the day stepped by the arrow keys, as the date editor takes it; a second
                // click on the cell opens it.
                if (!g->isEditing()) clickCell(g, r.col, at);
                auto* date = qobject_cast<QDateEdit*>(g->editorWidget());
                ASSERT_NE(date, nullptr) << what(r);
                key(date, Qt::Key_Home);
                key(date, date->date().day() < 28 ? Qt::Key_Up : Qt::Key_Down);
                return;
            }
            typeIntoCell(g, r.input == Input::After ? " " + value : value, r.input == Input::After);
            ASSERT_TRUE(g->isEditing()) << what(r);
            return;
        }
        if (auto* group = qobject_cast<QGroupBox*>(w)) {
            const auto items = group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
            ASSERT_GT(items.size(), 1);
            click(items[1]);
            return;
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            click(b);
            return;
        }
        if (auto* c = qobject_cast<QComboBox*>(w); c && r.input == Input::NextItem) {
            click(static_cast<QWidget*>(c));
            key(c, Qt::Key_Escape);  // the list a click opens
            if (!r.value.empty()) {
                const int wanted = std::stoi(r.value);
                for (int i = 0; i < c->count() && c->currentIndex() != wanted; ++i) key(c, c->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
            } else {
                key(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
            }
            return;
        }
        QWidget* target = w;
        if (auto* c = qobject_cast<QComboBox*>(w)) target = c->lineEdit();
        ASSERT_NE(target, nullptr) << r.widget;
        TypeIntoField(target, value, r.input);
    }

    // What the select finds; true when it is what the row wants.
    bool isStored(const Row& r, const std::string& shownBefore, std::string& got) {
        got = stored(r.select, r.index);
        switch (r.want) {
        case Want::Typed:
            return IsNumber(r.value) ? std::abs(Number(got) - Number(r.value)) < 0.0005 : got == TypedNumber(r.value);
        case Want::Holds:
            // A position's text is stored in base64, every text as rich text.
            if (r.col == posi::cText) got = posi::Text_dekodieren(got);
            got = posi::RtfNachText(got);
            return got.find(r.value) != std::string::npos;
        case Want::Shown: return got == shownBefore;
        case Want::ShownDate:
            // Shown day first, stored year first.
            return shownBefore.size() == 10 && got == shownBefore.substr(6, 4) + "." + shownBefore.substr(3, 2) + "." + shownBefore.substr(0, 2);
        case Want::Given: return got == r.given;
        }
        return false;
    }
    static std::string what(const Row& r) {
        return r.widget + (r.col >= 0 ? " column " + std::to_string(r.col) : std::string());
    }

    // Shown again as it was given.
    void expectShown(const Row& r, const std::string& before) {
        const std::string now = shown(r);
        SCOPED_TRACE(what(r));
        if (r.input == Input::Click || r.input == Input::NextItem) {
            EXPECT_EQ(now, before);
        } else if (IsNumber(r.value)) {
            EXPECT_NEAR(JoxStrings::ToNumber(now, false), Number(r.value), 0.0005) << now;
        } else {
            EXPECT_NE(Lower(now).find(Lower(r.value)), std::string::npos) << now;
        }
    }

    // The document's end amount: on the conditions tab and, after a way out that stores the
    // document, in the document index that the browser lists.
    void expectEnd(double end, bool inIndex) {
        widgets::StringGrid* k = window().pTSKonditionen->pAdvSGKond;
        int et = -1;
        for (int i = 0; i < k->rowCount(); ++i)
            if (k->cell(1, i) == "ET") et = i;
        ASSERT_GT(et, 0);
        // The cascade as the grid shows it, for the message.
        std::string rows;
        for (int i = 0; i < k->rowCount(); ++i) {
            rows += "\n";
            for (int c = 1; c <= 10; ++c) rows += k->cell(c, i) + "|";
        }
        EXPECT_NEAR(JoxStrings::ToNumber(k->cell(10, et), false), end, 0.005) << k->cell(10, et) << rows;
        if (inIndex) {
            EXPECT_NEAR(Number(stored("SELECT DK_BRUTTO FROM JoxTable WHERE DK_ALIASDOKU = ?1", true)), end, 0.005);
        }
    }

    // Where the row is typed: its tab, the position of a measurement line, the line made first.
    void reach(const Row& r) {
        if (std::string(r.page) == "pTSAusmass") {
            measuring(r);
            TpTSAusmass* a = measurement();
            // Automatic mode for the second position's line; the first position's lines without it.
            QCheckBox* automatic = window().pTSKonditionen->pCBoxAutoNachrechnen;
            if (automatic->isChecked() != (std::string(r.key) == "1.2")) click(automatic);
            if (r.col != TpTSAusmass::aA && !a->IsLine(1)) {
                clickCell(a->pAdvSGAus, TpTSAusmass::aA, 1);
                type(a->pAdvSGAus, "6");
                key(a->pAdvSGAus->editorWidget() ? a->pAdvSGAus->editorWidget() : a->pAdvSGAus, Qt::Key_Return);
            }
            return;
        }
        tab(page(r));
    }

    // The row's value typed back with Enter, its totals those of the demo again.
    void typeBack(const Row& r) {
        reach(r);
        if (auto* group = qobject_cast<QGroupBox*>(control(r))) {
            click(group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).front());
            return;
        }
        widgets::StringGrid* g = grid(r);
        clickCell(g, r.col, rowOf(r));
        // A click on the cursor's cell opens the editor of a grid that edits on click; the
        // positions grid opens it on the first key, which Backspace takes away again.
        if (!g->isEditing()) clickCell(g, r.col, rowOf(r));
        typeIntoCell(g, r.demo->empty() ? std::string(" ") : TypedNumber(*r.demo), false);
        if (r.demo->empty()) key(g->editorWidget(), Qt::Key_Backspace);
        key(g->editorWidget(), Qt::Key_Return);
        // The conditions tab shows the cascade of now.
        tab(window().pTSKonditionen);
    }

    // One case: the rows typed on their tab, the last left open; the way out; back in the document.
    // What each row showed when it was typed goes into `kept` unless it was typed back.
    void leaveWith(WayOut way, const std::vector<const Row*>& rows, const std::string& kbez,
                   std::vector<std::pair<const Row*, std::string>>& kept) {
        std::vector<std::string> before;
        double end = 0;
        for (const Row* r : rows) {
            reach(*r);
            input(*r);
            if (r->end != 0) end = r->end;
        }
        // As the window shows them at the way out: a box can change another (one window address).
        for (const Row* r : rows) before.push_back(shown(*r));
        // Nothing of what is typed is stored yet: only the way out can store it.
        std::string got;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]->input == Input::Over || rows[i]->input == Input::After) {
                EXPECT_FALSE(isStored(*rows[i], before[i], got)) << what(*rows[i]) << " was stored before the way out: " << got;
            }
        }
        takeWayOut(way);
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_TRUE(isStored(*rows[i], before[i], got)) << what(*rows[i]) << " holds " << got << " after " << Name(way);
        if (HasFailure()) return;
        comeBack(way, kbez);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            reach(*rows[i]);
            expectShown(*rows[i], before[i]);
        }
        const bool offer = kbez == "OF-001";
        if (offer) expectEnd(end != 0 ? end : 19944.45, way != WayOut::TabChange);
        // A value that changed the totals goes back to the demo's for the next case.
        bool back = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i]->demo) {
                typeBack(*rows[i]);
                back = true;
            } else {
                kept.emplace_back(rows[i], before[i]);
            }
        }
        if (back && offer) expectEnd(19944.45, false);
    }
};

TEST_P(Walk, WhatIsTypedAndLeftOpenIsStoredShownAndTotalled) {
    const auto [way, part] = GetParam();
    std::vector<Row> all = Table();
    std::vector<const Row*> rows;
    for (const Row& r : all)
        if (r.part == part) rows.push_back(&r);
    begin();
    std::string kbez = "OF-001";
    if (part == Part::Report) {
        kbez = "RG-WEG";
        newRegieDocument(kbez, "Regie Weg");
        newReportOnTab("1.3.2024");
        deactivate();
    } else {
        open(kbez);
    }
    // The fields of one tab together; each cell, and each box that changes the totals, alone.
    std::vector<std::pair<const Row*, std::string>> kept;
    std::size_t i = 0;
    while (i < rows.size() && !HasFailure()) {
        std::vector<const Row*> together{rows[i]};
        if (rows[i]->col < 0 && rows[i]->end == 0)
            while (i + together.size() < rows.size() && rows[i + together.size()]->col < 0 &&
                   std::string(rows[i + together.size()]->page) == rows[i]->page)
                together.push_back(rows[i + together.size()]);
        SCOPED_TRACE(std::string(Name(way)) + ": " + what(*together.front()));
        leaveWith(way, together, kbez, kept);
        i += together.size();
    }
    // A way out that kept the document open: it is opened anew, and shows what it was given.
    if (HasFailure() || way == WayOut::Ordner || way == WayOut::Tenant || EndsProgram(way)) return;
    open(kbez);
    for (const auto& [r, before] : kept) {
        reach(*r);
        expectShown(*r, before);
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<WayOut, Part>>& info) {
    return std::string(Name(std::get<0>(info.param))) + "_" + Name(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, Walk,
    ::testing::Combine(::testing::Values(WayOut::TabChange, WayOut::Ordner, WayOut::CloseBox, WayOut::Ende, WayOut::Drucken,
                                         WayOut::Language, WayOut::Tenant, WayOut::Backup),
                       ::testing::Values(Part::Header, Part::Texts, Part::Positions, Part::Conditions, Part::Measurement,
                                         Part::Report)),
    CaseName);

}  // namespace
}  // namespace acceptance::leaving
