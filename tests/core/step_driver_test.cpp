#include <gtest/gtest.h>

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

class Driver : public DriverFixture {
protected:
    void SetUp() override {
        DriverFixture::SetUp();
        registerProgram("脚本一", oneSlot);
        registerProgram("脚本三", threeSlots);
        scriptedCalls = 0;
    }
    void TearDown() override {
        unregisterProgram("脚本一");
        unregisterProgram("脚本三");
        DriverFixture::TearDown();
    }
    bool enabled(const char* c) const { return board.get(c).enabled; }
    std::string caption(const std::string& c) const { return board.get(c).caption; }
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

TEST_F(Driver, GradeFromTheLevelsOfTheSteps) {
    struct Case {
        std::vector<const char*> levels;
        int grade;
        const char* text;
    };
    for (const Case& k : {Case{{}, 1, "容易"}, Case{{"进阶技巧"}, 2, "中等"}, Case{{"进阶技巧", "进阶技巧"}, 2, "中等"},
                          Case{{"高级技巧", "高级技巧"}, 3, "困难"},
                          Case{{"高级技巧", "高级技巧", "高级技巧", "进阶技巧"}, 5, "骨灰"}}) {
        loadPuzzle(P1);
        engine.vars.resetForNewSolve();
        for (const char* level : k.levels) countLevel(engine.vars, level);
        EXPECT_EQ(gradeNumber(engine.vars), k.grade);
        EXPECT_EQ(gradeText(k.grade), k.text);
    }
}

TEST_F(Driver, GiveUpMarksTheHintHouses) {
    loadPuzzle(std::string(81, '.'));
    candidateBoard(engine, cycleBoard(2));
    useRows({});
    EXPECT_EQ(click().outcome, StepOutcome::GiveUpStop);
    for (const Cell& c : engine.表13.rec) {
        EXPECT_EQ(c.f[1], candidateDigits(c)) << c.a0;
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

TEST_F(Driver, EndgameFill) {
    const std::string full = solutionOf(P1);
    struct Case {
        std::vector<int> empty;
        int dead;
        bool filled;
    };
    for (const Case& k : {Case{{11, 12}, 11, true}, Case{{11, 12}, 12, false}, Case{{11, 12, 13}, 11, false}}) {
        std::string p = full;
        for (int id : k.empty) p[recordOf(id)] = '.';
        loadPuzzle(p);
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

TEST_F(Driver, WalkShowsPleaseWaitForLaterRowsAndTheHighestRowTried) {
    loadPuzzle(std::string(81, '.'));
    candidateBoard(engine, cycleBoard(2));
    std::vector<TechniqueRow> rows;
    for (int n = 0; n < 5; ++n) rows.push_back(techniqueRow("无此程序", "进阶技巧", 15));
    rows.push_back(techniqueRow("脚本一", "进阶技巧", 15));
    useRows(rows);
    ASSERT_EQ(click().outcome, StepOutcome::Technique);
    EXPECT_EQ(engine.vars.zc16, 9);
    EXPECT_EQ(caption("Label70"), "脚本一名");
    EXPECT_EQ(board.flushes, 2);  // rows 8 and 9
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
