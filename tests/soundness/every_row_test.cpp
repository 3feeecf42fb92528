// Every row of the shipped technique table run on its own, with its arguments, on solve
// states of the pool that lost random non-solution candidates: where the shipped order lets
// earlier rows take a state, here each row meets it. No removal may take the solution's
// digit, and every run keeps the call protocol (each removal recorded in a slot, each
// recorded digit removed). ROW_SWEEP_STATES sets the number of states (a long run takes
// thousands), ROW_SWEEP_SEED another draw of them.

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/als_fixtures.h"
#include "tests/support/soundness_sweep.h"

namespace {

TEST(EveryRowOnItsOwn, ThinnedSolveStatesOfThePool) {
    const unsigned seed = static_cast<unsigned>(sweep::envCount("ROW_SWEEP_SEED", 17));
    const int count = static_cast<int>(sweep::envCount("ROW_SWEEP_STATES", 40));
    const std::vector<TechniqueRow>& rows = sweep::runnableRows();
    ASSERT_FALSE(rows.empty());
    int states = 0;
    long runs = 0, steps = 0, removals = 0;
    sweep::forEachThinnedState(seed, count, 3, [&](const Engine& state, const PoolPuzzle& p, const Grid& solution) {
        ++states;
        for (const TechniqueRow& row : rows) {
            const sweep::CheckedRun run = sweep::runRowOnCopy(state, row);
            ++runs;
            steps += run.step;
            removals += static_cast<long>(run.removed.size());
            std::vector<std::string> faults = run.violations;
            for (const sweep::Removal& r : run.wrong(solution))
                faults.push_back("cell=" + std::to_string(r.id) + " removed its solution digit " + std::to_string(r.digit));
            if (faults.empty()) continue;
            std::string text;
            for (const std::string& f : faults) text += "\n  " + f;
            ADD_FAILURE() << "序 " << row.序 << " " << row.程序名 << text << "\npuzzle " << p.puzzle << "\n"
                          << als_fixtures::boardText(state.表13);
        }
    });
    EXPECT_EQ(states, count);
    EXPECT_GT(removals, 0);
    std::printf("seed=%u states=%d runs=%ld steps=%ld removals=%ld\n", seed, states, runs, steps, removals);
}

}  // namespace
