/*
 * Builds the conjugate-link table on shaped boards and compares one link field across the whole
 * board, so a stray link fails as well as a missing one. Each case shapes a board that starts with
 * every candidate, names a field by kind and digit, and lists the cells that must carry a value.
 * Shaping has to precede the build, because links follow from the candidates left. Each value is
 * read from the cell and through the LinkTable, and both must agree.
 */
#include <functional>

#include "techniques/matching_chains/match_common.h"
#include "tests/matching_chains/match_test_support.h"

using namespace match_test;

namespace {

struct LinkCase {
    const char* name;
    std::function<void(Board&)> shape;
    int kind, digit;            // the field c<kind><digit> under test
    // An empty set means the field must be 0 on every cell.
    std::set<int> carriers;     // cells expected to carry a value in that field
    // In the cases this is the number of the linked unit: 5 for places in row 5, 1 for a pair in
    // column 1. Zero means no link.
    int value;                  // the value they carry
    bool threePlace;            // build with three-place links
};

}  // namespace

// The field values after a build, on every cell of the board.
TEST(ConjugateLinkTable, BuildsPairsAndThreePlaceLinks) {
    const LinkCase cases[] = {
        {"row pair", [](Board& b) { b.places(1, 2, 1, {11, 15}); }, 2, 1, {11, 15}, 1, false},
        {"column pair", [](Board& b) { b.places(3, 3, 1, {21, 71}); }, 3, 3, {21, 71}, 1, false},
        {"box pair across row and column", [](Board& b) { b.places(4, 1, 1, {13, 22}); }, 1, 4, {13, 22}, 1, false},
        {"box pair on one row: no box link", [](Board& b) { b.places(2, 1, 1, {11, 12}); }, 1, 2, {}, 0, false},
        {"... nor a row link while the row has more places", [](Board& b) { b.places(2, 1, 1, {11, 12}); }, 2, 2,
         {}, 0, false},
        {"... but a row link when the row holds them alone",
         [](Board& b) {
             // Confining 2 to 11 and 12 within box 1 leaves it in the rest of row 1, so there is
             // no row link yet; the second call removes those places.
             b.places(2, 1, 1, {11, 12});
             b.places(2, 2, 1, {11, 12});
         },
         2, 2, {11, 12}, 1, false},
        {"three places without three-place links", [](Board& b) { b.places(4, 2, 2, {21, 22, 25}); }, 2, 4, {}, 0,
         false},
        {"row: two places in one box, one in another", [](Board& b) { b.places(4, 2, 2, {21, 22, 25}); }, 2, 4,
         {21, 22, 25}, 2, true},
        {"row: lone place first, then two in one box", [](Board& b) { b.places(1, 2, 5, {51, 55, 56}); }, 2, 1,
         {51, 55, 56}, 5, true},
        {"row: three places in one box", [](Board& b) { b.places(9, 2, 3, {31, 32, 33}); }, 2, 9, {}, 0, true},
        {"row: three places in three boxes", [](Board& b) { b.places(5, 2, 4, {43, 45, 48}); }, 2, 5, {}, 0, true},
        {"column: two and one", [](Board& b) { b.places(3, 3, 1, {21, 31, 71}); }, 3, 3, {21, 31, 71}, 1, true},
        {"box: an L", [](Board& b) { b.places(6, 1, 1, {12, 13, 23}); }, 1, 6, {12, 13, 23}, 1, true},
        {"box: three on a row", [](Board& b) { b.places(6, 1, 1, {11, 12, 13}); }, 1, 6, {}, 0, true},
        {"box: no corner", [](Board& b) { b.places(6, 1, 1, {13, 21, 32}); }, 1, 6, {}, 0, true},
        {"one place gives no link", [](Board& b) { b.places(1, 2, 1, {11}); }, 2, 1, {}, 0, true},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        c.shape(b);
        // No case shapes digit 7, so each row still has it in nine places and the rebuilt field
        // must be 0.
        b.at(55).cu[2][7] = 3;  // a stale value from an earlier run is cleared
        RunContext ctx = b.e.context();
        match::LinkTable links;
        match::buildLinkTable(ctx, links, c.threePlace);
        EXPECT_EQ(b.t().order(), Order::Record);
        EXPECT_EQ(b.at(55).cu[2][7], 0);
        for (const Cell& cell : b.t().rec) {
            const int expect = c.carriers.count(cell.a0) ? c.value : 0;
            EXPECT_EQ(cell.cu[c.kind][c.digit], expect) << "cell " << cell.a0;
            EXPECT_EQ(links.value(recordOf(cell.a0), c.kind, c.digit), expect) << "cell " << cell.a0;
        }
    }
}
