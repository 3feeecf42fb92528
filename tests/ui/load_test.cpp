// Putting a bank puzzle on the board, per calling command.
#include <QPushButton>
#include <functional>

#include "core/board.h"
#include "tests/support/fixtures.h"
#include "ui/puzzle_load.h"
#include "window_fixture.h"

namespace {

// A puzzle with 17 givens.
const char* kSeventeen = "000000010400000000020000000000050407008000300001090000300400200050100000000806000";

// Works from the givens alone, so the expectation does not lean on the engine's own elimination.
// Ids are row times ten plus column, both 1 to 9, which is why the box test subtracts 1 before
// dividing by 3: id 45 gives (4-1)/3 = 1 and (5-1)/3 = 1, the middle box.
std::set<int> candidatesOf(const Grid& givens, int id) {
    std::set<int> out = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int k = 0; k < 81; ++k) {
        const int x = idOfRecord(k);
        if (x == id) continue;
        const bool unit = x / 10 == id / 10 || x % 10 == id % 10 ||
                          ((x / 10 - 1) / 3 == (id / 10 - 1) / 3 && (x % 10 - 1) / 3 == (id % 10 - 1) / 3);
        // An empty peer holds 0, which is not in the set, so erasing it does nothing. Several
        // peers with the same digit are harmless for the same reason.
        if (unit) out.erase(givens[k]);
    }
    return out;
}

// Unlike the keyboard fixture, this one does not clear the input first; each test brings its own
// puzzle or bank state.
class Load : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        w().splash()->hide();
    }

    // A solve in progress: history, counters, use marks and a board painted by a step.
    void midSolve() {
        // Every value set here differs from what a resetting load leaves, so a command that resets
        // and one that keeps the state can be told apart. The expected values in the cases below
        // repeat these numbers: zc14 = 3, zc15 = 1, zc16 = 9 and zc17 = 40 mean untouched.
        s().history().append(Snapshot{});
        s().history().append(Snapshot{});
        SharedVars& v = s().vars();
        v.zc4 = 2;
        v.zc14 = 3;
        v.zc15 = 1;
        v.zc16 = 9;
        v.zc17 = 40;
        const auto& rows = s().db().techniqueRows();
        // Needs at least six technique rows. The non-blank mark makes the later count of used rows
        // non-zero unless the load clears it.
        s().db().setUse(rows[5].key, "**", 2);
        board().setCaption("Label111", "3");  // a route number
        board().setBackground("Label111", colour::eliminatedBack);
        board().setForeground("Label112", colour::routeText);
        board().setCaption("Label113", "");
        board().setForeground("Label11", colour::placedDigit);
    }

    // Appends the record and makes it the current one, returning its key. The number of givens is
    // counted from the grid, 17 for kSeventeen, while 完成数 is fixed at 81, so a caption shows which
    // of the two a command used.
    long long addCurrent(const char* puzzle, int 解) {
        PuzzleRecord r;
        r.编号 = 77;
        r.xy = gridOf(puzzle);
        for (int v : r.xy) r.已知数 += v > 0;
        r.完成数 = 81;
        r.难度 = "困难";
        r.技巧名称 = "X-Wing";
        if (解) {
            // Filler, not a real solution: each row reads 1 to 9, so every column repeats one
            // digit.
            for (int k = 0; k < 81; ++k) r.x[k] = k % 9 + 1;
            r.解 = 1;
        }
        return s().db().appendAsCurrent(r);
    }

    // Compares the labels with the engine's table after a load, not with the puzzle text, so it
    // proves that the two agree. Whether the table itself is right is checked separately, by the
    // count of givens and by the candidate test.
    void expectBoardShowsTheCellTable() {
        const CellTable& t = s().engine().表13;
        for (const Cell& cell : t.rec) {
            const std::string label = cellLabel(cell.a0);
            if (cell.c0) {
                EXPECT_EQ(board().caption(label), std::to_string(cell.c0));
                EXPECT_EQ(board().background(label), colour::givenShade);
                EXPECT_EQ(board().foreground(label), colour::black);
                EXPECT_EQ(cell.b[1], 3);
            } else {
                EXPECT_EQ(board().caption(label), " ");
                EXPECT_EQ(board().background(label), colour::white);
            }
            for (int d = 1; d <= 9; ++d) {
                const std::string name = candidateLabel(cell.a0, d);
                // A digit is live only in an empty cell whose elimination entry for it is still 0.
                const bool live = cell.c0 == 0 && cell.a[d] == 0;
                // A fatal assertion in a helper ends only the helper; the calling test goes on
                // with its next statement.
                ASSERT_EQ(board().visible(name), live) << name;
                // Hidden labels may keep any old caption or colour, so only visible ones are
                // compared further.
                if (!live) continue;
                EXPECT_EQ(board().caption(name), std::to_string(d)) << name;
                EXPECT_EQ(board().foreground(name), colour::liveCandidate) << name;
                EXPECT_EQ(board().background(name), colour::white) << name;
            }
        }
    }
};

