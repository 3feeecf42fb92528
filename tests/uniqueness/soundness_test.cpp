// Every uniqueness program on candidate states reached from the puzzle pool and on
// planted-solution states: no solution digit is ever eliminated and the call protocol holds.

#include <gtest/gtest.h>

#include "data/seed_data.h"
#include "tests/support/soundness_sweep.h"
#include "tests/support/solver.h"
#include "tests/uniqueness/uniqueness_support.h"

namespace {

void checkAll(const Engine& state, const Grid& solution, const std::string& where, SweepTally& tally) {
    checkPrograms(state, solution, where, uniquenessPrograms(), tally);
}

// One step the way the driver makes it; false when nothing applies.
bool step(Engine& e, const std::vector<TechniqueRow>& rows) {
    return sweep::basicStep(e.表13) || techniqueWalk(e, rows).step;
}

TEST(UniquenessSoundness, StatesReachedFromThePool) {
    const std::vector<TechniqueRow> rows = seedTechniqueRows();
    SweepTally tally;
    for (const PoolPuzzle& pp : puzzlePool()) {
        const Grid solution = gridOf(pp.solution);
        Engine e;
        loadBoard(e, pp.puzzle);
        for (int n = 0; n < 400 && !sweep::complete(e.表13) && holdsSolution(e.表13, solution); ++n) {
            if (!pendingPlacement(e.表13)) checkAll(e, solution, pp.puzzle + " step " + std::to_string(n), tally);
            if (!step(e, rows)) break;
        }
    }
    tally.print();
}

TEST(UniquenessSoundness, PlantedSolutionStates) {
    std::mt19937 rng(7);
    SweepTally tally;
    const double thins[] = {0.5, 0.7, 0.85};
    for (const PoolPuzzle& pp : puzzlePool()) {
        const Grid givens = gridOf(pp.puzzle), solution = gridOf(pp.solution);
        for (double thin : thins)
            for (int round = 0; round < 4; ++round) {
                Engine e;
                plantedState(e, givens, solution, rng, 0.25, thin);
                checkAll(e, solution, pp.puzzle + " planted", tally);
            }
    }
    tally.print();
}

}  // namespace
