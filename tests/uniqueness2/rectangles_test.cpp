// Unique rectangle types 5 to 7, the incomplete types 6 and 7, and the locked rectangle on
// small boards: which rectangle is taken, what it removes and records, and the near misses.

#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/uniqueness2/uniqueness2_support.h"

namespace {

class Rectangles : public ::testing::TestWithParam<BoardCase> {};

TEST_P(Rectangles, RecordExactly) {
    const CellTable t = runBoard(GetParam());
    EXPECT_EQ(t.order(), Order::Record);
}

const char* type6 = " c7=唯一矩形 类型 6 二链列型";
const char* type7 = " c7=唯一矩形 类型 7 隐性类型";

INSTANTIATE_TEST_SUITE_P(
    Types5To7, Rectangles,
    ::testing::Values(
        // A = 11 {1,2}, R = 14 and C = 21 {1,2,3}, D = 24 {1,2}: 3 leaves the cells seeing
        // R and C (13, 25), not those seeing only one of them (15, 31).
        BoardCase{"Type5Sub1",
                  "程序21",
                  {{11, "12"}, {14, "123"}, {21, "123"}, {24, "12"}, {13, "39"}, {25, "38"}, {15, "34"}, {31, "35"}},
                  {},
                  {},
                  {"13 f1=3 d3=11142124 c7=唯一矩形 类型 5-1", "14 e1=3", "21 e1=3", "25 f1=3 d3=11142124"}},
        // R = 12 inside A's box, D = 42 {1,2,3}: the targets are D's box on D's column.
        BoardCase{"Type5Sub3RInsideAsBox",
                  "程序21",
                  {{11, "12"}, {12, "123"}, {41, "123"}, {42, "123"}, {52, "35"}, {62, "36"}, {43, "37"}},
                  {},
                  {},
                  {"12 e1=3", "41 e1=3", "42 e1=3", "52 f1=3 d3=11124142 c7=唯一矩形 类型 5-3", "62 f1=3 d3=11124142"}},
        BoardCase{"Type5Sub2ShortCorner",
                  "程序21",
                  {{11, "12"}, {12, "123"}, {41, "123"}, {42, "13"}, {52, "35"}, {43, "37"}},
                  {},
                  {},
                  {"12 e1=3", "41 e1=3", "42 e1=3", "52 f1=3 d3=11124142 c7=唯一矩形 类型 5-2"}},
        BoardCase{"Type5InOneBox", "程序21", {{11, "12"}, {12, "123"}, {21, "123"}, {22, "12"}, {13, "39"}}},
        BoardCase{"Type5DifferentThirdDigits", "程序21", {{11, "12"}, {14, "123"}, {21, "124"}, {24, "12"}, {13, "39"}}},
        BoardCase{"Type5CornerOfFourCandidates",
                  "程序21",
                  {{11, "12"}, {12, "123"}, {41, "123"}, {42, "1234"}, {52, "35"}}},
        BoardCase{"Type5CornerWithAnotherThirdDigit",
                  "程序21",
                  {{11, "12"}, {12, "123"}, {41, "123"}, {42, "124"}, {52, "35"}}},
        // 1 forms an X-Wing on the rectangle and D is bivalue: type 6, although type 7 holds too.
        BoardCase{"Type6BeforeType7",
                  "程序22",
                  {{11, "12"}, {14, "123"}, {21, "124"}, {24, "12"}},
                  {},
                  {},
                  {"11 e1=2", std::string("14 f1=1 e1=2 d1=11142124") + type6, "21 f1=1 e1=2 d1=11142124",
                   "24 e1=2"}},
        BoardCase{"Type7",
                  "程序22",
                  {{11, "12"}, {14, "123"}, {21, "124"}, {24, "125"}},
                  {},
                  {},
                  {"11 e1=2", "14 e1=2", "21 e1=2", std::string("24 f1=2 e1=2 d2=11142124") + type7}},
        // A third place of 1 in A's row and of 2 in D's row: no type 6; D's lines still give
        // type 7 on 1. Then 24 as A (its digits as extracted) with 11 as D: type 7 on 2.
        BoardCase{"Type6NeedsTheWholeXWing",
                  "程序22",
                  {{11, "12"}, {14, "123"}, {21, "124"}, {24, "12"}, {17, "18"}, {27, "28"}},
                  {},
                  {},
                  {std::string("11 f2=1 e1=2 e2=1 d1=24211411") + type7, "14 e1=2 e2=1", "21 e1=2 e2=1",
                   std::string("24 f1=2 e1=2 e2=1 d2=11142124") + type7}},
        // A is never its own C: 11 and 14 are a naked pair and keep both digits.
        BoardCase{"BivalueCornerIsNoC", "程序22", {{11, "12"}, {14, "12"}, {51, "15"}, {54, "16"}}},
        // R and C both hold both digits: the rectangle is seen twice, recorded once.
        BoardCase{"IncompleteType7",
                  "程序27",
                  {{11, "12"}, {24, "127"}, {14, "125"}, {21, "126"}},
                  {},
                  {},
                  {"11 e1=1", "14 e1=1", "21 e1=1", "24 f1=2 e1=1 d2=11241421 c7=残缺唯一矩形 类型 7 隐性类型"}},
        // C = 21 in A's box; 1 has no other place in columns 1 and 4 (27 blocks type 7); R
        // lacks 2.
        BoardCase{"IncompleteType6OnColumns",
                  "程序27",
                  {{11, "12"}, {24, "12"}, {14, "15"}, {21, "126"}, {27, "18"}},
                  {},
                  {},
                  {"11 e1=1", "14 f1=1 e1=1 d1=11241421 c7=残缺唯一矩形 类型 6 二链列型", "21 f1=1 e1=1 d1=11241421",
                   "24 e1=1"}},
        BoardCase{"IncompleteCornersOnDifferentDigits", "程序27", {{11, "12"}, {24, "127"}, {14, "25"}, {21, "16"}}}),
    ByCaseName());

// Digit 1 has the four places 11, 14, 21, 24 and digit 2 the places 71, 74, 81, 84; each
// of 3..7 sits on all corners and once more, on row 1 or row 7. Ten deductions: the tenth
// goes into slot 9 beside the ninth.
BoardCase tenLockedRectangles() {
    BoardCase c{"TenDeductions", "程序28", {}};
    for (int id : {11, 14, 21, 24}) c.cells.push_back({id, "134567"});
    for (int id : {71, 74, 81, 84}) c.cells.push_back({id, "234567"});
    c.cells.push_back({15, "389"});
    for (int k = 6; k <= 9; ++k) c.cells.push_back({10 + k, std::to_string(k - 2) + "8"});
    for (int k = 5; k <= 9; ++k) c.cells.push_back({70 + k, std::to_string(k - 2) + "8"});
    const std::string t = " c7=死锁唯一矩形 标准类型 c8=Locked UR Type 1";
    c.expect = {"11 e1=3 e2=4 e3=5 e4=6 e5=7",
                "14 e1=3 e2=4 e3=5 e4=6 e5=7",
                "15 f1=89 e1=3 d8=1114212415 d9=1114212415" + t,
                "16 f2=8 e2=4 d8=1114212416" + t,
                "17 f3=8 e3=5 d8=1114212417" + t,
                "18 f4=8 e4=6 d8=1114212418" + t,
                "19 f5=8 e5=7 d8=1114212419" + t,
                "21 e1=3 e2=4 e3=5 e4=6 e5=7",
                "24 e1=3 e2=4 e3=5 e4=6 e5=7",
                "71 e6=3 e7=4 e8=5 e9=67",
                "74 e6=3 e7=4 e8=5 e9=67",
                "75 f6=8 e6=3 d8=7174818475" + t,
                "76 f7=8 e7=4 d8=7174818476" + t,
                "77 f8=8 e8=5 d8=7174818477" + t,
                "78 f9=8 e9=6 d8=7174818478" + t,
                "79 f9=8 e9=7 d8=7174818479",
                "81 e6=3 e7=4 e8=5 e9=67",
                "84 e6=3 e7=4 e8=5 e9=67"};
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Locked, Rectangles,
    ::testing::Values(
        tenLockedRectangles(),
        BoardCase{"FivePlacesOfTheDigit",
                  "程序28",
                  {{11, "13"}, {14, "13"}, {21, "13"}, {24, "13"}, {31, "19"}, {15, "38"}}},
        // 3 has one place outside the corners on each cross line (15 and 25).
        BoardCase{"OnePlaceOnEachCrossLine",
                  "程序28",
                  {{11, "13"}, {14, "13"}, {21, "13"}, {24, "13"}, {15, "38"}, {25, "39"}}},
        BoardCase{"DigitOnFourBoxes",
                  "程序28",
                  {{11, "13"}, {14, "13"}, {41, "13"}, {44, "13"}, {15, "38"}}}),
    ByCaseName());

TEST(LockedRectangle, SlotCounterStopsAtNine) {
    Engine e;
    buildBoard(e, tenLockedRectangles());
    EXPECT_EQ(runWithCounter(e, "程序28"), 9);
}

}  // namespace
