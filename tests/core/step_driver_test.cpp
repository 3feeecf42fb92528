#include <gtest/gtest.h>

#include <atomic>

#include "core/basic_techniques.h"
#include "core/driver_common.h"
#include "core/grading.h"
#include "core/placement.h"
#include "tests/support/driver_fixture.h"
#include "tests/support/solver.h"

namespace {

const std::string P1 = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string P2 = "4...13...8...7..5....9.6.8...71....9......1.2...7..34..8........3.5..89..546.8...";
const std::string P3 = "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";

std::string solutionOf(const std::string& p) {
    Grid g = *uniqueSolution(gridOf(p));
    std::string s;
    for (int v : g) s += static_cast<char>('0' + v);
    return s;
}

// Every cell empty with the candidates {S, σS} (and σ²S for three), S a solution and
// σ(d) = d mod 9 + 1: no single anywhere, every digit with two (three) places per unit.
std::string cycleBoard(int width) {
    const std::string s = solutionOf(P1);
    std::string tokens;
    for (char ch : s) {
        int d = ch - '0';
        std::string keep;
        for (int k = 0; k < width; ++k) {
            keep += static_cast<char>('0' + d);
            d = d % 9 + 1;
        }
        tokens += "[" + keep + "]";
    }
    return tokens;
}

// Scripted techniques for the driver.
int scriptedCalls = 0;
void oneSlot(RunContext& ctx) {
    ++scriptedCalls;
    ctx.vc40 = 1;
    Cell* target = ctx.表13.first([](const Cell& c) { return c.c0 == 0 && c.b[0] < 8; });
    if (!target) return;
    for (int d = 1; d <= 9; ++d)
        if (eliminate(*target, d)) {
            target->f[1] = std::string(1, static_cast<char>('0' + d));
            break;
        }
}
void threeSlots(RunContext& ctx) {
    ctx.vc40 = 1;
    int slot = 0;
    ctx.表13.scan([&](Cell& c) {
        if (slot >= 3 || c.c0 != 0 || c.b[0] >= 8) return;
        for (int d = 9; d >= 1; --d)
            if (eliminate(c, d)) {
                ++slot;
                c.f[slot] = std::string(1, static_cast<char>('0' + d));
                c.e[slot] = candidateDigits(c).substr(0, 1);
                c.d[d] = "11";
                break;
            }
    });
    ctx.表13.byId(12).c7 = "第一标题 ";
    ctx.表13.byId(21).c7 = "第二标题";
    ctx.表13.byId(13).c8 = " English title ";
    ctx.表13.setOrder(Order::Column);
}
// Removes the stored solution's digit of cell 11: a wrong step the display must catch.
void removesTheSolution(RunContext& ctx) {
    Cell& c = ctx.表13.byId(11);
    if (ctx.storedSolution && eliminate(c, (*ctx.storedSolution)[0])) appendDigit(c.f[1], (*ctx.storedSolution)[0]);
}

// Two fixed slots on an open board: 3 from cell 12 for the causes 11 and 21, then 4 from
// cell 13 for the cause 31; linked digits 5 on cell 14 (slot 1) and 6 on cell 15 (slot 2);
// cell 19 is a pattern cell. Finds nothing once cell 12 has lost its 3.
void twoSlots(RunContext& ctx) {
    ctx.vc40 = 1;
    CellTable& t = ctx.表13;
    Cell& first = t.byId(12);
    if (!eliminate(first, 3)) return;
    first.f[1] = "3";
    first.d[3] = "1121";
    Cell& second = t.byId(13);
    eliminate(second, 4);
    second.f[2] = "4";
    second.d[4] = "31";
    t.byId(14).e[1] = "5";
    t.byId(15).e[2] = "6";
    t.byId(19).c4 = 1;
}

// A naked single 9 at cell 55 whose other digits sit in its box (1 given at 44, 7 solved
// at 46), its row (3 given at 51; 1 again at 59) and its column (4 given at 15; 3 again
// at 95). 2, 5, 6 and 8 are nowhere near; the cause list of 2 names cells 11 and 22.
const std::string kNakedNine =
    ". . . . 4 . . . . "
    ". . . . . . . . . "
    ". . . . . . . . . "
    ". . . 1 . 7 . . . "
    "3 . . . [9] . . . 1 "
    ". . . . . . . . . "
    ". . . . . . . . . "
    ". . . . . . . . . "
    ". . . . 3 . . . . ";

class Driver : public DriverFixture {
protected:
    void SetUp() override {
        DriverFixture::SetUp();
        registerProgram("脚本一", oneSlot);
        registerProgram("脚本三", threeSlots);
        registerProgram("脚本二", twoSlots);
        registerProgram("脚本错", removesTheSolution);
        scriptedCalls = 0;
    }
    void TearDown() override {
        unregisterProgram("脚本一");
        unregisterProgram("脚本三");
        unregisterProgram("脚本二");
        unregisterProgram("脚本错");
        DriverFixture::TearDown();
    }
    bool enabled(const char* c) const { return board.get(c).enabled; }
    std::string caption(const std::string& c) const { return board.get(c).caption; }
    Rgb fg(const std::string& c) const { return board.get(c).fg; }
    Rgb bg(const std::string& c) const { return board.get(c).bg; }

