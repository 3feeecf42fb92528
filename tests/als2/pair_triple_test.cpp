// Almost locked pairs and triples: each program on small boards that keep a real puzzle's
// solution, with the exact removals, linked digits, cause lists and titles it writes.

#include <gtest/gtest.h>

#include "tests/als2/als2_support.h"

using namespace als2_test;

namespace {

const char* const kPairBasic = "欠一数对 基本构型|Almost Locked pair Basic  Type ";
const char* const kPairExtended = "欠一数对 扩展构型|Almost Locked pair Extended  Type ";
const char* const kTripleHidden = "融合待定 隐性构型|Almost Locked Triple Basic  Type ";
const char* const kTripleBasic = "融合待定 基本构型|Almost Locked Triple Basic  Type ";
const char* const kTripleExtended = "融合待定 扩展构型|Almost Locked Triple Extended  Type ";

std::string titled(int id, const char* title) { return std::to_string(id) + ":" + title; }

// Pivot 24 {6,8}: the column pass's box form takes column 5 (first cell of the box off the
// pivot's column holding 8 is 35); the one rest cell 85 holds both digits, so the box loses
// 6 and 8 outside the pivot and the pair cells. One mini-line cell is solved: basic titles.
const char* const kBoxFormOneRest = R"(
3 4 2 7 [6] 5 9 1 8
9 [6] 7 [68] 1 3 2 5 4
[8] 1 5 [48] [28] 9 6 7 3
7 3 8 9 4 6 5 2 1
5 2 1 3 7 8 4 9 6
6 9 4 1 5 2 8 3 7
4 8 9 2 3 7 1 6 5
2 5 3 [6] [68] 1 7 4 9
1 7 6 5 9 4 3 8 2)";

