// The fish sub-programs on small single-digit boards (digit 1): what each removes, in
// which slot, with which cause list and linked candidates, and where it must not fire.
// Every removal is checked against all placements of the digit.

#include <gtest/gtest.h>

#include <set>

#include "tests/fish/fish_fixtures.h"

using namespace fishtest;

namespace {

// One expected deduction, compared with one result slot: the entry at index 0 belongs to slot 1,
// the next to slot 2, so the order of a case's list matters.
struct Deduction {
    // Ids in row order, because slotCells walks the records and the two vectors are compared
    // element by element.
    std::vector<int> removed;
    // Two-digit cell ids run together, in the order the row writes them and not sorted: 12431545
    // reads r1c2, r4c3, r1c5, r4c5. The comparison is on the whole string, so a different order
    // fails.
    std::string causes;
    // Ids, in row order, of cells whose link text for this slot is not empty. Fins appear here,
    // and may appear in the causes as well.
    std::vector<int> linked;
};

// One board and one row to run on it. Equal patterns under different rows show which sub-program
// accepts a shape and which one refuses it.
struct PatternCase {
    const char* what;
    FishRow row;
    // Nine groups of nine cells for digit 1. Blanks are dropped by squeeze, which throws unless 81
    // characters remain.
    const char* pattern;
    std::vector<Deduction> deductions;  // empty: the row must find nothing
};

// Runs one case from a fresh board and compares both the recorded result and the actual candidate
// flags. A failed ASSERT leaves only this function, so the caller's loop goes on with the next
// case.
void check(const PatternCase& c) {
    SCOPED_TRACE(std::string(c.what) + " " + rowName(c.row));
    Engine e;
    patternBoard(e, 1, c.pattern);
    // This must be computed before the run. Taken afterwards, a wrongly removed cell would no
    // longer belong to any placement, and the check against placements.used could not notice it.
    const Placements placements = placementsOf(e.表13, 1);
    // With no placement at all, placements.used would be empty and every removal would pass as
    // harmless.
    ASSERT_GT(placements.count, 0) << "the fixture has no placement of the digit";
    const std::bitset<81> before = candidatesOf(e.表13, 1);

    // Clearing comes before the snapshot, so that the protocol check compares the row's output
    // with the table the row was given and not with the state before clearing.
    clearResultFields(e.表13);
    const ProtocolSnapshot snapshot(e.表13);
    // The program is run directly here because the slot counter is read from ctx afterwards;
    // runFish returns only whether a step was made.
    RunContext ctx = e.context(true, c.row.sub, c.row.size);
    findProgram(c.row.driver)->run(ctx);
    for (const std::string& v : protocolViolations(snapshot, e.表13)) ADD_FAILURE() << v;

    // The counter stands one past the last slot used: 1 when nothing is found, 2 after a single
    // deduction.
    EXPECT_EQ(ctx.vc40, static_cast<int>(c.deductions.size()) + 1);
    // Slots beyond the expected list are compared with an empty Deduction, so a surplus result in
    // slot 2 fails even when slot 1 is right.
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE("slot " + std::to_string(n));
        const Deduction none;
        const Deduction& x = n <= static_cast<int>(c.deductions.size()) ? c.deductions[n - 1] : none;
        const std::vector<int> removed = slotCells(e.表13, n);
        EXPECT_EQ(removed, x.removed);
        EXPECT_EQ(linkedCells(e.表13, n), x.linked);
        // The index of f and e is the slot, while the index of d is the digit. The cause list is
        // therefore always read from d[1], whatever n is.
        for (int id : removed) {
            EXPECT_EQ(e.表13.byId(id).f[n], "1");
            EXPECT_EQ(e.表13.byId(id).d[1], x.causes);
        }
        for (int id : linkedCells(e.表13, n)) EXPECT_EQ(e.表13.byId(id).e[n], "1");
    }
    // This compares the candidate flags themselves, so a removal that was never recorded in a slot
    // is caught too.
    for (int id : removedIds(before, e.表13, 1)) EXPECT_FALSE(placements.used[recordOf(id)]) << id << " is placed";
    for (const Cell& cell : e.表13.rec) EXPECT_TRUE(cell.c7.empty() && cell.c8.empty());
}

