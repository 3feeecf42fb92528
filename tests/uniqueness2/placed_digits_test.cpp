// The patterns on placed digits on small boards: placed corners fire, givens do not.

#include <gtest/gtest.h>

#include "core/placement.h"
#include "tests/support/case_names.h"
#include "tests/support/solver.h"
#include "tests/uniqueness2/uniqueness2_support.h"

namespace {

class PlacedDigits : public ::testing::TestWithParam<BoardCase> {};

TEST_P(PlacedDigits, RecordExactly) {
    const CellTable t = runBoard(GetParam());
    EXPECT_EQ(t.order(), GetParam().program == "程序97" ? Order::Row : Order::Record);
}

// 97: 1 has two places in row 1 (11, 14), in column 1 (11, 31) and in column 4 (14, 24);
// 34 = 5 and 21 = 6 are placed opposite the shared corners.
const std::vector<std::pair<int, std::string>> pairsCells = {{11, "125"}, {14, "136"}, {31, "14"}, {24, "16"}};

// 98: 1 and 2 placed on 11, 12, 42, 45, 55: the chain closes into a loop at 51.
const std::vector<std::pair<int, int>> chainValues = {{11, 1}, {12, 2}, {42, 1}, {45, 2}, {55, 1}};

std::vector<std::pair<int, int>> except(std::vector<std::pair<int, int>> cells, int id) {
    std::erase_if(cells, [id](const auto& c) { return c.first == id; });
    return cells;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, PlacedDigits,
    ::testing::Values(
        // P1 = 11 and P2 = 24 placed with 5, Q = 14 placed with 7: 21 loses 7.
        BoardCase{"ThreePlacedCorners",
                  "程序95",
                  {{21, "78"}},
                  {{11, 5}, {24, 5}, {14, 7}},
                  {},
                  {"11 c4=1", "14 c4=1", "21 f1=7 d7=11241421", "24 c4=1"}},
        BoardCase{"ThreeCornersOneGiven", "程序95", {{21, "78"}}, {{11, 5}, {24, 5}}, {{14, 7}}},
        BoardCase{"ThreeCornersInFourBoxes", "程序95", {{41, "78"}}, {{11, 5}, {44, 5}, {14, 7}}},
        // Both orientations, P1 as the shared corner first.
        BoardCase{"ConjugatePairs",
                  "程序97",
                  pairsCells,
                  {{34, 5}, {21, 6}},
                  {},
                  {"11 f1=5 e1=1 e2=1 d5=11143134", "14 f2=6 e1=1 e2=1 d6=11142421", "21 e2=1 c4=1", "24 e2=1",
                   "31 e1=1", "34 e1=1 c4=1"}},
        BoardCase{"ConjugatePairsGivenCorners", "程序97", pairsCells, {}, {{34, 5}, {21, 6}}},
        BoardCase{"PlacedChain",
                  "程序98",
                  {{51, "29"}},
                  chainValues,
                  {},
                  {"11 c4=1", "12 c4=1", "42 c4=1", "45 c4=1", "51 f1=2 d2=5545421211", "55 c4=1"}},
        BoardCase{"PlacedChainWithAGiven", "程序98", {{51, "29"}}, except(chainValues, 42), {{42, 1}}},
        // 11, 14, 44, 47, 77 and 71 lie in six boxes, one each: no swap.
        BoardCase{"PlacedChainOneCellPerBox",
                  "程序98",
                  {{71, "29"}},
                  {{11, 1}, {14, 2}, {44, 1}, {47, 2}, {77, 1}}}),
    ByCaseName());

// A puzzle with one solution shows at least eight digits among its givens, so s or t is a
// given somewhere, and every cell holding them must be on the chain. Here 9 is never given
// and 8 only at 79; with 9 placed at 77 and 69, the chain 77-79-69 would close at 67, but
// its corner 79 is a given.
TEST(PlacedChainOnAProperPuzzle, NeverFires) {
    const std::string puzzle = "..315..........2.....3.....7....25......4.6.........1.24......8...6...3..5.......";
    ASSERT_EQ(countSolutions(gridOf(puzzle)), 1);
    Engine e;
    loadBoard(e, puzzle);
    for (int id : {77, 69}) {
        placeSingle(e.表13.byId(id), 9);
        ASSERT_TRUE(propagatePending(e.表13));
    }
    ASSERT_TRUE(e.表13.byId(67).has(8));
    EXPECT_FALSE(runRow(e, "程序98", false, 0, 0));
    EXPECT_TRUE(written(e.表13).empty());
}

}  // namespace
