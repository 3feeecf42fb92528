// The sixteen-cell ring on small boards whose ring cells for r = 2 are empty.

#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/uniqueness2/uniqueness2_support.h"

namespace {

using Cells = std::vector<std::pair<int, std::string>>;

// Ring lines for r = 2: row 2 {4,7}, row 8 {4,6}, column 2 {3,7}, column 8 {1,8}. 23 and
// 27 are a pair {4,7} of row 2, so 24 cannot hold 7.
const Cells ring2 = {{12, "37"},  {18, "18"},  {21, "467"}, {23, "47"}, {24, "267"}, {27, "47"},
                     {29, "247"}, {32, "378"}, {38, "138"}, {72, "37"}, {78, "168"}, {81, "467"},
                     {83, "46"},  {87, "46"},  {89, "456"}, {92, "347"}, {98, "18"}};

const std::vector<std::string> ring2Record = {
    "12 e1=37", "18 e1=18", "21 e1=47", "23 e1=47", "24 f1=7 d7=12182123272932387278818387899298",
    "27 e1=47", "29 e1=47", "32 e1=37", "38 e1=18", "72 e1=37", "78 e1=18", "81 e1=46",
    "83 e1=46", "87 e1=46", "89 e1=46", "92 e1=37", "98 e1=18"};

Cells plus(Cells cells, const Cells& more) {
    cells.insert(cells.end(), more.begin(), more.end());
    return cells;
}

Cells withRow8Extras() {
    Cells cells = ring2;
    for (auto& [id, digits] : cells) {
        if (id == 81) digits = "146";
        if (id == 83) digits = "246";
        if (id == 87) digits = "346";
        if (id == 89) digits = "456";
    }
    return plus(cells, {{85, "49"}});
}

class Ring : public ::testing::TestWithParam<BoardCase> {};

TEST_P(Ring, RecordExactly) {
    const CellTable t = runBoard(GetParam());
    EXPECT_EQ(t.order(), Order::Record);
    for (const Cell& c : t.rec) EXPECT_EQ(c.b[5] + c.b[6] + c.b[7], 0) << c.a0;
}

INSTANTIATE_TEST_SUITE_P(
    SixteenCells, Ring,
    ::testing::Values(
        BoardCase{"LineDigitsLeaveTheLine", "程序61", ring2, {}, {}, ring2Record},
        // Row 8's ring cells carry one extra digit each, and 85 {4,9} lies on row 8: with
        // 85 = 4 the ring still has a filling without a twin, so 85 keeps 4.
        BoardCase{"OnlyForcedRemovals", "程序61", withRow8Extras(), {}, {}, ring2Record},
        // An empty centre (88) skips r = 2.
        BoardCase{"EmptyCentre", "程序61", plus(ring2, {{88, "59"}})},
        // The ring for r = 1 is empty too, and its row 1 cells share no digit: the run ends
        // before r = 2.
        BoardCase{"LineWithoutSharedDigitEndsTheRun", "程序61",
                  plus(ring2, {{13, "59"}, {17, "56"}, {31, "59"}, {71, "56"}, {39, "59"}, {79, "56"}, {93, "59"},
                               {97, "56"}})}),
    ByCaseName());

}  // namespace