// The swordfish uses rows 1, 5 and 9 on columns 1, 5 and 9, so r3c1 and r7c5 go. With a fin at
// r1c2 and r9c5 absent, sub 76 finds nothing on the board where sub 77 still removes r2c1 and
// r3c1: those lie in the fin's box, and r7c5 does not.
TEST(FishPatterns, BasicFinnedAndSashimiFish) {
    const std::vector<PatternCase> cases = {
        {"swordfish",
         {"程序73", 76, 3},
         "x...x.... .xxx.xxx. xxxx.xxx. .xxx.xxx. ....x...x .xxx.xxx. .xxxxxxx. .xxx.xxx. x...x...x",
         {{{31, 75}, "11155559919599", {}}}},
        {"the finned row on a fish without fins acts as the basic fish",
         {"程序73", 77, 3},
         "x...x.... .xxx.xxx. xxxx.xxx. .xxx.xxx. ....x...x .xxx.xxx. .xxxxxxx. .xxx.xxx. x...x...x",
         {{{31, 75}, "11155559919599", {}}}},
        {"a fish with a fin is no basic fish",
         {"程序73", 76, 3},
         "xx..x.... xxxx.xxx. xxxx.xxx. .xxx.xxx. ....x...x .xxx.xxx. .xxxxxxx. .xxx.xxx. x.......x",
         {}},
        {"jellyfish",
         {"程序74", 76, 4},
         ".x.x..... x.xxx.x.x x.x.x.x.x ...x.x... x.x.x.x.x .....x.x. x.x.x.x.x x.x.x.xxx .x.....x.",
         {{{24, 88}, "1214444666689298", {}}}},
        {"one fin: only the fin box's cells on the covers, not r7c5",
         {"程序73", 77, 3},
         "xx..x.... xxxx.xxx. xxxx.xxx. .xxx.xxx. ....x...x .xxx.xxx. .xxxxxxx. .xxx.xxx. x.......x",
         {{{21, 31}, "11121555599199", {12}}}},
        {"two fins in one box on one line",
         {"程序73", 77, 3},
         "xxx.x.... xxxx.xxx. xxxx.xxx. .xxx.xxx. ....x...x .xxx.xxx. .xxxxxxx. .xxx.xxx. x.......x",
         {{{21, 31}, "1112131555599199", {12, 13}}}},
        {"fins in two boxes",
         {"程序73", 77, 3},
         "xx..x.... xxxx.xxx. xxxx.xxx. .xxx.xxx. ....x...x .xxx.xxx. .xxxxxxx. .xxx.xxx. x......xx",
         {}},
        {"a fin line keeping one place on the covers",
         {"程序73", 77, 3},
         "x...x.... .xxx.xxx. .xxx.xxx. .xxx.xxx. x...x...x .xxx.xxx. .xxx.xxxx .xxx.xxxx ......xxx",
         {}},
        {"finned jellyfish: the fin box crosses two covers",
         {"程序74", 77, 4},
         ".x.xx.... x.xxx.x.x x.xxx.x.x ...x.x... x.x.x.x.x .....x.x. x.x.x.x.x x.x.x.xxx .x.....x.",
         {{{24, 34}, "121415444666689298", {15}}}},
        {"sashimi with one fin",
         {"程序73", 78, 3},
         "x...x.... .xxx.xxx. .xxx.xxx. .xxx.xxx. x...x...x .xxx.xxx. .xxx.xxxx .xxx.xxxx .......xx",
         {{{79, 89}, "11155155599899", {98}}}},
        {"sashimi with one fin and nothing in its box",
         {"程序73", 78, 3},
         "x...x.... .xxx.xxx. .xxx.xxx. .xxx.xxx. x...x...x .xxx.xxx. .xxx.xxx. .xxx.xxx. .......xx",
         {}},
        {"sashimi one cover short: each single's line in the other's box",
         {"程序73", 78, 3},
         "x...x.... .xxx.xxxx .xxx.xxxx .xxx.x.xx x.....x.. .xxx.x.xx .xxx.xx.x .xxx.xx.x ....x..x.",
         {{{48, 68, 77, 87}, "111551579598", {57, 98}}}},
    };
    for (const PatternCase& c : cases) check(c);
}

