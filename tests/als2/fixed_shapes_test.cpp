// The fixed-shape ALS programs on boards that keep a real puzzle's solution: each shape
// firing with its exact removals, linked digits and cause lists, and a near miss.

#include <gtest/gtest.h>

#include "tests/als2/shape_fixtures.h"

using namespace als2_test;

namespace {

// Start 75 {6,7} on row 7: T1 71 {4,6,7}, T2 73 {3,6,7}, both in box 7 with the {4,3}
// cell 91, so only w = 3 goes (from 83, which sees T2 and 91).
const char* const kLineAlsOneBox = R"(
5 3 4 6 1 8 2 7 9
2 8 [7] 5 9 4 3 6 1
1 9 [6] 3 2 7 4 8 5
8 5 2 1 3 9 7 4 6
[6] 7 1 4 5 2 9 3 8
[3] 4 9 8 [7] 6 5 1 2
[467] 1 [367] 9 [67] 5 8 2 [4]
9 2 [38] [7] 4 1 6 5 [3]
[34] [6] 5 2 8 [3] 1 9 7)";

TEST(LineAlsXzWithBivalue, Deductions) {
    const Case rows[] = {
        {{"T1 and T2 in one box", 15, kLineAlsOneBox}, {{"83:3"}, {"71:43 73:43 91:43"}, {{3, "83:75717391"}}}},
        // Start 51 {2,5} on column 1: T1 31 {2,4,5}, T2 41 {2,5,8}; 22 {4,8} lies in T1's
        // box, so 8 goes from 52, which sees T2 and 22.
        {{"pair cell in T1's box", 99, R"(
9 3 1 6 4 8 5 2 7
6 [48] [5] 2 7 9 [4] 3 1
[245] 7 [2] 3 1 [5] 9 6 8
[258] 1 7 [5] 9 [2] 3 4 6
[25] [48] 6 1 3 7 [8] 9 [5]
[5] 9 3 8 6 4 1 7 2
1 2 4 9 8 6 7 5 3
3 5 9 7 2 1 6 8 4
7 6 8 4 5 3 2 1 9)"},
         {{"52:8"}, {"22:48 31:48 41:48"}, {{8, "52:51314122"}}}},
        // Start 53 {7,8} on row 5: T1 54 {7,8,9}, T2 57 {5,7,8}; no {9,5} cell in T1's box,
        // 59 in T2's: 9 goes from 52, which sees T1 and 59.
        {{"pair cell in T2's box", 163, R"(
7 3 4 [8] 1 2 6 9 [5]
2 1 6 5 9 7 4 8 3
8 5 9 6 3 4 1 7 2
5 [9] 3 4 [8] 6 [7] 2 1
1 [69] [78] [789] 2 3 [578] 4 [59]
4 2 [7] 1 5 [9] 3 6 [8]
3 7 1 2 4 8 9 5 6
6 8 5 [9] 7 1 2 3 4
9 4 2 3 6 5 [8] 1 7)"},
         {{"52:9"}, {"54:95 57:95 59:95"}, {{9, "52:53545759"}}}},
    };
    expectRuns("程序024", rows);
}

TEST(LineAlsXzWithBivalue, PairCellWithAThirdDigit) {
    std::string grid = kLineAlsOneBox;
    grid.replace(grid.find("[34] [6]"), 4, "[346]");
    expectRun("程序024", {"91 holding 6 as well", 15, grid.c_str()}, {});
}

// Start 97 {1,4} on column 7: T1 27 {1,4,9}, T2 87 {1,3,4}; 21 {2,9} on row 2 finds no
// {2,3} partner, 29 {1,9} closes the ring with 89 {1,3}. T1 and T2 lie in different
// boxes: four passes, of which the first removes 9 from 21.
const char* const kRingAcross = R"(
4 [9] 3 1 2 6 5 7 8
[29] 6 7 8 5 3 [149] [4] [19]
8 5 1 7 4 9 2 3 6
6 1 2 4 9 7 [3] 8 5
5 3 4 2 6 8 7 1 [9]
7 8 9 5 3 1 6 2 4
3 4 5 9 1 2 8 6 7
[9] 2 8 6 7 [4] [134] 5 [13]
[1] 7 6 3 8 5 [14] 9 2)";

TEST(LineAlsRing, Deductions) {
    const Case rows[] = {
        {{"ring across boxes", 161, kRingAcross}, {{"21:9"}, {"27:93 29:93 87:93 89:93"}, {{9, "21:9727872989"}}}},
        // Start 88 {4,9} on column 8: T1 48 {4,8,9}, T2 68 {3,4,9} in box 6, ring through 47
        // {4,8} and 67 {3,4}. The fifth pass takes 4 out of the box: T1 and T2 lose it. T1,
        // now bivalue with 8, is not taken as a B1 of its own ring.
        {{"ring in one box", 93, R"(
4 7 1 3 6 8 5 2 9
3 8 5 2 9 7 1 6 4
9 2 6 1 4 5 7 [8] 3
7 3 [4] 6 5 2 [48] [489] 1
1 9 8 7 3 4 6 5 2
6 5 2 [9] 8 1 [34] [349] 7
8 4 3 5 7 9 2 1 6
2 6 7 8 1 3 [9] [49] 5
5 1 9 4 2 6 [3] 7 8)"},
         {{"48:4 68:4"}, {"47:83 48:83 67:83 68:83"}, {{4, "48:8848684767 68:8848684767"}}}},
    };
    expectRuns("程序027", rows);
}

TEST(LineAlsRing, RingNotClosed) {
    std::string grid = kRingAcross;
    grid.replace(grid.find("[13]\n"), 4, "[3]");
    expectRun("程序027", {"89 without 1", 161, grid.c_str()}, {});
}

