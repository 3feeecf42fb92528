// Line-group patterns: a line holding X three times, two places in one box (G) and the
// lone cell L in another.

#include <gtest/gtest.h>

#include "tests/grouped_chains/pattern_support.h"

namespace {

using Cells = std::map<int, std::string>;

// Row 1 holds 1 at r1c1, r1c2 and L = r1c5 {1,2}; 2 sits in box 2 and column 5 only at L
// and M = r3c5; N = r3c8 {1,2}. X leaves box 1 on row 3.
Cells loneCellLayout(int n1, const char* n1Token) {
    Cells cells = dropDigit({{15, "[12]"}}, 2, 1, 1, {11, 12, 15});
    cells = dropDigit(dropDigit(cells, 1, 2, 2, {15, 35}), 3, 5, 2, {15, 35});
    cells[38] = "[12]";
    if (n1) cells[n1] = n1Token;
    return cells;
}

TEST(LineGroupLoneCell, XLeavesGsBoxInNsLine) {
    struct Case {
        const char* name;
        Cells cells;
        const char* removed;
        const char* chain;
        const char* linked;
    };
    // Mirrored: the lone cell comes first in the row, the string starts P3 P2 P1.
    Cells mirrored = dropDigit({{12, "[12]"}}, 2, 1, 1, {12, 14, 15});
    mirrored = dropDigit(dropDigit(mirrored, 1, 1, 2, {12, 32}), 3, 2, 2, {12, 32});
    mirrored[38] = "[12]";
    const Case cases[] = {
        {"lone cell last", loneCellLayout(0, ""), "31:1 32:1 33:1", "1112153538", "11:1 12:1"},
        {"lone cell first", mirrored, "34:1 35:1 36:1", "1514123238", "14:1 15:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        listedBoard(e, c.cells);
        ASSERT_TRUE(runProgram(e, "程序020"));
        const CellTable& t = e.表13;
        EXPECT_EQ(slotText(t, 1), c.removed);
        EXPECT_EQ(slotText(t, 2), "");
        for (const Cell& cell : t.rec)
            if (!cell.f[1].empty()) {
                EXPECT_EQ(cell.d[1], c.chain) << cell.a0;
                EXPECT_EQ(cell.b[1], 1) << cell.a0;
            }
        EXPECT_EQ(linkedText(t, 1), c.linked);
        EXPECT_EQ(titleText(t), "");
        EXPECT_EQ(t.order(), Order::Record);
    }
}

TEST(LineGroupLoneCell, OnlyTheFirstNIsTried) {
    // r3c7 {2,5} is the first bivalue cell with 2 on M's row: its other digit is not 1.
    Engine e;
    listedBoard(e, loneCellLayout(37, "[25]"));
    EXPECT_FALSE(runProgram(e, "程序020"));
}

// Row 1 holds 1 at r1c1, r1c2 and L = r1c5; B = r2c6 {1,3} sees L; W = r2c3 sees B and
// shares box 1's only two 3s with V = r3c2, which loses 1.
Cells linkLayout(const char* v) {
    Cells cells = dropDigit({{26, "[13]"}, {32, v}}, 2, 1, 1, {11, 12, 15});
    return dropDigit(cells, 1, 1, 3, {23, 32});
}

TEST(LineGroupBivalueLink, VLosesX) {
    Engine e;
    listedBoard(e, linkLayout("[13]"));
    ASSERT_TRUE(runProgram(e, "程序021"));
    const CellTable& t = e.表13;
    EXPECT_EQ(slotText(t, 1), "32:1");
    EXPECT_EQ(slotText(t, 2), "");
    EXPECT_EQ(causeText(t, 1), "32:1112152623");
    EXPECT_EQ(linkedText(t, 1), "11:1 12:1");
}

TEST(LineGroupBivalueLink, VWithoutXGivesNothing) {
    Engine e;
    listedBoard(e, linkLayout("[34]"));
    EXPECT_FALSE(runProgram(e, "程序021"));
}

// Twelve bivalue links on two line groups: row 1 holds 1 at G = r1c1, r1c2 and L = r1c5,
// row 9 holds 2 at L = r9c4 and G = r9c8, r9c9. Each B {x, y} sees its L; its W, in B's row,
// pairs y in its column with a V in G's box. The ninth and later deductions all land in
// slot 9, with their own cause lists, and the slot counter stays there.
TEST(LineGroupBivalueLink, SlotNineCollectsLaterDeductions) {
    struct Arm {
        int b, x, y, w, v;
    };
    const Arm arms[] = {{45, 1, 4, 41, 21}, {55, 1, 5, 51, 31}, {65, 1, 6, 62, 22}, {75, 1, 7, 72, 32},
                        {85, 1, 8, 83, 23}, {95, 1, 9, 93, 33}, {14, 2, 3, 17, 77}, {24, 2, 4, 27, 87},
                        {34, 2, 5, 38, 78}, {44, 2, 6, 48, 88}, {54, 2, 7, 59, 79}, {64, 2, 8, 69, 89}};
    Cells cells;
    for (const Arm& a : arms) cells.emplace(a.b, candidateToken({a.x, a.y}));
    for (const Arm& a : arms) cells = dropDigit(cells, 3, a.w % 10, a.y, {a.w, a.v});
    cells = dropDigit(dropDigit(cells, 2, 1, 1, {11, 12, 15}), 2, 9, 2, {94, 98, 99});
    Engine e;
    listedBoard(e, cells);
    ASSERT_TRUE(runProgram(e, "程序021"));
    const CellTable& t = e.表13;
    for (int n = 1; n <= 8; ++n) {
        const Arm& a = arms[n - 1];
        EXPECT_EQ(slotText(t, n), std::to_string(a.v) + ":" + std::to_string(a.x)) << n;
    }
    EXPECT_EQ(slotText(t, 9), "78:2 79:2 88:2 89:2");
    EXPECT_EQ(slotText(t, 10), "");
    for (const Arm& a : {arms[8], arms[9], arms[10], arms[11]})
        EXPECT_EQ(t.byId(a.v).d[2], "999894" + idText(a.b) + idText(a.w)) << a.v;
    EXPECT_EQ(linkedText(t, 9), "98:2 99:2");
}

// G r7c1, r7c2 and L r7c5 on row 7; Q = r4c5 in L's column; row 4's other 1s H = r4c1,
// r4c3 lie in box 4; column 3 holds 1 at H2 = r4c3, J1 = r5c3 (box 4), J2 = r8c3 (box 7).
TEST(LineGroupSecondLineGroup, XLeavesTheRestOfBoxK) {
    Cells cells = dropDigit(dropDigit({}, 2, 7, 1, {71, 72, 75}), 2, 4, 1, {41, 43, 45});
    cells = dropDigit(cells, 3, 3, 1, {43, 53, 83});
    Engine e;
    listedBoard(e, cells);
    ASSERT_TRUE(runProgram(e, "程序022"));
    const CellTable& t = e.表13;
    EXPECT_EQ(slotText(t, 1), "51:1 52:1 61:1 62:1");
    EXPECT_EQ(slotText(t, 2), "");
    for (int id : {51, 52, 61, 62}) EXPECT_EQ(t.byId(id).d[1], "7172754541435383") << id;
    EXPECT_EQ(linkedText(t, 1), "41:1 43:1 53:1 71:1 72:1");
}

TEST(LineGroupSecondLineGroup, KBelowGsBoxIsNotFound) {
    // The same shape upside down: J1, first in scan order, now lies in G's box.
    Cells cells = dropDigit(dropDigit({}, 2, 4, 1, {41, 42, 45}), 2, 7, 1, {71, 73, 75});
    cells = dropDigit(cells, 3, 3, 1, {53, 73, 83});
    Engine e;
    listedBoard(e, cells);
    EXPECT_FALSE(runProgram(e, "程序022"));
}

}  // namespace