// In the finned case with fin r1c2, rows 1 and 2 and box 7 lie on columns 1, 3 and 5 apart from
// the fin, so r3c1 and r3c3 go. The causes list the cells of the two rows; the box's own r7c1 and
// r8c3 appear only as links. The second case adds r9c2 to the first board, which puts box 7 on a
// third column and stops the deduction.
TEST(FishPatterns, FrankenFish) {
    const std::vector<PatternCase> cases = {
        {"added box 7 on the two single covers c1 and c3",
         {"程序72", 79, 3},
         "x...x.... ..x.x.... ...x..xxx x..x.xxxx xx.x.xxx. .xx..xxxx x..x.xxxx ..xx.xxxx ...x.xxxx",
         {{{41, 51}, "11152325", {71, 83}}}},
        {"a box on three cover lines is no added box",
         {"程序72", 79, 3},
         "x...x.... ..x.x.... ...x..xxx x..x.xxxx xx.x.xxx. .xx..xxxx x..x.xxxx ..xx.xxxx .x.x.xxxx",
         {}},
        {"finned: the fin box's cells on the added box's lines",
         {"程序72", 80, 3},
         "xx..x.... x.x.x.... x.x...xxx x..x.xxxx xx.x.xxx. .xx..xxxx x..x.xxxx ..xx.xxxx ...x.xxxx",
         {{{31, 33}, "111215212325", {12, 71, 83}}}},
        {"finned: candidate fins in two bands",
         {"程序72", 80, 3},
         "xxx...... x.x....x. x.xx..x.x x..x.xxxx xx.x.xxx. .xx..xxxx x..x.xxxx ..xx.xxxx ...xxxxxx",
         {}},
        {"inner fin r7c2: its row on the covers",
         {"程序72", 81, 3},
         "x...x.... ..x.x.... ...x..xxx .x.x.xxxx .x.x.xxx. .x.x.xx.x xx..xx.xx ..xx.xxxx ...xxxxxx",
         {{{75}, "11152325", {71, 72, 83}}}},
        {"inner fin: two places off the single covers",
         {"程序72", 81, 3},
         "x...x.... ..x.x.... ...x..xxx .x.x.xxxx .x.x.xxx. .x.x.xx.x xx..xx.xx .xxx.xxxx ...xxxxxx",
         {}},
        {"shared cell r4c1: its cover line outside box 4",
         {"程序72", 82, 3},
         "x.x...... x..xx.xx. .x.xx.xxx x....x... ..x.x.xxx ..xx..xxx xx.xxx... .x.xx.x.x .x..xxx.x",
         {{{21, 71}, "11134146", {42, 43, 51, 52, 53, 61, 62, 63}}}},
        {"shared cell on the line its cover line's tag names",
         {"程序72", 82, 3},
         "x....x... ..xxx.xx. ...xx.xxx x.x...... .x..x.xxx .x.x..xxx xx.xxx... .x.xx.x.x .x..xxx.x",
         {}},
        {"five covers: box 3 stands for the single covers c7 and c8",
         {"程序73", 82, 4},
         "x.x...x.. .....x.x. xxxxx...x x....x... ..xxx.xxx ..xxx.xxx xx.xx.x.x .xxxx.x.x .x.xxxxxx",
         {{{31, 71}, "11131726284146", {42, 43, 51, 52, 53, 61, 62, 63}}}},
        {"five covers and no cover box",
         {"程序73", 82, 4},
         "x.xx..... .....x.x. xxxxx...x x....x... ..xxx.xxx ..xxx.xxx xx.xx.x.x .xxxx.x.x .x.xxxxxx",
         {}},
    };
    for (const PatternCase& c : cases) check(c);
}

