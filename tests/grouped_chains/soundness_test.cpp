// Every program on many candidate states, each removal checked against the solution.

#include <gtest/gtest.h>

#include <map>

#include "tests/grouped_chains/pattern_support.h"
#include "tests/support/fixtures.h"

namespace {

struct Tally {
    std::map<std::string, int> steps;
    void add(const std::string& program, const CheckedRun& run, const std::string& where) {
        if (run.step) ++steps[program];
        for (const std::string& f : run.faults) ADD_FAILURE() << program << " on " << where << ": " << f;
    }
};

// Solves each pool puzzle with singles and this family only, checking every run.
TEST(PatternSoundness, PoolPuzzlesStepByStep) {
    Tally tally;
    for (const PoolPuzzle& p : puzzlePool()) {
        Engine e;
        loadBoard(e, p.puzzle);
        for (int guard = 0; guard < 200; ++guard) {
            applySingles(e);
            bool any = false;
            for (const std::string& program : familyPrograms()) {
                CheckedRun run = checkedRun(e, program, p.solution);
                tally.add(program, run, p.puzzle);
                if (!run.faults.empty()) return;
                if (run.step) {
                    any = true;
                    break;
                }
            }
            if (!any) break;
        }
    }
    for (const std::string& program : familyPrograms()) RecordProperty(program, tally.steps[program]);
}

// Random candidate states around a planted solution: dense in bivalue cells, so most
// patterns turn up many times.
TEST(PatternSoundness, PlantedSolutions) {
    std::mt19937 rng(20240611);
    Tally tally;
    const auto& pool = puzzlePool();
    for (int round = 0; round < 3000; ++round) {
        const PoolPuzzle& p = pool[round % pool.size()];
        Engine e;
        plantedBoard(e, p.solution, rng, 0.6 + 0.1 * (round % 3), round % 2 ? 0.3 : 0.45);
        for (const std::string& program : familyPrograms()) {
            Engine copy = e;
            CheckedRun run = checkedRun(copy, program, p.solution);
            tally.add(program, run, "planted round " + std::to_string(round));
            if (!run.faults.empty()) return;
        }
    }
    for (const std::string& program : familyPrograms()) RecordProperty(program, tally.steps[program]);
}

}  // namespace
