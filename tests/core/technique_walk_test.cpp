/*
 * Drives the technique walk with fake programs and checks which rows run, in what order and with
 * what arguments. The Walk fixture registers the fakes before a test and unregisters them after
 * it; the fakes append to the shared list of calls, which the tests compare with the returned
 * WalkResult. The other tests need no fixture: one fills cells with sentinels to pin down what
 * clearResultFields resets, a parameterized group runs one rule-breaking program per case through
 * runRow with a guard installed, and the last asks for the problems of whole table rows.
 */
#include <gtest/gtest.h>

#include "core/engine.h"
#include "data/seed_data.h"
#include "tests/support/case_names.h"
#include "tests/support/fixtures.h"
#include "tests/support/row_workers_scope.h"

namespace {

struct Call {
    std::string name;
    bool hasArgs;
    int a1, a2;
    Order order;
};
std::vector<Call> calls;
std::string succeedOn;  // fake name that reports a step

void record(const char* name, RunContext& ctx) {
    calls.push_back({name, ctx.hasArgs, ctx.附1, ctx.附2, ctx.表13.order()});
    // SetUp leaves succeedOn empty, which equals no fake's name, so by default the fakes that go
    // through here find nothing.
    if (succeedOn == name) {
        // A step takes both parts: the candidate leaves the cell, and f[1] names the digit
        // removed.
        eliminate(ctx.表13.byId(11), 1);
        ctx.表13.byId(11).f[1] = "1";
    }
}
// Records before it changes the order, so its own entry shows the order it was handed and the next
// row's entry shows Box.
void fakeA(RunContext& ctx) {
    record("假A", ctx);
    ctx.表13.setOrder(Order::Box);
}
void fakeB(RunContext& ctx) { record("假B", ctx); }
void fakeArgs(RunContext& ctx) { record("假参", ctx); }
void onlyF2(RunContext& ctx) {
    record("只f2", ctx);
    ctx.表13.byId(12).f[2] = "3";
}
// Fills f[1], but on a cell whose b[1] is 3; the walk must not take that for a step.
void f1OnPropagated(RunContext& ctx) {
    record("传播格", ctx);
    ctx.表13.byId(11).c0 = 5;
    ctx.表13.byId(11).b[1] = 3;
    ctx.表13.byId(11).f[1] = "5";
}

TechniqueRow row(int order, const std::string& name, int on = 1, int a1 = 0, int a2 = 0) {
    TechniqueRow r;
    r.序 = order;
    r.程序名 = name;
    r.关 = on;
    r.附1 = a1;
    r.附2 = a2;
    return r;
}

// The fakes record their calls in one list, so the rows run on this thread alone.
class Walk : public ::testing::Test {
protected:
    // calls and succeedOn are globals that outlive the fixture, so they are reset here. Column is
    // set as a known starting order that differs from the Box left by 假A.
    void SetUp() override {
        calls.clear();
        succeedOn.clear();
        registerProgram("假A", fakeA);
        registerProgram("假B", fakeB);
        registerProgram("假参", fakeArgs, Args::Required);
        registerProgram("只f2", onlyF2);
        registerProgram("传播格", f1OnPropagated);
        engine.construct(std::nullopt);
        engine.表13.setOrder(Order::Column);
    }
    void TearDown() override {
        for (const char* n : {"假A", "假B", "假参", "只f2", "传播格"}) unregisterProgram(n);
    }
    WithWorkers oneEngine{1};
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Call& c : calls) out.push_back(c.name);
        return out;
    }
    Engine engine;
};

TEST_F(Walk, StartsAtFourAndStopsAtTheFirstGap) {
    std::vector<TechniqueRow> rows = {row(5, "假A")};
    EXPECT_FALSE(techniqueWalk(engine, rows).step);
    EXPECT_TRUE(calls.empty());

    rows.clear();
    // Orders 4 to 20 without 10: the walk runs 4 to 9, six calls, and the rows from 11 on are not
    // reached.
    for (int n = 4; n <= 20; ++n)
        if (n != 10) rows.push_back(row(n, "假B"));
    techniqueWalk(engine, rows);
    EXPECT_EQ(calls.size(), 6u);  // 4..9
}

// succeedOn matches 假B, so had the second row of order 4 been run, the walk would have stopped
// there with 序 4. Instead 假A runs for 4 and the step comes from 5. The row in the result points
// into the caller's vector, which must outlive it.
TEST_F(Walk, DuplicateOrderTakesTheFirstInTableOrder) {
    succeedOn = "假B";
    std::vector<TechniqueRow> rows = {row(4, "假A"), row(4, "假B"), row(5, "假B")};
    WalkResult w = techniqueWalk(engine, rows);
    EXPECT_EQ(names(), (std::vector<std::string>{"假A", "假B"}));
    EXPECT_TRUE(w.step);
    EXPECT_EQ(w.序, 5);
    EXPECT_EQ(w.row, &rows[2]);
}

