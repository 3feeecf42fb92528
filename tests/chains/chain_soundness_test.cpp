// Every chain technique, run on many candidate states, removes only candidates that are
// not the solution's digit and records each removal.

#include <gtest/gtest.h>

#include <random>

#include "tests/chains/chain_test_support.h"
#include "tests/support/soundness_sweep.h"

namespace {

const char* const kPrograms[] = {"程序32", "程序34", "程序46", "程序47", "程序48",
                                 "程序51", "程序52", "程序53", "程序60", "程序99"};

// Runs one program on a copy of the state; returns the number of removals, failing the
// test on a removed solution digit or a protocol violation.
int checkRun(const Engine& state, const Grid& solution, const char* program, const std::string& where) {
    const sweep::CheckedRun run = sweep::runOnCopy(state, program);
    for (const std::string& v : run.violations) ADD_FAILURE() << program << " " << where << " " << v;
    for (const sweep::Removal& r : run.wrong(solution))
        ADD_FAILURE() << program << " removed the solution digit at " << r.id << " " << where;
    for (const Cell& c : run.after.表13.rec) EXPECT_FALSE(c.dead()) << program << " emptied " << c.a0 << " " << where;
    return static_cast<int>(run.removed.size());
}

// States reached from the pool's puzzles: after the singles of every step, before the
// shipped technique table makes the next one.
TEST(ChainSoundness, StatesOfThePoolPuzzles) {
    sweep::FiredTally fired;
    for (const PoolPuzzle& pp : puzzlePool()) {
        const Grid solution = gridOf(pp.solution);
        sweep::forEachSolveState(pp, 200, [&](Engine& e, int step) {
            for (const char* program : kPrograms)
                fired.add(program, checkRun(e, solution, program, pp.puzzle + " step " + std::to_string(step)) > 0);
        });
    }
    fired.expectEachFired(kPrograms);
}

// Random candidate states around planted solutions: every empty cell keeps its solution
// digit and holds no digit of a solved peer.
TEST(ChainSoundness, PlantedSolutionGrids) {
    std::mt19937 rng(20240611);
    const auto& pool = puzzlePool();
    sweep::FiredTally fired;
    for (int round = 0; round < 600; ++round) {
        const Grid solution = gridOf(pool[rng() % pool.size()].solution);
        const double solvedShare = 0.15 + 0.35 * (rng() % 100) / 100.0;
        const double extraShare = 0.15 + 0.4 * (rng() % 100) / 100.0;
        std::uniform_real_distribution<double> u(0, 1);
        Grid filled{};
        for (int k = 0; k < 81; ++k) filled[k] = u(rng) < solvedShare ? solution[k] : 0;
        std::string tokens;
        for (int k = 0; k < 81; ++k) {
            if (filled[k]) {
                tokens += static_cast<char>('0' + filled[k]);
            } else {
                std::string keep(1, static_cast<char>('0' + solution[k]));
                for (int d = 1; d <= 9; ++d) {
                    bool blocked = d == solution[k];
                    for (int peer : peersOf(idOfRecord(k))) blocked |= filled[recordOf(peer)] == d;
                    if (!blocked && u(rng) < extraShare) keep += static_cast<char>('0' + d);
                }
                tokens += "[" + keep + "]";
            }
            tokens += ' ';
        }
        Engine e;
        candidateBoard(e, tokens);
        for (const char* program : kPrograms)
            fired.add(program, checkRun(e, solution, program, "planted round " + std::to_string(round)) > 0);
    }
    fired.expectEachFired(kPrograms);
}

}  // namespace