// Each calling command runs its own steps; the table gives what must come out.
TEST_F(Load, EachCallerRunsItsOwnSteps) {
    // One row per command. historyEmptied also decides zc4, and locked and disabled are separate
    // because the typed save disables the keyboard cells without making them read-only.
    struct Case {
        const char* caller;
        std::function<void(Load&)> run;
        bool historyEmptied, useMarksCleared;
        int zc14, zc15, zc16, zc17;
        const char* label30;
        bool solutionButton;
        const char* keyboardSource;
        bool locked, disabled;
        bool mouseInput;
        bool f1Blank;
    };
    // In label30, "81" is the record's 完成数 and "17" the number of givens. The puzzle is the last
    // record when next runs, so that command reloads the same puzzle.
    const Case cases[] = {
        {"previous",
         [](Load& t) {
             // From the record after the puzzle back to it.
             PuzzleRecord after;
             // The blank record becomes current behind the puzzle, so stepping back lands on the
             // puzzle.
             t.s().db().appendAsCurrent(after);
             t.clickButton(12);
         },
         true, true, 0, 0, 1, 0, "81", true, "表21", false, false,
         true, false},
        {"next", [](Load& t) { t.clickButton(13); }, true, true, 0, 0, 1, 0, "81", true, "表21", false, false, true,
         false},
        {"restart", [](Load& t) { t.clickButton(7); }, true, true, 0, 0, 0, 17, "17", true, "表21", true, true, false,
         true},
        {"choose", [](Load& t) { load::loadChosen(t.w()); }, true, true, 0, 0, 0, 40, "81", true, "表21", true, true,
         false, false},
        {"delete",
         [](Load& t) {
             // The record after the puzzle goes; the puzzle, before it, becomes current.
             const auto all = t.s().db().puzzles();
             // The last record is the extra one appended by the loop below for this case alone. It
             // must be current when deleted, so that the mark has to move back to the puzzle.
             t.s().db().setCurrent(all.back().key);
             t.s().db().deletePuzzleMovingMark(all.back().key);
             load::loadAfterDelete(t.w());
         },
         true, true, 0, 0, 0, 40, "81", true, "表21", true, true, true, false},
        {"endgame",
         [](Load& t) {
             // The endgame load is the one case that keeps history, use marks and counters, so
             // midSolve's values must come through unchanged.
             t.s().db().saveEndgame(gridOf(kSeventeen));
             load::loadEndgame(t.w());
         },
         false, false, 3, 1, 9, 40, " 0", false, "表21", true, true, true, false},
        {"typed save",
         [](Load& t) {
             t.s().db().saveTypedPuzzle(gridOf(kSeventeen));
             load::loadTypedSave(t.w());
         },
         true, true, 0, 0, 0, 40, "17", false, "表1", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        // A fresh window for each case keeps one command's leftovers out of the next; the splash
        // has to be hidden again after it.
        reopen();
        w().splash()->hide();
        const long long key = addCurrent(kSeventeen, 1);
        if (std::string(c.caller) == "delete") {
            PuzzleRecord after;
            after.xy = gridOf(kSeventeen);
            s().db().appendPuzzle(after);
        }
        // Sets the mark by key, so the puzzle is current whether or not a further record was
        // appended.
        s().db().setCurrent(key);
        // The order matters. The restart enables the solution button but also locks the keyboard
        // cells, turns mouse input off and resets the counters. The next lines undo the locking,
        // switch mouse input on and bind the cells to the input table, and midSolve comes last
        // because the restart would wipe it.
        clickButton(7);  // on the board, 解 = 1 enables the solution button
        w().makeKeyboardCellsEditable();
        w().switchMouseInputOn(w().inputTableTarget());
        for (int k = 0; k < 81; ++k) w().keyboardCell(idOfRecord(k))->bindTo(KeyboardCell::Source::InputTable);
        midSolve();
        c.run(*this);

        const SharedVars& v = s().vars();
        EXPECT_EQ(s().history().empty(), c.historyEmptied);
        EXPECT_EQ(v.zc4, c.historyEmptied ? 0 : 2);
        // True when no technique row carries a mark any more.
        EXPECT_EQ(sqlInt("SELECT count(*) FROM 表4 WHERE 用 <> ''") == 0, c.useMarksCleared);
        EXPECT_EQ(v.zc14, c.zc14);
        EXPECT_EQ(v.zc15, c.zc15);
        EXPECT_EQ(v.zc16, c.zc16);
        EXPECT_EQ(v.zc17, c.zc17);
        EXPECT_EQ(board().caption("Label30"), c.label30);
        EXPECT_EQ(board().enabled("Command20"), c.solutionButton);
        EXPECT_EQ(w().mouseInputMode(), c.mouseInput);
        const BoardSnapshot after = snap();
        for (int k = 0; k < 81; ++k) {
            const std::string key = "Text" + std::to_string(idOfRecord(k));
            EXPECT_EQ(after.values.at(key + ".source"), c.keyboardSource) << key;
            EXPECT_EQ(after.values.at(key + ".readOnly") == "1", c.locked) << key;
            // The snapshot stores enabled, the table stores disabled, hence the comparison with
            // "0".
            EXPECT_EQ(after.values.at(key + ".enabled") == "0", c.disabled) << key;
        }
        // Givens marked and propagated; f1 holds the propagation's removals unless blanked.
        const CellTable& t = s().engine().表13;
        // d0 is summed as a 0 or 1 flag, so the total is the number of givens.
        int givens = 0, withF1 = 0;
        for (const Cell& cell : t.rec) {
            givens += cell.d0;
            withF1 += !cell.f[1].empty();
        }
        EXPECT_EQ(givens, 17);
        EXPECT_EQ(withF1 == 0, c.f1Blank);
        if (std::string(c.caller) == "typed save") {
            // Only the givens are shaded; what was painted on the board stays.
            EXPECT_EQ(board().caption("Label111"), "3");
            // Cell 18 holds the 1, the eighth character of the puzzle string.
            EXPECT_EQ(board().background(cellLabel(18)), colour::givenShade);
        } else {
            expectBoardShowsTheCellTable();
            // An empty cell label keeps its text colour.
            EXPECT_EQ(board().foreground("Label11"), colour::placedDigit);
        }
    }
}

// The 17 givens leave each empty cell exactly the digits its row, column and box lack.
TEST_F(Load, LoadedCandidatesAreThoseTheGivensLeave) {
    addCurrent(kSeventeen, 0);
    clickButton(7);
    const Grid givens = gridOf(kSeventeen);
    for (int k = 0; k < 81; ++k) {
        const int id = idOfRecord(k);
        std::set<int> shown;
        for (int d = 1; d <= 9; ++d)
            if (board().visible(candidateLabel(id, d))) shown.insert(d);
        if (givens[k]) {
            EXPECT_TRUE(shown.empty()) << id;
            EXPECT_EQ(board().caption(cellLabel(id)), std::to_string(givens[k]));
        } else {
            EXPECT_EQ(shown, candidatesOf(givens, id)) << id;
        }
    }
    EXPECT_EQ(w().keyboardCell(18)->text(), "1");
    EXPECT_FALSE(w().keyboardCell(18)->isEnabled());
    // A record without a solution switches the solution button off.
    EXPECT_FALSE(board().enabled("Command20"));
}

TEST_F(Load, PuzzleInformation) {
    addCurrent(kSeventeen, 0);
    // Changes the current record in place. The trailing blanks in 难度 must reach the caption
    // untrimmed, and a one-digit 完成数 is expected padded to two characters, " 5".
    sqlExec("UPDATE 表21 SET 编号 = 5, 完成数 = 5, 难度 = '中等  ' WHERE aa1 = '*'");
    clickButton(7);
    clickButton(13);  // the last record stays current
    EXPECT_EQ(board().caption("Label9"), "编号");
    EXPECT_EQ(board().caption("Label10"), "5");
    EXPECT_EQ(board().caption("Label20"), "完成数");
    EXPECT_EQ(board().caption("Label30"), " 5");
    EXPECT_EQ(board().caption("Label40"), "难度");
    EXPECT_EQ(board().caption("Label50"), "中等  ");
    EXPECT_EQ(board().caption("Label60"), "最高技巧");
    EXPECT_EQ(board().caption("Label70"), "X-Wing");
}

// Previous on the first puzzle and next on the last reload that puzzle.
TEST_F(Load, PreviousAndNextStopAtTheEnds) {
    // Needs at least two puzzles in the bank, since the second is the target of the step forward.
    const auto all = s().db().puzzles();
    s().db().setCurrent(all.front().key);
    clickButton(7);
    clickButton(12);
    EXPECT_EQ(s().db().currentPuzzle()->key, all.front().key);
    clickButton(13);
    EXPECT_EQ(s().db().currentPuzzle()->key, all[1].key);
    s().db().setCurrent(all.back().key);
    clickButton(13);
    EXPECT_EQ(s().db().currentPuzzle()->key, all.back().key);
    EXPECT_EQ(board().caption("Label10"), std::to_string(all.back().编号));
}

// A digit placed by mouse and not yet taken in lives only in its cell label: the next
// redraw removes it.
TEST_F(Load, BoardOnlyDigitGoesAtTheNextRedraw) {
    addCurrent(kSeventeen, 0);
    clickButton(7);
    // The restart leaves mouse input off, so without this the click would place nothing.
    w().switchMouseInputOn(w().inputTableTarget());
    // Cell 11 sees 1 in its row, 3 and 4 in its column and 2 in its box, so 5 is still open and
    // the click has a candidate to hit.
    ASSERT_TRUE(board().visible("Label115"));
    clickAt(candidateCentre(11, 5));
    EXPECT_EQ(board().caption("Label11"), "5");
    clickButton(13);  // the last record: the same puzzle again
    EXPECT_EQ(board().caption("Label11"), " ");
    EXPECT_TRUE(board().visible("Label115"));
    // The engine's table never took the digit, which is why the redraw brings the candidate back.
    EXPECT_EQ(s().engine().表13.byId(11).c0, 0);
}

TEST_F(Load, EmptyBankGivesAnEmptyBoard) {
    sqlExec("DELETE FROM 表21");
    // Paints the board first, so a blank result has to come from the load and not from an
    // untouched window.
    midSolve();
    clickButton(7);
    for (int k = 0; k < 81; ++k) {
        const int id = idOfRecord(k);
        EXPECT_EQ(board().caption(cellLabel(id)), " ");
        // With no givens nothing is eliminated, so all nine candidates show in each of the 81
        // cells.
        for (int d = 1; d <= 9; ++d) ASSERT_TRUE(board().visible(candidateLabel(id, d)));
    }
    EXPECT_EQ(board().caption("Label10"), "0");
    EXPECT_EQ(board().caption("Label30"), " 0");
    EXPECT_EQ(board().caption("Label50"), "");
    EXPECT_EQ(board().caption("Label70"), "");
    std::set<int> enabled;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20})
        if (w().button(n)->isEnabled()) enabled.insert(n);
    // These must be off with an empty bank; 3 and 11 must stay usable. Other buttons are collected
    // but not judged.
    for (int n : {5, 6, 10, 12, 13, 14, 16, 19, 20}) EXPECT_FALSE(enabled.count(n)) << "Command" << n;
    EXPECT_TRUE(enabled.count(3));
    EXPECT_TRUE(enabled.count(11));
}

}  // namespace