TEST(AlmostLockedPair, Deductions) {
    const Case rows[] = {
        {{"box form with one rest cell", 6, kBoxFormOneRest},
         {{"34:8"}, {"15:68 35:68"}, {{8, "34:24153585"}}, titled(34, kPairBasic)}},
        // Pivot 28 {6,9}, mini-line 17-19; rest cells 12 and 16 lock 7, which no other cell
        // of row 1 holds. No mini-line cell is solved: extended titles.
        {{"box form, two rest cells locking one digit", 48, R"(
1 [67] 4 8 2 [67] [5] [69] [39]
8 [9] 3 4 5 1 7 [69] 2
5 [7] 2 [6] 3 9 1 [46] 8
6 1 5 2 7 3 4 8 [9]
9 4 7 1 6 8 2 3 5
3 2 8 9 4 5 6 7 1
4 3 6 5 9 2 8 1 7
2 8 9 7 1 [6] 3 5 4
7 5 1 3 8 4 9 2 6)"},
         {{"38:6"}, {"12:7 16:7 18:69 19:69"}, {{6, "38:2818191216"}}, titled(38, kPairExtended)}},
        // Pivot 69 {7,9}: all three cells of 48/58/68 hold 7 or 9, the one rest cell 38
        // holds both. 2 and 3 qualify as the third digit; the last (3) is taken, and the box
        // loses it with 7 and 9.
        {{"third digit with one rest cell", 6, R"(
3 4 2 7 6 5 [9] 1 8
9 6 7 8 1 3 2 5 4
8 1 5 4 2 [9] 6 [79] 3
[7] 3 8 9 4 6 5 [27] 1
5 2 1 3 7 8 4 [9] 6
6 [9] 4 1 5 2 [389] [39] [79]
4 8 9 2 3 7 1 6 5
2 5 3 6 8 1 7 4 [9]
1 7 6 5 9 4 [3] 8 2)"},
         {{"67:93"}, {"48:793 58:793 68:793"}, {{3, "67:6948586838"}, {9, "67:6948586838"}}, titled(67, kPairExtended)}},
        // Pivot 17 {3,9}, line form along column 7 into box 9. The rest cells 88 and 89 share
        // row 8, whose mini-line cell 87 holds 3 and 9; with their common 5 the lock digits
        // are 2, 5 and 79 is the one other cell holding one: it joins. Column 7 loses 3.
        {{"line form with a joining cell", 89, R"(
2 7 5 6 1 8 [39] [9] 4
9 4 [3] 7 5 2 [36] 1 8
1 6 8 9 4 3 5 2 7
3 9 6 8 7 5 2 4 1
7 2 1 4 3 6 8 [5] [9]
8 5 4 1 2 9 7 6 3
6 1 2 [3] 9 7 [34] 8 [5]
4 8 7 [5] 6 1 [39] [35] [259]
5 3 9 2 8 4 1 7 6)"},
         {{"27:3"}, {"77:39 79:25 87:39 88:25 89:25"}, {{3, "27:177787888979"}}, titled(27, kPairBasic)}},
        // Pivot 68 {5,6}, line form along column 8 into box 9, three pair cells. 8 is held
        // by no rest cell: 98, the first pair cell without 8, becomes a rest cell, is no
        // longer spared and loses 5 from the column. The cause list keeps the cells as found.
        {{"pair cell moved to the rest cells", 4, R"(
8 7 6 3 5 1 2 9 4
2 9 4 6 8 7 1 3 5
1 5 3 4 9 2 6 7 8
6 4 7 2 3 5 8 1 9
5 8 9 1 7 6 [4] 2 3
3 2 1 8 4 9 7 [56] [6]
4 3 5 7 2 [8] 9 [68] [16]
9 [6] 2 5 1 4 3 [68] 7
7 1 8 9 6 3 [45] [45] 2)"},
         {{"98:5"}, {"78:56 79:14 88:56 97:14 98:14"}, {{5, "98:687888987997"}}, titled(98, kPairExtended)}},
        // The first deduction (pivot 27) leaves 31 with {3,5}; 31 lies before 27 and is
        // taken next, giving the second deduction.
        {{"a pivot made by an earlier removal of the run", 7, R"(
[348] [1] 6 5 2 [3] 7 9 [8]
7 [38] [5] 9 1 6 [35] 4 2
[135] 2 9 7 4 8 [13] [5] 6
[5] 9 2 8 3 4 6 7 1
[1] 4 8 2 6 7 9 3 5
6 7 3 1 5 9 8 2 4
[8] 6 4 3 7 5 2 1 9
9 [3] 1 4 8 2 [5] 6 7
2 5 7 6 9 1 4 8 3)"},
         {{"31:1", "11:3"},
          {"37:35 38:35", "22:35 23:35"},
          {{1, "31:27373831"}, {3, "11:31222327"}},
          titled(11, kPairBasic) + " " + titled(31, kPairBasic)}},
    };
    expectRuns("程序39", rows);
}

TEST(AlmostLockedPair, SingleRestCellWithOneDigit) {
    // The board of the first deduction with 85 holding 8 only: r = 1 needs both digits.
    std::string grid = kBoxFormOneRest;
    grid.replace(grid.find("[68] 1 7 4 9"), 4, "[8]");
    expectRun("程序39", {"one rest cell holding only y", 6, grid.c_str()}, {});
}

TEST(AlmostLockedPair, BoxFormTakesTheLineOfTheFirstYFirst) {
    // Pivot 11 {3,5}, column pass: the first cell of box 1 off column 1 holding 5 is 13, so
    // column 3 is examined before column 2, though both fit (one rest cell each, 43 and 52,
    // holding 3 and 5). Column 3's removals take 3 and 5 out of column 2's cells, so column
    // 2 yields nothing after it. No solution fits a board on which both lines fit.
    Engine e;
    pencilBoard(e, R"(
[35] 2 [567] 5 9 4 7 3 8
3 [5678] [367] 6 2 8 9 5 1
5 [3678] 8 1 3 7 6 4 2
2 6 [359] 8 7 9 4 1 3
7 [359] 4 3 1 2 5 6 9
9 1 3 4 6 5 2 8 7
8 3 2 7 4 6 1 9 5
4 7 1 9 5 3 8 2 6
6 5 9 2 8 1 3 7 4)");
    const Checked r = checkedRun(e, "程序39");
    for (const std::string& fault : r.faults) ADD_FAILURE() << fault;
    const CellTable& t = e.表13;
    EXPECT_EQ(slots(t), 1);
    EXPECT_EQ(removed(t, 1), "22:5 32:3 43:9");
    EXPECT_EQ(linked(t, 1), "13:35 23:35");
    EXPECT_EQ(causes(t, 3), "32:11132343");
    EXPECT_EQ(titles(t), titled(22, kPairBasic));
}