    // The naked-single board drawn as a load draws it (digits shown, givens shaded), cell
    // 46 not a given.
    void loadNakedNine() {
        loadPuzzle(std::string(81, '.'));
        candidateBoard(engine, kNakedNine);
        engine.表13.byId(46).d0 = 0;
        engine.表13.byId(55).d[2] = "1122";
        for (const Cell& c : engine.表13.rec) {
            if (c.c0) board.setCaption(cellLabel(c.a0), std::string(1, static_cast<char>('0' + c.c0)));
            if (c.d0) board.setBackground(cellLabel(c.a0), colour::givenShade);
        }
    }
};

TEST_F(Driver, CompletionOnAFullBoard) {
    loadPuzzle(solutionOf(P1));
    EXPECT_EQ(click().outcome, StepOutcome::Completion);
    auto r = db->currentPuzzle();
    EXPECT_EQ(r->解, 1);
    EXPECT_EQ(r->难度, "容易");
    EXPECT_EQ(r->技巧名称, "区块摒除法");
    EXPECT_EQ(r->级别, 1);
    EXPECT_EQ(r->完成数, 81);
    EXPECT_EQ(caption("Form2.Label1"), "    计算完成，怎么样，我还行吧 。");
    EXPECT_TRUE(history.empty());
    for (const char* c : {"Command5", "Command19", "Command8"}) EXPECT_FALSE(enabled(c)) << c;
}

TEST_F(Driver, InvalidFullGridIsNotStored) {
    std::string bad = solutionOf(P1);
    std::swap(bad[0], bad[1]);
    loadPuzzle(bad);
    EXPECT_EQ(click().outcome, StepOutcome::InvalidGrid);
    EXPECT_EQ(db->currentPuzzle()->解, 0);
    EXPECT_EQ(caption("Form2.Label1"), " 程序错误，请检查数独题输入是否");
    EXPECT_FALSE(enabled("Command5"));
}

TEST_F(Driver, SingleTakesTwoClicks) {
    loadPuzzle(P1);
    StepResult first = click();
    ASSERT_TRUE(first.outcome == StepOutcome::NakedSingle || first.outcome == StepOutcome::HiddenSingle);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.snapshots()[0].record(0).ap0, 1);
    const Cell* placed = engine.表13.first([](const Cell& c) { return c.c0 > 0 && c.b[1] == 1; });
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->ap2, first.outcome == StepOutcome::NakedSingle ? 2 : 3);
    EXPECT_EQ(board.get(cellLabel(placed->a0)).fg, colour::placedDigit);
    EXPECT_TRUE(enabled("Command19"));
    EXPECT_EQ(click().outcome, StepOutcome::Propagation);
    EXPECT_EQ(history.size(), 1u);  // propagation takes no snapshot
    EXPECT_EQ(caption("Label101"), "1。(宫行列)直接摒除法");
    EXPECT_EQ(caption("Label100"), "基本法则：");
    for (const Cell& c : engine.表13.rec) EXPECT_TRUE(c.f[1].empty());
    EXPECT_EQ(engine.vars.zc17, 31);
    EXPECT_EQ(caption("Label30"), "31");
    EXPECT_EQ(caption("Command3"), "清空输入");
}

