// The rectangle patterns around bivalue cells on small boards.

#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/uniqueness2/uniqueness2_support.h"

namespace {

class AroundBivalueCells : public ::testing::TestWithParam<BoardCase> {};

TEST_P(AroundBivalueCells, RecordExactly) {
    const CellTable t = runBoard(GetParam());
    EXPECT_EQ(t.order(), GetParam().program == "程序33" ? Order::Column : Order::Record);
}

// Rows 1 and 2 and column 1 are triangle lines joined in box 1 (P = 11, Q = 23); T = 43
// and T2 = 93 copy the triangle cells 61 and 71 of column 1 in column 3.
const std::vector<std::pair<int, std::string>> triangles = {
    {11, "45"}, {13, "24"}, {16, "25"}, {23, "45"}, {26, "25"},
    {27, "24"}, {43, "158"}, {61, "15"}, {71, "14"}, {93, "14"}};

INSTANTIATE_TEST_SUITE_P(
    Patterns, AroundBivalueCells,
    ::testing::Values(
        // R = 12 in A's box, C = 41 and D = 42 {1,3} in box 4: D's box on D's column.
        BoardCase{"ThreeZCornersOnDsColumn",
                  "程序59",
                  {{11, "12"}, {12, "123"}, {41, "123"}, {42, "13"}, {52, "35"}, {62, "36"}, {43, "37"}},
                  {},
                  {},
                  {"12 e1=3", "41 e1=3", "42 e1=3", "52 f1=3 d3=11124142", "62 f1=3 d3=11124142"}},
        // The first C (21) gives no D; the second (31, with D = 34 {2,3}) is not tried.
        BoardCase{"ThreeZCornersOnlyTheFirstC",
                  "程序59",
                  {{11, "12"}, {14, "123"}, {21, "123"}, {24, "12"}, {31, "123"}, {34, "23"}, {35, "36"}}},
        BoardCase{"ThreeZCornersInFourBoxes",
                  "程序59",
                  {{11, "12"}, {14, "123"}, {41, "123"}, {44, "13"}, {45, "36"}}},
        // A = 11, B = 12, C = 22 in box 1; D = 15 and E = 25 hold the only 3s of column 5.
        BoardCase{"AroundABivalueCell",
                  "程序25",
                  {{11, "12"}, {12, "123"}, {22, "123"}, {15, "1234"}, {25, "1235"}},
                  {},
                  {},
                  {"11 e1=12", "15 f1=12 e1=3 d1=1112221525", "25 e1=3"}},
        BoardCase{"AroundABivalueCellThirdPlaceOfZ",
                  "程序25",
                  {{11, "12"}, {12, "123"}, {22, "123"}, {15, "1234"}, {25, "1235"}, {35, "36"}}},
        BoardCase{"AroundABivalueCellThreeCandidateD",
                  "程序25",
                  {{11, "12"}, {12, "123"}, {22, "123"}, {15, "123"}, {25, "1235"}}},
        // T = 43 is wider than T2 = 93: were it 1 or 5, the pattern cells could not hold a
        // unique solution.
        BoardCase{"Triangles", "程序33", triangles, {}, {}, {"43 f1=15 d1=11617113234393162627"}},
        BoardCase{"TrianglesBothCopiesBivalue", "程序33", withCandidates(triangles, 43, "15")},
        // T = 62 {4,6,8} is wider than T2 = 82, but 62 = 4 leaves a filling without a twin.
        BoardCase{"TrianglesRemovalNotForced",
                  "程序33",
                  {{11, "14"}, {15, "15"}, {17, "45"}, {32, "14"}, {36, "34"}, {38, "13"}, {41, "46"}, {62, "468"},
                   {81, "16"}, {82, "16"}, {92, "89"}}}),
    ByCaseName());

TEST(BivalueTriangle, OneDeductionAndItsMarksCleared) {
    Engine e;
    buildBoard(e, BoardCase{"", "", triangles});
    EXPECT_EQ(runWithCounter(e, "程序33"), 2);
    for (const Cell& c : e.表13.rec)
        for (int k = 3; k <= 8; ++k) EXPECT_EQ(c.b[k], 0) << c.a0 << " b" << k;
    // The driver's next first-cell lookup follows the column order left.
    EXPECT_EQ(e.表13.first([](const Cell& c) { return c.c0 == 0; })->a0, 11);
    EXPECT_EQ(e.表13.next(&e.表13.byId(11), [](const Cell& c) { return c.c0 == 0; })->a0, 61);
}

}  // namespace