TEST(AlmostLockedPair, DeductionsAfterTheNinthAppendToSlotNine) {
    // Eleven deductions: the ninth, tenth and eleventh all write slot 9, each with its own
    // cause list, and no removal goes unrecorded.
    const Fixture f{"eleven deductions", 172, R"(
[239] [23] [34] 1 5 7 8 [34] [36]
8 1 5 [34] 6 [49] [247] [37] [347]
6 7 [34] [3] 2 8 1 9 5
[47] 6 1 9 3 2 [57] 8 [4]
5 [39] [9] 8 4 1 [6] 2 [37]
[34] 8 [23] 5 7 [6] [346] 1 9
[2] 4 6 7 1 [3] 9 5 8
1 [39] [7] 6 8 5 [4] [347] 2
[37] 5 8 2 9 [34] [367] [467] 1)"};
    Engine e = fixtureBoard(f);
    const Grid g = gridOf(puzzlePool()[f.puzzle].solution);
    const Checked r = checkedRun(e, "程序39", &g);
    EXPECT_TRUE(r.faults.empty()) << r.faults.front();
    const CellTable& t = e.表13;
    EXPECT_EQ(slots(t), 9);
    EXPECT_EQ(removed(t, 9), "27:7 96:3 98:7");
    EXPECT_EQ(causes(t, 7), "27:97476759 29:67495929 98:881828272918");
    EXPECT_EQ(causes(t, 3), "11:131819272829 19:18121333 61:5253631333 96:91979888");
}

// Pivot 98 {5,7} alone, column 9: 5 and 7 have one place in the column outside the mini
// line, 59, which keeps them.
const char* const kHiddenAlone = R"(
8 3 1 2 6 5 7 9 4
7 6 4 3 9 8 5 1 2
2 9 5 7 4 1 8 3 6
6 2 8 5 1 7 3 4 9
[1] 4 9 6 8 3 2 [7] [157]
5 7 3 9 2 4 6 8 [1]
9 1 [7] 8 5 6 4 2 [37]
3 5 2 4 7 9 1 6 8
4 8 6 1 3 2 9 [57] [57])";