// A digit placed by mouse since the last step is taken in first, candidate or not, and
// propagated at once; the click then makes a step of its own.
TEST_F(Driver, TakesInDigitsPlacedByMouse) {
    for (int digit : {4, 5}) {  // cell 13 of P1 holds 4 in the solution; 5 is no candidate
        SCOPED_TRACE(digit);
        loadPuzzle(P1);
        const bool candidate = engine.表13.byId(13).has(digit);
        board.setCaption(cellLabel(13), std::string(1, static_cast<char>('0' + digit)));
        const StepResult r = click();
        const Cell& taken = engine.表13.byId(13);
        EXPECT_EQ(taken.c0, digit);
        EXPECT_EQ(taken.b[1], 3);
        EXPECT_EQ(taken.b[0], 9);
        for (int kind = 1; kind <= 3; ++kind)
            for (int id : unitCells(kind, taken.unit(kind))) {
                const Cell& peer = engine.表13.byId(id);
                EXPECT_TRUE(peer.c0 != 0 || !peer.has(digit)) << id;
            }
        if (candidate) {
            EXPECT_TRUE(r.outcome == StepOutcome::NakedSingle || r.outcome == StepOutcome::HiddenSingle);
            EXPECT_EQ(history.size(), 1u);
        }
    }
}

TEST_F(Driver, TakesInEveryDigitPlacedByMouseInOneClick) {
    loadPuzzle(P1);
    const std::string full = solutionOf(P1);
    const std::vector<int> placed = {13, 55, 97};
    for (int id : placed) board.setCaption(cellLabel(id), std::string(1, full[recordOf(id)]));
    click();
    for (int id : placed) EXPECT_EQ(engine.表13.byId(id).c0, full[recordOf(id)] - '0') << id;
}

// A naked single shows the digits around it: for each other digit the first holder in
// its box, else its row, else its column, in the related-cell colour, the last given
// among them in the digit boxes, and for a digit held nowhere near the candidates its
// cause list names. The next click marks the candidates the propagation removed.
TEST_F(Driver, NakedSingleShowsItsRelatedDigitsAndThePropagationItsRemovals) {
    loadNakedNine();
    ASSERT_EQ(click().outcome, StepOutcome::NakedSingle);
    EXPECT_EQ(caption("Label55"), "9");
    EXPECT_EQ(fg("Label55"), colour::placedDigit);
    for (int id : {44, 46, 51, 15}) EXPECT_EQ(fg(cellLabel(id)), colour::relatedCell) << id;
    for (int id : {59, 95}) EXPECT_EQ(fg(cellLabel(id)), colour::solvedDigit) << id;  // found nearer first
    for (const char* name : {"Label112", "Label222"}) {
        EXPECT_EQ(bg(name), colour::relatedCandidateShade) << name;
        EXPECT_EQ(fg(name), colour::blue) << name;
    }
    EXPECT_EQ(bg("Label115"), colour::white);
    // 4 at cell 15 is the last given found; the solved 7 at cell 46 does not count.
    EXPECT_EQ(caption("Label102"), "4");
    EXPECT_EQ(caption("Label8"), "4");
    EXPECT_EQ(caption("Label103"), "关联数");
    EXPECT_EQ(caption("Label104"), "9");
    EXPECT_EQ(fg("Label104"), colour::placedDigit);
    EXPECT_EQ(caption("Label105"), "唯一数");

    ASSERT_EQ(click().outcome, StepOutcome::Propagation);
    EXPECT_EQ(fg("Label55"), colour::relatedCell);
    for (int id : {45, 54, 66, 52, 58, 25, 85}) {
        EXPECT_EQ(bg(candidateLabel(id, 9)), colour::eliminatedBack) << id;
        EXPECT_EQ(fg(candidateLabel(id, 9)), colour::eliminatedText) << id;
    }
    for (int id : {11, 47, 99}) EXPECT_EQ(bg(candidateLabel(id, 9)), colour::white) << id;
    EXPECT_EQ(caption("Label102"), "9");
    EXPECT_EQ(caption("Label104"), "9");
    EXPECT_EQ(bg("Label104"), colour::eliminatedBack);
    EXPECT_EQ(caption("Label8"), "");
}

TEST_F(Driver, HiddenSingleTitlesByUnitKind) {
    struct Case {
        std::vector<int> removeOne;
        const char* chinese;
        const char* english;
        int cell;
    };
    for (const Case& k : {Case{{16, 17}, "2。行摒除法", "1。Hidden Single Row", 18},
                          Case{{31, 41}, "2。列摒除法", "1。Hidden Single Column", 71}}) {
        loadPuzzle(std::string(81, '.'));
        candidateBoard(engine, cycleBoard(3));
        for (int id : k.removeOne) eliminate(engine.表13.byId(id), 1);
        StepResult r = click();
        EXPECT_EQ(r.outcome, StepOutcome::HiddenSingle) << k.chinese;
        EXPECT_EQ(caption("Label101"), k.chinese);
        EXPECT_EQ(caption("Label6"), k.english);
        EXPECT_EQ(engine.表13.byId(k.cell).c0, 1);
    }
}

