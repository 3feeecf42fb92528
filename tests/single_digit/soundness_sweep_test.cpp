// Every single-digit program on many boards: random digit patterns (checked against
// every placement of the digit), states reached while solving the puzzle pool, and
// planted-solution candidate grids (checked against every solution). The call protocol
// is checked on every run.

#include <gtest/gtest.h>

#include <random>

#include "data/seed_data.h"
#include "tests/single_digit/pattern_board.h"
#include "tests/support/fixtures.h"
#include "tests/support/soundness_sweep.h"

namespace {

using namespace sdtest;

const std::vector<std::string> kLinePrograms = {"程序17", "程序75", "程序19", "程序71", "程序70",
                                                "程序88", "程序87", "程序89", "程序67"};
const std::vector<std::string> kAllPrograms = {"程序17", "程序75", "程序19", "程序71", "程序70", "程序88",
                                               "程序87", "程序89", "程序67", "程序93", "程序94"};

// Runs a program on a copy of the board; every removal must pass `valid`.
template <class Valid>
void expectSound(const Engine& board, const std::string& program, Valid&& valid, const std::string& what) {
    Engine e = board;
    runChecked(e, program);
    for (const Removal& r : removals(board.表13, e.表13))
        EXPECT_TRUE(valid(r)) << program << " removed " << r.d << " from " << r.id << " on " << what;
}

TEST(SingleDigitSoundness, RandomPatternsKeepEveryPlacement) {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 3000; ++round) {
        const int d = 1 + round % 9;
        const double extra = 0.25 + 0.35 * (round % 7) / 6.0;
        const std::string pattern = randomPattern(rng, extra, static_cast<int>(rng() % 4));
        Engine board;
        patternBoard(board, d, pattern);
        const std::array<bool, 81> usable = usableCells(board.表13, d);
        auto valid = [&](const Removal& r) { return r.d == d && !usable[recordOf(r.id)]; };
        for (const std::string& program : kLinePrograms) expectSound(board, program, valid, pattern);
        expectSound(board, "程序93", valid, pattern);
        if (HasFailure()) return;
    }
}

// Boards from real solves: the state before every technique step.
TEST(SingleDigitSoundness, PoolSolveStatesKeepTheSolution) {
    const std::vector<TechniqueRow> rows = seedTechniqueRows();
    for (const PoolPuzzle& p : puzzlePool()) {
        const Grid solution = gridOf(p.solution);
        Engine e;
        loadBoard(e, p.puzzle);
        auto valid = [&](const Removal& r) { return solution[recordOf(r.id)] != r.d; };
        for (int step = 0; step < 400; ++step) {
            CellTable& t = e.表13;
            if (sweep::basicStep(t)) continue;
            if (sweep::complete(t)) break;
            for (const std::string& program : kAllPrograms) expectSound(e, program, valid, p.puzzle);
            if (HasFailure()) return;
            if (!techniqueWalk(e, rows).step) break;
        }
    }
}

// A solved grid with some cells filled and extra candidates elsewhere; removals are
// checked against every solution of the candidate grid.
TEST(SingleDigitSoundness, PlantedGridsKeepEverySolution) {
    std::mt19937 rng(77);
    const auto& pool = puzzlePool();
    std::uniform_real_distribution<double> u(0, 1);
    for (int round = 0; round < 400; ++round) {
        const Grid solution = gridOf(pool[rng() % pool.size()].solution);
        const double filled = 0.15 + 0.3 * u(rng), extra = 0.15 + 0.35 * u(rng);
        Grid givens{};
        for (int k = 0; k < 81; ++k)
            if (u(rng) < filled) givens[k] = solution[k];
        Engine board;
        board.load(givens);
        for (int k = 0; k < 81; ++k) {
            Cell& cell = board.表13.rec[k];
            if (cell.c0) continue;
            for (int d = 1; d <= 9; ++d)
                if (d != solution[k] && cell.a[d] == 0 && u(rng) >= extra) {
                    removeCandidate(cell, d);
                    cell.b[1] = 1;
                }
        }
        const std::array<int, 81> masks = candidateMasks(board.表13);
        auto valid = [&](const Removal& r) {
            if (solution[recordOf(r.id)] == r.d) return false;
            std::array<int, 81> m = masks;
            m[recordOf(r.id)] = 1 << r.d;
            return !solvable(m);
        };
        for (const std::string& program : kAllPrograms) expectSound(board, program, valid, "planted grid");
        if (HasFailure()) return;
    }
}

}  // namespace
