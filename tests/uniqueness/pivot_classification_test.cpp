// The pivot classification helper, run directly on hand-set pivots.

#include <gtest/gtest.h>

#include <tuple>

#include "techniques/uniqueness/pivot_classification.h"
#include "tests/uniqueness/uniqueness_support.h"

namespace {

// Runs 程序009 on small sparse boards and checks the two places it writes to: the marks b[8] and
// b[9] of the cells, and the PivotVariables table. Each test fills the table through setPivot,
// calls the program and reads the outcome through the same reference. Three tests use different
// pivot kinds; the last feeds inputs that must leave everything as it was.
struct Marks {
    int id, b8, b9;
};

// The reference leads into the context's own table, so what 程序009 writes there shows up in it. The
// reset wipes earlier values, so a test that wants another field preset must set it after this
// call.
PivotVariables& setPivot(RunContext& ctx, int id, int kind, int leftOut, int mustHold, int result) {
    PivotVariables& v = ctx.table<PivotVariables>();
    v = PivotVariables{};
    v.vc94 = id;
    v.vc91 = boxOf(id / 10, id % 10);
    v.vc92 = id / 10;
    v.vc93 = id % 10;
    v.vc98 = kind;
    v.vc90 = leftOut;
    v.vc95 = mustHold;
    v.vc96 = result;
    return v;
}

// A cell absent from the list must have both marks at 0, so each list describes the whole board.
void expectMarks(const CellTable& t, const std::vector<Marks>& marks) {
    for (const Cell& c : t.rec) {
        Marks want{c.a0, 0, 0};
        for (const Marks& m : marks)
            if (m.id == c.a0) want = m;
        EXPECT_EQ(c.b[8], want.b8) << c.a0;
        EXPECT_EQ(c.b[9], want.b9) << c.a0;
    }
}

TEST(PivotClassification, AllClassifiedCellsMakeTheSetForATrivaluePivot) {
    Engine e;
    sparseBoard(e, {{11, "123"}, {12, "15"}, {13, "125"}, {14, "256"}, {15, "16"}, {16, "12567"}});
    RunContext ctx = e.context();
    PivotVariables& v = setPivot(ctx, 11, 2, 3, 5, 6);
    程序009(ctx);
    // Counted digits 1 and 2, in cells that hold 5; 16 has three candidates too many.
    expectMarks(e.表13, {{12, 1, 2}, {13, 2, 2}, {14, 1, 3}, {16, 2, 0}});
    EXPECT_EQ(v.cb21, 0);
    EXPECT_EQ(v.cb22, 2);
    EXPECT_EQ(v.cb23, 1);
    // 12, 13, 14 hold 1, 2, 5, 6: one digit more than cells; 6 only in 14, which holds 6.
    EXPECT_EQ(v.vc99, 1);
    EXPECT_EQ(v.vc8[1], 6);
    EXPECT_EQ(v.vc7[1], 14);
    EXPECT_EQ(v.af5[1], "121314");
    EXPECT_EQ(v.af5[2], "14");
    EXPECT_EQ(v.vc79, 3);
}

TEST(PivotClassification, TwoSecondClassCellsOfABivaluePivot) {
    Engine e;
    sparseBoard(e, {{11, "12"}, {21, "15"}, {31, "25"}, {51, "1257"}});
    RunContext ctx = e.context();
    PivotVariables& v = setPivot(ctx, 11, 3, 0, 5, 5);
    // With four entries counted beforehand, the new ones must land at 5 and 6.
    v.vc99 = 4;
    程序009(ctx);
    expectMarks(e.表13, {{21, 1, 2}, {31, 1, 2}, {51, 2, 3}});
    // Stage 1 takes only 21 and 31: 1 only in 21, 2 only in 31, both hold 5.
    EXPECT_EQ(v.vc99, 6);
    EXPECT_EQ(v.vc8[5], 1);
    EXPECT_EQ(v.vc7[5], 21);
    EXPECT_EQ(v.vc8[6], 2);
    EXPECT_EQ(v.vc7[6], 31);
    EXPECT_EQ(v.af5[6], "2131");
    EXPECT_EQ(v.vc79, 1);
}

TEST(PivotClassification, NoSetOfOneDigitMoreThanCells) {
    Engine e;
    sparseBoard(e, {{11, "123"}, {12, "1245"}, {13, "1256"}});
    RunContext ctx = e.context();
    PivotVariables& v = setPivot(ctx, 11, 1, 3, 1, 1);
    程序009(ctx);
    expectMarks(e.表13, {{11, 2, 2}, {12, 2, 3}, {13, 2, 3}});
    // The three cells together hold six digits where a set needs four; any two hold five where it
    // needs three.
    EXPECT_EQ(v.vc99, 0);
    EXPECT_TRUE(v.vc8.empty());
}

TEST(PivotClassification, InputsOutsideTheBoardRecordNothing) {
    Engine e;
    sparseBoard(e, {{11, "123"}, {12, "1245"}});
    const Engine before = e;
    RunContext ctx = e.context();
    // Each round spoils one input: id 0, then kind 4, then digit 0.
    for (auto [id, kind, digit] : {std::tuple{0, 2, 1}, std::tuple{11, 4, 1}, std::tuple{11, 2, 0}}) {
        PivotVariables& v = setPivot(ctx, id, kind, 3, digit, 1);
        程序009(ctx);
        EXPECT_EQ(v.vc99, 0);
        EXPECT_EQ(e.表13.rec, before.表13.rec);
    }
}

}  // namespace