TEST_F(Driver, TechniqueStepTitlesSnapshotAndCounts) {
    loadPuzzle(std::string(81, '.'));
    candidateBoard(engine, cycleBoard(2));
    TechniqueRow row = techniqueRow("脚本三", "高级技巧  ", 17, 1);
    row.使用数 = 99998;
    useRows({techniqueRow("无此程序", "进阶技巧", 15), row});
    StepResult r = click();
    ASSERT_EQ(r.outcome, StepOutcome::Technique);
    EXPECT_EQ(r.序, 5);
    // The program left column order: the first c7 in that order is on 21.
    EXPECT_EQ(caption("Label101"), " 5。第二标题");
    EXPECT_EQ(caption("Label6"), " 5。English title");
    EXPECT_EQ(caption("Label100"), "高级技巧：");
    EXPECT_EQ(engine.vars.zc3, 5);
    EXPECT_EQ(engine.vars.zc14, 1);
    EXPECT_EQ(engine.vars.zc16, 5);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.snapshots()[0].record(40).ap1, 17);
    const TechniqueRow& stored = db->techniqueRows()[4];
    EXPECT_EQ(stored.用, "**");
    EXPECT_EQ(stored.使用数, 1);  // 99999 starts again at 1
    EXPECT_TRUE(enabled("Command8"));  // kind 17 with a second slot
    EXPECT_FALSE(enabled("Command19"));
    EXPECT_EQ(engine.vars.last_display_kind, 17);
    EXPECT_EQ(board.flushes, 0);  // no row above 7 ran
}

// The grade of a completed solve counts the technique steps the driver made, by their
// rows' levels: one for any number of intermediate steps, one per advanced step.
TEST_F(Driver, GradeFromTheLevelsOfTheSteps) {
    struct Case {
        std::vector<const char*> levels;
        int grade;
        const char* text;
    };
    for (const Case& k : {Case{{}, 1, "容易"}, Case{{"入门技巧"}, 1, "容易"}, Case{{"进阶技巧", "进阶技巧"}, 2, "中等"},
                          Case{{"高级技巧  ", "高级技巧"}, 3, "困难"},
                          Case{{"高级技巧", "进阶技巧", "高级技巧", "高级技巧"}, 5, "骨灰"}}) {
        SCOPED_TRACE(k.text);
        loadPuzzle(std::string(81, '.'));
        for (const char* level : k.levels) {
            useRows({techniqueRow("脚本一", level, 15)});
            ASSERT_EQ(click().outcome, StepOutcome::Technique) << level;
        }
        engine.load(gridOf(solutionOf(P1)));  // the rest of the solve
        ASSERT_EQ(click().outcome, StepOutcome::Completion);
        EXPECT_EQ(db->currentPuzzle()->级别, k.grade);
        EXPECT_EQ(db->currentPuzzle()->难度, k.text);
        EXPECT_EQ(caption("Label50"), k.text);
    }
}

// The hint marks every cell of a house whose digits all have two places (first pass) or
// all three places (second pass); a digit with a third place spoils its houses for both.
TEST_F(Driver, GiveUpMarksTheHintHouses) {
    struct Case {
        int width;
        int extra;  // a third place for one digit in cell 11's houses
    };
    for (const Case& k : {Case{2, 0}, Case{3, 0}, Case{2, 1}}) {
        SCOPED_TRACE(testing::Message() << k.width << " places" << (k.extra ? ", one digit more in cell 11" : ""));
        loadPuzzle(std::string(81, '.'));
        candidateBoard(engine, cycleBoard(k.width));
        if (k.extra) {
            Cell& c = engine.表13.byId(11);
            int d = 1;
            while (c.has(d)) ++d;
            c.a[d] = 0;
            --c.b[0];
        }
        useRows({});
        EXPECT_EQ(click().outcome, StepOutcome::GiveUpStop);
        for (const Cell& c : engine.表13.rec) {
            EXPECT_EQ(c.f[1], k.extra && c.a0 == 11 ? "" : candidateDigits(c)) << c.a0;
            EXPECT_EQ(c.b[5] + c.b[6] + c.b[7], 0);
        }
        EXPECT_EQ(caption("Form2.Label1"), "对不起,算不出来,请升级新版本再试试。");
        EXPECT_EQ(board.get("Form2.Label1").fg, colour::messageStop);
        EXPECT_EQ(caption("Label101"), "50。双值挌对数(提示)");
        EXPECT_EQ(caption("Label6"), "50。Bivalue Universal Grave+n ");
        EXPECT_EQ(db->currentPuzzle()->难度, "未完成");
        EXPECT_FALSE(enabled("Command5"));
        EXPECT_EQ(engine.vars.last_display_kind, 11);
    }
}

