// A teaching step painted on the real board: every display kind and route kind on small
// scripted results, the solution check, and the refresh at the next click.
#include <QPushButton>

#include "core/board.h"
#include "core/driver_common.h"
#include "core/placement.h"
#include "core/step_display.h"
#include "tests/support/fixtures.h"
#include "window_fixture.h"

namespace {

// Row 1: cell 11 [123], 12 [12], 13 solved 5; row 2: 21 [456]; everything else open.
const std::string kBoard =
    "[123] [12] 5 . . . . . . "
    "[456] . . . . . . . . "
    ". . . . . . . . . "
    ". . . . . . . . . "
    ". . . . . . . . . "
    ". . . . . . . . . "
    ". . . . . . . . . "
    ". . . . . . . . . "
    ". . . . . . . . . ";

// Writes a result field (a plain assignment of a short literal trips a false warning of
// the compiler here).
void put(std::string& field, std::string text) { field.swap(text); }

class Display : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        w().splash()->hide();
    }

    CellTable& table() { return s().engine().表13; }

    // The board as at the start of a click, then a technique's results: 2 removed from
    // cell 11 for the causes 12, 13 and 14, 1 of cell 12 linked, and optionally a second
    // group removing 5 from cell 21 for the cause 22.
    void scriptStep(bool secondGroup) {
        clickButton(3);
        candidateBoard(s().engine(), kBoard);
        candidateRefresh(board(), table());
        clearResultFields(table());
        Cell& c11 = table().byId(11);
        eliminate(c11, 2);
        put(c11.f[1], "2");
        put(c11.d[2], "121314");
        put(table().byId(12).e[1], "1");
        if (secondGroup) {
            Cell& c21 = table().byId(21);
            eliminate(c21, 5);
            put(c21.f[2], "5");
            put(c21.d[5], "22");
        }
        // Clusters for route kind 2.
        table().byId(31).g[4] = 1;
        table().byId(31).ap1 = 2;
        table().byId(32).g[4] = 1;
        table().byId(32).ap1 = 1;
    }

    DisplayResult show(int kind, int route, bool checkSolution = true) {
        DisplayState state;
        const auto solution = checkSolution ? storedSolution(s().db()) : std::nullopt;
        return displayStep(board(), table(), kind, route, state, solution);
    }
};

TEST_F(Display, KindsRoutesAndSecondGroups) {
    for (int kind : {10, 11, 14, 15, 16, 17, 18, 19})
        for (int route : {0, 1, 2})
            for (bool second : {false, true}) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " route " << route << (second ? " with f2" : ""));
                scriptStep(second);
                board().setCaption("Label312", "");  // route kind 2 writes the cluster number itself
                clearRouteIndicator(board());
                board().setEnabled("Command8", true);
                for (const char* box : {"Label102", "Label104", "Label8"}) board().setCaption(box, "x");
                show(kind, route);

                const bool painted = kind > 10;
                const bool breakdown = second && kind >= 15 && kind <= 18;
                const bool routes = painted && !breakdown;
                EXPECT_EQ(board().enabled("Command8"), !painted || breakdown);
                // Route kind 1 numbers the cause cells of the first removal (kinds 17, 18).
                const bool numbered = routes && route == 1 && (kind == 17 || kind == 18);
                EXPECT_EQ(board().caption("Label123"), numbered ? "1" : "3");
                EXPECT_EQ(board().caption("Label131"), numbered ? "2" : "1");
                if (numbered) {
                    EXPECT_TRUE(board().visible("Label123"));
                    EXPECT_EQ(board().foreground("Label123"), colour::routeText);
                    EXPECT_EQ(board().background("Label123"), colour::white);
                }
                // Route kind 2 writes the cluster numbers in red.
                const bool clusters = routes && route == 2;
                EXPECT_EQ(board().caption("Label312"), clusters ? "2" : "");
                EXPECT_EQ(board().foreground("Label312"), clusters ? colour::red : colour::liveCandidate);
                EXPECT_EQ(board().foreground("Label321"), clusters ? colour::red : colour::liveCandidate);
                const bool indicator = routes && (route == 1 || route == 2);
                EXPECT_EQ(board().caption("Label90"), indicator ? "1" : "");
                EXPECT_EQ(board().background("Label90"), indicator ? colour::white : colour::clearedIndicator);
                // The removal stays on show in the eliminated mark, the link in the linked mark.
                EXPECT_TRUE(board().visible("Label112"));
                EXPECT_EQ(board().background("Label112"), painted ? colour::eliminatedBack : colour::white);
                EXPECT_EQ(board().foreground("Label112"), painted ? colour::eliminatedText : colour::liveCandidate);
                EXPECT_EQ(board().background("Label121"), painted ? colour::linkedBack : colour::white);
                EXPECT_EQ(board().background("Label215"), painted && second ? colour::eliminatedBack : colour::white);
                // Digit boxes above kind 13; only kind 15 has a text for them.
                const std::string text = kind == 15 ? "2" : "";
                if (kind > 13) {
                    EXPECT_EQ(board().caption("Label102"), text);
                    EXPECT_EQ(board().foreground("Label102"), colour::knownDigit);
                    EXPECT_EQ(board().background("Label102"), colour::relatedCandidateShade);
                    EXPECT_EQ(board().caption("Label104"), text);
                    EXPECT_EQ(board().background("Label104"), colour::eliminatedBack);
                    EXPECT_EQ(board().caption("Label8"), text);
                    EXPECT_EQ(board().background("Label8"), colour::linkedBack);
                    EXPECT_EQ(board().caption("Label103"), "已知数");
                    EXPECT_EQ(board().caption("Label105"), "摒除数");
                } else {
                    for (const char* box : {"Label102", "Label104", "Label8"}) EXPECT_EQ(board().caption(box), "x");
                }
                // Kinds 15 and 17 shade every candidate of an empty cause cell, 18 only the
                // removed digit; a solved cause cell gets the related-cell colour.
                const bool causes = kind == 15 || kind == 17 || kind == 18;
                EXPECT_EQ(board().background("Label142"), causes ? colour::relatedCandidateShade : colour::white);
                EXPECT_EQ(board().background("Label141"),
                          causes && kind != 18 ? colour::relatedCandidateShade : colour::white);
                EXPECT_EQ(board().foreground("Label13"), kind == 15 ? colour::relatedCell : colour::solvedDigit);
                if (HasFailure()) return;
            }
}