TEST(AlmostLockedTripleFromPivot, Deductions) {
    const Case rows[] = {
        {{"hidden type, pivot alone", 10, kHiddenAlone},
         {{"59:1"}, {"79:57 98:57 99:57"}, {{1, "59:98799959"}}, titled(59, kTripleHidden)}},
        // Pivot 16 {3,6} with the trivalue partner 26 {3,6,9}; the mini-line 24/34 lacks 3,
        // which both hold: 9 stands where 3 stood, so the box loses 9 (not 3) and the hidden
        // cell 44 keeps 9 and 6.
        {{"hidden type with an absent digit", 134, R"(
9 7 8 1 5 [36] 4 2 [6]
[3] 4 5 [689] 2 [369] [9] 1 7
2 1 6 [9] 7 [49] 8 3 5
8 5 3 [69] [9] 2 1 7 4
1 9 2 3 4 7 6 5 8
7 6 4 5 8 1 3 9 2
5 3 1 7 6 8 2 4 9
4 8 9 2 3 5 7 6 1
6 2 7 4 1 [9] 5 8 3)"},
         {{"36:9"}, {"16:96 24:96 26:96 34:96"}, {{9, "36:1626243444"}}, titled(36, kTripleHidden)}},
        // Pivot 91 {4,8}, mini-line 82/83 with extras 6, 9: case A, 85 holds only 6, and the
        // rest of row 8 loses 6 and 9.
        {{"case A", 2, R"(
9 5 8 4 2 6 7 1 3
2 4 6 3 1 7 8 5 9
7 1 3 9 8 5 6 4 2
6 2 [4] 8 7 [9] 5 3 1
5 3 1 6 4 2 9 7 8
[8] 9 7 1 5 3 2 6 4
1 [6] 5 2 3 8 4 9 7
3 [68] [49] 7 [6] [49] 1 2 5
[48] 7 2 5 [9] 1 3 [8] 6)"},
         {{"86:9"}, {"82:48 83:48 91:48"}, {{9, "86:91828385"}}, titled(86, kTripleBasic)}},
        // Pivot 98 {5,8}, extras 1, 3: case B with 72 and 75, whose new digit 8 joins the
        // line list and is set as their linked digit; the box loses 5 and 8.
        {{"case B with one new digit", 6, R"(
3 4 2 7 6 5 9 1 [8]
9 6 7 8 1 3 2 [5] 4
8 1 5 4 2 9 6 7 [3]
7 [3] 8 9 4 6 [5] 2 1
5 2 1 3 7 8 4 9 6
6 9 4 1 5 2 8 3 7
4 [38] 9 2 [38] 7 [15] 6 [358]
2 5 [3] 6 [8] 1 7 [48] 9
1 7 6 [5] 9 4 [3] [58] 2)"},
         {{"88:8"}, {"72:8 75:8 77:58 79:58 98:58"}, {{8, "88:9877797275"}}, titled(88, kTripleExtended)}},
        // Pivot 41 {3,4} with all three cells of row 6 in box 4 free (extras 2 7 8 9): case
        // A with two class-1 cells, one fewer than the list needs.
        {{"case A with three free mini-line cells", 9, R"(
9 1 5 8 2 6 4 7 3
[3] 2 8 9 4 7 1 6 5
6 4 7 1 5 3 9 2 8
[34] 6 [9] [3] 8 5 7 1 [2]
5 [7] 1 4 6 2 3 8 9
[48] [37] [29] [7] [9] 1 6 5 [24]
1 9 4 5 7 8 2 3 6
7 5 6 2 3 9 8 4 1
2 8 3 6 1 4 5 9 7)"},
         {{"69:2"}, {"41:34 61:34 62:34 63:34"}, {{2, "69:416162636465"}}, titled(69, kTripleExtended)}},
        // Pivot 64 {3,5}, extras 7, 8: case C with three cells {3,6,7} of row 5; the new
        // digits 3, 6 are their linked digits. Three line-side cells: no title.
        {{"case C", 30, R"(
3 8 [7] [5] 2 4 9 1 6
4 [6] 9 7 1 [3] 2 8 5
1 5 2 9 8 6 3 [7] 4
9 1 [3] 4 [7] 2 5 [6] 8
2 [367] [367] [38] 9 [57] 4 [367] 1
[5] 4 8 [35] [56] 1 [7] 9 2
6 [3] 5 1 4 9 8 2 7
7 2 4 6 3 8 1 5 9
8 9 1 2 [5] [7] 6 4 3)"},
         {{"65:5"}, {"52:36 53:36 54:35 56:35 58:36 64:35"}, {{5, "65:645456525358"}}, ""}},
        // Trivalue pivot 51 {5,7,8}, row 6 mini-line fully free, extras 6, 9.
        {{"trivalue pivot", 46, R"(
3 2 [8] 7 9 5 4 [6] 1
4 1 6 3 2 [8] 7 5 9
[7] 5 9 6 4 1 2 3 8
1 4 2 5 8 9 [6] 7 3
[578] [6] 3 1 [7] 4 [5] 9 2
[59] [67] [58] 2 3 [6] [1] [68] 4
6 3 4 8 1 7 9 2 5
2 [9] 7 4 5 3 8 1 6
[5] 8 1 9 6 2 3 4 7)"},
         {{"68:6"}, {"51:578 61:578 62:578 63:578"}, {{6, "68:5161626366"}}, titled(68, kTripleBasic)}},
        // Pivot 43 {2,8}, mini-line 51/52: the hidden type (56 keeps 2 and 8, the box cell
        // 42 loses 8) and then case A (55 holds 3, so 57 loses it), two slots.
        {{"hidden and basic type at one mini-line", 51, R"(
2 5 3 1 4 9 6 8 7
6 7 [8] 2 5 3 9 1 4
1 4 9 8 6 7 5 2 3
4 [68] [28] 5 9 [8] [3] 7 1
[378] [28] 1 6 [3] [28] [34] 9 5
[3] 9 5 7 1 4 8 6 2
5 3 7 9 8 1 2 4 6
9 [2] 4 3 7 6 1 5 8
[8] 1 6 4 2 5 7 3 9)"},
         {{"42:8", "57:3"},
          {"43:28 51:28 52:28", "43:28 51:28 52:28"},
          {{3, "57:43515255"}, {8, "42:43515256"}},
          titled(42, kTripleHidden) + " " + titled(57, kTripleBasic)}},
        // Pivot 56 {3,5}: the trivalue 44 {3,5,8} comes first in the box, but the bivalue
        // 66 {3,7} is the partner. Row 4 is the target line (44 45 free, extras 2 8):
        // case A with 43 {2}, so 48 loses 2.
        {{"bivalue partner before an earlier trivalue one", 209, R"(
7 9 8 6 3 [5] 4 [2] 1
1 2 6 9 [7] 4 5 8 3
4 5 3 2 1 8 6 7 9
9 [7] [2] [358] [278] 6 [3] [12] 4
[5] 6 4 1 [2] [35] 8 9 7
[3] 8 1 4 9 [37] [2] 5 6
6 1 7 [3] 5 2 9 4 8
8 3 5 7 4 9 1 6 2
2 4 9 [8] 6 1 7 3 5)"},
         {{"48:2"}, {"44:357 45:357 56:357 66:357"}, {{2, "48:5666444543"}}, titled(48, kTripleBasic)}},
    };
    expectRuns("程序41", rows);
}

