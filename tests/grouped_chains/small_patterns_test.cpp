// Two-box bivalue ring, twin-bivalue W-Wing, bivalue conjugate-pair pattern, bivalue
// box-cross.

#include <gtest/gtest.h>

#include "tests/grouped_chains/pattern_support.h"

namespace {

// A {1,2} r1c1; B {1,3} r1c5 in its row; C {1,4} r2c4 in B's box; D {2,3,4} r2c2 in A's
// box and C's row. B or D is 3, so E = r2c5 loses 3.
const std::map<int, std::string> kRing = {{11, "[12]"}, {15, "[13]"}, {24, "[14]"}, {22, "[234]"}};

TEST(TwoBoxRing, TheFirstCellOfTheParallelLineInBsBoxLosesZ) {
    Engine e;
    listedBoard(e, kRing);
    ASSERT_TRUE(runProgram(e, "程序40"));
    const CellTable& t = e.表13;
    EXPECT_EQ(slotText(t, 1), "25:3");
    EXPECT_EQ(slotText(t, 2), "");
    EXPECT_EQ(causeText(t, 3), "25:1115242225");
    EXPECT_EQ(linkedText(t, 1), "11:3 15:3 22:3 24:3");
    EXPECT_EQ(t.byId(25).b[1], 2) << "the cell state stays as it was";
    EXPECT_EQ(titleText(t), "");
}

TEST(TwoBoxRing, OnlyTheFirstEIsTried) {
    // E must hold A's higher digit 2; r2c5 lacks 3, so r2c6 (holding 3) is never looked at.
    std::map<int, std::string> cells = kRing;
    cells[25] = "[1256]";
    Engine e;
    listedBoard(e, cells);
    EXPECT_FALSE(runProgram(e, "程序40"));
    // r2c5 without A's higher digit is passed over: r2c6 is E and loses 3.
    cells[25] = "[1356]";
    Engine f;
    listedBoard(f, cells);
    ASSERT_TRUE(runProgram(f, "程序40"));
    EXPECT_EQ(slotText(f.表13, 1), "26:3");
}

// A = r1c1 and B {1,2}, C-D a conjugate pair of 1 in row 8 with C in A's column and D in
// B's column: one of A, B is 2.
TEST(TwinBivalueWWing, TargetsFollowTheBandsOfTheTwoCells) {
    struct Case {
        const char* name;
        int b;
        const char* removed;
        const char* linked;
    };
    const Case cases[] = {
        {"other band and stack: the corners", 55, "15:2 51:2", "11:21 55:21 81:1 85:1"},
        {"one band: box cells on the other's row", 25, "14:2 15:2 16:2 21:2 22:2 23:2", "11:21 25:21 81:1 85:1"},
        {"B in A's box", 22, "12:2 13:2 21:2 23:2", "11:21 22:21 81:1 82:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int d = 80 + c.b % 10;
        Engine e;
        listedBoard(e, dropDigit({{11, "[12]"}, {c.b, "[12]"}}, 2, 8, 1, {81, d}));
        ASSERT_TRUE(runProgram(e, "程序43"));
        const CellTable& t = e.表13;
        EXPECT_EQ(slotText(t, 1), c.removed);
        EXPECT_EQ(slotText(t, 2), "");
        for (const Cell& cell : t.rec)
            if (!cell.f[1].empty()) {
                EXPECT_EQ(cell.d[2], idText(d) + "81" + "11" + idText(c.b)) << cell.a0;
            }
        EXPECT_EQ(linkedText(t, 1), c.linked);
    }
}

TEST(TwinBivalueWWing, NeedsTheConjugatePair) {
    // Row 8 holds 1 three times.
    Engine e;
    listedBoard(e, dropDigit({{11, "[12]"}, {55, "[12]"}}, 2, 8, 1, {81, 85, 89}));
    EXPECT_FALSE(runProgram(e, "程序43"));
}

// One W-Wing in each box, on its own pair {x, y}: A and B on the box's diagonal, C and D
// under them on the box's third row, which holds x and y only there. Each orientation
// clears the other digit from the two corners, so the boxes give two deductions each.
// From box 5 on they all land in slot 9, which keeps both digits of every corner, with no
// linked digits.
TEST(TwinBivalueWWing, SlotNineCollectsLaterPatterns) {
    const int pair[10][2] = {{0, 0}, {1, 2}, {3, 4}, {5, 6}, {7, 8}, {1, 9}, {2, 3}, {4, 5}, {6, 7}, {8, 9}};
    const int filler[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};  // digits no pair of the band uses
    std::map<int, std::string> cells;
    std::map<int, std::string> slot9;
    for (int box = 1; box <= 9; ++box) {
        const int r = 3 * ((box - 1) / 3) + 1, c = 3 * ((box - 1) % 3) + 1;
        const int x = pair[box][0], y = pair[box][1];
        const int* f = filler[(box - 1) / 3];
        auto at = [&](int i, int j) { return 10 * (r + i) + c + j; };
        cells.emplace(at(0, 0), candidateToken({x, y}));
        cells.emplace(at(1, 1), candidateToken({x, y}));
        for (int j : {0, 1}) cells.emplace(at(2, j), candidateToken({x, y, f[0]}));
        for (int corner : {at(0, 1), at(1, 0)}) {
            cells.emplace(corner, candidateToken({x, y, f[1]}));
            if (box >= 5) slot9.emplace(corner, std::string{static_cast<char>('0' + y), static_cast<char>('0' + x)});
        }
        for (int i = 0; i < 3; ++i) cells.emplace(at(i, 2), candidateToken({f[0], f[1], f[2]}));
    }
    Engine e;
    listedBoard(e, cells);
    ASSERT_TRUE(runProgram(e, "程序43"));
    const CellTable& t = e.表13;
    EXPECT_EQ(slotText(t, 1), "12:2 21:2");
    EXPECT_EQ(slotText(t, 8), "42:7 51:7");
    std::map<int, std::string> inSlot9;
    for (const Cell& c : t.rec)
        if (!c.f[9].empty()) inSlot9.emplace(c.a0, c.f[9]);
    EXPECT_EQ(inSlot9, slot9);
    EXPECT_EQ(slotText(t, 10), "");
    EXPECT_EQ(linkedText(t, 9), "");
    EXPECT_EQ(t.byId(45).d[9], "65644455");
    EXPECT_EQ(t.byId(45).d[1], "65644455");
}

// A {1,2} r1c1, B {1,2,7} r5c5; row 5 holds 1 only at B and C = r5c1 (A's column), column
// 5 holds 2 only at B and D = r8c5. T = r8c1 loses 2.
TEST(BivalueConjugatePair, TheTargetAtAsColumnAndDsRowLosesY) {
    auto cells = dropDigit(dropDigit({{11, "[12]"}, {55, "[127]"}}, 2, 5, 1, {51, 55}), 3, 5, 2, {55, 85});
    Engine e;
    listedBoard(e, cells);
    ASSERT_TRUE(runProgram(e, "程序44"));
    const CellTable& t = e.表13;
    EXPECT_EQ(slotText(t, 1), "81:2");
    EXPECT_EQ(slotText(t, 2), "");
    EXPECT_EQ(causeText(t, 2), "81:11555185");
    EXPECT_EQ(linkedText(t, 1), "11:12 51:1 55:12 85:2");
    EXPECT_EQ(t.byId(81).b[1], 1);
}

TEST(BivalueConjugatePair, ATargetEqualToAGivesNothing) {
    // Column 5 pairs 2 at B and r1c5 in A's row: both cases point back at A.
    auto cells = dropDigit(dropDigit({{11, "[12]"}, {55, "[127]"}}, 2, 5, 1, {51, 55}), 3, 5, 2, {55, 15});
    Engine e;
    listedBoard(e, cells);
    EXPECT_FALSE(runProgram(e, "程序44"));
}

TEST(BivalueConjugatePair, StopsAtTheFirstRemoval) {
    // The same pattern twice, for A = r1c1 and A' = r2c2 {3,4}: only the first removes.
    auto cells = dropDigit(dropDigit({{11, "[12]"}, {55, "[127]"}}, 2, 5, 1, {51, 55}), 3, 5, 2, {55, 85});
    cells[22] = "[34]";
    cells[66] = "[34]";
    cells = dropDigit(dropDigit(cells, 2, 6, 3, {62, 66}), 3, 6, 4, {66, 96});
    Engine e;
    listedBoard(e, cells);
    ASSERT_TRUE(runProgram(e, "程序44"));
    EXPECT_EQ(slotText(e.表13, 1), "81:2");
    EXPECT_TRUE(cands(e.表13, 92).find('4') != std::string::npos);
}

// A {1,2} r1c1, B {1,2} r5c8, K = r1c8 in box 3, whose cells off row 1 and column 8 are
// solved without 1 and 2.
std::map<int, std::string> boxCross(const char* r2c7) {
    return {{11, "[12]"}, {58, "[12]"}, {27, r2c7}, {29, "4"}, {37, "5"}, {39, "6"}};
}

TEST(BivalueBoxCross, XAndYLeaveTheCrossOutsideTheBoxAndK) {
    Engine e;
    listedBoard(e, boxCross("3"));
    ASSERT_TRUE(runProgram(e, "程序49"));
    const CellTable& t = e.表13;
    EXPECT_EQ(slotText(t, 1), "12:12 13:12 14:12 15:12 16:12 18:12 48:12 68:12 78:12 88:12 98:12");
    EXPECT_EQ(t.byId(48).d[1], "1158");
    EXPECT_EQ(t.byId(48).d[2], "1158");
    EXPECT_EQ(linkedText(t, 1), "");
    for (int id : {27, 29, 37, 39}) EXPECT_EQ(t.byId(id).c9, 1) << id;
    EXPECT_EQ(t.byId(18).b[1], 2) << "the cell state stays as it was";
}

TEST(BivalueBoxCross, TheBoxMustConfineBothDigitsToTheCross) {
    struct Case {
        const char* name;
        const char* r2c7;
    };
    // With 1 placed off the cross the box's 1 need not sit on the cross; with an open
    // cell neither digit is pinned there.
    const Case cases[] = {{"X among the solved cells", "1"}, {"an unsolved cell", "[37]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        listedBoard(e, boxCross(c.r2c7));
        EXPECT_FALSE(runProgram(e, "程序49"));
        EXPECT_EQ(slotText(e.表13, 1), "");
        for (const Cell& cell : e.表13.rec) EXPECT_EQ(cell.c9, 0) << cell.a0;
    }
}

TEST(BivalueBoxCross, KNeedsThreeCandidates) {
    auto cells = boxCross("3");
    cells[18] = "[12]";
    Engine e;
    listedBoard(e, cells);
    EXPECT_FALSE(runProgram(e, "程序49"));
}

}  // namespace
