/*
 * Checks the candidate table and the steps that work on it: visiting order and filters,
 * construction, propagation of a placed digit, loading, unit totals and the two searches for
 * singles. Boards are built by hand or taken from the puzzle pool, and results are read straight
 * from the cell fields, where a[d] is 0 while digit d is still a candidate and b[0] counts the
 * absent ones. A search only places a digit and sets b[1] to 1; clearing that digit from the peers
 * is a separate call to 程序11. The pool test near the end runs these steps in a loop and compares
 * each state with the known solution.
 */
#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/placement.h"
#include "core/unit_totals.h"
#include "tests/support/case_names.h"
#include "tests/support/fixtures.h"
#include "tests/support/solver.h"

namespace {

std::vector<int> iterationOrder(CellTable& t) {
    std::vector<int> ids;
    t.scan([&](Cell& c) { ids.push_back(c.a0); });
    return ids;
}

TEST(CellTable, ControllingOrdersAreStable) {
    CellTable t;
    t.openAfresh();
    std::vector<int> rows = iterationOrder(t);
    EXPECT_EQ(rows.front(), 11);
    EXPECT_EQ(rows[9], 21);
    // Inside a box the cells keep row order: 11, 12, 13, 21 and so on, with 14 opening box 2 as
    // the tenth cell.
    t.setOrder(Order::Box);
    std::vector<int> box = iterationOrder(t);
    EXPECT_EQ(std::vector<int>(box.begin(), box.begin() + 10),
              (std::vector<int>{11, 12, 13, 21, 22, 23, 31, 32, 33, 14}));
    t.setOrder(Order::Column);
    std::vector<int> col = iterationOrder(t);
    EXPECT_EQ(std::vector<int>(col.begin(), col.begin() + 10),
              (std::vector<int>{11, 21, 31, 41, 51, 61, 71, 81, 91, 12}));
    // Going back to row order must restore the first sequence exactly, whatever orders were set in
    // between.
    t.setOrder(Order::Row);
    EXPECT_EQ(iterationOrder(t), rows);
}

TEST(CellTable, FilterIsLive) {
    Engine e;
    e.construct(std::nullopt);
    CellTable& t = e.表13;
    // Removing 3 to 9 leaves {1, 2} in each of these cells, so b[0] is 7 and they alone pass the
    // filter below.
    for (int id : {12, 34, 77})
        for (int d = 3; d <= 9; ++d) removeCandidate(t.byId(id), d);
    t.setFilter([](const Cell& c) { return c.b[0] == 7; });
    std::vector<int> seen;
    t.scan([&](Cell& c) {
        seen.push_back(c.a0);
        // The filter is tested when the scan reaches a cell, not when it starts: 77 now has eight
        // absent candidates, so it is skipped although it matched at the outset.
        if (c.a0 == 12) removeCandidate(t.byId(77), 1);  // 77 leaves the bivalue view
    });
    EXPECT_EQ(seen, (std::vector<int>{12, 34}));
    EXPECT_EQ(t.first(anyCell)->a0, 12);
    EXPECT_EQ(t.next(t.first(anyCell), anyCell)->a0, 34);
    EXPECT_EQ(t.next(&t.byId(34), anyCell), nullptr);
}

TEST(Construction, EmptyBoardAndGivens) {
    Engine e;
    const std::string junk = "5";
    // Construction has to reset a used table, so fields of several kinds are dirtied first; a
    // value that survived would leak into the next puzzle.
    for (Cell& c : e.表13.rec) {  // junk everywhere
        c.d0 = 1;
        c.e[12] = junk;
        c.bk[2][0] = 1;
        c.cu[3][9] = 4;
        c.ap1 = 7;
        c.f[1] = junk;
    }
    Grid g{};
    g[0] = 7;
    e.construct(g);
    const Cell& given = e.表13.byId(11);
    // A given starts with no candidates and b[1] at 1, still to be propagated. Its peers keep all
    // nine candidates, since construction removes nothing from them.
    EXPECT_EQ(given.b[1], 1);
    EXPECT_EQ(given.b[0], 9);
    EXPECT_EQ(given.c0, 7);
    EXPECT_EQ(given.d0, 0);
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(given.a[d], 1);
    for (const Cell& c : e.表13.rec) {
        EXPECT_TRUE(c.e[12].empty() && c.f[1].empty());
        EXPECT_EQ(c.bk[2][0] + c.cu[3][9] + c.ap1 + c.d0, 0);
        if (c.a0 != 11) {
            EXPECT_EQ(c.b[0], 0);
            EXPECT_EQ(c.b[1], 2);
        }
    }
    struct BoxCase { int id, box; };
    for (BoxCase bc : {BoxCase{11, 1}, {19, 3}, {46, 5}, {73, 7}, {99, 9}}) EXPECT_EQ(e.表13.byId(bc.id).c1, bc.box);
}

TEST(Propagation, RemovesFromPeersOnly) {
    Engine e;
    e.construct(std::nullopt);
    CellTable& t = e.表13;
    Cell& c59 = t.byId(59);
    // Cell 59 shares row 5 with the source but has already lost 5, with 51 recorded as the cause.
    // Propagation must leave that older record alone.
    removeCandidate(c59, 5);
    c59.f[1] = "5";
    c59.d[5] = "51";
    Cell& src = t.byId(55);
    placeSingle(src, 5);
    src.f[1].clear();
    src.d[5].clear();
    // The copy is taken after the source is prepared, so the comparison below also shows that 程序11
    // does not alter the source cell, not even its b[1].
    const CellTable before = t;
    程序11(t, src);
    int changed = 0;
    for (const Cell& c : t.rec) {
        const Cell& old = before.byId(c.a0);
        if (c.a0 == 59 || c.a0 == 55 || !sees(55, c.a0)) {
            EXPECT_EQ(c, old) << c.a0;
            continue;
        }
        ++changed;
        EXPECT_EQ(c.a[5], 1);
        EXPECT_EQ(c.f[1], "5");
        EXPECT_EQ(c.d[5], "55");
        EXPECT_EQ(c.b[1], 1);
    }
    // Cell 55 has 20 peers, and 59 had no 5 left to lose, which leaves 19.
    EXPECT_EQ(changed, 19);
    const CellTable once = t;
    // A repeat finds no 5 among the peers, and a source without a digit has nothing to remove, so
    // neither call may change a cell.
    程序11(t, src);
    程序11(t, t.byId(11));  // empty source
    EXPECT_EQ(t.rec, once.rec);
}

// Cell 15 holds only 5 and shares column 5 with 55. Propagation does not refuse to take a last
// candidate; the contradiction shows up afterwards through dead().
TEST(Propagation, LastCandidateMakesDeadCell) {
    Engine e;
    e.construct(std::nullopt);
    Cell& peer = e.表13.byId(15);
    for (int d = 1; d <= 9; ++d)
        if (d != 5) removeCandidate(peer, d);
    placeSingle(e.表13.byId(55), 5);
    程序11(e.表13, e.表13.byId(55));
    EXPECT_TRUE(peer.dead());
}

TEST(Load, CauseListsNameEachRemover) {
    Engine e;
    std::string p(81, '.');
    p[0] = '3';
    p[8] = '5';
    loadBoard(e, p);
    const Cell& c12 = e.表13.byId(12);
    // Cell 12 loses 3 to cell 11 and 5 to cell 19. Slot 1 shows only the later removal, while d
    // keeps a cause for both digits.
    EXPECT_EQ(c12.f[1], "5");
    EXPECT_EQ(c12.d[3], "11");
    EXPECT_EQ(c12.d[5], "19");
    EXPECT_EQ(e.表13.byId(11).d0, 1);
    EXPECT_EQ(e.表13.byId(11).b[1], 3);
}

TEST(Load, CandidatesMatchAnIndependentCount) {
    for (const PoolPuzzle& pp : std::vector<PoolPuzzle>(puzzlePool().begin(), puzzlePool().begin() + 20)) {
        Engine e;
        loadBoard(e, pp.puzzle);
        Grid g = gridOf(pp.puzzle);
        EXPECT_TRUE(invariantViolations(e.表13).empty());
        for (int k = 0; k < 81; ++k) {
            if (g[k]) continue;
            // Digits are appended in ascending order because the result is compared as text with
            // cands.
            std::string want;
            for (int d = 1; d <= 9; ++d) {
                bool blocked = false;
                for (int other : peersOf(idOfRecord(k))) blocked |= g[recordOf(other)] == d;
                if (!blocked) want += static_cast<char>('0' + d);
            }
            EXPECT_EQ(cands(e.表13, idOfRecord(k)), want) << pp.puzzle << " cell " << idOfRecord(k);
        }
    }
}

TEST(UnitTotals, CountAbsentCandidatesAndLeaveTheOrder) {
    Engine e;
    loadBoard(e, puzzlePool()[3].puzzle);
    CellTable& t = e.表13;
    // A mark set in every cell shows that the totals also sum g: nine cells give 9, while the
    // untouched g[5] stays 0.
    for (Cell& c : t.rec) c.g[4] = 1;
    for (int kind = 1; kind <= 3; ++kind) {
        std::vector<Cell> totals = unitTotals(t, kind);
        ASSERT_EQ(totals.size(), 9u);
        EXPECT_EQ(t.order(), orderOfKind(kind));
        for (int u = 1; u <= 9; ++u) {
            EXPECT_EQ(totals[u - 1].unit(kind), u);
            EXPECT_EQ(totals[u - 1].g[4], 9);
            EXPECT_EQ(totals[u - 1].g[5], 0);
            // Since a[d] is 1 for an absent candidate, a unit's sum is nine minus the places left:
            // a digit with three places totals 6.
            for (int d = 1; d <= 9; ++d) EXPECT_EQ(totals[u - 1].a[d], 9 - placesOf(t, kind, u, d));
        }
    }
}

// One board and the placement expected from it: b6 is the unit's number and b7 its kind, 1 for
// box, 2 for row, 3 for column. A cell of 0 means that nothing may be placed.
struct SingleCase {
    const char* name;
    std::vector<std::pair<int, std::vector<int>>> removals;  // cell, digits removed
    int cell, digit, b6, b7;
    Order order;
};

void PrintTo(const SingleCase& c, std::ostream* os) { *os << c.name; }

class HiddenSingle : public ::testing::TestWithParam<SingleCase> {};

TEST_P(HiddenSingle, FirstHitInKindUnitDigitOrder) {
    const SingleCase& sc = GetParam();
    Engine e;
    e.construct(std::nullopt);
    for (auto& [id, digits] : sc.removals)
        for (int d : digits) removeCandidate(e.表13.byId(id), d);
    Cell* placed = 程序13(e.表13);
    // The order is checked before the early return because the search leaves the table in the
    // order of the kind it stopped at; a fruitless search ends on columns.
    EXPECT_EQ(e.表13.order(), sc.order);
    if (!sc.cell) {
        EXPECT_EQ(placed, nullptr);
        return;
    }
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->a0, sc.cell);
    EXPECT_EQ(placed->c0, sc.digit);
    EXPECT_EQ(placed->b[6], sc.b6);
    EXPECT_EQ(placed->b[7], sc.b7);
    EXPECT_EQ(placed->f[1], std::to_string(sc.digit));
    // A placement names itself as its cause, so the list holds the placed cell's own id.
    EXPECT_EQ(placed->d[sc.digit], std::to_string(sc.cell));
    EXPECT_EQ(placed->b[1], 1);
}

