// Every program on many candidate states, each removal checked against the solution.

#include <gtest/gtest.h>

#include "tests/grouped_chains/pattern_support.h"
#include "tests/support/fixtures.h"
#include "tests/support/soundness_sweep.h"

namespace {

// Runs one program on the state, failing the test on a fault; the run's step counts as
// the program firing.
CheckedRun check(Engine& state, const std::string& program, const std::string& solution, const std::string& where,
                 sweep::FiredTally& fired) {
    CheckedRun run = checkedRun(state, program, solution);
    fired.add(program, run.step);
    for (const std::string& f : run.faults) ADD_FAILURE() << program << " on " << where << ": " << f;
    return run;
}

void record(const sweep::FiredTally& fired) {
    for (const std::string& program : familyPrograms()) ::testing::Test::RecordProperty(program, fired.count(program));
}

// Solves each pool puzzle with singles and this family only, every program checked on
// every state, the first that fires making the step.
TEST(PatternSoundness, PoolPuzzlesStepByStep) {
    sweep::FiredTally fired;
    for (const PoolPuzzle& p : puzzlePool()) {
        Engine e;
        loadBoard(e, p.puzzle);
        for (int guard = 0; guard < 200; ++guard) {
            applySingles(e);
            const std::string where = p.puzzle + " step " + std::to_string(guard);
            bool any = false;
            Engine next;
            for (const std::string& program : familyPrograms()) {
                Engine copy = e;
                const CheckedRun run = check(copy, program, p.solution, where, fired);
                if (!run.faults.empty()) return;
                if (run.step && !any) {
                    any = true;
                    next = copy;
                }
            }
            if (!any) break;
            e = next;
        }
    }
    record(fired);
    // No pool state holds a bivalue lone cell, a two-box ring or a box-cross pattern; the
    // planted states below make those fire.
    std::vector<std::string> reached;
    for (const std::string& program : familyPrograms())
        if (program != "程序020" && program != "程序40" && program != "程序49") reached.push_back(program);
    fired.expectEachFired(reached);
}

// Random candidate states around a planted solution: dense in bivalue cells, so most
// patterns turn up many times.
TEST(PatternSoundness, PlantedSolutions) {
    std::mt19937 rng(20240611);
    sweep::FiredTally fired;
    const auto& pool = puzzlePool();
    for (int round = 0; round < 3000; ++round) {
        const PoolPuzzle& p = pool[round % pool.size()];
        Engine e;
        plantedBoard(e, p.solution, rng, 0.6 + 0.1 * (round % 3), round % 2 ? 0.3 : 0.45);
        for (const std::string& program : familyPrograms()) {
            Engine copy = e;
            if (!check(copy, program, p.solution, "planted round " + std::to_string(round), fired).faults.empty())
                return;
        }
    }
    record(fired);
    fired.expectEachFired(familyPrograms());
}

}  // namespace