// A removal equal to the stored solution is marked as wrong, with the message; without a
// stored solution it is an ordinary removal.
TEST_F(Display, WrongEliminationAgainstTheStoredSolution) {
    Grid solution{};
    for (int k = 0; k < 81; ++k) solution[k] = k % 9 + 1;
    solution[recordOf(11)] = 2;
    s().db().writeSolution(solution);
    scriptStep(false);
    EXPECT_TRUE(show(17, 0).wrongElimination);
    EXPECT_EQ(board().foreground("Label112"), colour::wrongText);
    EXPECT_EQ(board().background("Label112"), colour::wrongBack);
    EXPECT_TRUE(board().visible("Form2"));
    EXPECT_EQ(board().caption("Form2.Label1"), "程序错误；橘红色字是错误摒除数。");
    EXPECT_EQ(board().caption("Form2.Label2"), " 可关闭本程序（备注有说明）再试试看。");
    EXPECT_EQ(board().foreground("Form2.Label2"), colour::messageError);

    // 解 = 0: the digits still in the solution fields are no solution.
    hideMessage(board());
    sqlExec("UPDATE 表21 SET 解 = 0 WHERE aa1 = '*'");
    ASSERT_EQ(sqlInt("SELECT x11 FROM 表21 WHERE aa1 = '*'"), 2);
    scriptStep(false);
    EXPECT_FALSE(show(17, 0).wrongElimination);
    EXPECT_EQ(board().background("Label112"), colour::eliminatedBack);
    EXPECT_FALSE(board().visible("Form2"));
}

// A hidden single's unit mark goes onto candidate labels that stay hidden.
TEST_F(Display, HiddenSingleUnitMarkStaysInvisible) {
    clickButton(3);
    // Only cell 11 can hold 1 in row 1.
    std::string tokens = "[12] [23] [23] [2345] [2345] [2345] [2345] [2345] [2345] ";
    for (int r = 2; r <= 9; ++r) tokens += ". . . . . . . . . ";
    candidateBoard(s().engine(), tokens);
    candidateRefresh(board(), table());
    Cell& placed = table().byId(11);
    placeSingle(placed, 1);
    paintHiddenSingle(board(), table(), placed, 2, 1);
    for (int id : {12, 13, 19}) {
        EXPECT_FALSE(board().visible(candidateLabel(id, 1)));
        EXPECT_EQ(board().background(candidateLabel(id, 1)), colour::unitMark);
    }
    EXPECT_EQ(board().caption("Label11"), "1");
    EXPECT_EQ(board().foreground("Label11"), colour::placedDigit);
}

// A linked digit gone from a grouped node (c4 = 2) shades the node's remaining candidates.
TEST_F(Display, GroupedNodeShowsItsRemainingCandidates) {
    scriptStep(false);
    Cell& node = table().byId(21);
    eliminate(node, 4);
    node.c4 = 2;
    put(node.e[1], "4");
    show(14, 0);
    for (int d : {5, 6}) {
        EXPECT_EQ(board().background(candidateLabel(21, d)), colour::patternShade);
        EXPECT_EQ(board().foreground(candidateLabel(21, d)), colour::blue);
    }
    EXPECT_EQ(board().background("Label214"), colour::white);
}