// A 关 of 2 keeps the program from running, yet 路 still reaches vars.sx23 and ac01 still reaches
// skty.
TEST_F(Walk, SwitchedOffRowStillSetsTheKinds) {
    TechniqueRow r = row(4, "假A", 2);
    r.路 = 3;
    r.ac01 = 17;
    WalkResult w = techniqueWalk(engine, {r});
    EXPECT_FALSE(w.step);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(engine.vars.sx23, 3);
    EXPECT_EQ(w.skty, 17);
}

// Pair (3, 0) gives no arguments, so 假参, registered with Args::Required, is not called; (3, 4) is
// passed on; (7, 8) goes to 假B, which runs with hasArgs false.
TEST_F(Walk, ArgumentsOnlyWhenTheSecondIsNotZero) {
    std::vector<TechniqueRow> rows = {row(4, "假参", 1, 3, 0), row(5, "假参", 1, 3, 4), row(6, "假B", 1, 7, 8)};
    techniqueWalk(engine, rows);
    ASSERT_EQ(calls.size(), 2u);  // 假参 without arguments is like an unknown program
    EXPECT_TRUE(calls[0].hasArgs);
    EXPECT_EQ(calls[0].a1, 3);
    EXPECT_EQ(calls[0].a2, 4);
    EXPECT_FALSE(calls[1].hasArgs);  // arguments to a program that takes none are ignored
}

// All three rows run and none counts: the first fills only f[2], the second fills f[1] on a cell
// with b[1] at 3, the third changes nothing.
TEST_F(Walk, SuccessNeedsF1OnACellBelowStateThree) {
    std::vector<TechniqueRow> rows = {row(4, "只f2"), row(5, "传播格"), row(6, "假B")};
    int beforeRow = 0;
    EXPECT_FALSE(techniqueWalk(engine, rows, [&](const TechniqueRow&) { ++beforeRow; }).step);
    EXPECT_EQ(names().size(), 3u);
    EXPECT_EQ(beforeRow, 3);
}

TEST_F(Walk, UnknownNamesAreSkippedAndTrailingBlanksIgnored) {
    succeedOn = "假B";
    std::vector<TechniqueRow> rows = {row(4, "无此程序"), row(5, "排序1"), row(6, "假B  ")};
    // The hook fires for the two rows that have no program to run as well, hence 3 although only
    // 假B is called.
    int hooks = 0;
    WalkResult w = techniqueWalk(engine, rows, [&](const TechniqueRow&) { ++hooks; });
    EXPECT_TRUE(w.step);
    EXPECT_EQ(w.序, 6);
    EXPECT_EQ(hooks, 3);
}

TEST_F(Walk, OrderIsHandedFromRowToRow) {
    std::vector<TechniqueRow> rows = {row(4, "假A"), row(5, "假B")};
    techniqueWalk(engine, rows);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].order, Order::Column);
    EXPECT_EQ(calls[1].order, Order::Box);
}

TEST(Clearing, ExactlyTheListedFields) {
    Engine e;
    e.construct(std::nullopt);
    // Every listed field gets a value that differs from its cleared one, and whole cells are
    // compared, so clearing too much fails just like clearing too little. A field added to Cell
    // needs a sentinel here, or a reset to its default would go unnoticed.
    Cell sentinel;
    sentinel.a.fill(1);
    sentinel.b.fill(4);
    for (auto& k : sentinel.bk) k.fill(4);
    for (auto& u : sentinel.cu) u.fill(4);
    sentinel.g.fill(4);
    sentinel.h.fill(4);
    for (auto* family : {&sentinel.d, &sentinel.i}) family->fill("x");
    sentinel.e.fill("x");
    sentinel.f.fill("x");
    sentinel.c0 = sentinel.c4 = sentinel.c9 = sentinel.d0 = sentinel.ap0 = sentinel.ap1 = sentinel.ap2 = 4;
    sentinel.c5 = sentinel.c6 = sentinel.c7 = sentinel.c8 = sentinel.强弱模式 = "x";
    for (Cell& c : e.表13.rec) {
        Cell s = sentinel;
        s.a0 = c.a0, s.c1 = c.c1, s.c2 = c.c2, s.c3 = c.c3;
        c = s;
    }
    clearResultFields(e.表13);
    for (const Cell& c : e.表13.rec) {
        Cell want = sentinel;
        want.a0 = c.a0, want.c1 = c.c1, want.c2 = c.c2, want.c3 = c.c3;
        // The bounds are the point: index 0 keeps its sentinel in all these arrays, b[1] stays as
        // well, and h is cleared only up to 5.
        for (int n = 1; n <= 9; ++n) want.e[n].clear(), want.g[n] = 0, want.d[n].clear();
        for (int n = 1; n <= 5; ++n) want.h[n] = 0;
        for (int n = 1; n <= 16; ++n) want.f[n].clear();
        for (int n = 2; n <= 9; ++n) want.b[n] = 0;
        want.c4 = want.c9 = 0;
        want.c5.clear(), want.c6.clear(), want.c7.clear(), want.c8.clear(), want.强弱模式.clear();
        EXPECT_EQ(c, want);
        EXPECT_EQ(c.bk[2][0], 4);  // b20 is not b2
        EXPECT_EQ(c.h[6], 4);
        EXPECT_EQ(c.e[10], "x");
    }
}

