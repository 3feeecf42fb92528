#include "core/basic_techniques.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/engine.h"
#include "tests/support/fixtures.h"

namespace {

// An empty board (all candidates) with digit d removed from the listed cells.
void removeDigit(Engine& e, int d, std::initializer_list<int> ids) {
    for (int id : ids) eliminate(e.表13.byId(id), d);
}

void keepOnly(Engine& e, int id, const std::string& digits) {
    Cell& c = e.表13.byId(id);
    for (int d = 1; d <= 9; ++d)
        if (digits.find(static_cast<char>('0' + d)) == std::string::npos) eliminate(c, d);
}

bool run(Engine& e, const char* name) { return runRow(e, name, false, 0, 0); }

std::vector<int> cellsWith(const CellTable& t, int slot) {
    std::vector<int> ids;
    for (const Cell& c : t.rec)
        if (!c.f[slot].empty()) ids.push_back(c.a0);
    return ids;
}

class LockedCandidates : public ::testing::Test {
protected:
    void SetUp() override { e.construct(std::nullopt); }
    Engine e;
};

TEST_F(LockedCandidates, PointingTripleInBoxRemovesFromTheRow) {
    removeDigit(e, 5, {21, 22, 23, 31, 32, 33});
    ASSERT_TRUE(run(e, "程序14"));
    EXPECT_EQ(cellsWith(e.表13, 1), (std::vector<int>{14, 15, 16, 17, 18, 19}));
    EXPECT_TRUE(cellsWith(e.表13, 2).empty());
    const Cell& c = e.表13.byId(14);
    EXPECT_EQ(c.f[1], "5");
    EXPECT_EQ(c.d[5], "111213");
    EXPECT_EQ(c.c7, "宫三连数摒除行同数。 ");
    EXPECT_TRUE(c.c8.empty());
    EXPECT_EQ(e.表13.order(), Order::Record);
    for (const Cell& x : e.表13.rec) EXPECT_EQ(x.b[7], 0);
}

TEST_F(LockedCandidates, Variants) {
    struct Case {
        std::vector<int> removed;
        int target;
        const char* causes;
        const char* title;
    };
    for (const Case& k : {Case{{13, 21, 22, 23, 31, 32, 33}, 15, "1112", "宫双连数摒除行同数。 "},
                          Case{{14, 15, 16, 17, 18, 19}, 21, "111213", "行三连数摒除宫同数。 "},
                          Case{{12, 13, 22, 23, 32, 33}, 41, "112131", "宫三连数摒除列同数。 "},
                          Case{{31, 41, 51, 61, 71, 81, 91}, 12, "1121", "列双连数摒除宫同数。 "},
                          Case{{41, 51, 61, 71, 81, 91}, 12, "112131", "列三连数摒除宫同数。 "}}) {
        Engine fresh;
        fresh.construct(std::nullopt);
        for (int id : k.removed) eliminate(fresh.表13.byId(id), 5);
        ASSERT_TRUE(run(fresh, "程序14"));
        const Cell& c = fresh.表13.byId(k.target);
        EXPECT_EQ(c.f[1], "5") << k.title;
        EXPECT_EQ(c.d[5], k.causes);
        EXPECT_EQ(c.c7, k.title);
    }
}

TEST_F(LockedCandidates, StaleTotalsDropAShrunkPattern) {
    removeDigit(e, 5, {13, 21, 22, 23, 31, 32, 33, 15, 16, 25, 26, 35, 36});
    ASSERT_TRUE(run(e, "程序14"));
    // Box 1 points along row 1: 14, 17, 18, 19 lose 5; box 2's three places shrank to two
    // (24, 34) during the run and are not seen again in the box pass.
    EXPECT_EQ(cellsWith(e.表13, 1), (std::vector<int>{14, 17, 18, 19}));
    for (int id : {44, 54, 64, 74, 84, 94}) EXPECT_EQ(e.表13.byId(id).a[5], 0);
    ASSERT_TRUE(run(e, "程序14"));
    EXPECT_EQ(e.表13.byId(44).d[5], "2434");
    EXPECT_EQ(e.表13.byId(44).c7, "宫双连数摒除列同数。 ");
}

TEST_F(LockedCandidates, PointingPairSeenAgainAsClaimingUsesNoSlot) {
    removeDigit(e, 5, {13, 21, 22, 23, 31, 32, 33});
    ASSERT_TRUE(run(e, "程序14"));
    EXPECT_TRUE(cellsWith(e.表13, 2).empty());
}

TEST_F(LockedCandidates, LastSlotCollectsLaterPatterns) {
    // Sixteen pointing pairs: digits 1..8 confined to row 1 in box 1 and to row 4 in box 5.
    for (int d = 1; d <= 8; ++d) {
        removeDigit(e, d, {13, 21, 22, 23, 31, 32, 33});
        removeDigit(e, d, {46, 54, 55, 56, 64, 65, 66});
    }
    ASSERT_TRUE(run(e, "程序14"));
    EXPECT_EQ(e.表13.byId(14).f[1], "1");
    EXPECT_EQ(e.表13.byId(14).f[8], "8");
    EXPECT_EQ(e.表13.byId(41).f[14], "6");
    EXPECT_EQ(e.表13.byId(41).f[15], "78");  // appended, not replaced
    EXPECT_TRUE(e.表13.byId(41).f[16].empty());
}

TEST(NakedSubsets, PairInBoxAndRow) {
    Engine e;
    e.construct(std::nullopt);
    keepOnly(e, 11, "37");
    keepOnly(e, 12, "37");
    ASSERT_TRUE(run(e, "程序15"));
    EXPECT_EQ(e.表13.byId(13).f[1], "37");
    EXPECT_EQ(e.表13.byId(13).d[3], "1112");
    EXPECT_EQ(e.表13.byId(13).d[7], "1112");
    EXPECT_EQ(e.表13.byId(33).f[1], "37");
    EXPECT_EQ(e.表13.byId(14).f[2], "37");
    EXPECT_TRUE(e.表13.byId(14).f[1].empty());
}

TEST(NakedSubsets, TripleOfPairsFoundInThePairPass) {
    Engine e;
    e.construct(std::nullopt);
    keepOnly(e, 11, "12");
    keepOnly(e, 12, "23");
    keepOnly(e, 13, "13");
    ASSERT_TRUE(run(e, "程序15"));
    EXPECT_EQ(e.表13.byId(21).f[1], "123");
    EXPECT_EQ(e.表13.byId(21).d[1], "111213");
}

TEST(NakedSubsets, PairHiddenByAThirdSmallCellIsMissed) {
    Engine e;
    e.construct(std::nullopt);
    keepOnly(e, 14, "37");
    keepOnly(e, 15, "37");
    keepOnly(e, 17, "38");
    keepOnly(e, 18, "79");
    ASSERT_TRUE(run(e, "程序15"));
    // 3 and 7 each sit in three small cells of row 1, so the pair pass misses the pair
    // there (box 2 still finds it, slot 1); the triple pass takes all four as a quad.
    EXPECT_EQ(e.表13.byId(16).f[1], "37");
    EXPECT_TRUE(e.表13.byId(11).f[1].empty());
    EXPECT_EQ(e.表13.byId(11).f[2], "3789");
    EXPECT_EQ(e.表13.byId(11).d[3], "14151718");
}

// Where the small cells of a unit bring too many digits for its size (more than four, or
// four to other than four cells for triples), the cells with exactly that many candidates
// are tried as seeds in row order: the first whose digits cover exactly that many cells
// gives the subset. Each case's small cells sit in row 5, one or two per box.
TEST(NakedSubsets, RefinementFindsTheSubsetAmongTheSmallCells) {
    struct Case {
        const char* what;
        std::map<int, std::string> cells;
        const char* subset;                  // the cause list of the subset
        std::map<int, std::string> removed;  // f1 of the cells that lose digits
    };
    const Case cases[] = {
        {"triples, six digits, the second seed",
         {{51, "456"}, {52, "123"}, {54, "123"}, {57, "12"}, {58, "45"}},
         "525457",
         {{53, "123"}, {55, "123"}, {56, "123"}, {59, "123"}}},
        {"triples, four digits on five cells",
         {{51, "123"}, {52, "34"}, {54, "123"}, {57, "123"}, {58, "14"}},
         "515457",
         {{52, "3"}, {53, "123"}, {55, "123"}, {56, "123"}, {58, "1"}, {59, "123"}}},
        {"quads, seven digits",
         {{51, "1234"}, {52, "56"}, {54, "1234"}, {55, "567"}, {57, "12"}, {58, "34"}},
         "51545758",
         {{53, "1234"}, {56, "1234"}, {59, "1234"}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Engine e;
        e.construct(std::nullopt);
        for (const auto& [id, digits] : k.cells) keepOnly(e, id, digits);
        ASSERT_TRUE(run(e, "程序15"));
        for (int id = 51; id <= 59; ++id) {
            const auto it = k.removed.find(id);
            const Cell& c = e.表13.byId(id);
            EXPECT_EQ(c.f[1], it == k.removed.end() ? "" : it->second) << id;
            if (it != k.removed.end()) {
                EXPECT_EQ(c.d[it->second[0] - '0'], k.subset) << id;
            }
        }
        EXPECT_TRUE(cellsWith(e.表13, 2).empty());
    }
}

TEST(NakedSubsets, LaterSubsetsAppendToTheNinthSlot) {
    Engine e;
    e.construct(std::nullopt);
    const char* pairs[] = {"12", "34", "56", "78", "19", "23", "45", "67", "89"};
    for (int r = 1; r <= 9; ++r) {
        keepOnly(e, 10 * r + 4, pairs[r - 1]);
        keepOnly(e, 10 * r + 5, pairs[r - 1]);
    }
    keepOnly(e, 19, "56");
    keepOnly(e, 29, "56");
    ASSERT_TRUE(run(e, "程序15"));
    // Box 3 (slot 1), rows 1..8 (slots 2..9), row 9 and column 9 share slot 9.
    EXPECT_EQ(e.表13.byId(17).f[1], "56");
    EXPECT_EQ(e.表13.byId(81).f[9], "67");
    EXPECT_EQ(e.表13.byId(99).f[9], "8956");
    EXPECT_TRUE(cellsWith(e.表13, 10).empty());
}

TEST(HiddenSubsets, PairInRowOne) {
    Engine e;
    e.construct(std::nullopt);
    for (int d : {4, 8}) removeDigit(e, d, {11, 13, 14, 15, 16, 18, 19});
    ASSERT_TRUE(run(e, "程序16"));
    for (int id : {12, 17}) {
        EXPECT_EQ(e.表13.byId(id).f[1], "1235679");
        EXPECT_EQ(e.表13.byId(id).d[1], "1217");
        EXPECT_EQ(e.表13.byId(id).d[9], "1217");
    }
    EXPECT_TRUE(cellsWith(e.表13, 2).empty());
}

// Row 1 of an open board where each listed digit keeps only the places given.
void restrictRowOne(Engine& e, const std::map<int, std::vector<int>>& places) {
    for (const auto& [d, ids] : places)
        for (int id = 11; id <= 19; ++id)
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) eliminate(e.表13.byId(id), d);
}

// The triple stage (a three-place seed, joined by three-place digits on its places or
// on two of them plus a fourth cell, then by two-place digits) and the quad stage (a
// four-place seed joined by digits inside its places). A subset whose cell list is longer
// than its digits is dropped.
TEST(HiddenSubsets, TripleAndQuadStages) {
    struct Case {
        const char* what;
        std::map<int, std::vector<int>> places;
        std::vector<int> cells;  // the subset, in the order of its cause list; none if dropped
        const char* removed;     // what each of its cells loses
    };
    const Case cases[] = {
        {"triple of three-place digits",
         {{1, {12, 15, 18}}, {2, {12, 15, 18}}, {3, {12, 15, 18}}},
         {12, 15, 18},
         "456789"},
        {"triple with a two-place digit",
         {{1, {12, 15, 18}}, {2, {12, 15, 18}}, {3, {12, 18}}},
         {12, 15, 18},
         "456789"},
        {"quad from a three-place seed and a fourth cell",
         {{2, {11, 13, 15}}, {3, {13, 15, 17}}, {4, {11, 17}}, {5, {13, 17}}},
         {11, 13, 15, 17},
         "16789"},
        {"quad of four-place digits",
         {{1, {11, 13, 15, 17}}, {2, {11, 13, 15, 17}}, {3, {11, 13, 15, 17}}, {4, {11, 13, 15, 17}}},
         {11, 13, 15, 17},
         "56789"},
        {"quad from a four-place seed with three- and two-place digits",
         {{1, {11, 13, 15, 17}}, {2, {11, 15, 17}}, {3, {13, 15, 17}}, {4, {11, 13}}},
         {11, 13, 15, 17},
         "56789"},
        {"three-place seed with five cells",
         {{2, {11, 13, 15}}, {3, {13, 15, 17}}, {4, {11, 15, 19}}, {5, {11, 19}}},
         {},
         ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Engine e;
        e.construct(std::nullopt);
        restrictRowOne(e, k.places);
        RunContext ctx = e.context();
        程序16(ctx);
        std::string causes;
        for (int id : k.cells) causes += idText(id);
        for (int id = 11; id <= 19; ++id) {
            const bool member = std::find(k.cells.begin(), k.cells.end(), id) != k.cells.end();
            const Cell& c = e.表13.byId(id);
            EXPECT_EQ(c.f[1], member ? k.removed : "") << id;
            if (member) {
                EXPECT_EQ(c.d[k.removed[0] - '0'], causes) << id;
            }
        }
        EXPECT_TRUE(cellsWith(e.表13, 2).empty());
    }
}

TEST(HiddenSubsets, TripleOfTwoPlaceDigitsIsNotFound) {
    Engine e;
    e.construct(std::nullopt);
    removeDigit(e, 1, {12, 13, 15, 16, 17, 18, 19});
    removeDigit(e, 2, {11, 12, 13, 15, 16, 18, 19});
    removeDigit(e, 3, {12, 13, 14, 15, 16, 18, 19});
    RunContext ctx = e.context();
    程序16(ctx);
    for (int id : {11, 14, 17}) EXPECT_TRUE(e.表13.byId(id).f[1].empty()) << id;
}

TEST(HiddenSubsets, UnproductivePairEndsTheUnit) {
    Engine e;
    e.construct(std::nullopt);
    keepOnly(e, 51, "48");
    keepOnly(e, 52, "48");
    for (int id = 53; id <= 59; ++id) {
        eliminate(e.表13.byId(id), 4);
        eliminate(e.表13.byId(id), 8);
    }
    for (int id = 56; id <= 59; ++id)
        for (int d = 1; d <= 3; ++d) eliminate(e.表13.byId(id), d);
    RunContext ctx = e.context();
    程序16(ctx);
    // The pair 51/52 removes nothing and ends row 5: the hidden triple 1,2,3 at 53-55 waits.
    for (int id : {53, 54, 55}) EXPECT_TRUE(e.表13.byId(id).f[1].empty() && e.表13.byId(id).f[2].empty()) << id;
}

// 8 and 9 have their only places of row 1 in the same two cells, which also hold a 1:
// with a third empty cell the pair takes the 1 away, with two the row is skipped.
TEST(HiddenSubsets, SkipsUnitsWithTwoEmptyCells) {
    struct Case {
        const char* row;
        const char* removed;
    };
    for (const Case& k : {Case{"1 2 3 4 5 6 7 [189] [189] ", ""}, Case{"1 2 3 4 5 6 [17] [189] [189] ", "1"}}) {
        SCOPED_TRACE(k.row);
        Engine e;
        candidateBoard(e, k.row + std::string(72, '.'));
        run(e, "程序16");
        for (int id : {18, 19}) EXPECT_EQ(e.表13.byId(id).f[1], k.removed) << id;
    }
}

// The basic techniques never remove a solution digit.
TEST(BasicTechniques, SoundOnThePool) {
    for (const PoolPuzzle& pp : puzzlePool()) {
        Engine e;
        loadBoard(e, pp.puzzle);
        const Grid sol = gridOf(pp.solution);
        for (const char* name : {"程序14", "程序15", "程序16"}) {
            run(e, name);
            for (const Cell& c : e.表13.rec)
                ASSERT_TRUE(c.c0 != 0 || c.a[sol[recordOf(c.a0)]] == 0) << name << " " << pp.puzzle << " " << c.a0;
            ASSERT_TRUE(invariantViolations(e.表13).empty());
        }
    }
}

}  // namespace