TEST_F(Driver, DeadCellStopKeepsTheLastRowsKinds) {
    loadPuzzle(std::string(81, '.'));
    candidateBoard(engine, cycleBoard(3));
    Cell& dead = engine.表13.byId(13);
    for (int d = 1; d <= 9; ++d) eliminate(dead, d);
    TechniqueRow off = techniqueRow("脚本一", "进阶技巧", 15, 1);
    off.关 = 0;
    useRows({off});
    ASSERT_EQ(click().outcome, StepOutcome::DeadCellStop);
    EXPECT_EQ(engine.vars.last_display_kind, 15);
    EXPECT_EQ(engine.vars.sx23, 1);
    EXPECT_EQ(board.get(cellLabel(13)).bg, colour::deadCellMark);
    // The dead-cell check's text replaces the stop's own.
    EXPECT_EQ(caption("Form2.Label1"), "错误提示：输入或程序错误，红色字是。");
}

TEST_F(Driver, DeadCellCheckMarksTheStoredSolutionDigit) {
    loadPuzzle(P1);
    Grid sol = gridOf(solutionOf(P1));
    db->writeSolution(sol);
    Cell& dead = engine.表13.byId(13);
    for (int d = 1; d <= 9; ++d) eliminate(dead, d);
    click();
    const std::string mark = candidateLabel(13, sol[recordOf(13)]);
    EXPECT_EQ(board.get(mark).bg, colour::wrongBack);
    EXPECT_TRUE(board.get(mark).visible);
}

// A technique step runs and is displayed with the stored solution at hand.
TEST_F(Driver, TechniqueStepChecksRemovalsAgainstTheStoredSolution) {
    loadPuzzle(std::string(81, '.'));
    candidateBoard(engine, cycleBoard(2));
    db->writeSolution(gridOf(solutionOf(P1)));
    useRows({techniqueRow("脚本错", "进阶技巧", 17)});
    StepResult r = click();
    ASSERT_EQ(r.outcome, StepOutcome::Technique);
    EXPECT_TRUE(r.wrongElimination);
}

TEST_F(Driver, EndgameFill) {
    const std::string full = solutionOf(P1);
    struct Case {
        std::vector<int> empty;
        int dead;
        bool filled;
        int byMouse = 0;  // a cell given its digit by mouse before the click
    };
    for (const Case& k : {Case{{11, 12}, 11, true}, Case{{11, 12}, 12, false}, Case{{11, 12, 13}, 11, false},
                          Case{{11, 12, 13}, 11, false, 13}}) {
        std::string p = full;
        for (int id : k.empty) p[recordOf(id)] = '.';
        loadPuzzle(p);
        if (k.byMouse) board.setCaption(cellLabel(k.byMouse), std::string(1, full[recordOf(k.byMouse)]));
        Cell& dead = engine.表13.byId(k.dead);
        for (int d = 1; d <= 9; ++d) eliminate(dead, d);
        click();
        EXPECT_EQ(engine.表13.byId(k.dead).c0 != 0, k.filled) << k.dead;
    }
}

TEST_F(Driver, BreakdownCyclesThroughTheSlots) {
    loadPuzzle(std::string(81, '.'));
    candidateBoard(engine, cycleBoard(2));
    useRows({techniqueRow("脚本三", "高级技巧", 17)});
    ASSERT_EQ(click().outcome, StepOutcome::Technique);
    std::vector<std::pair<int, int>> cursors;
    for (int k = 0; k < 5; ++k) {
        breakdownClick(*env);
        cursors.push_back({engine.vars.zc12, engine.vars.zc13});
    }
    // Slots 1, 2, 3, then all slots (both cursors back to 1), then slot 1 again.
    EXPECT_EQ(cursors, (std::vector<std::pair<int, int>>{{2, 2}, {3, 3}, {4, 4}, {1, 1}, {2, 2}}));
    EXPECT_FALSE(enabled("Command9"));
}