// In the first case rows 1 and 4 and column 1 are covered by boxes 1 and 4 and column 5. That
// removes r3c3 from box 1, r6c2 from box 4 and r7c5 from column 5. The second case adds only r8c1,
// a third place on column 1 in box 7, and nothing may be found.
TEST(FishPatterns, MutantAndBoxTagFish) {
    const std::vector<PatternCase> cases = {
        {"mutant line c1 with two places in boxes 1 and 4",
         {"程序72", 83, 3},
         ".x..x.... x..x.xxx. ..xx.xx.x ..x.x.... x....xxxx .x.x.xx.x ...xx.xxx .xxx.x.xx .x.x.xxx.",
         {{{33, 62, 75}, "12431545", {21, 51}}}},
        {"mutant line with three places in three boxes",
         {"程序72", 83, 3},
         ".x..x.... x..x.xxx. ..xx.xx.x ..x.x.... x....xxxx .x.x.xx.x ...xx.xxx xxxx.x.xx .x.x.xxx.",
         {}},
        {"mutant line with four places, two and two",
         {"程序73", 83, 4},
         ".x..x..x. x.xx.xx.x x..x.xx.x ..x.x.... x..x.xxxx xx.x.xx.x ....x..x. .xxxxxx.x .xxx.xx.x",
         {{{23, 58, 62, 85}, "12431545751878", {21, 31, 51, 61}}}},
        {"mutant: a single cover off the side lines",
         {"程序73", 83, 4},
         ".x..x.... x.xx.xx.x x..x.xx.x .xx.x.... x..x.xxxx xx.x.xx.x ....x..x. .xxxxxx.x .xxx.xx.x",
         {}},
        {"lone cell r2c1 first along c1, no single cover off the side lines",
         {"程序72", 84, 3},
         ".xxxxxxxx xxxxxxxxx .xxxxxxxx .x..x.... xxxxxxxxx .xxxxxxxx ..x.x.... xxxxxxxxx .xxxxxxxx",
         {{{25}, "42734575", {21, 51, 81}}}},
        {"lone cell r5c1 second along c1",
         {"程序72", 84, 3},
         ".x..x.... xxxxxxxxx .xxxxxxxx .xxxxxxxx xxxxxxxxx .xxxxxxxx ..x.x.... xxxxxxxxx .xxxxxxxx",
         {{{55}, "12731575", {21, 51, 81}}}},
        {"lone cell with the fin r2c1 on c1 and s2 = c3",
         {"程序73", 84, 4},
         "....x.... x.x...... x.x.....x .x....x.. .xx..x..x .x....xx. ...x..x.x ..x...xx. .....xx..",
         {{{33}, "21422383478788", {21, 39, 59, 79}}}},
        {"box-tag fish: target r5c7, V = row 5",
         {"程序73", 85, 4},
         "...xx.... xx....... .......x. x.x..x..x ..x.xxxx. ....x.x.. ........x x.....x.. ....x....",
         {{{58}, "43535767874979", {57, 58}}}},
    };
    for (const PatternCase& c : cases) check(c);
}

// Removals that the patterns' own conditions do not force: each has a placement of the
// digit through a cell the literal rule removes.
TEST(FishPatterns, RemovalsThatOnlyLookForcedAreNotMade) {
    const std::vector<PatternCase> cases = {
        {"lone cell with one cover line more than the base units",
         {"程序72", 84, 3},
         ".xxxxxxxxxxxxxxxxx.xxxxxxxx.x..x..x.xxxxxxxxx.xxxxxxxx..x.x..x.xxxxxxxxx.xxxxxxxx",
         {}},
        {"lone cell whose target does not see the fin",
         {"程序72", 84, 3},
         ".xxxxxxxxxxxxxxxxx.xxxxxxxx.x....xx.xxxxxxxxx.xxxxxxxx..x....x.xxxxxxxxx.xxxxxxxx",
         {}},
        {"box-tag target r4c1: no fish proves r1c1 or r8c1",
         {"程序73", 85, 4},
         "x.....x....x.x....x....x.x.xx.....x...xx..........x..x.xx.x..x.x..x....x....x.x.x",
         {}},
    };
    for (const PatternCase& c : cases) check(c);
    // The placements that the literal rules would have broken.
    const std::vector<std::pair<const char*, std::vector<int>>> witnesses = {
        {".xxxxxxxxxxxxxxxxx.xxxxxxxx.x..x..x.xxxxxxxxx.xxxxxxxx..x.x..x.xxxxxxxxx.xxxxxxxx",
         {12, 25, 37, 48, 51, 64, 73, 86, 99}},
        {".xxxxxxxxxxxxxxxxx.xxxxxxxx.x....xx.xxxxxxxxx.xxxxxxxx..x....x.xxxxxxxxx.xxxxxxxx",
         {12, 28, 34, 47, 51, 65, 73, 86, 99}},
        {"x.....x....x.x....x....x.x.xx.....x...xx..........x..x.xx.x..x.x..x....x....x.x.x",
         {17, 23, 36, 42, 54, 69, 78, 81, 95}},
    };
    // No fish runs here. The loop only proves that each listed set is a real placement on its
    // board.
    for (const auto& [pattern, cells] : witnesses) {
        Engine e;
        patternBoard(e, 1, pattern);
        std::set<int> columns, boxes;
        for (int id : cells) {
            EXPECT_TRUE(e.表13.byId(id).has(1)) << pattern << " " << id;
            // An id is row times ten plus column, so 37 gives column 7.
            columns.insert(id % 10);
            boxes.insert(e.表13.byId(id).c1);
        }
        // Nine cells giving nine distinct columns and nine distinct boxes means that none repeats.
        // Rows are not checked and rest on the lists themselves.
        EXPECT_EQ(columns.size(), 9u);
        EXPECT_EQ(boxes.size(), 9u);
    }
}

}  // namespace