TEST_F(Display, KindSixteenShadesAndClearsE2) {
    scriptStep(false);
    put(table().byId(21).e[2], "46");
    show(16, 0);
    EXPECT_EQ(board().background("Label214"), colour::relatedCandidateShade);
    EXPECT_EQ(board().background("Label216"), colour::relatedCandidateShade);
    EXPECT_EQ(board().background("Label215"), colour::white);
    EXPECT_TRUE(table().byId(21).e[2].empty());
}

// Kind 18 walks e1.. on until a slot no cell holds, so a stale e10 behind nine full slots
// is read.
TEST_F(Display, KindEighteenReadsAStaleE10) {
    scriptStep(false);
    Cell& full = table().byId(41);
    for (int n = 1; n <= 9; ++n) put(full.e[n], "1");
    put(full.d[1], "51");
    put(table().byId(42).e[10], "7");
    put(table().byId(42).d[7], "61");
    show(18, 0);
    EXPECT_EQ(board().background("Label511"), colour::relatedCandidateShade);
    EXPECT_EQ(board().background("Label617"), colour::relatedCandidateShade);
    EXPECT_EQ(board().background("Label612"), colour::white);
}

// The linked pass stops at the first slot that holds neither e nor f.
TEST_F(Display, LinkedPassStopsAtTheFirstEmptySlot) {
    scriptStep(false);
    table().byId(12).e[1].clear();
    put(table().byId(14).e[1], "3");
    put(table().byId(15).e[3], "3");
    show(11, 0);
    EXPECT_EQ(board().background("Label143"), colour::linkedBack);
    EXPECT_EQ(board().background("Label153"), colour::white);
}

// The next click's refresh puts the candidates back, but leaves cell-label backgrounds and
// the candidate labels of solved cells.
TEST_F(Display, RefreshRestoresCandidatesOnly) {
    scriptStep(false);
    show(17, 1);
    ASSERT_EQ(board().caption("Label123"), "1");
    board().setBackground("Label21", colour::deadCellMark);
    candidateRefresh(board(), table());
    EXPECT_EQ(board().caption("Label123"), "3");
    EXPECT_FALSE(board().visible("Label123"));
    EXPECT_EQ(board().background("Label112"), colour::white);
    EXPECT_FALSE(board().visible("Label112"));
    EXPECT_EQ(board().background("Label121"), colour::white);
    EXPECT_EQ(board().foreground("Label121"), colour::liveCandidate);
    EXPECT_EQ(board().background("Label21"), colour::deadCellMark);
    EXPECT_EQ(board().caption("Label131"), "2");  // a solved cell's label keeps its number
    EXPECT_EQ(board().foreground("Label13"), colour::solvedDigit);
}

// The give-up hint's cells keep their candidates, shown in the hint colour, with no check
// against the stored solution.
TEST_F(Display, GiveUpHintIsNotCheckedAgainstTheSolution) {
    Grid solution{};
    for (int k = 0; k < 81; ++k) solution[k] = k % 9 + 1;
    solution[recordOf(21)] = 4;
    s().db().writeSolution(solution);
    scriptStep(false);
    put(table().byId(21).f[1], "456");
    showMessage(board(), "对不起,算不出来,请升级新版本再试试。", "", colour::messageStop);
    DisplayState state;
    EXPECT_FALSE(displayStep(board(), table(), 11, 0, state, storedSolution(s().db()), true).wrongElimination);
    for (int d : {4, 5, 6}) {
        EXPECT_EQ(board().foreground(candidateLabel(21, d)), colour::hint);
        EXPECT_EQ(board().background(candidateLabel(21, d)), colour::white);
        EXPECT_TRUE(board().visible(candidateLabel(21, d)));
    }
    EXPECT_EQ(board().caption("Form2.Label1"), "对不起,算不出来,请升级新版本再试试。");
}

// No technique applies: the teaching step stops with its message.
TEST_F(Display, GiveUpStopsWithItsMessage) {
    sqlExec("UPDATE 表4 SET 关 = 0");
    reopen();
    w().splash()->hide();
    // A hard puzzle: singles alone do not solve it.
    const PoolPuzzle* hard = nullptr;
    for (const PoolPuzzle& p : puzzlePool())
        if (p.tag == "hardest") hard = &p;
    ASSERT_NE(hard, nullptr);
    PuzzleRecord record;
    record.xy = gridOf(hard->puzzle);
    s().db().appendAsCurrent(record);
    clickButton(7);
    int steps = 0;
    while (!board().visible("Form2") && steps < 200) {
        ASSERT_TRUE(w().button(5)->isEnabled());
        clickButton(5);
        ++steps;
    }
    EXPECT_EQ(board().caption("Form2.Label1"), "对不起,算不出来,请升级新版本再试试。");
    EXPECT_EQ(board().foreground("Form2.Label1"), colour::messageStop);
    EXPECT_FALSE(board().enabled("Command5"));
}

}  // namespace