TEST(BoxLinePairAlsXz, Deductions) {
    const Case rows[] = {
        {shapes::kBoxLinePairBivalueQ,
         {{"21:5"}, {"13:65 23:65 31:65 33:65 41:65 51:65"}, {{5, "21:415131331323"}}}},
        {shapes::kBoxLinePairTrivalueQ,
         {{"27:4"}, {"18:84 29:84 37:84 38:84 57:84 67:84"}, {{4, "27:675737381829"}}}},
    };
    expectRuns("程序025", rows);
}

TEST(BoxLinePairAlsXz, FourCellSetIncomplete) {
    std::string grid = shapes::kBoxLinePairBivalueQ.grid;
    grid.replace(grid.find("[25] 3 9"), 4, "[5]");
    expectRun("程序025", {"V without 2", 183, grid.c_str()}, {});
}

// Start 59 {5,8}, k = 8: partner 67 {2,8}; T1 64 {2,8,9} on the partner's row, two cells
// {5,8,9} in box 5; 54, on the start cell's row, loses 5.
const char* const kCellPairRow = R"(
2 3 7 [9] 4 8 6 5 1
1 5 9 6 3 2 4 8 7
4 8 6 1 7 5 9 2 3
3 1 [8] 7 [589] 6 [2] [9] 4
6 2 4 [58] [589] 3 1 7 [58]
7 [9] 5 [289] 1 4 [28] 3 6
9 7 2 [5] 6 1 3 4 [8]
5 6 3 4 [8] 9 7 1 2
8 4 1 3 2 7 5 6 9)";

TEST(BoxCellPairAlsXz, Deductions) {
    const Case rows[] = {
        {{"row arrangement", 135, kCellPairRow}, {{"54:5"}, {"45:5 55:5 59:2 64:2 67:2"}, {{5, "54:5967644555"}}}},
        // Start 27 {5,8}, k = 5: partner 39 {1,5}; T1 79 {1,5,7} down column 9, 78 and 88
        // {5,7,8}; 87, on the start cell's column, loses 8.
        {{"column arrangement", 75, R"(
1 3 2 6 7 8 9 4 [5]
4 6 9 [5] 3 1 [58] [7] 2
7 [5] 8 9 4 2 6 3 [15]
3 8 1 4 2 7 [5] 9 6
2 9 6 8 5 3 7 1 4
5 7 4 1 6 9 3 2 8
[8] 4 3 2 9 6 [1] [578] [157]
6 2 [7] 3 1 [5] [48] [578] 9
9 1 5 7 8 4 2 6 3)"},
         {{"87:8"}, {"27:1 39:1 78:8 79:1 88:8"}, {{8, "87:2739797888"}}}},
    };
    expectRuns("程序023", rows);
}

TEST(BoxCellPairAlsXz, FirstTargetCellOnly) {
    // 56 {3,5} on the start cell's row in box 5 holds 5 as well (36 is opened to [5] for
    // it): only 54, the first, loses it.
    std::string grid = kCellPairRow;
    grid.replace(grid.find("[58] [589] 3"), 12, "[58] [589] [35]");
    grid.replace(grid.find("1 7 5 9"), 7, "1 7 [5] 9");
    expectRun("程序023", {"two target cells", 135, grid.c_str()},
              {{"54:5"}, {"45:5 55:5 59:2 64:2 67:2"}, {{5, "54:5967644555"}}});
}

TEST(BoxCellPairAlsXz, ThreeKmwCells) {
    std::string grid = kCellPairRow;
    grid.replace(grid.find("[58] [589]"), 4, "[589]");
    expectRun("程序023", {"54 also {5,8,9}", 135, grid.c_str()}, {});
}

TEST(TwinTrivalueChain, Deductions) {
    const Case rows[] = {
        {shapes::kTwinsBivalueC2, {{"13:3"}, {"18:479 21:479 23:479 27:479"}, {{3, "13:111221232718"}}}},
        {shapes::kTwinsTrivalueC2, {{"13:3"}, {"18:479 21:479 23:479 27:479"}, {{3, "13:111221232718"}}}},
        {shapes::kTwinsOnAColumn, {{"12:1"}, {"13:675 23:675 43:675 62:675"}, {{1, "12:223213234362"}}}},
    };
    expectRuns("程序029", rows);
}

TEST(TwinTrivalueChain, BivalueSecondCellBeforeAnEarlierTrivalueOne) {
    // The twins on column 2, p = 1, C1 13 {1,4,6}: 23 {1,4,7} would be a trivalue C2 (d = 7,
    // no C3 follows), but the bivalue 33 {1,8} is taken (d = 8): C3 63 {3,6,8}, C4 62
    // {1,3,4}, and X = 12 loses 1.
    expectRun("程序029",
              {"bivalue C2 after a trivalue one", 0, nullptr,
               {{22, "149"}, {32, "149"}, {12, "12"}, {13, "146"}, {23, "147"}, {33, "18"}, {63, "368"}, {62, "134"}}},
              {{"12:1"}, {"13:683 33:683 62:683 63:683"}, {{1, "12:223213336362"}}});
}

TEST(TwinTrivalueChain, FirstTwinOffTheLine) {
    // 11 {1,4,9} comes first: its twin 22 shares no line with it, and 22 is then no start
    // cell, so the chain of the column twins is never tried.
    Fixture f = shapes::kTwinsOnAColumn;
    f.name = "first twin off the line";
    f.cells[11] = "149";
    expectRun("程序029", f, {});
}

}  // namespace
