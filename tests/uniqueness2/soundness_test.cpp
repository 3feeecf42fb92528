// Every program of this family on candidate states reached from the puzzle pool and on
// planted-solution states: no solution digit is ever eliminated and the call protocol holds.

#include <gtest/gtest.h>

#include "data/seed_data.h"
#include "tests/support/soundness_sweep.h"
#include "tests/uniqueness2/uniqueness2_support.h"

namespace {

void checkAll(const Engine& state, const Grid& solution, const std::string& where, SweepTally& tally) {
    // The two-digit breaker is a tie-break for boards with several completions; behind a
    // pending single it is not checked.
    std::vector<std::string> programs = secondUniquenessPrograms();
    if (singlePending(state)) std::erase(programs, "程序92");
    checkPrograms(state, solution, where, programs, tally);
}

// Solves each pool puzzle with the singles, the basic techniques and `rows`, checking every
// program of the family on every state on the way.
void sweepPool(const std::vector<TechniqueRow>& rows, SweepTally& tally) {
    for (const PoolPuzzle& pp : puzzlePool()) {
        const Grid solution = gridOf(pp.solution);
        Engine e;
        loadBoard(e, pp.puzzle);
        for (int n = 0; n < 400 && holdsSolution(e.表13, solution); ++n) {
            if (propagatePending(e.表13)) continue;
            if (sweep::complete(e.表13)) break;
            checkAll(e, solution, pp.puzzle + " step " + std::to_string(n), tally);
            if (takeSingle(e.表13)) continue;
            if (!techniqueWalk(e, rows).step) break;
        }
    }
}

TEST(SecondUniquenessSoundness, StatesReachedWithTheShippedTable) {
    SweepTally tally;
    sweepPool(seedTechniqueRows(), tally);
    tally.print();
}

TEST(SecondUniquenessSoundness, StatesReachedWithBasicStepsAndThisFamily) {
    SweepTally tally;
    sweepPool(basicRowsAndFamily(), tally);
    tally.print();
}

// Removes wrong candidates at random, undoing each removal that would leave a single.
void thinWithoutSingles(Engine& e, const Grid& solution, std::mt19937& rng, int tries) {
    std::uniform_int_distribution<int> cell(0, 80), digit(1, 9);
    for (int k = 0; k < tries; ++k) {
        Cell& c = e.表13.rec[cell(rng)];
        const int d = digit(rng);
        if (c.c0 != 0 || !c.has(d) || d == solution[recordOf(c.a0)] || c.candidateCount() <= 2) continue;
        removeCandidate(c, d);
        if (singlePending(e)) {
            c.a[d] = 0;
            --c.b[0];
        }
    }
}

// The states the driver reaches with the shipped table, each thinned at random so that more
// patterns appear while no single is pending.
TEST(SecondUniquenessSoundness, ThinnedStatesWithoutSingles) {
    std::mt19937 rng(5);
    SweepTally tally;
    const std::vector<TechniqueRow> rows = seedTechniqueRows();
    for (const PoolPuzzle& pp : puzzlePool()) {
        const Grid solution = gridOf(pp.solution);
        Engine e;
        loadBoard(e, pp.puzzle);
        for (int n = 0; n < 400; ++n) {
            if (propagatePending(e.表13)) continue;
            if (sweep::complete(e.表13)) break;
            if (!singlePending(e))
                for (int round = 0; round < 24; ++round) {
                    Engine thinned = e;
                    thinWithoutSingles(thinned, solution, rng, 20 + 10 * round);
                    checkAll(thinned, solution, pp.puzzle + " thinned at step " + std::to_string(n), tally);
                }
            if (takeSingle(e.表13)) continue;
            if (!techniqueWalk(e, rows).step) break;
        }
    }
    tally.print();
}

TEST(SecondUniquenessSoundness, PlantedSolutionStates) {
    std::mt19937 rng(11);
    SweepTally tally;
    const double thins[] = {0.5, 0.7, 0.85, 0.95};
    const double places[] = {0.2, 0.5};
    for (const PoolPuzzle& pp : puzzlePool()) {
        const Grid givens = gridOf(pp.puzzle), solution = gridOf(pp.solution);
        for (double thin : thins)
            for (double place : places)
                for (int round = 0; round < 3; ++round) {
                    Engine e;
                    plantedState(e, givens, solution, rng, place, thin);
                    checkAll(e, solution, pp.puzzle + " planted", tally);
                }
    }
    tally.print();
}

}  // namespace
