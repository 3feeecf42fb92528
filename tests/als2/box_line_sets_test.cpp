// Box/line subsets, the line set crossing a box, the box-and-line locked set and the
// trivalue box/line pattern, on boards that keep a real puzzle's solution. The near misses
// include the shapes where the literal rules would remove a solution digit.

#include <gtest/gtest.h>

#include "tests/als2/shape_fixtures.h"

using namespace als2_test;

namespace {

// Trivalue pivot 11 {1,4,7} and partner 12 {1,5}; row 2 of box 1 holds all four pattern
// digits and the extra 8, case A with 25 {1}: the mini-line loses the shared digit 1.
const char* const kPairSubset = R"(
[147] [15] 6 [5] 2 3 [7] 9 8
[47] [18] [5] 9 [1] 6 3 [4] 2
3 2 9 7 4 8 1 5 6
5 9 2 8 3 4 6 7 1
[1] 4 8 2 6 7 9 3 5
6 7 3 1 5 9 8 2 4
8 6 4 3 7 5 2 1 9
9 3 1 4 8 2 5 6 7
2 [5] 7 6 9 1 4 8 3)";

TEST(BoxLineSubsetFromPair, Deductions) {
    const Case rows[] = {
        {{"trivalue pivot, case A", 7, kPairSubset},
         {{"22:1"}, {"11:1475 12:1475 21:1475 22:1475 23:1475"}, {{1, "22:111221222325"}}}},
        // Pivot 13 {1,3,5} with the trivalue partner 33 {1,5,6}: they share 1 and 5, and
        // only the larger, 5, leaves the mini-line.
        {{"partner sharing two digits", 69, R"(
7 [345] [135] 9 8 [3] 6 2 [1]
8 [146] 2 7 5 [6] 9 3 [4]
9 [3] [156] 2 4 [1] [5] 8 7
4 7 [3] 8 1 9 2 5 6
2 8 [1] 3 6 5 4 7 9
6 [5] 9 4 7 2 3 1 8
1 [6] 8 5 3 4 7 9 2
3 2 4 1 9 7 8 6 5
5 9 7 6 2 8 1 4 3)"},
         {{"12:5"}, {"12:1356 13:1356 22:1356 32:1356 33:1356"}, {{5, "12:133312223262"}}}},
        // Trivalue pivot 44 {1,5,7}: the trivalue 45 {5,7,8} comes first in the box, but
        // the bivalue 46 {2,5} is the partner. Row 5 holds the pattern digits 1 5 7 2 and
        // the extra 9; case A with 59 {5}: the mini-line loses the shared 5 (56), the box
        // the pattern digits (45).
        {{"bivalue partner before an earlier trivalue one", 39, R"(
9 2 7 [5] 4 8 6 3 1
1 5 3 9 [7] 6 2 4 8
4 6 8 [1] 3 [2] 9 5 7
[2] 9 [1] [157] [578] [25] 4 6 3
6 3 4 [2] [79] [15] [7] 8 [5]
7 8 5 4 6 3 1 2 9
3 1 6 8 2 9 5 7 4
5 4 2 3 1 7 8 9 6
8 7 9 6 [5] 4 3 1 2)"},
         {{"45:57 56:5"},
          {"44:1572 46:1572 54:1572 55:1572 56:1572"},
          {{5, "45:444654555659 56:444654555659"}, {7, "45:444654555659"}}}},
    };
    expectRuns("程序64", rows);
}

TEST(BoxLineSubsetFromPair, PatternDigitMissingFromMiniLine) {
    std::string grid = kPairSubset;
    grid.replace(grid.find("[47] [18]"), 4, "[7]");
    expectRun("程序64", {"pattern digit 4 missing from the mini-line", 7, grid.c_str()}, {});
}

TEST(LineSetCrossingBox, Deductions) {
    // The box loses the extras 1 and 5, the cross cell loses 2 and 3.
    expectRun("程序65", shapes::kLineSetCrossingBox,
              {{"11:23 13:1"},
               {"11:23 12:23 18:23 21:23 31:23 41:23 51:23"},
               {{1, "13:18111221314151"}, {2, "11:18111221314151"}, {3, "11:18111221314151"}}});
}