std::vector<std::pair<int, std::vector<int>>> removeFrom(std::vector<int> ids, std::vector<int> digits) {
    std::vector<std::pair<int, std::vector<int>>> out;
    for (int id : ids) out.push_back({id, digits});
    return out;
}

// Puts two patterns on one board, so that a case can show which single wins. With 3 confined to 25
// in box 2 and 7 to 52 in box 4, the lower box is taken.
std::vector<std::pair<int, std::vector<int>>> join(std::vector<std::pair<int, std::vector<int>>> a,
                                                    const std::vector<std::pair<int, std::vector<int>>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenSingle,
    ::testing::Values(
        SingleCase{"box", removeFrom({11, 12, 13, 21, 23, 31, 32, 33}, {5}), 22, 5, 1, 1, Order::Box},
        SingleCase{"row", removeFrom({11, 12, 13, 14, 16, 17, 18, 19}, {5}), 15, 5, 1, 2, Order::Row},
        SingleCase{"column", removeFrom({11, 21, 31, 41, 61, 71, 81, 91}, {5}), 51, 5, 1, 3, Order::Column},
        SingleCase{"box and row", removeFrom({12, 13, 21, 22, 23, 31, 32, 33, 14, 15, 16, 17, 18, 19}, {5}), 11, 5,
                   1, 1, Order::Box},
        SingleCase{"lowest box first",
                   join(removeFrom({14, 15, 16, 24, 26, 34, 35, 36}, {3}), removeFrom({41, 43, 51, 53, 61, 62, 63, 42}, {7})),
                   25, 3, 2, 1, Order::Box},
        SingleCase{"lowest digit first",
                   join(removeFrom({12, 13, 21, 22, 23, 31, 32, 33}, {4}), removeFrom({11, 12, 13, 21, 22, 23, 31, 32}, {2})),
                   33, 2, 1, 1, Order::Box},
        SingleCase{"dead cell only", removeFrom({44}, {1, 2, 3, 4, 5, 6, 7, 8, 9}), 0, 0, 0, 0, Order::Column}),
    ByCaseName());

