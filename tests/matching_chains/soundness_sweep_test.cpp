// Every matching-chain program on the states a solve reaches from the pool puzzles and on
// planted-solution candidate grids: each removal is checked against the solution.

#include <random>

#include "tests/matching_chains/match_test_support.h"
#include "tests/support/soundness_sweep.h"

using namespace match_test;

namespace {

const char* const kPrograms[] = {"程序030", "程序031", "程序032", "程序026",
                                 "程序033", "程序035", "程序034", "程序036"};

}  // namespace

// The states of each solve, opened afresh before the runs and the next step.
TEST(MatchingChainSoundness, StatesReachedFromThePool) {
    int states = 0;
    sweep::FiredTally fired;
    for (const PoolPuzzle& p : puzzlePool()) {
        SCOPED_TRACE(p.puzzle);
        sweep::forEachSolveState(p, 200, [&](Engine& e, int) {
            e.表13.openAfresh();
            ++states;
            for (const char* program : kPrograms) {
                Engine copy = e;
                fired.add(program, !checkedRun(copy, program, p.solution).empty());
            }
        });
    }
    fired.expectEachFired(kPrograms);
    std::printf("states=%d\n", states);
}

TEST(MatchingChainSoundness, PlantedSolutionGrids) {
    std::mt19937 rng(20240611);
    sweep::FiredTally fired;
    const double keep[] = {0.25, 0.4, 0.6};
    for (const PoolPuzzle& p : puzzlePool()) {
        for (double chance : keep) {
            Board b(p.solution);
            std::bernoulli_distribution keepDigit(chance);
            for (int k = 0; k < 81; ++k)
                for (int d = 1; d <= 9; ++d)
                    if (d != p.solution[k] - '0' && !keepDigit(rng)) removeCandidate(b.t().rec[k], d);
            for (const char* program : kPrograms) {
                Engine copy = b.e;
                fired.add(program, !checkedRun(copy, program, p.solution).empty());
            }
        }
    }
    fired.expectEachFired(kPrograms);
}
