// Guardian on small digit patterns: the loop string as cause list, the guardians as
// linked cells, the titles and the link pattern on every removal, and every removal
// checked against the placements of the digit.

#include <gtest/gtest.h>

#include <map>

#include "tests/single_digit/pattern_board.h"
#include "tests/support/case_names.h"

namespace {

using namespace sdtest;

struct GuardianCase {
    const char* name;
    int d;
    std::vector<std::string> rows;
    std::vector<Slot> slots;  // cause: the loop string; linked: the guardians
};

void PrintTo(const GuardianCase& c, std::ostream* os) { *os << c.name; }

const std::vector<GuardianCase>& guardianCases() {
    static const std::vector<GuardianCase> cases = {
        // r1c7 r5c7 r5c2 r6c1 r1c1; guardians r3c7 (column 7) and r1c4 (row 1). The loop
        // cell r1c7 sees both and loses the digit with r3c4..r3c6.
        {"five_cells",
         1,
         {"x..x..x..", ".xxxxx.xx", ".xxxxxxxx", "...xxx.xx", ".x....x..", "x..xxx.xx", ".xxxxx.xx",
          ".xxxxx.xx", ".xxxxx.xx"},
         {{{17, 34, 35, 36}, "1757526111", {14, 37}}}},
        // r7c8 r5c8 r5c2 r4c3 r3c3 r2c1 r7c1; guardians r6c2 (box 4) and r7c3.
        {"seven_cells",
         1,
         {"....x.x..", "x..x.....", "..x.x....", "..xxx....", ".x.....x.", ".x...x...", "x.x....x.",
          ".....x...", "........x"},
         {{{43}, "78585243332171", {62, 73}}}},
        // r2c3 closes through box 1 on both P1 = r1c1 and P2 = r1c2; P1 is taken, so r1c2
        // is the guardian and r8c2 (not r8c1) loses the digit.
        {"first_place_closes_first",
         2,
         {"xx....x..", "..xxxx.xx", "...xxx.xx", "xx.xxx.xx", "..x...x..", "xx.xxx.xx", "xx.xxx.xx",
          "xx.xxxxxx", "xx.xxx.xx"},
         {{{17, 82}, "1757532311", {12, 87}}}},
        // The loop closes with r1c4 as its only guardian.
        {"single_guardian",
         1,
         {"x..x..x..", ".xxxxx.xx", ".xxxxx.xx", "...xxx.xx", ".x....x..", "x..xxx.xx", ".xxxxx.xx",
          ".xxxxx.xx", ".xxxxx.xx"},
         {}},
        // Base row 9: the five-cell loop r9c8 r8c9 r2c9 r2c1 r9c1 (guardians r9c7 r6c9
        // r5c1) takes the digit from r5c7; the search goes on from the same four cells to
        // the seven-cell loop through r1c2 and r8c2 (guardians r9c7 r6c9 r8c3), which takes
        // it from the loop cell r8c9.
        {"seven_cells_after_five",
         1,
         {".x.......", "x.......x", ".....P...", ".......x.", "x.....x..", "...x....x", "....x....",
          ".xxx....x", "x.....xx."},
         {{{57}, "9889292191", {51, 69, 97}}, {{89}, "98892921128291", {69, 83, 97}}}},
        // r1c7 r2c7 r3c8 r3c4 r1c5: box 3 holds r1c7 as a third loop cell, so the link
        // r2c7-r3c8 is not "exactly one of the two"; r2c1 is in a placement with r1c7.
        {"third_loop_cell_in_a_link",
         1,
         {".x..x.x..", "xxx..xx..", "...x...x.", "xxxxxx.xx", "xxxxxx.xx", "xxxxxx.xx", "xxxxxx.xx",
          "xxxxxx.xx", "xxxxxx.xx"},
         {}},
    };
    return cases;
}

class Guardian : public ::testing::TestWithParam<GuardianCase> {};

TEST_P(Guardian, LoopGuardiansAndRemovals) {
    const GuardianCase& c = GetParam();
    std::string pattern;
    for (const std::string& r : c.rows) pattern += r;
    Engine e;
    patternBoard(e, c.d, pattern);
    const Engine before = e;
    long placements = 0;
    const std::array<bool, 81> usable = usableCells(before.表13, c.d, &placements);
    ASSERT_GT(placements, 0);

    const int vc40 = runForSlots(e, "程序67");
    const CellTable& t = e.表13;
    EXPECT_EQ(t.order(), Order::Column);
    EXPECT_EQ(vc40, static_cast<int>(c.slots.size()) + 1);
    expectSlots(t, c.d, c.slots);
    for (const Slot& s : c.slots)
        for (int id : s.removed) {
            const Cell& cell = t.byId(id);
            EXPECT_EQ(cell.强弱模式, s.cause.size() == 10 ? "11111+" : "1111111+");
            EXPECT_EQ(cell.c7, "守护者");
            EXPECT_EQ(cell.c8, "英文名:  Guardian  ");
        }
    for (const Removal& r : removals(before.表13, t)) EXPECT_FALSE(usable[recordOf(r.id)]) << r.id;
}

INSTANTIATE_TEST_SUITE_P(SingleDigit, Guardian, ::testing::ValuesIn(guardianCases()), ByCaseName());

// Four digits with the same pattern, three five-cell loops each (two from base row 5, one
// from base row 6): twelve deductions, the lines taken before the digits. The ninth to
// twelfth, those of row 6, share slot 9: their digits are appended to f9 of r6c2 and
// their guardians are not marked.
TEST(GuardianSlots, NinthSlotCollectsLaterDeductionsWithoutGuardians) {
    const std::string pattern = "..x.xx....x..........x..x..x..........x.x.x...x.....xx.......x...x.....x...x.....";
    std::map<int, std::string> patterns;
    for (int d = 1; d <= 4; ++d) patterns[d] = pattern;
    Engine e;
    patternBoard(e, patterns);
    EXPECT_EQ(runForSlots(e, "程序67"), 9);
    const CellTable& t = e.表13;
    for (int d = 1; d <= 4; ++d) {
        const std::string digit(1, static_cast<char>('0' + d));
        EXPECT_EQ(slotCells(t, 2 * d - 1), std::vector<std::string>{"13:" + digit});
        EXPECT_EQ(slotCells(t, 2 * d), std::vector<std::string>{"57:" + digit});
        EXPECT_EQ(slotCells(t, 2 * d, true), (std::vector<std::string>{"55:" + digit, "68:" + digit}));
        EXPECT_EQ(t.byId(62).d[d], "6989835362") << d;
    }
    EXPECT_EQ(slotCells(t, 9), std::vector<std::string>{"62:1234"});
    EXPECT_TRUE(slotCells(t, 9, true).empty());
}

}  // namespace
