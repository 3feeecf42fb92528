#include <gtest/gtest.h>

#include <stdexcept>

#include "core/engine.h"
#include "core/row_workers.h"
#include "data/seed_data.h"
#include "tests/support/fixtures.h"
#include "tests/support/row_workers_scope.h"
#include "tests/support/soundness_sweep.h"

namespace {

// The walk as it ran before rows ran side by side: each row on the table the one before
// it left, in walk order, up to the first step.
WalkResult oneAfterTheOther(Engine& e, const std::vector<TechniqueRow>& rows) {
    WalkResult result;
    for (const TechniqueRow* row : walkRows(rows)) {
        e.vars.sx23 = row->路;
        result.skty = row->ac01;
        if (row->关 != 1) continue;
        if (runRow(e, row->程序名, row->附2 != 0, row->附1, row->附2)) {
            result.step = true;
            result.row = row;
            result.序 = row->序;
            return result;
        }
    }
    return result;
}

void expectSameTables(const CellTable& want, const CellTable& got, const std::string& where) {
    EXPECT_EQ(want.order(), got.order()) << where;
    for (int k = 0; k < 81; ++k) EXPECT_TRUE(want.rec[k] == got.rec[k]) << where << " cell " << want.rec[k].a0;
}

// Teaching solves of the hardest, evil and expert pool puzzles: at every technique
// step, the walk leaves every field of every record, the order, the step and the kinds
// exactly as the rows run one after the other would.
TEST(SideBySide, LeavesWhatOneAfterTheOtherLeaves) {
    const std::vector<TechniqueRow> rows = seedTechniqueRows();
    std::vector<PoolPuzzle> puzzles;
    for (const PoolPuzzle& p : puzzlePool())
        if (p.tag == "hardest" || p.tag == "evil" || p.tag == "expert") puzzles.push_back(p);
    ASSERT_GE(puzzles.size(), 90u);
    for (unsigned workers : {1u, 4u}) {
        WithWorkers with(workers);
        int steps = 0;
        for (const PoolPuzzle& p : puzzles) {
            Engine e;
            loadBoard(e, p.puzzle);
            for (int n = 0; n < 400; ++n) {
                applySingles(e.表13);
                if (sweep::complete(e.表13)) break;
                Engine want = e;
                const WalkResult a = oneAfterTheOther(want, rows);
                const WalkResult b = techniqueWalk(e, rows);
                const std::string where = p.puzzle + " workers " + std::to_string(workers) + " step " + std::to_string(n);
                ASSERT_EQ(a.step, b.step) << where;
                EXPECT_EQ(a.序, b.序) << where;
                EXPECT_EQ(a.skty, b.skty) << where;
                EXPECT_EQ(want.vars.sx23, e.vars.sx23) << where;
                expectSameTables(want.表13, e.表13, where);
                if (HasFailure()) return;
                if (!b.step) break;
                ++steps;
            }
        }
        EXPECT_GT(steps, 100);  // the solves reach the technique rows
    }
}

// Fakes that hand state from row to row. They touch nothing but their run context, so
// they can run on any thread.
void setsBox(RunContext& c) { c.表13.setOrder(Order::Box); }
void marksCell(RunContext& c) { c.表13.byId(55).ap1 = 7; }
void stepsOnBoxAndMark(RunContext& c) {
    Cell& x = c.表13.byId(11);
    if (c.表13.order() != Order::Box || c.表13.byId(55).ap1 != 7 || !x.has(1)) return;
    eliminate(x, 1);
    x.f[1] = "1";
}
void alwaysSteps(RunContext& c) {
    Cell& x = c.表13.byId(99);
    if (!x.has(9)) return;
    eliminate(x, 9);
    x.f[1] = "9";
}
void throws(RunContext&) { throw std::runtime_error("broken row"); }
void silentRemoval(RunContext& c) { eliminate(c.表13.byId(22), 2); }
void nothing(RunContext&) {}

TechniqueRow row(int order, const std::string& name) {
    TechniqueRow r;
    r.序 = order;
    r.程序名 = name;
    r.关 = 1;
    return r;
}

class HandedState : public ::testing::Test {
protected:
    void SetUp() override {
        registerProgram("定宫序", setsBox);
        registerProgram("做标记", marksCell);
        registerProgram("看序看标", stepsOnBoxAndMark);
        registerProgram("总能删", alwaysSteps);
        registerProgram("抛出", throws);
        registerProgram("暗删", silentRemoval);
        registerProgram("又暗删", silentRemoval);
        registerProgram("空跑", nothing);
    }
    void TearDown() override {
        for (const char* n : {"定宫序", "做标记", "看序看标", "总能删", "抛出", "暗删", "又暗删", "空跑"}) unregisterProgram(n);
    }
    // Rows 4 to 7 do nothing, so the listed programs are the rows from 8 on.
    static std::vector<TechniqueRow> walkOf(const std::vector<std::string>& programs) {
        std::vector<TechniqueRow> rows;
        for (int n = 4; n <= 7; ++n) rows.push_back(row(n, "空跑"));
        int n = 8;
        for (const std::string& p : programs) rows.push_back(row(n++, p));
        return rows;
    }
    static Engine board() {
        Engine e;
        e.construct(std::nullopt);
        e.表13.setOrder(Order::Column);
        return e;
    }
};

// A row sees the order and the marks the rows before it left, however many rows run at
// once, and the first row in walk order that makes a step is the step even when later
// rows make one too. The second walk runs with the orders learned from the first.
TEST_F(HandedState, OrderAndMarksReachTheNextRows) {
    const auto rows = walkOf({"空跑", "定宫序", "空跑", "做标记", "空跑", "看序看标", "总能删", "总能删"});
    for (unsigned workers : {1u, 2u, 8u})
        for (int walk = 0; walk < 2; ++walk) {
            WithWorkers with(workers);
            Engine e = board();
            const WalkResult w = techniqueWalk(e, rows);
            SCOPED_TRACE(testing::Message() << workers << " workers, walk " << walk);
            ASSERT_TRUE(w.step);
            EXPECT_EQ(w.序, 13);
            EXPECT_FALSE(e.表13.byId(11).has(1));
            EXPECT_TRUE(e.表13.byId(99).has(9));  // the later rows' step is not taken
            EXPECT_EQ(e.表13.byId(55).ap1, 7);
            EXPECT_EQ(e.表13.order(), Order::Box);
        }
}

// Without a step the table is what the last row left; a mark left by a row stays.
TEST_F(HandedState, NoStepLeavesWhatTheLastRowLeft) {
    const auto rows = walkOf({"做标记", "空跑", "定宫序"});
    for (unsigned workers : {1u, 4u}) {
        WithWorkers with(workers);
        Engine e = board();
        EXPECT_FALSE(techniqueWalk(e, rows).step);
        EXPECT_EQ(e.表13.byId(55).ap1, 7);
        EXPECT_EQ(e.表13.order(), Order::Box);
    }
}

// A row that throws ends the walk as it would one after the other: after the rows
// before it were announced, and only when no earlier row made a step.
TEST_F(HandedState, ARowThatThrowsIsThrownWhenTheWalkReachesIt) {
    for (unsigned workers : {1u, 4u}) {
        WithWorkers with(workers);
        Engine e = board();
        std::vector<int> announced;
        auto note = [&](const TechniqueRow& r) { announced.push_back(r.序); };
        EXPECT_THROW(techniqueWalk(e, walkOf({"空跑", "抛出", "总能删"}), note), std::runtime_error);
        EXPECT_EQ(announced, (std::vector<int>{4, 5, 6, 7, 8, 9}));
        Engine f = board();
        EXPECT_TRUE(techniqueWalk(f, walkOf({"总能删", "抛出"})).step);
    }
}

// The guard hears of a violation of a row the walk reached, and of none after the step.
TEST_F(HandedState, GuardReportsOnlyTheRowsTheWalkReached) {
    for (unsigned workers : {1u, 4u}) {
        WithWorkers with(workers);
        std::vector<std::string> reports;
        setProtocolGuard([&](const std::string& program, const std::string&) { reports.push_back(program); });
        Engine e = board();
        techniqueWalk(e, walkOf({"暗删", "总能删", "又暗删"}));
        setProtocolGuard(nullptr);
        ASSERT_FALSE(reports.empty());
        for (const std::string& r : reports) EXPECT_EQ(r, "暗删");
    }
}

}  // namespace
