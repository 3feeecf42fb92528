// 3D Medusa on small candidate boards, one per rule: the title and the cell that
// carries it, the digits each cell loses (in f1), and every removal checked against all
// solutions of the board.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/single_digit/pattern_board.h"
#include "tests/support/case_names.h"
#include "tests/support/fixtures.h"

namespace {

using namespace sdtest;

struct MedusaCase {
    const char* name;
    const char* rule;  // as in the title
    std::vector<std::string> rows;
    int titleCell;
    std::vector<std::pair<int, std::string>> removed;  // cell id, f1
};

void PrintTo(const MedusaCase& c, std::ostream* os) { *os << c.name; }

const std::vector<MedusaCase>& medusaCases() {
    static const std::vector<MedusaCase> cases = {
        {"rule_01", "01",
         {"[2] 3 4 [6] 9 7 8 1 [5]",
          "5 9 8 2 1 [4] 6 3 7",
          "6 7 1 3 8 5 4 2 [9]",
          "7 8 3 [5] 6 2 9 4 1",
          "1 6 9 [4] [7] 8 3 5 2",
          "4 2 [5] 9 [3] 1 7 8 6",
          "8 4 6 1 2 9 5 7 3",
          "[3] [1] 7 8 5 [346] 2 [9] [4]",
          "9 5 [2] 7 [34] [3] 1 6 [8]"},
         65, {{86, "34"}, {95, "3"}}},
        {"rule_02", "02",
         {"2 8 6 1 4 5 7 [9] 3",
          "5 1 [9] 7 3 [8] 6 2 4",
          "3 [7] 4 6 2 [9] [1] 8 5",
          "6 3 7 8 5 2 9 4 1",
          "1 5 8 4 9 [7] 2 3 [6]",
          "4 9 2 3 [1] 6 5 7 8",
          "8 4 5 2 7 1 3 6 [9]",
          "7 [6] [1] 9 8 3 4 [15] [2]",
          "9 2 3 5 [6] 4 [18] [1] 7"},
         83, {{88, "1"}, {97, "1"}}},
        {"rule_3_1", "3-1",
         {"6 7 9 [4] 1 [8] 3 5 [2]",
          "2 [3] 5 7 [6] 9 4 1 8",
          "[14] 8 [4] 3 2 5 6 7 [9]",
          "[17] 5 [1] 2 8 [6] [9] 4 3",
          "[34] 9 6 1 [4] 7 8 2 5",
          "[14] [2] 8 9 [5] 3 [1] 6 7",
          "8 4 [2] 5 9 [1] [7] 3 6",
          "9 1 7 6 3 2 5 8 4",
          "[5] [6] 3 8 7 4 2 [9] 1"},
         51, {{51, "4"}, {61, "1"}}},
        {"rule_3_2", "3-2",
         {"[9] [49] [3] [36] 2 5 8 7 1",
          "6 [48] 5 [37] [1] [3] [9] [4] 2",
          "2 1 7 4 [9] [8] 5 6 3",
          "[35] 7 [38] 1 4 6 2 [5] 9",
          "[5] 6 9 2 3 7 [1] 8 [4]",
          "1 2 4 [5] 8 9 6 3 7",
          "4 3 1 [8] 5 [2] 7 9 6",
          "[7] 5 2 [39] 6 4 [3] 1 8",
          "[89] [9] [68] [389] 7 [13] 4 2 [5]"},
         11, {{12, "9"}, {14, "3"}, {22, "4"}, {41, "5"}, {43, "3"}, {91, "9"}, {93, "8"}}},
        // Rule 02 and rule 3-1 both apply: the emptied cell r4c5 decides.
        {"rule_3_1_over_02", "3-1",
         {"1 6 4 8 2 [7] 5 9 3",
          "8 9 3 4 [5] 1 7 6 2",
          "5 7 2 6 3 9 1 4 8",
          "6 1 [5] [25] [57] 3 4 8 9",
          "9 4 [7] 1 [67] [78] 2 3 5",
          "3 [28] [58] [29] 4 [58] 6 7 1",
          "4 3 6 [5] 9 2 8 1 7",
          "2 [8] 9 7 1 6 3 5 4",
          "7 5 1 3 8 4 9 2 6"},
         62, {{44, "5"}, {56, "7"}, {62, "8"}, {63, "5"}, {64, "2"}, {66, "8"}}},
        {"rule_4", "4",
         {"[79] [679] 5 2 8 1 [36] [3] 4",
          "3 [6] [89] 4 5 [9] 7 1 2",
          "[4] 1 2 3 7 6 5 9 8",
          "8 5 4 7 2 3 9 6 1",
          "6 2 [9] 1 4 5 8 7 3",
          "[7] 3 1 9 6 8 2 [4] 5",
          "2 [9] 3 [8] 1 7 4 [5] 6",
          "5 8 [7] 6 3 4 [1] 2 9",
          "1 4 6 5 9 2 [3] 8 7"},
         11, {{12, "6"}}},
        // r7c6 {3,4,6} has the colours 2, 1, 2: no two neighbours share a colour, so rule
        // 01 does not apply; rule 4 keeps its first digits of each colour, 4 and 3.
        {"rule_4_same_colours_not_neighbours", "4",
         {"9 8 2 [4] 7 5 3 1 [6]",
          "6 5 4 3 2 1 9 8 7",
          "7 3 1 9 8 [46] [46] 5 2",
          "4 1 9 6 3 8 7 2 5",
          "8 7 5 1 4 2 [6] [3] 9",
          "2 6 3 5 9 7 1 4 8",
          "1 9 8 2 [6] [346] 5 7 [36]",
          "5 2 6 7 1 [3] 8 [39] 4",
          "3 4 7 8 5 9 2 [6] 1"},
         14, {{76, "6"}}},
        {"rule_05", "05",
         {"7 4 [3] [2] [8] 6 5 [18] 9",
          "1 9 5 7 3 4 [68] [8] 2",
          "2 8 6 1 9 5 3 7 4",
          "4 [6] 1 3 7 8 9 2 5",
          "5 7 2 4 1 9 [8] [38] 6",
          "[8] 3 9 5 [6] 2 7 4 1",
          "6 2 7 [9] 4 3 [1] 5 8",
          "9 [1] 4 8 5 7 2 6 3",
          "3 5 [8] 6 2 1 [4] 9 7"},
         27, {{18, "8"}}},
        {"rule_6", "6",
         {"[9] 3 1 [6] 4 8 5 [269] 7",
          "6 8 5 [2] [7] 9 4 3 1",
          "4 7 [2] 3 1 [5] [9] [69] 8",
          "8 1 [7] [5] [9] 2 3 4 6",
          "[2] [4] [67] [1] [3] [7] 8 [29] 5",
          "5 9 [236] [68] [36] 4 1 7 [2]",
          "1 2 4 9 8 6 7 [5] 3",
          "3 [5] 9 7 [2] 1 6 8 [24]",
          "7 6 8 4 5 3 [2] 1 9"},
         63, {{18, "9"}, {63, "6"}}},
    };
    return cases;
}

const std::map<std::string, std::string> kEnglish = {
    {"01", "3D Medusa  1.Color Wrap"},   {"02", "3D Medusa  2 Color Wrap"},  {"3-1", "3D Medusa  3.1 Color Wrap"},
    {"3-2", "3D Medusa  3.2 Color Wrap"}, {"4", "3D Medusa  4 Nice Loop"},    {"05", "3D Medusa  5.Nice Loop"},
    {"6", "3D Medusa  6 D Nice Loop"},
};

class Medusa : public ::testing::TestWithParam<MedusaCase> {};

TEST_P(Medusa, RuleRemovalsAndTitle) {
    const MedusaCase& c = GetParam();
    std::string tokens;
    for (const std::string& r : c.rows) tokens += r + " ";
    Engine e;
    candidateBoard(e, tokens);
    const Engine before = e;
    const std::array<int, 81> masks = candidateMasks(before.表13);
    ASSERT_TRUE(solvable(masks));

    ASSERT_TRUE(runChecked(e, "程序94"));
    const CellTable& t = e.表13;
    EXPECT_EQ(t.order(), Order::Column);
    std::vector<std::pair<int, std::string>> removed;
    for (const Cell& cell : t.rec)
        if (!cell.f[1].empty()) removed.emplace_back(cell.a0, cell.f[1]);
    EXPECT_EQ(removed, c.removed);
    int titled = 0;
    for (const Cell& cell : t.rec)
        if (!cell.c7.empty()) {
            EXPECT_EQ(cell.c7, std::string("3D 强强链色配法(规则") + c.rule + ")");
            EXPECT_EQ(cell.c8, kEnglish.at(c.rule));
            EXPECT_EQ(cell.a0, c.titleCell);
            ++titled;
        }
    EXPECT_EQ(titled, 1);
    for (const Removal& r : removals(before.表13, t)) {
        std::array<int, 81> m = masks;
        m[recordOf(r.id)] = 1 << r.d;
        EXPECT_FALSE(solvable(m)) << r.d << " at " << r.id << " is in a solution";
        // Every removed digit carries the member list as its cause.
        EXPECT_FALSE(t.byId(r.id).d[r.d].empty());
    }
}

INSTANTIATE_TEST_SUITE_P(SingleDigit, Medusa, ::testing::ValuesIn(medusaCases()), ByCaseName());

// When rule 3-1 takes the place of rule 02, the pattern cells of both stay marked (rule
// 02's pair r6c2 r6c6, both false with 8 in row 6; rule 3-1's r4c4 and r5c6, false with
// the 5 and the 7 that the emptied cell r4c5 {5,7} holds) and the emptied cell carries the
// seen digits of the false colour.
TEST(MedusaFrame, RuleThreeKeepsTheMarksOfRuleTwo) {
    const MedusaCase& c = *std::find_if(medusaCases().begin(), medusaCases().end(),
                                        [](const MedusaCase& m) { return std::string(m.name) == "rule_3_1_over_02"; });
    std::string tokens;
    for (const std::string& r : c.rows) tokens += r + " ";
    Engine e;
    candidateBoard(e, tokens);
    ASSERT_TRUE(runChecked(e, "程序94"));
    std::vector<int> marked, listed;
    for (const Cell& cell : e.表13.rec) {
        if (cell.c4 == 1) marked.push_back(cell.a0);
        if (!cell.e[1].empty()) listed.push_back(cell.a0);
    }
    EXPECT_EQ(marked, (std::vector<int>{44, 56, 62, 66}));
    EXPECT_EQ(listed, (std::vector<int>{45}));
    EXPECT_EQ(e.表13.byId(45).e[1], "57");
}

// No digit placed one to five times: nothing is tried and the table is left in record
// order without a filter.
TEST(MedusaFrame, NoDigitToTryLeavesRecordOrder) {
    Engine e;
    e.construct(std::nullopt);
    e.表13.setOrder(Order::Column);
    EXPECT_FALSE(runChecked(e, "程序94"));
    EXPECT_EQ(e.表13.order(), Order::Record);
}

// The rule 4 board with r1c2 bivalue and r2c3 without the 9: the grown cluster of the 9s
// (r1c1 r1c2 r7c2, with r6c1 through the 7s) proves nothing.
TEST(MedusaFrame, ClusterThatProvesNothing) {
    Engine e;
    candidateBoard(e,
                   "[79] [79] 5 2 8 1 [36] [3] 4  3 [6] [8] 4 5 [9] 7 1 2  [4] 1 2 3 7 6 5 9 8 "
                   "8 5 4 7 2 3 9 6 1  6 2 [9] 1 4 5 8 7 3  [7] 3 1 9 6 8 2 [4] 5 "
                   "2 [9] 3 [8] 1 7 4 [5] 6  5 8 [7] 6 3 4 [1] 2 9  1 4 6 5 9 2 [3] 8 7");
    EXPECT_FALSE(runChecked(e, "程序94"));
    EXPECT_EQ(e.表13.order(), Order::Column);
}

}  // namespace