// One violating fake per protocol rule.
struct GuardCase {
    const char* name;
    void (*program)(RunContext&);
    const char* expect;
};

void setsValue(RunContext& c) { c.表13.byId(11).c0 = 3; }
// Lowers b[0] along with the flag, so the count still agrees and the restored candidate is the
// only rule broken.
void restoresFlag(RunContext& c) {
    Cell& x = c.表13.byId(12);
    x.a[4] = 0;
    --x.b[0];
}
void leavesStamp(RunContext& c) { c.表13.byId(13).ap0 = 1; }
void movesCell(RunContext& c) { c.表13.byId(17).c3 = 5; }
void miscountsFlags(RunContext& c) { ++c.表13.byId(18).b[0]; }
void leavesFilter(RunContext& c) { c.表13.setFilter([](const Cell&) { return true; }); }
void silentRemoval(RunContext& c) { eliminate(c.表13.byId(14), 2); }
// Removes 2 but records 2 and 3, so the 3 has no removal behind it.
void recordsUnremoved(RunContext& c) {
    eliminate(c.表13.byId(15), 2);
    c.表13.byId(15).f[1] = "23";
}
// Both digits are removed, but the second assignment replaces "2" by "3", which leaves the removal
// of 2 without a record.
void overwritesLastSlot(RunContext& c) {
    Cell& x = c.表13.byId(16);
    eliminate(x, 2);
    x.f[1] = "2";
    eliminate(x, 3);
    x.f[1] = "3";
}

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

class Guard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(Guard, ReportsTheViolation) {
    const GuardCase& gc = GetParam();
    Engine e;
    e.construct(std::nullopt);
    // Cell 12 loses candidate 4 before the run, so that restoresFlag has a removed candidate to
    // bring back.
    for (Cell& c : e.表13.rec)
        if (c.a0 == 12) removeCandidate(c, 4);
    std::vector<std::string> reports;
    setProtocolGuard([&](const std::string&, const std::string& v) { reports.push_back(v); });
    registerProgram("违规", gc.program);
    runRow(e, "违规", false, 0, 0);
    // The guard holds a reference to the local reports, and a failing ASSERT returns at once, so
    // guard and program are taken out before the first assertion.
    setProtocolGuard(nullptr);
    unregisterProgram("违规");
    ASSERT_FALSE(reports.empty()) << gc.name;
    EXPECT_NE(reports.front().find(gc.expect), std::string::npos) << reports.front();
}

INSTANTIATE_TEST_SUITE_P(Rules, Guard,
                         ::testing::Values(GuardCase{"value", setsValue, "changed c0"},
                                           GuardCase{"flag", restoresFlag, "restored candidate 4"},
                                           GuardCase{"stamp", leavesStamp, "left ap0"},
                                           GuardCase{"coordinates", movesCell, "changed coordinates"},
                                           GuardCase{"count", miscountsFlags, "b0 does not count the flags"},
                                           GuardCase{"filter", leavesFilter, "left a filter"},
                                           GuardCase{"silent", silentRemoval, "without recording"},
                                           GuardCase{"unremoved", recordsUnremoved, "did not remove"},
                                           GuardCase{"overwrite", overwritesLastSlot, "removed 2 without recording"}),
                         ByCaseName());

}  // namespace

namespace {

TEST(RowProblems, ShippedRowsAreSoundAndBadFishRowsAreNamed) {
    EXPECT_TRUE(techniqueRowProblems(seedTechniqueRows()).empty());
    TechniqueRow bad;
    bad.序 = 40;
    bad.程序名 = "程序73";
    bad.关 = 1;
    bad.附1 = 76;
    bad.附2 = 0;
    TechniqueRow wrongSize = bad;
    wrongSize.附2 = 9;
    auto problems = techniqueRowProblems({bad, wrongSize});
    ASSERT_EQ(problems.size(), 2u);
    // rfind with position 0 matches only at the start, so the message must begin with the row's
    // order and program name.
    EXPECT_EQ(problems[0].rfind("序 40 程序73", 0), 0u);
}

}  // namespace
