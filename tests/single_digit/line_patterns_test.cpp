// The single-digit line techniques on small digit patterns: which cells lose the digit
// in which slot, the cause lists, the linked cells and the slot counter, with every
// removal checked against the placements of the digit.

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "tests/single_digit/pattern_board.h"
#include "tests/support/case_names.h"

namespace {

using namespace sdtest;

struct LineCase {
    const char* name;
    const char* program;
    int d;
    std::vector<std::string> rows;  // the digit's pattern, row by row
    std::vector<Slot> slots;
    std::function<void(Engine&)> edit = nullptr;  // adjustments after the pattern is built
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

std::string join(const std::vector<std::string>& rows) {
    std::string s;
    for (const std::string& r : rows) s += r;
    return s;
}

const std::vector<LineCase>& lineCases() {
    static const std::vector<LineCase> cases = {
        // Rows 1 and 5 in slot 1; the columns 2 and 8 then hold the digit only in the four
        // corners (no slot); columns 4 and 6 in slot 2.
        {"x_wing_rows_then_columns", "程序17", 1,
         {".x.....x.", "xxx.x.xxx", "xxxxxxxxx", "xxx.x.xxx", ".x.....x.", "xxx.x.xxx", "xxxxxxxxx",
          "xxx.x.xxx", "xxx.x.xxx"},
         {{{22, 28, 32, 38, 42, 48, 62, 68, 72, 78, 82, 88, 92, 98}, "12185258", {}},
          {{31, 33, 35, 37, 39, 71, 73, 75, 77, 79}, "34743676", {}}}},
        // Both places of each line in one box: the rest of both boxes goes too.
        {"x_wing_sharing_boxes", "程序17", 2,
         {"xx.......", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx",
          "xx.......", "xxxxxxxxx"},
         {{{21, 22, 23, 31, 32, 33, 41, 42, 51, 52, 61, 62, 71, 72, 73, 91, 92, 93}, "11128182", {}}}},
        // Row 7 loses its place in column 2 to slot 1 and then holds the digit only in
        // columns 4 and 6, like row 4; the row totals of the pass still count three places
        // there, so no second X-Wing follows.
        {"x_wing_line_reduced_earlier_in_the_pass", "程序17", 1,
         {".x.....x.", "xxxxxxxxx", "xxxxxxxxx", "...x.x...", ".x.....x.", "xxxxxxxxx", ".x.x.x...",
          "xxxxxxxxx", "xxxxxxxxx"},
         {{{22, 28, 32, 38, 62, 68, 72, 82, 88, 92, 98}, "12185258", {}}}},
        {"x_wing_cross_lines_differ", "程序17", 1,
         {".x.....x.", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", ".x....x..", "xxxxxxxxx", "xxxxxxxxx",
          "xxxxxxxxx", "xxxxxxxxx"},
         {}},
        // Box 4 holds the digit only on columns 1 and 3.
        {"box_line_first_box", "程序75", 3,
         {"x.x......", "xxxxxxxxx", "xxxxxxxxx", "x.xxxxxxx", "x.xxxxxxx", "x.xxxxxxx", "xxxxxxxxx",
          "xxxxxxxxx", "xxxxxxxxx"},
         {{{21, 22, 23, 31, 32, 33, 71, 73, 81, 83, 91, 93}, "1113", {41, 43, 51, 53, 61, 63}}}},
        // Box 4 holds the digit on both cross lines and elsewhere: box 7 is not tried.
        {"box_line_first_box_fails", "程序75", 3,
         {"x.x......", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", "x.xxxxxxx",
          "x.xxxxxxx", "x.xxxxxxx"},
         {}},
        // Box 4 lacks the digit on column 3, so box 7 is taken.
        {"box_line_second_box", "程序75", 3,
         {"x.x......", "xxxxxxxxx", "xxxxxxxxx", "xx.xxxxxx", "xx.xxxxxx", "xx.xxxxxx", "x.xxxxxxx",
          "x.xxxxxxx", "x.xxxxxxx"},
         {{{21, 22, 23, 31, 32, 33, 41, 51, 61}, "1113", {71, 73, 81, 83, 91, 93}}}},
        // Box 4: r4c2 r5c2 on column 2, r5c3 beside them on row 5: r5c8 goes.
        {"empty_rectangle", "程序19", 4,
         {".x.....x.", "xxxxxxxxx", "xxxxxxxxx", ".x.xxxxxx", ".xxxxxxxx", "...xxxxxx", "x.xxxxxxx",
          "x.xxxxxxx", "x.xxxxxxx"},
         {{{58}, "1218425253", {42, 52, 53}}}},
        // Two more box shapes: two places on the cross line and two off it on one line;
        // three on it and two off it. (Three on it and one off it: the slot-order case.)
        {"empty_rectangle_two_on_two_off", "程序19", 4,
         {".x.....x.", "xxxxxxxxx", "xxxxxxxxx", ".x.xxxxxx", "xxxxxxxxx", "...xxxxxx", "x.xxxxxxx",
          "x.xxxxxxx", "x.xxxxxxx"},
         {{{58}, "121842525153", {42, 51, 52, 53}}}},
        {"empty_rectangle_three_on_two_off", "程序19", 4,
         {".x.....x.", "xxxxxxxxx", "xxxxxxxxx", ".x.xxxxxx", "xxxxxxxxx", ".x.xxxxxx", "x.xxxxxxx",
          "x.xxxxxxx", "x.xxxxxxx"},
         {{{58}, "12184252625153", {42, 51, 52, 53, 62}}}},
        // Box 4 with three places off column 2, or two off it on different rows, is not used.
        {"empty_rectangle_three_off", "程序19", 4,
         {".x.....x.", "xxxxxxxxx", "xxxxxxxxx", ".x.xxxxxx", "xxxxxxxxx", "x..xxxxxx", "x.xxxxxxx",
          "x.xxxxxxx", "x.xxxxxxx"},
         {}},
        {"empty_rectangle_off_places_on_two_lines", "程序19", 4,
         {".x.....x.", "xxxxxxxxx", "xxxxxxxxx", ".x.xxxxxx", ".xxxxxxxx", "x..xxxxxx", "x.xxxxxxx",
          "x.xxxxxxx", "x.xxxxxxx"},
         {}},
        // Both ends of row 1 and both other boxes along each cross line: end r1c2 with box 4
        // (three places on column 2, one off) and box 7, then end r1c8 with box 6 and box 9,
        // each in a slot of its own. Box 6 has lost r5c8 to slot 1, and r6c2 goes in slot 3
        // after box 4 has used it.
        {"empty_rectangle_slot_order", "程序19", 4,
         {".x.....x.", "xxxxxxxxx", "xxxxxxxxx", ".x.xxx.x.", ".xxxxx.x.", ".x.xxx.xx", ".x.xxx.xx",
          "xx.xxx.x.", "...xxx.x."},
         {{{58}, "121842526253", {42, 52, 53, 62}},
          {{88}, "1218728281", {72, 81, 82}},
          {{62}, "1218486869", {48, 68, 69}},
          {{72}, "1218789879", {78, 79, 98}}}},
        // The crossing cell r5c2 lacks the digit: box 4 is not used.
        {"empty_rectangle_crossing_cell_empty", "程序19", 4,
         {".x.....x.", "xxxxxxxxx", "xxxxxxxxx", ".x.xxxxxx", "x.xxxxxxx", ".x.xxxxxx", "x.xxxxxxx",
          "x.xxxxxxx", "x.xxxxxxx"},
         {}},
        // Q = r5c2; row 5 holds the digit only at Q and in box 6; the corner r5c8 lacks it.
        {"strong_links_empty_corner", "程序71", 6,
         {".x.....x.", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", ".x....x.x", "xxxxxxxxx", "xxxxxxxxx",
          "xxxxxxxxx", "xxxxxxxxx"},
         {{{48, 68}, "121852", {57, 59}}}},
        {"strong_links_filled_corner", "程序71", 6,
         {".x.....x.", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", ".x....x.x", "xxxxxxxxx", "xxxxxxxxx",
          "xxxxxxxxx", "xxxxxxxxx"},
         {{{48, 68}, "121852", {57, 59}}},
         [](Engine& e) { placeDigit(e, 58, 9); }},
        // A cell left with the digit alone is not touched.
        {"strong_links_single_candidate_kept", "程序71", 6,
         {".x.....x.", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", ".x....x.x", "xxxxxxxxx", "xxxxxxxxx",
          "xxxxxxxxx", "xxxxxxxxx"},
         {{{68}, "121852", {57, 59}}},
         [](Engine& e) { keepOnly(e, 48, "6"); }},
        // Both ends of row 1: from r1c2 through Q = r5c2 (box 6 on column 8), then from r1c8
        // through Q = r8c8 (box 7 on column 2).
        {"strong_links_both_ends", "程序71", 6,
         {".x.....x.", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", ".x....x.x", "xxxxxxxxx", "xxxxxxxxx",
          "x.x....x.", "xxxxxxxxx"},
         {{{48, 68}, "121852", {57, 59}}, {{72, 92}, "121888", {81, 83}}}},
        // The corner r5c8 holds the digit.
        {"strong_links_corner_holds_digit", "程序71", 6,
         {".x.....x.", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", ".x.....xx", "xxxxxxxxx", "xxxxxxxxx",
          "xxxxxxxxx", "xxxxxxxxx"},
         {}},
        // The group lies beside the corner (nQ = 0): box 6 on column 8 loses the digit, and
        // every other cell of row 5 is linked.
        {"strong_links_group_at_corner", "程序70", 7,
         {".x.....x.", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", ".x.....xx", "xxxxxxxxx", "xxxxxxxxx",
          "xxxxxxxxx", "xxxxxxxxx"},
         {{{48, 68}, "12185258", {51, 53, 54, 55, 56, 57, 59}}}},
        // The group lies beside Q (nC = 0): box 4 on column 2.
        {"strong_links_group_at_q", "程序70", 7,
         {".x.....x.", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", ".xx....x.", "xxxxxxxxx", "xxxxxxxxx",
          "xxxxxxxxx", "xxxxxxxxx"},
         {{{42, 62}, "12185258", {51, 53, 54, 55, 56, 57, 59}}}},
        {"strong_links_no_group", "程序70", 7,
         {".x.....x.", "xxxxxxxxx", "xxxxxxxxx", "xxxxxxxxx", ".x.....x.", "xxxxxxxxx", "xxxxxxxxx",
          "xxxxxxxxx", "xxxxxxxxx"},
         {}},
        // Pair r1c1 r1c2, lone r1c7; S = r6c3 alone on column 3 outside box 1: r6c7 goes.
        {"three_place_single_cell", "程序87", 8,
         {"xx....x..", "xxxxxxxxx", "xxxxxxxxx", ".x.xxxxxx", "x..xxxxxx", "..xxxxxxx", ".x.xxxxxx",
          "x..xxxxxx", "...xxxxxx"},
         {{{67}, "11121742517281", {63}}}},
        // B = box 4 on columns 1 and 2; D = box 9 on column 7 and row 8 (box 6 fails):
        // row 8 loses the digit on columns 1 and 2.
        {"three_place_box_cross", "程序88", 9,
         {"xx....x..", "xxxxxxxxx", "xxxxxxxxx", "x..xxxxxx", ".x.xxxxxx", "...xxxxxx", "xxxxxxx..",
          "xxxxxx.xx", "xxxxxx..."},
         {{{81, 82}, "111217", {41, 52, 77, 88}}}},
        // S is not alone on column 3 (r9c3).
        {"three_place_single_cell_not_alone", "程序87", 8,
         {"xx....x..", "xxxxxxxxx", "xxxxxxxxx", ".x.xxxxxx", "x..xxxxxx", "..xxxxxxx", ".x.xxxxxx",
          "x..xxxxxx", "..xxxxxxx"},
         {}},
        // Box 4 holds the digit on column 3, and box 7 everywhere: no B.
        {"three_place_box_on_third_cross_line", "程序88", 9,
         {"xx....x..", "xxxxxxxxx", "xxxxxxxxx", "x..xxxxxx", ".x.xxxxxx", "..xxxxxxx", "xxxxxxx..",
          "xxxxxx.xx", "xxxxxx..."},
         {}},
        // D = box 6 puts line N (row 5) through B = box 4: nothing to remove.
        {"three_place_line_through_b", "程序88", 9,
         {"xx....x..", "xxxxxxxxx", "xxxxxxxxx", "x..xxxx..", ".x.xxx.xx", "...xxx...", "xxxxxxxxx",
          "xxxxxxxxx", "xxxxxxxxx"},
         {}},
        // Row 1 in slot 1 (column 7 loses the digit), column 3 in slot 2 (row 5 does).
        {"three_place_two_box_crosses", "程序89", 5,
         {"xx....x..", "..xxxxxxx", "..xxxxxxx", "xx.xxxx..", "xxxxxxxx.", "xx.xxx...", "xx.xxxxxx",
          "xx.xxxxxx", "xx.xxxxxx"},
         {{{27, 37, 77, 87, 97}, "111217233347535758", {57}},
          {{51, 52, 54, 55, 56}, "111223335317475758", {57}}}},
        // r6c9 keeps box 6 from being a box cross of column 7 and row 5.
        {"three_place_second_box_not_a_cross", "程序89", 5,
         {"xx....x..", "..xxxxxxx", "..xxxxxxx", "xx.xxxx..", "xxxxxxxx.", "xx.xxx..x", "xx.xxxxxx",
          "xx.xxxxxx", "xx.xxxxxx"},
         {}},
    };
    return cases;
}

class LinePatterns : public ::testing::TestWithParam<LineCase> {};

TEST_P(LinePatterns, SlotsCausesAndLinks) {
    const LineCase& c = GetParam();
    Engine e;
    patternBoard(e, c.d, join(c.rows));
    if (c.edit) c.edit(e);
    const Engine before = e;
    long placements = 0;
    const std::array<bool, 81> usable = usableCells(before.表13, c.d, &placements);
    ASSERT_GT(placements, 0) << "fixture without a placement";

    const int vc40 = runForSlots(e, c.program);
    const CellTable& t = e.表13;
    EXPECT_EQ(t.order(), Order::Column);
    EXPECT_EQ(vc40, static_cast<int>(c.slots.size()) + 1);
    expectSlots(t, c.d, c.slots);
    for (const Removal& r : removals(before.表13, t)) {
        EXPECT_EQ(r.d, c.d);
        EXPECT_FALSE(usable[recordOf(r.id)]) << r.id << " is used by a placement";
    }
}

INSTANTIATE_TEST_SUITE_P(SingleDigit, LinePatterns, ::testing::ValuesIn(lineCases()), ByCaseName());

// Ten deductions: the ninth and tenth share slot 9, which keeps the digits of both.
TEST(LineScanSlots, NinthSlotCollectsLaterDeductions) {
    const LineCase& wing = lineCases().front();
    std::map<int, std::string> patterns;
    for (int d = 1; d <= 5; ++d) patterns[d] = join(wing.rows);
    Engine e;
    patternBoard(e, patterns);
    EXPECT_EQ(runForSlots(e, "程序17"), 9);
    const Cell& cell = e.表13.byId(31);
    EXPECT_EQ(cell.f[6], "1");
    EXPECT_EQ(cell.f[7], "2");
    EXPECT_EQ(cell.f[8], "3");
    EXPECT_EQ(cell.f[9], "45");
    for (int d = 1; d <= 5; ++d) {
        EXPECT_EQ(cell.d[d], "34743676");
        EXPECT_EQ(e.表13.byId(22).f[d], std::string(1, static_cast<char>('0' + d)));
    }
}

}  // namespace
