// Simple and multi colouring on small digit patterns: the rule found (title and the cell
// carrying it), the removals with the cluster cell list as cause, the colour-1 cells as
// linked cells and the pattern cells, with every removal checked against the placements
// of the digit.

#include <gtest/gtest.h>

#include "techniques/single_digit/single_digit_colouring.h"
#include "tests/single_digit/pattern_board.h"
#include "tests/support/case_names.h"
#include "tests/support/fixtures.h"

namespace {

using namespace sdtest;

struct ColourCase {
    const char* name;
    std::string pattern;  // digit 1; letters mark cells of a colour in the figures
    std::vector<int> removed;
    std::string cause;
    const char* c7;
    const char* c8;
    std::vector<int> linked;   // e1
    std::vector<int> pattern4;  // c4
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

std::string rows(std::initializer_list<const char*> r) {
    std::string s;
    for (const char* x : r) s += x;
    return s;
}

const std::vector<ColourCase>& colourCases() {
    static const std::vector<ColourCase> cases = {
        // One cluster r8c1 r9c1 r8c7 r9c7 (the pair r4c7 r4c8 is dropped); r4c7 sees both
        // colours in column 7.
        {"one_cluster_trap",
         rows({"........x", "..x......", "...x.....", "......xx.", ".P.......", "....P....", ".....P...",
               "x.....x..", "x.....x.."}),
         {47}, "81918797", "1D 单强单链色配法(规则1)", "Simple C0lors   1.Color Trap", {81, 97}, {}},
        // r2c1 and r3c2 share a colour and box 1: that colour goes; nothing is linked.
        {"one_cluster_wrap",
         rows({".......x.", "x....x...", "xx.......", "...x.....", ".x.......", "......P..", "..P......",
               "........P", "....x...."}),
         {21, 32}, "5232312126", "1D 单强单链色配法(规则2)", "Simple C0lors   2.Color Wrap", {}, {21, 32}},
        // One cluster from r2c6 (r3c7 r3c8 are dropped): r4c6 and r7c6 share a colour and
        // a column, and r1c7 sees both colours (r1c5, r4c7). The conflict decides: that
        // colour goes, and r1c7 keeps the digit.
        {"one_cluster_wrap_before_trap",
         rows({"x...x.x..", ".....x...", "......xx.", ".....xx..", ".P.......", "...x....x", ".....x..x",
               "....x....", "..P......"}),
         {15, 46, 69, 76}, "261585767969476446", "1D 单强单链色配法(规则2)", "Simple C0lors   2.Color Wrap", {},
         {46, 76}},
        // Clusters r6c2 r6c3 r2c3 and r2c7 r4c7 r4c8, bridged r2c3-r2c7 with opposite
        // colours; r6c8 sees both colours of the first cluster and no bridge cell.
        {"two_clusters_trap",
         rows({".....x...", "..x...x.x", "........x", "......xx.", "...P.....", ".xx....x.", ".......x.",
               "....P....", "P........"}),
         {68}, "626323274748", "2D 单强双链色配法(规则1)", "Multi C0lors   1.Color Trap", {23, 47, 62},
         {23, 27}},
        // The same with r3c8: r3c8 r3c9 r2c9 form a third cluster, started from r3c8, which
        // sees r4c8, the last cell coloured. With three clusters the digit yields nothing.
        {"three_clusters",
         rows({".....x...", "..x...x.x", ".......xx", "......xx.", "...P.....", ".xx....x.", ".......x.",
               "....P....", "P........"}),
         {}, "", "", "", {}, {}},
        // Bridges r1c2-r2c2 (opposite) and r3c3-r2c2 (same colour): the second cluster's
        // colour of r2c2 sees both colours of the first cluster and goes.
        {"two_clusters_wrap",
         rows({".x....x..", ".x...x...", "..x....x.", "........P", ".x.......", "...x.x...", "....P....",
               "P........", ".......x."}),
         {22, 66}, "121738339822266664", "2D 单强双链色配法(规则2)", "Multi C0lors   2.Color Wrap",
         {12, 26, 38, 64}, {12, 22, 33}},
        // An opposite bridge only proves "one of the two far colours": r9c8 and r9c9 see
        // the colours B and C, not both of one cluster or both far colours of a bridge.
        {"two_clusters_trap_needs_far_colours",
         "xx....x.......Axx.A...B.......P.......C.....DD.....xx.x....B..x.x....xx...D.A..xx", {}, "", "", "", {},
         {}},
        // A is false, not C: the colour that sees both colours of the other cluster goes.
        {"two_clusters_wrap_removes_the_seeing_colour",
         "...D....C.D.xA......C....D...D...C...C....D.......P...A...B....C.......Dx..A...C.", {25, 71, 94},
         "71759425141938893398224352574781", "2D 单强双链色配法(规则2)", "Multi C0lors   2.Color Wrap",
         {19, 25, 33, 47, 52, 71, 81, 94, 98}, {14, 25, 71, 81, 94}},
    };
    return cases;
}

class Colouring : public ::testing::TestWithParam<ColourCase> {};

TEST_P(Colouring, RuleRemovalsAndMarks) {
    const ColourCase& c = GetParam();
    std::string pattern = c.pattern;
    for (char& ch : pattern)
        if (ch >= 'A' && ch <= 'D') ch = 'x';
    Engine e;
    patternBoard(e, 1, pattern);
    const Engine before = e;
    long placements = 0;
    const std::array<bool, 81> usable = usableCells(before.表13, 1, &placements);
    ASSERT_GT(placements, 0);

    EXPECT_EQ(runChecked(e, "程序93"), !c.removed.empty());
    const CellTable& t = e.表13;
    EXPECT_EQ(cellsWith(t, 1, 1), c.removed);
    for (const Removal& r : removals(before.表13, t)) EXPECT_FALSE(usable[recordOf(r.id)]) << r.id;
    if (c.removed.empty()) {
        EXPECT_EQ(t.order(), Order::Record);
        return;
    }
    EXPECT_EQ(t.order(), Order::Column);
    for (int id : c.removed) EXPECT_EQ(t.byId(id).d[1], c.cause) << id;
    // Titles on the first removal cell in column order only.
    int titleCell = c.removed.front();
    for (int id : c.removed)
        if (id % 10 < titleCell % 10 || (id % 10 == titleCell % 10 && id < titleCell)) titleCell = id;
    for (const Cell& cell : t.rec) {
        EXPECT_EQ(cell.c7, cell.a0 == titleCell ? c.c7 : "") << cell.a0;
        EXPECT_EQ(cell.c8, cell.a0 == titleCell ? c.c8 : "") << cell.a0;
    }
    EXPECT_EQ(cellsWith(t, 1, 1, true), c.linked);
    std::vector<int> pattern4;
    bool secondCluster = false;
    for (const Cell& cell : t.rec) {
        if (cell.c4 == 1) pattern4.push_back(cell.a0);
        secondCluster |= cell.g[4] > 0 && cell.ap1 == 2;
    }
    EXPECT_EQ(pattern4, c.pattern4);
    // Route kind 2 shows cluster numbers for the two-cluster rules only.
    EXPECT_EQ(secondCluster, std::string(c.c7).rfind("2D", 0) == 0);
}

INSTANTIATE_TEST_SUITE_P(SingleDigit, Colouring, ::testing::ValuesIn(colourCases()), ByCaseName());

TEST(ColouringFrame, DigitsByPlacementCount) {
    Engine e;
    e.construct(std::nullopt);
    auto place = [&](int id, int v) { placeDigit(e, id, v); };
    place(11, 3), place(55, 3), place(22, 7), place(66, 7), place(99, 5);
    place(13, 1), place(24, 1), place(37, 1), place(48, 1);
    EXPECT_EQ(single_digit::digitsByPlacement(e.表13, 3), (std::vector<int>{5, 3, 7}));
    EXPECT_EQ(single_digit::digitsByPlacement(e.表13, 5), (std::vector<int>{5, 3, 7, 1}));
}

// The wrap pattern above with its digit placed a fourth time (r4c4 was a lone place):
// the digit is no longer tried.
TEST(ColouringFrame, DigitPlacedFourTimesIsNotTried) {
    Engine e;
    patternBoard(e, 1,
                 rows({".......x.", "x....x...", "xx.......", "...P.....", ".x.......", "......P..", "..P......",
                       "........P", "....x...."}));
    EXPECT_FALSE(runChecked(e, "程序93"));
}

// Three empty cells: the empty cells' own total is passed over, nothing is found.
TEST(ColouringFrame, AlmostSolvedBoard) {
    const PoolPuzzle& p = puzzlePool().front();
    std::string board = p.solution;
    board[0] = board[40] = board[80] = '.';
    for (const char* program : {"程序93", "程序94"}) {
        Engine e;
        loadBoard(e, board);
        EXPECT_FALSE(runChecked(e, program)) << program;
    }
}

}  // namespace
