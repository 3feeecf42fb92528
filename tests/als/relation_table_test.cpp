/*
 * Checks how 程序002 turns the candidate grid 表13 into 表11, a table of relations between cells of
 * one unit. Each test loads a board into an Engine, calls 程序002 with a context of that engine and
 * reads the table through the returned reference. Units are addressed by kind (1 box, 2 row, 3
 * column) and number, their relations by slots counted from 1. Fixed boards pin exact slots and
 * limits, repeated calls show when the table is rebuilt, and random boards with known solutions
 * test what a relation claims.
 */
#include <gtest/gtest.h>

#include "tests/als/als_support.h"
#include "tests/support/case_names.h"

using namespace als_test;

namespace {

// The context ends with this function while the returned reference lives on, so the table must not
// be stored in the context itself. Callers keep e alive as long as they read the table.
表11& build(Engine& e, const std::map<int, std::string>& cells) {
    listedBoard(e, cells);
    RunContext ctx = e.context();
    return 程序002(ctx);
}

// A relation says that at least one of its two ends is true. With r1c1 {1,2} and r1c2 {1,2,5}, the
// text "12=5 11=1/2 {11,12}" means that either r1c2 is 5, or the two cells are the pair 1 2 and
// one of them is 1.
struct UnitCase {
    const char* name;
    std::map<int, std::string> cells;
    int kind, unit;
    // Compared as an ordered list: write order counts, a set found by several starters is listed
    // each time, and an empty list means the unit must have no relation.
    std::vector<std::string> slots;  // "anchor=d second=d/type {members}"
};

// Each case: a few cells of one unit (all other cells hold every digit), and the unit's
// relations slot by slot.
const std::vector<UnitCase> kUnitCases = {
    {"box pair with a trivalue cell in one row: group type 2",
     {{11, "[12]"}, {12, "[125]"}}, 1, 1,
     {"12=5 11=1/2 {11,12}", "12=5 11=2/2 {11,12}"}},
    {"the same cells in a row share a box: group type 1",
     {{11, "[12]"}, {12, "[125]"}}, 2, 1,
     {"12=5 11=1/1 {11,12}", "12=5 11=2/1 {11,12}"}},
    {"row pair across boxes: group type 4",
     {{11, "[12]"}, {14, "[125]"}}, 2, 1,
     {"14=5 11=1/4 {11,14}", "14=5 11=2/4 {11,14}"}},
    {"case 1 pairs a starter only with a later starter; the two-unique anchor is the first end",
     {{11, "[12]"}, {12, "[129]"}, {13, "[13]"}}, 2, 1,
     {"11=2 13=3/5 {11,13}", "12=9 11=1/1 {11,12}", "12=9 11=2/1 {11,12}", "12=9 13=3/5 {11,12,13}",
      "12=9 13=3/5 {11,12,13}"}},
    {"the same cells in their box",
     {{11, "[12]"}, {12, "[129]"}, {13, "[13]"}}, 1, 1,
     {"11=2 13=3/5 {11,13}", "12=9 11=1/2 {11,12}", "12=9 11=2/2 {11,12}", "12=9 13=3/5 {11,12,13}",
      "12=9 13=3/5 {11,12,13}"}},
    {"mini-line triple in a row is excluded",
     {{11, "[12]"}, {12, "[13]"}, {13, "[23]"}}, 2, 1,
     {}},
    {"the same triple in a box is not",
     {{11, "[12]"}, {12, "[13]"}, {13, "[23]"}}, 1, 1,
     {"11=2 12=3/5 {11,12}", "12=1 13=2/5 {12,13}"}},
    {"cases 2, 3, 5, 6 and 7 from one bivalue starter",
     {{11, "[12]"}, {12, "[123]"}, {13, "[134]"}, {14, "[1235]"}}, 2, 1,
     {"12=3 11=1/1 {11,12}", "12=3 11=2/1 {11,12}", "13=4 11=1/1 {11,12,13}", "13=4 11=2/1 {11,12,13}",
      "13=4 12=3/1 {11,12,13}", "14=5 11=1/4 {11,12,14}", "14=5 11=2/4 {11,12,14}", "14=5 12=3/4 {11,12,14}",
      "13=4 14=5/5 {11,12,13,14}"}},
    {"case 7 with one no-extra and two one-extra cells gives two sets",
     {{11, "[12]"}, {12, "[1234]"}, {13, "[134]"}, {14, "[135]"}, {15, "[246]"}}, 2, 1,
     {"14=5 11=1/4 {11,12,13,14}", "14=5 11=2/1 {11,12,13,14}", "14=5 12=3/4 {11,12,13,14}",
      "14=5 12=4/1 {11,12,13,14}", "15=6 11=1/1 {11,12,13,15}", "15=6 11=2/4 {11,12,13,15}",
      "15=6 12=3/1 {11,12,13,15}", "15=6 12=4/4 {11,12,13,15}"}},
    {"a naked pair leaves trivalue starters (case 8, each starter finds the same set)",
     {{11, "[12]"}, {12, "[12]"}, {13, "[345]"}, {14, "[3467]"}, {15, "[357]"}, {16, "[457]"}}, 2, 1,
     {"14=6 13=3/4 {13,14,15,16}", "14=6 13=4/4 {13,14,15,16}", "14=6 13=5/4 {13,14,15,16}",
      "14=6 15=7/1 {13,14,15,16}", "14=6 13=3/4 {13,14,15,16}", "14=6 13=4/4 {13,14,15,16}",
      "14=6 13=5/4 {13,14,15,16}", "14=6 15=7/1 {13,14,15,16}", "14=6 13=3/4 {13,14,15,16}",
      "14=6 13=4/4 {13,14,15,16}", "14=6 13=5/4 {13,14,15,16}", "14=6 15=7/1 {13,14,15,16}"}},
    {"case 8: the two extra digits alone in one cell are not linked to each other",
     {{13, "[345]"}, {14, "[3467]"}, {15, "[3]"}, {16, "[4]"}}, 2, 1,
     {"13=5 14=6/5 {13,14,15,16}", "13=5 14=7/5 {13,14,15,16}"}},
    {"too few free cells for cases 4 to 8",
     {{11, "[12]"}, {12, "[123]"}, {13, "[134]"}, {14, "9"}, {15, "8"}, {16, "7"}, {17, "6"}, {18, "5"}, {19, "4"}}, 2, 1,
     {"12=3 11=1/1 {11,12}", "12=3 11=2/1 {11,12}"}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UnitCase. Failure messages then show the case name instead of raw bytes.
void PrintTo(const UnitCase& c, std::ostream* os) { *os << c.name; }

class UnitRelations : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitRelations, SlotsInWriteOrder) {
    const UnitCase& c = GetParam();
    Engine e;
    表11& t = build(e, c.cells);
    EXPECT_EQ(unitSlots(t, c.kind, c.unit), c.slots) << c.name;
    EXPECT_EQ(t.usedSlots(c.kind, c.unit), static_cast<int>(c.slots.size()));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnitRelations, ::testing::ValuesIn(kUnitCases), ByCaseName());

// Row 1: starter r1c1 {12}, r1c2 {13}, and trivalue cells {23x}. Each {23x} makes a set with
// the two starters that gives three relations.
std::map<int, std::string> crowdedRow(bool withTrivalue12) {
    std::map<int, std::string> cells{{11, "[12]"}, {12, "[13]"}};
    // Cells 13 to 18 become {234}, {235} and so on up to {239}, so each brings one digit the
    // others lack.
    for (int j = 0; j < 6; ++j) cells[13 + j] = "[23" + std::to_string(4 + j) + "]";
    // Without this, r1c9 keeps all nine digits and takes no part in the counts below.
    if (withTrivalue12) cells[19] = "[124]";
    return cells;
}

TEST(RelationCaps, NoCaseStartsAfterTwentyRelations) {
    // The first starter writes 22 relations (its case 4 starts at slot 4 and runs on);
    // the second starter would find the same sets again but starts too late.
    Engine e;
    表11& t = build(e, crowdedRow(true));
    // Three relations precede case 4, the six {23x} cells add 6 * 3 = 18, and {124} with both
    // starters adds one: 3 + 18 + 1 = 22.
    EXPECT_EQ(t.usedSlots(2, 1), 22);
    EXPECT_EQ(slotText(t, t.relation(2, 1, 22)), "12=3 19=4/5 {11,12,19}");
}

TEST(RelationCaps, ThirtySlotsAtMost) {
    // The first starter stops at slot 19; the second starts at 20 and its case 4 runs
    // into the limit in the middle of a set.
    Engine e;
    表11& t = build(e, crowdedRow(false));
    // The first starter writes 1 + 6 * 3 = 19. From slot 20 the second fills three whole sets, up
    // to slot 28, and only two relations of the fourth, for cell 16.
    EXPECT_EQ(t.usedSlots(2, 1), 30);
    EXPECT_EQ(t.anchoredSlots(2, 1), 30);
    EXPECT_EQ(slotText(t, t.relation(2, 1, 19)), "18=9 12=3/4 {11,12,18}");
    EXPECT_EQ(slotText(t, t.relation(2, 1, 20)), "13=4 11=1/1 {11,12,13}");
    EXPECT_EQ(slotText(t, t.relation(2, 1, 30)), "16=7 11=2/4 {11,12,16}");
}

// Sums of b0 and c0 over the cell table, the cache key.
std::pair<int, int> sums(const CellTable& t) {
    // Taking away one candidate changes the b0 sum, so a removal shows in the key. Different grids
    // can still share both sums, which a later test relies on.
    int b0 = 0, c0 = 0;
    for (const Cell& c : t.rec) {
        b0 += c.b[0];
        c0 += c.c0;
    }
    return {b0, c0};
}

TEST(RelationCache, RebuildsOnlyWhenTheGridChanged) {
    Engine e;
    loadBoard(e, puzzlePool()[150].puzzle);
    RunContext ctx = e.context();
    表11& t = 程序002(ctx);
    EXPECT_EQ(std::make_pair(e.vars.zc1, e.vars.zc2), sums(e.表13));
    // A rebuild resets g1 to 0, so the mark survives only while the table is left alone.
    t.rec[0].g1 = 1;  // a reader's mark

    // b7 is in neither sum, so the key stays the same. The next call must clear it even though it
    // skips the rebuild.
    e.表13.byId(11).b[7] = 1;
    程序002(ctx);
    EXPECT_EQ(t.rec[0].g1, 1) << "same grid: no rebuild";
    EXPECT_EQ(e.表13.byId(11).b[7], 0) << "the builder always blanks b7";

    Cell* open = e.表13.first([](const Cell& c) { return c.c0 == 0 && c.b[0] < 8; });
    ASSERT_NE(open, nullptr);
    // One removal is enough to change the key, hence the break after the first candidate found.
    for (int d = 1; d <= 9; ++d)
        if (open->has(d)) {
            eliminate(*open, d);
            break;
        }
    程序002(ctx);
    EXPECT_EQ(t.rec[0].g1, 0) << "a removal rebuilds";
    EXPECT_EQ(t.rec[recordOf(open->a0)].b0, open->b[0]);
}

TEST(RelationCache, ANewBoardWithEqualSumsRebuilds) {
    // A puzzle and its transposed copy have equal sums but different relations.
    const std::string p = puzzlePool()[150].puzzle;
    std::string transposed(81, '.');
    // Record k lies in row k / 9 and column k % 9, both from 0; swapping them sends record 1
    // (r1c2) to record 9 (r2c1).
    for (int k = 0; k < 81; ++k) transposed[(k % 9) * 9 + k / 9] = p[k];

    Engine e;
    loadBoard(e, p);
    RunContext ctx = e.context();
    程序002(ctx);
    const auto first = sums(e.表13);
    // Copied as text now, because the same engine's table is filled again below.
    const std::vector<std::string> row1 = unitSlots(ctx.table<表11>(), 2, 1);

    loadBoard(e, transposed);
    // Proves that the sums cannot tell the two boards apart, so the rebuild checked below needs
    // another trigger.
    ASSERT_EQ(sums(e.表13), first);
    RunContext again = e.context();
    表11& t = 程序002(again);
    for (int k = 0; k < 81; ++k) ASSERT_EQ(t.rec[k].a, e.表13.rec[k].a) << idOfRecord(k);
    // Only the counts are compared, since the texts name cell ids and those change with the
    // transposition.
    EXPECT_EQ(unitSlots(t, 3, 1).size(), row1.size()) << "column 1 now holds what row 1 held";

    Engine fresh;  // start-up with an empty board: sums 0/0 still rebuild
    fresh.construct(std::nullopt);
    RunContext empty = fresh.context();
    // A wrong id planted in record 5, which is r1c6; only a rebuild puts 16 back.
    empty.table<表11>().rec[5].a0 = 0;
    程序002(empty);
    EXPECT_EQ(empty.table<表11>().rec[5].a0, 16);
    EXPECT_EQ(fresh.vars.zc1, 0);
    EXPECT_EQ(fresh.vars.zc2, 0);
}

// The holders of a relation end's node: the members holding its digit.
std::vector<int> holders(const 表11& t, const Relation& r, int end) {
    // Returns record indices, not cell ids. For "12=5 11=1/2 {11,12}" the anchor's digit 5 gives
    // {1} and the second end's digit 1 gives {0, 1}.
    std::vector<int> out;
    const int d = t.digit(end, r.kind, r.slot);
    for (int j = 0; j < r.size; ++j)
        if (t.rec[r.members[j]].has(d)) out.push_back(r.members[j]);
    return out;
}

// Over random planted boards: every relation holds in the solution, a cell that sees an
// end's node sees every cell of it, and nothing but members carries relation fields.
TEST(RelationProperties, TrueInThePlantedSolution) {
    // The fixed seed gives the same boards on each run, so a failure can be repeated.
    std::mt19937 rng(11);
    int relations = 0, groups = 0;
    const auto& pool = puzzlePool();
    for (int round = 0; round < 400; ++round) {
        const Grid sol = solutionOf(pool[round % pool.size()]);
        Engine e;
        plantedBoard(e, sol, rng, 0.2 + 0.2 * (round % 3) / 2.0, 1, 3);
        for (Cell& c : e.表13.rec) {  // leftovers of other techniques must not matter
            c.cu[1][3] = 7;
            c.bk[2][4] = 1;
        }
        RunContext ctx = e.context();
        const 表11& t = 程序002(ctx);
        for (int kind = 1; kind <= 3; ++kind)
            for (int n = 1; n <= 9; ++n) {
                ASSERT_EQ(t.anchoredSlots(kind, n), t.usedSlots(kind, n));
                // Goes through unused slots as well, because they must be blank and not hold
                // leftovers.
                for (int k = 1; k <= kMaxRelationSlots; ++k) {
                    const Relation& r = t.relation(kind, n, k);
                    // Stands before the used-slot test so that stray digits and types are caught
                    // in unused slots too.
                    for (int cell : unitRecords(kind, n)) {
                        if (r.memberSet.test(cell)) continue;
                        ASSERT_EQ(t.digit(cell, kind, k), 0);
                        ASSERT_EQ(t.type(cell, kind, k), 0);
                    }
                    if (k > t.usedSlots(kind, n)) {
                        ASSERT_EQ(r.size, 0);
                        continue;
                    }
                    ++relations;
                    ASSERT_GE(r.size, 2);
                    ASSERT_LE(r.size, 4);
                    ASSERT_GE(r.second, 0);
                    const int ad = t.digit(r.anchor, kind, k);
                    const std::vector<int> group = holders(t, r, r.second);
                    ASSERT_EQ(holders(t, r, r.anchor), std::vector<int>{r.anchor}) << "anchor digit is unique";
                    bool holds = sol[r.anchor] == ad;
                    // The second end is true when any holder of its digit has that digit in the
                    // solution, so the results are joined with or.
                    for (int h : group) holds |= sol[h] == t.digit(r.second, kind, k);
                    ASSERT_TRUE(holds) << boardText(e.表13) << "unit " << kind << "/" << n << " slot " << k;

                    const int type = t.type(r.second, kind, k);
                    groups += type < 5;
                    const CellSet seen = seesNode(r.second, type, kind, n);
                    // A cell reported as seeing the node must be a peer of each holder. Otherwise
                    // a true node would not rule the digit out of that cell.
                    for (int cell = 0; cell < 81; ++cell) {
                        if (!seen.test(cell) || r.memberSet.test(cell)) continue;
                        for (int h : group) ASSERT_TRUE(peerSet(h).test(cell)) << "type " << type;
                    }
                }
            }
    }
    // Guards against an empty pass: if the builder wrote hardly any relations, the checks in the
    // loop would seldom run.
    EXPECT_GT(relations, 5000);
    EXPECT_GT(groups, 500);
}

}  // namespace