TEST_F(Driver, StepBackRestoresThePreviousSnapshotAndCounters) {
    loadPuzzle(P1);
    engine.vars.zc4 = 0;
    stepBack(*env);
    EXPECT_FALSE(enabled("Command9"));
    click();  // single (snapshot 1)
    click();  // propagation
    std::array<Cell, 81> afterFirst;
    history.snapshots()[0].restore(afterFirst);
    click();  // single (snapshot 2)
    ASSERT_EQ(history.size(), 2u);
    engine.vars.zc14 = 7;
    const int filled = engine.vars.zc17;
    board.setEnabled("Command9", true);
    stepBack(*env);
    EXPECT_EQ(engine.vars.zc4, 1);
    EXPECT_EQ(engine.vars.zc17, filled - 1);
    EXPECT_EQ(engine.vars.zc14, 0);
    ASSERT_EQ(history.size(), 1u);
    for (int k = 0; k < 81; ++k) {
        Cell want = afterFirst[k];
        want.ap0 = 0;
        EXPECT_EQ(engine.表13.rec[k], want) << k;
    }
    EXPECT_TRUE(enabled("Command9"));
    EXPECT_EQ(board.keyboardLocks, 1);
    // The restored single is still pending: the next click propagates it.
    EXPECT_EQ(click().outcome, StepOutcome::Propagation);
    stepBack(*env);  // only one snapshot left
    EXPECT_FALSE(enabled("Command9"));
}

TEST_F(Driver, QuickSolve) {
    struct Case {
        const std::string& puzzle;
        bool completes;
    };
    for (const Case& k : {Case{P1, true}, Case{P2, true}, Case{P3, false}}) {
        loadPuzzle(k.puzzle);
        board.setEnabled("Command5", true);
        quickSolve(*env);
        auto r = db->currentPuzzle();
        EXPECT_EQ(r->解 == 1, k.completes) << k.puzzle;
        EXPECT_EQ(enabled("Command5"), !k.completes);
        EXPECT_EQ(board.get("Form2").visible, k.completes);
        EXPECT_FALSE(enabled("Command19"));
        EXPECT_FALSE(enabled("Command9"));
        EXPECT_TRUE(history.empty());
        if (k.completes) {
            EXPECT_EQ(r->完成数, 81);
            EXPECT_EQ(caption("Label30"), "81");
        }
    }
}

// The quick solve repeats its cycle until none of its steps applies, so it ends where no
// single, no locked candidates and no naked or hidden subset is left. The first puzzle
// needs a subset to be completed; at the end of the second a cycle without naked subsets
// would leave one, at the end of the third a cycle without hidden subsets.
TEST_F(Driver, QuickSolveEndsWhereNoBasicStepApplies) {
    struct Case {
        const char* puzzle;
        bool completes;
    };
    for (const Case& k :
         {Case{"2.....7...1..3.............6..8.2...1......3.......5...45.7.......9....2..3....1.", true},
          Case{"1...34.8....8..5....4.6..21.18......3..1.2..6......81.52..7.9....6..9....9.64...2", false},
          Case{".9.....5.8....1.......2.3....37..6.....8...4.2.........6.45..........2.1.........", false}}) {
        SCOPED_TRACE(k.puzzle);
        loadPuzzle(k.puzzle);
        quickSolve(*env);
        EXPECT_EQ(filledCount(engine.表13) == 81, k.completes);
        Engine after = engine;
        EXPECT_EQ(pendingPlacement(after.表13), nullptr);
        EXPECT_EQ(程序12(after.表13), nullptr);
        EXPECT_EQ(程序13(after.表13), nullptr);
        for (const char* name : {"程序14", "程序15", "程序16"}) {
            Engine copy = engine;
            EXPECT_FALSE(runRow(copy, name, false, 0, 0)) << name;
        }
    }
}