TEST(LineSetCrossingBox, OneCoverCell) {
    // The shape with 51 holding 8 as well: 41 is the only cover cell, and the mini-line and
    // it are four cells holding five digits.
    Fixture f = shapes::kLineSetCrossingBox;
    f.name = "one cover cell";
    f.cells[51] = "378";
    expectRun("程序65", f, {});
}

TEST(LineSetCrossingBox, SixDigitsAreNotLocked) {
    // The same shape with two outside digits 7 and 9: the mini-line and the covers are five
    // cells holding six digits, and the cross cell 11 is 1 in the solution.
    expectRun("程序65",
              {"two outside digits", 0, nullptr,
               {{18, "13"}, {11, "135"}, {12, "235"}, {21, "23"}, {31, "579"}, {51, "79"}, {61, "79"}}},
              {});
}

TEST(BoxAndLineLockedSet, Deductions) {
    const Case rows[] = {
        // Row 7 and box 7: the seed 3 is in four marked cells 71 83 91 93, all in the box,
        // holding 2 3 6 7; the mini-line cell 73 loses 3.
        {{"set inside the box", 107, R"(
5 3 9 7 2 6 4 1 8
2 1 8 [4] 3 5 7 6 9
7 4 6 8 9 1 2 5 3
1 7 [3] 6 4 2 8 9 5
8 2 5 3 1 9 6 7 4
9 6 4 5 7 8 3 2 1
[36] 8 [13] [24] 5 [4] 9 [3] 7
4 9 [237] 1 6 [3] 5 8 [2]
[36] 5 [237] 9 8 [7] 1 4 [6])"},
         {{"73:3"}, {""}, {{3, "73:71839193"}}}},
        // Column 6 and box 8: the set 26 46 66 76 lies in the column; 86 loses the seed 4.
        {{"set inside the line", 19, R"(
4 7 1 8 2 [3] 6 9 5
8 6 2 [1] 5 [149] 3 7 [4]
9 5 3 7 [4] 6 2 1 8
1 3 9 6 8 [47] 5 [4] 2
7 4 6 5 1 2 8 3 9
5 2 8 3 [9] [479] 1 6 [7]
2 8 7 9 6 [14] [4] 5 3
3 1 5 [4] 7 [48] 9 2 6
6 9 4 2 [3] 5 7 8 1)"},
         {{"86:4"}, {""}, {{4, "86:26466676"}}}},
        // Row 6 and box 5: 3 and 4 are each held by four marked cells; the larger, 4, is
        // the seed (44 46 55 65, inside the box), and 64 loses it. With 3 the set would
        // reach outside both units.
        {{"larger of two seed digits", 122, R"(
7 1 6 [4] 8 5 9 3 2
3 5 2 1 9 7 4 6 8
4 9 8 6 3 2 1 5 7
[6] 2 9 [348] 5 [348] 7 1 [4]
5 7 [1] 2 [14] [36] [3] 8 9
8 [36] [4] [347] [14] 9 [6] 2 5
9 8 3 5 7 1 2 4 6
2 4 7 [8] 6 [3] 5 9 1
1 [6] 5 9 2 [4] 8 7 3)"},
         {{"64:4"}, {""}, {{4, "64:44465565"}}}},
        // Row 5 and box 4: the set 41 42 51 61 62 locks 5 in the box; of the mini-line cells
        // 52 and 53 that hold it, only the first loses it in this run.
        {{"first mini-line cell only", 110, R"(
6 [7] 4 1 3 2 8 9 5
8 1 9 5 4 7 2 3 6
[5] 2 3 6 9 8 4 1 7
[134] [56] 2 7 [6] [3] 9 8 [4]
[145] [3579] [57] 8 2 [5] [1] 6 [3]
[35] [56] 8 4 1 9 7 [5] 2
7 4 1 3 8 6 5 2 9
2 8 6 9 5 4 3 7 1
9 [3] [5] 2 7 1 6 4 8)"},
         {{"52:5"}, {""}, {{5, "52:4142516162"}}}},
    };
    expectRuns("程序66", rows);
}