TEST(NakedSingle, LowestCellIdFirstAndRowOrderLeft) {
    Engine e;
    e.construct(std::nullopt);
    for (int id : {37, 24})
        for (int d = 1; d <= 9; ++d)
            if (d != 6) removeCandidate(e.表13.byId(id), d);
    // Starting from another order shows that the search sets its own.
    e.表13.setOrder(Order::Column);
    Cell* placed = 程序12(e.表13);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->a0, 24);
    EXPECT_EQ(placed->c0, 6);
    EXPECT_EQ(placed->d[6], "24");
    EXPECT_EQ(e.表13.order(), Order::Record);
    // One call places one digit: 37 also holds only 6 but has to wait for the next call.
    EXPECT_EQ(e.表13.byId(37).c0, 0);
    EXPECT_EQ(e.表13.byId(34).a[6], 0);  // peers untouched
}

// Propagation and singles alone never contradict the solution.
TEST(Singles, SoundOnThePool) {
    int solvedBySingles = 0;
    for (const PoolPuzzle& pp : puzzlePool()) {
        Engine e;
        loadBoard(e, pp.puzzle);
        Grid sol = gridOf(pp.solution);
        CellTable& t = e.表13;
        // Each pass propagates one cell or places one digit. At two passes a cell, 81 cells need
        // at most 162, so the bound only stops a loop that fails to settle.
        for (int guard = 0; guard < 400; ++guard) {
            // Testing c0 is necessary because propagation also sets b[1] to 1 on empty peers that
            // lose a candidate.
            if (Cell* p = t.first([](const Cell& c) { return c.c0 > 0 && c.b[1] == 1; })) {
                程序11(t, *p);
                // 程序11 leaves its source unchanged, so the loop must mark the cell as done;
                // otherwise the same cell would be picked on every pass.
                p->b[1] = 3;
            } else if (!程序12(t) && !程序13(t)) {
                break;
            }
            for (const Cell& c : t.rec) {
                int want = sol[recordOf(c.a0)];
                // An empty cell must still hold its solution digit as a candidate, and a filled
                // one must equal it. Checking after every step stops at the first wrong one.
                ASSERT_TRUE(c.c0 == 0 ? c.a[want] == 0 : c.c0 == want) << pp.puzzle << " cell " << c.a0;
                ASSERT_FALSE(c.dead());
            }
            ASSERT_TRUE(invariantViolations(t).empty());
        }
        solvedBySingles += std::none_of(t.rec.begin(), t.rec.end(), [](const Cell& c) { return c.c0 == 0; });
    }
    // Soundness alone would also hold if nothing were ever placed, so a minimum number of
    // completed boards is required.
    EXPECT_GT(solvedBySingles, 40);
}

TEST(Solver, PoolSolutionsAreUnique) {
    // Solving every 23rd puzzle samples the whole pool at a fraction of the cost.
    for (size_t k = 0; k < puzzlePool().size(); k += 23) {
        auto sol = uniqueSolution(gridOf(puzzlePool()[k].puzzle));
        ASSERT_TRUE(sol.has_value());
        EXPECT_EQ(*sol, gridOf(puzzlePool()[k].solution));
    }
}

}  // namespace
