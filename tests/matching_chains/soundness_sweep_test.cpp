// Every matching-chain program on the states a solve reaches from the pool puzzles and on
// planted-solution candidate grids: each removal is checked against the solution.

#include <random>

#include "core/placement.h"
#include "data/seed_data.h"
#include "tests/matching_chains/match_test_support.h"

using namespace match_test;

namespace {

const char* const kPrograms[] = {"程序030", "程序031", "程序032", "程序026",
                                 "程序033", "程序035", "程序034", "程序036"};

// Placements and singles until none applies; false when the grid is complete.
bool singles(Engine& e) {
    CellTable& t = e.表13;
    for (;;) {
        if (Cell* p = t.first([](const Cell& c) { return c.c0 > 0 && c.b[1] == 1; })) {
            程序11(t, *p);
            p->b[1] = 3;
        } else if (!程序12(t) && !程序13(t)) {
            break;
        }
    }
    t.openAfresh();
    return t.count([](const Cell& c) { return c.c0 == 0; }) > 0;
}

}  // namespace

TEST(MatchingChainSoundness, StatesReachedFromThePool) {
    const std::vector<TechniqueRow> rows = seedTechniqueRows();
    int states = 0, removals = 0;
    for (const PoolPuzzle& p : puzzlePool()) {
        SCOPED_TRACE(p.puzzle);
        Engine e;
        loadBoard(e, p.puzzle);
        for (int step = 0; step < 200 && singles(e); ++step) {
            ++states;
            for (const char* program : kPrograms) {
                Engine copy = e;
                removals += static_cast<int>(checkedRun(copy, program, p.solution).size());
            }
            if (!techniqueWalk(e, rows).step) break;
        }
    }
    EXPECT_GT(removals, 0);
    std::printf("states=%d removals=%d\n", states, removals);
}

TEST(MatchingChainSoundness, PlantedSolutionGrids) {
    std::mt19937 rng(20240611);
    int removals = 0;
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
                removals += static_cast<int>(checkedRun(copy, program, p.solution).size());
            }
        }
    }
    EXPECT_GT(removals, 0);
    std::printf("removals=%d\n", removals);
}