TEST(BoxAndLineLockedSet, SetAcrossBoxAndLine) {
    // a1 21 {1,3} and a2 22 {1,4} in box 1 off row 1, b1 17 {1,3,7} and b2 16 {1,4,7} on
    // row 1 off the box: four cells, four digits, but not locked in one unit. The solution
    // has 1 in the mini-line cell 11.
    expectRun("程序66",
              {"set across box and line", 0, nullptr,
               {{11, "1269"}, {21, "13"}, {22, "14"}, {17, "137"}, {16, "147"}, {18, "38"}, {19, "589"}}},
              {});
}

TEST(TrivalueBoxLinePattern, Deductions) {
    const Case rows[] = {
        // Pivot 76 {1,7,9}, column 6: mini-line cell 86 {1,8}, line cell 56 {1,8}, box cell
        // 95 {8,9}; 66 is the first other cell of the column with 1.
        {{"one try", 6, R"(
3 4 2 7 6 5 9 1 8
9 6 7 8 1 3 2 5 4
8 1 5 4 2 [9] 6 7 3
7 3 8 9 4 6 5 2 1
5 2 [1] 3 7 [18] 4 9 6
6 9 4 [1] 5 [12] 8 3 7
4 8 [9] 2 3 [179] [1] 6 5
2 5 3 6 [8] [18] 7 4 9
1 7 6 5 [89] 4 3 [8] 2)"},
         {{"66:1"}, {"56:1 76:1 86:1 95:1"}, {{1, "66:76865695"}}}},
        // Pivot 87 {6,7,8}: the first try takes 88 {5,8} and finds no line cell; the second
        // takes 89 {3,8} and fires. 88, marked by the first try, gets the linked digit too.
        {{"second try", 15, R"(
5 3 4 6 1 8 2 7 9
2 8 7 5 9 4 3 6 1
1 9 6 3 2 7 4 [8] 5
8 5 2 1 3 9 [7] 4 6
6 7 1 4 5 2 9 3 [8]
3 4 9 [8] 7 6 5 1 2
7 1 [3] 9 6 5 [8] 2 4
9 2 [38] [78] 4 1 [678] [58] [38]
4 6 5 2 [8] [3] 1 9 [37])"},
         {{"84:8"}, {"83:8 87:8 88:8 89:8 99:8"}, {{8, "84:87898399"}}}},
        // Pivot 83 {2,4,9}: no mini-line cell holds 2 or 4, so the search for 9 decides.
        {{"digit search reaching the largest digit", 29, R"(
9 [5] [4] 8 6 2 7 1 3
1 2 6 3 4 7 [9] 8 5
7 8 3 9 1 5 6 4 2
3 7 8 5 2 9 1 6 4
2 4 [9] 6 3 1 8 5 7
6 1 5 7 8 4 3 2 9
[5] 6 7 4 [9] 8 2 3 1
8 [59] [249] 1 [59] 3 [49] 7 6
[45] 3 1 2 7 6 [5] [9] 8)"},
         {{"87:9"}, {"82:9 83:9 85:9 91:9"}, {{9, "87:83828591"}}}},
    };
    expectRuns("程序45", rows);
}

TEST(TrivalueBoxLinePattern, LineCellWithAForeignDigit) {
    // Pivot 11 {1,3,4}, mini-line cell 12 {2,4}, box cell 21 {2,3}; the only line cell 14
    // holds 5, which is no pivot digit. The solution puts 4 in 16, the would-be target.
    expectRun("程序45",
              {"line cell {v,w,q}", 0, nullptr, {{11, "134"}, {12, "24"}, {21, "23"}, {14, "245"}, {16, "48"}}}, {});
}

}  // namespace