// A step back to a single shows the placed digit and the candidates its pending
// placement will remove; a naked single also its related digits (no cause lists), a
// hidden single the unit it was found in with the cause lists there.
TEST_F(Driver, StepBackShowsTheRestoredSingle) {
    useRows({techniqueRow("脚本一", "进阶技巧", 15)});
    // Labels of empty cells keep their text colour through the redraw: those the first
    // step painted are set back first.
    auto backToFirstStep = [&](std::vector<int> paintedByTheStep) {
        click();  // the propagation
        click();  // a second step to go back from
        ASSERT_EQ(history.size(), 2u);
        for (int id : paintedByTheStep) board.setForeground(cellLabel(id), colour::black);
        stepBack(*env);
        ASSERT_EQ(history.size(), 1u);
    };

    loadNakedNine();
    ASSERT_EQ(click().outcome, StepOutcome::NakedSingle);
    backToFirstStep({});
    EXPECT_EQ(fg("Label55"), colour::placedDigit);
    for (int id : {45, 54, 52, 25}) EXPECT_EQ(bg(candidateLabel(id, 9)), colour::eliminatedBack) << id;
    EXPECT_EQ(bg("Label119"), colour::white);
    for (int id : {44, 46, 51, 15}) EXPECT_EQ(fg(cellLabel(id)), colour::relatedCell) << id;
    for (int id : {59, 95}) EXPECT_EQ(fg(cellLabel(id)), colour::black) << id;
    EXPECT_EQ(bg("Label112"), colour::white);

    // Digit 1 of row 1 has its one place at cell 18.
    loadPuzzle(std::string(81, '.'));
    candidateBoard(engine, cycleBoard(3));
    for (int id : {16, 17}) eliminate(engine.表13.byId(id), 1);
    engine.表13.byId(16).d[1] = "26";
    engine.表13.byId(17).d[1] = "2737";
    ASSERT_EQ(click().outcome, StepOutcome::HiddenSingle);
    backToFirstStep({26});
    EXPECT_EQ(fg("Label18"), colour::placedDigit);
    for (int id = 11; id <= 17; ++id) EXPECT_EQ(bg(candidateLabel(id, 1)), colour::unitMark) << id;
    int removals = 0;
    for (int kind : {1, 3})
        for (int id : unitCells(kind, engine.表13.byId(18).unit(kind))) {
            const Cell& c = engine.表13.byId(id);
            if (c.c0 || !c.has(1) || id / 10 == 1) continue;
            EXPECT_EQ(bg(candidateLabel(id, 1)), colour::eliminatedBack) << id;
            ++removals;
        }
    EXPECT_GT(removals, 0);
    EXPECT_EQ(fg("Label26"), colour::relatedCell);  // the one cell of 16's cause list
    for (const char* name : {"Label271", "Label371"}) EXPECT_EQ(bg(name), colour::relatedCandidateShade) << name;
    stepBack(*env);  // only one snapshot left: nothing is repainted
    EXPECT_FALSE(enabled("Command9"));
}

// A step back to a technique step repaints it by its display kind: the causes (every
// candidate of a cause cell for kinds 15 and 17, only the removed digit for 18; kind 15
// only for slot 1, with its pattern cells), above kind 10 the linked and the removed
// candidates, and above 13 the digit boxes with the last removed digit.
TEST_F(Driver, StepBackShowsTheRestoredTechniqueStep) {
    struct Case {
        int kind;
        bool allCandidatesOfCauses, causesOfSlot2;
    };
    for (const Case& k : {Case{10, false, false}, Case{15, true, false}, Case{16, false, false}, Case{17, true, true},
                          Case{18, false, true}}) {
        SCOPED_TRACE(k.kind);
        loadPuzzle(std::string(81, '.'));
        useRows({techniqueRow("脚本二", "进阶技巧", k.kind), techniqueRow("脚本一", "进阶技巧", 15)});
        ASSERT_EQ(click().程序名, "脚本二");
        ASSERT_EQ(click().程序名, "脚本一");
        const std::string boxBefore = caption("Label104");
        stepBack(*env);
        const bool causes = k.kind == 15 || k.kind == 17 || k.kind == 18;
        const bool passes = k.kind > 10;
        EXPECT_EQ(bg("Label213"), causes ? colour::relatedCandidateShade : colour::white);
        EXPECT_EQ(bg("Label211"), k.allCandidatesOfCauses ? colour::relatedCandidateShade : colour::white);
        EXPECT_EQ(bg("Label314"), k.causesOfSlot2 ? colour::relatedCandidateShade : colour::white);
        EXPECT_EQ(fg("Label19"), k.kind == 15 ? colour::relatedCell : colour::black);
        for (const char* removed : {"Label123", "Label134"})
            EXPECT_EQ(bg(removed), passes ? colour::eliminatedBack : colour::white) << removed;
        for (const char* linked : {"Label145", "Label156"})
            EXPECT_EQ(bg(linked), passes ? colour::linkedBack : colour::white) << linked;
        EXPECT_EQ(caption("Label104"), k.kind > 13 ? "4" : boxBefore);
        if (k.kind > 13) {
            EXPECT_EQ(caption("Label102"), "4");
            EXPECT_EQ(caption("Label8"), "4");
            EXPECT_EQ(bg("Label8"), colour::linkedBack);
        }
    }
}