TEST(AlmostLockedTripleFromPivot, HiddenDigitWithoutAPlace) {
    // 59 without 7: 7 has no place in column 9 outside the mini-line.
    std::string grid = kHiddenAlone;
    grid.replace(grid.find("[157]"), 5, "[15]");
    expectRun("程序41", {"hidden digit without a place", 10, grid.c_str()}, {});
}

// Row 4 crossing box 6: 57 is the only place of 2 and 5 in the box outside the mini-line
// 47/48; the extras 1 and 6 have one place in row 4 outside it, 44.
const char* const kIntersectionHidden = R"(
5 9 2 3 8 1 6 4 7
3 8 1 4 7 6 9 5 2
7 6 4 2 9 5 1 8 3
4 [5] 7 [16] 3 9 [25] [126] 8
6 1 9 7 [2] 8 [235] [3] 4
8 2 3 5 [6] 4 7 [1] 9
1 4 8 9 5 7 [3] [2] 6
9 3 5 [6] 4 2 8 7 1
2 7 6 8 1 3 4 9 5)";

TEST(AlmostLockedTripleFromIntersection, Deductions) {
    const Case rows[] = {
        {{"hidden type", 169, kIntersectionHidden},
         {{"57:3"}, {"44:16 47:16 48:16"}, {{3, "57:57474844"}}, titled(57, kTripleHidden)}},
        // Row 7 crossing box 8: 96 is the sole place of 1 and 3; case A with 77 {1}, so 72
        // loses 3.
        {{"case A", 11, R"(
4 8 2 [3] 1 7 9 5 6
9 5 7 8 6 4 2 1 3
1 6 3 9 2 5 8 4 7
6 4 9 1 3 8 7 2 5
3 2 5 7 9 6 4 8 1
7 1 8 4 5 2 3 6 9
8 [39] 6 [35] 4 [139] [1] 7 2
5 7 1 2 8 [9] 6 3 4
2 [3] 4 6 7 [13] 5 9 8)"},
         {{"72:3"}, {"74:59 76:59 77:59"}, {{3, "72:96747677"}}, titled(72, kTripleBasic)}},
        // Row 1 crossing box 1: 23 is the sole place of 2, 4 and 7, so p = 2 and q = 7 and
        // it loses 4. Case B with 16 and 18, new digit 5.
        {{"sole place of three digits, case B", 11, R"(
[457] 8 [2] 3 1 [57] 9 [25] 6
9 [5] [247] 8 6 [4] [2] 1 3
1 6 3 9 2 [5] 8 4 7
6 4 9 1 3 8 7 [2] 5
3 2 5 7 9 6 4 8 1
[7] 1 8 4 5 2 3 6 9
8 9 6 5 4 3 1 7 2
[5] 7 1 2 8 9 6 3 4
2 3 [4] 6 7 1 5 9 8)"},
         {{"23:4"}, {"11:45 13:45 16:5 18:5"}, {{4, "23:2311131618"}}, titled(23, kTripleExtended)}},
        // Row 5 crossing box 5: 45 is the first cell that is the sole place of two digits
        // (2, 8), and the free cells 54 55 hold only 8 of them: the crossing yields
        // nothing, though 64, the sole place of 1 and 6, would do. Column 9 crossing box 6
        // then gives the step: 67 keeps 1 and 9, case A with 29 {9}.
        {{"first sole-place cell failing", 44, R"(
1 9 4 5 3 8 2 7 [6]
8 7 6 2 4 1 5 3 [9]
3 5 2 9 [6] 7 [1] 4 8
7 6 9 4 [28] 5 3 [8] [1]
5 [1] 3 [16] [678] 9 [7] 2 4
4 2 8 [167] [7] 3 [179] [6] [569]
2 3 1 8 5 6 4 9 7
9 8 7 3 1 4 6 5 2
6 4 5 [7] 9 2 8 1 3)"},
         {{"67:7"}, {"29:56 49:56 69:56"}, {{7, "67:67496929"}}, titled(67, kTripleBasic)}},
        // Row 7 crossing box 9: 99 is the sole place of 2 and 5; the free cells 77 79 have
        // the extras 3 4 8. The two smallest, 3 and 4, have their one place in row 7 at
        // 71, which loses 8.
        {{"hidden type with three extra digits", 39, R"(
9 2 7 5 4 8 6 3 1
1 5 3 9 7 6 2 4 [8]
[4] 6 8 1 3 2 9 5 7
2 9 1 7 8 5 4 6 [3]
6 3 4 2 9 1 7 8 [5]
7 8 5 4 6 3 1 2 9
[348] 1 6 [8] [2] 9 [5] 7 [2348]
5 [4] 2 3 1 7 [8] 9 6
[8] 7 9 6 [5] 4 [3] 1 [25])"},
         {{"71:8"}, {"71:34 77:34 79:34"}, {{8, "71:99777971"}}, titled(71, kTripleHidden)}},
    };
    expectRuns("程序42", rows);
}

TEST(AlmostLockedTripleFromIntersection, NoSolePlaceOfTwoDigits) {
    // 58 also holding 2: 57 is left the sole place of 5 only.
    std::string grid = kIntersectionHidden;
    grid.replace(grid.find("[3] 4\n"), 3, "[23]");
    expectRun("程序42", {"no sole place of two digits", 169, grid.c_str()}, {});
}

}  // namespace
