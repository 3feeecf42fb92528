// Every removal of the box/line and fixed-shape programs checked against a known solution:
// on random planted grids (20 to 50 % placed, 2 to 4 candidates elsewhere), on the fixed
// shapes that such grids hardly hold, moved about the grid, and on the states a teaching
// solve of real puzzles passes through.

#include <gtest/gtest.h>

#include "core/placement.h"
#include "data/seed_data.h"
#include "tests/als2/shape_fixtures.h"
#include "tests/support/soundness_sweep.h"

using namespace als2_test;

namespace {

struct Sweep {
    sweep::FiredTally fired;
    std::vector<std::string> faults;
    int bivaluePairPivots = 0;  // deductions of 程序64 from a bivalue pivot

    bool run(Engine& e, const std::string& name, const Grid& solution) {
        Checked r = checkedRun(e, name, &solution);
        faults.insert(faults.end(), r.faults.begin(), r.faults.end());
        fired.add(name, r.step);
        if (!r.step) return false;
        if (name == "程序64")
            for (const Cell& c : e.表13.rec)
                for (int d = 1; d <= 9; ++d)
                    if (!blank(c.d[d]) && e.表13.byId(cellIds(c.d[d])[0]).b[0] == 7) ++bivaluePairPivots;
        return true;
    }

    // Every program on its own copy of the board.
    void eachOnACopy(const Engine& board, const Grid& solution) {
        for (const std::string& name : programs()) {
            Engine e = board;
            run(e, name, solution);
        }
    }

    // The programs in turn on the board until one makes a step; false when none does.
    bool firstStep(Engine& e, const Grid& solution) {
        for (const std::string& name : programs())
            if (run(e, name, solution)) return true;
        return false;
    }
};

TEST(BoxLineSoundness, PlantedGrids) {
    std::mt19937 rng(14);
    Sweep sweep;
    const auto& pool = puzzlePool();
    for (int round = 0; round < 4000 && sweep.faults.empty(); ++round) {
        const Grid solution = gridOf(pool[round % pool.size()].solution);
        Engine board;
        plantedBoard(board, solution, rng, 0.2 + 0.06 * (round % 6), 1, 3);
        sweep.eachOnACopy(board, solution);
    }
    // Random grids hardly ever hold the shapes of 程序65, 程序025 and 程序029: their fixtures,
    // moved about the grid by symmetries, as they stand and varied.
    for (int round = 0; round < 300 && sweep.faults.empty(); ++round)
        for (const Fixture* f : shapes::all()) {
            std::string solution;
            Engine board = movedBoard(*f, Symmetry(rng), solution);
            ASSERT_TRUE(unplanted(board.表13, solution).empty()) << f->name << "\n" << boardText(board.表13);
            const Grid g = gridOf(solution);
            if (round % 2) vary(board, g, rng);
            sweep.eachOnACopy(board, g);
        }
    ASSERT_TRUE(sweep.faults.empty()) << sweep.faults.front();
    // A bivalue pivot and its partner cannot fill the pattern's cells in a consistent grid.
    EXPECT_EQ(sweep.bivaluePairPivots, 0);
    sweep.fired.expectEachFired(programs());
}

TEST(BoxLineSoundness, TeachingSolvesOfRealPuzzles) {
    Sweep sweep;
    const std::vector<TechniqueRow> rows = seedTechniqueRows();
    for (const PoolPuzzle& p : puzzlePool()) {
        const Grid solution = gridOf(p.solution);
        Engine e;
        loadBoard(e, p.puzzle);
        for (int step = 0; step < 200 && sweep.faults.empty(); ++step) {
            applySingles(e.表13);
            if (e.表13.count([](const Cell& c) { return c.c0 == 0; }) == 0) break;
            sweep.eachOnACopy(e, solution);
            // Go on with the first of these programs that applies, else with the table.
            if (!sweep.firstStep(e, solution) && !techniqueWalk(e, rows).step) break;
        }
    }
    ASSERT_TRUE(sweep.faults.empty()) << sweep.faults.front();
}

}  // namespace