// Each breakdown click shows one slot: its removed candidates, one that equals the
// stored solution in yellow on red without a message, and the linked digits of the slot
// of the same number. The click after the last slot shows all of them.
TEST_F(Driver, BreakdownShowsOneSlotAtATime) {
    loadPuzzle(std::string(81, '.'));
    Grid solution = gridOf(solutionOf(P1));
    solution[recordOf(12)] = 9;
    ASSERT_EQ(solution[recordOf(13)], 4);  // the removal of slot 2 is wrong
    db->writeSolution(solution);
    useRows({techniqueRow("脚本二", "高级技巧", 17)});
    ASSERT_EQ(click().outcome, StepOutcome::Technique);
    ASSERT_TRUE(board.get("Form2").visible);  // the step's own wrong-elimination message
    const Rgb yellow{255, 255, 0};
    struct View {
        bool slot1, slot2;
    };
    for (const View& v : {View{true, false}, View{false, true}, View{true, true}, View{true, false}}) {
        SCOPED_TRACE(testing::Message() << "slot 1 " << v.slot1 << ", slot 2 " << v.slot2);
        breakdownClick(*env);
        EXPECT_EQ(bg("Label123"), v.slot1 ? colour::eliminatedBack : colour::white);
        EXPECT_EQ(fg("Label123"), v.slot1 ? colour::eliminatedText : colour::liveCandidate);
        EXPECT_EQ(bg("Label134"), v.slot2 ? colour::red : colour::white);
        EXPECT_EQ(fg("Label134"), v.slot2 ? yellow : colour::liveCandidate);
        EXPECT_EQ(bg("Label145"), v.slot1 ? colour::linkedBack : colour::white);
        EXPECT_EQ(bg("Label156"), v.slot2 ? colour::linkedBack : colour::white);
        EXPECT_FALSE(board.get("Form2").visible);
    }
}

// The flushes a row found when it ran (rows may run on helper threads).
std::atomic<int> flushesSeen{-1};
const RecordingBoard* watchedBoard = nullptr;
void notesFlushes(RunContext&) { flushesSeen = watchedBoard->flushes; }

TEST_F(Driver, WalkShowsPleaseWaitForLaterRowsAndTheHighestRowTried) {
    loadPuzzle(std::string(81, '.'));
    candidateBoard(engine, cycleBoard(2));
    registerProgram("记刷新", notesFlushes);
    watchedBoard = &board;
    std::vector<TechniqueRow> rows;
    for (int n = 0; n < 4; ++n) rows.push_back(techniqueRow("无此程序", "进阶技巧", 15));
    rows.push_back(techniqueRow("记刷新", "进阶技巧", 15));
    rows.push_back(techniqueRow("脚本一", "进阶技巧", 15));
    useRows(rows);
    ASSERT_EQ(click().outcome, StepOutcome::Technique);
    unregisterProgram("记刷新");
    EXPECT_EQ(engine.vars.zc16, 9);
    EXPECT_EQ(caption("Label70"), "脚本一名");
    // The please-wait text is painted once, before rows 8 and 9 run.
    EXPECT_EQ(flushesSeen, 1);
    EXPECT_EQ(board.flushes, 1);
    EXPECT_FALSE(board.get("Form2").visible);
}

// The driver's steps agree with the solution on the sample puzzles it can solve.
TEST_F(Driver, SoundOnRealPuzzles) {
    for (const std::string& p : {P1, P2, P3}) {
        loadPuzzle(p);
        const Grid sol = gridOf(solutionOf(p));
        for (int k = 0; k < 400; ++k) {
            StepResult r = click();
            for (const Cell& c : engine.表13.rec) {
                const int want = sol[recordOf(c.a0)];
                ASSERT_TRUE(c.c0 == 0 ? c.a[want] == 0 : c.c0 == want) << p << " cell " << c.a0;
            }
            if (r.outcome == StepOutcome::Completion || r.outcome == StepOutcome::GiveUpStop) break;
        }
    }
}

}  // namespace
