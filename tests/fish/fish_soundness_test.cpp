// Soundness sweeps: every fish row on random single-digit patterns (checked against every
// placement of the digit), on planted-solution candidate grids and on states reached from
// real puzzles (checked against the solution).

#include <gtest/gtest.h>

#include <random>

#include "core/placement.h"
#include "tests/fish/fish_fixtures.h"
#include "tests/support/fixtures.h"
#include "tests/support/soundness_sweep.h"

using namespace fishtest;

namespace {

// A random placement of one digit, as record indexes by row.
std::array<int, 9> randomPlacement(std::mt19937& rng) {
    std::array<int, 9> cols{};
    std::function<bool(int, int, int)> go = [&](int row, int used, int boxes) {
        if (row == 9) return true;
        std::array<int, 9> order{0, 1, 2, 3, 4, 5, 6, 7, 8};
        std::shuffle(order.begin(), order.end(), rng);
        for (int col : order) {
            const int box = (row / 3) * 3 + col / 3;
            if ((used >> col & 1) || (boxes >> box & 1)) continue;
            cols[row] = col;
            if (go(row + 1, used | 1 << col, boxes | 1 << box)) return true;
        }
        return false;
    };
    go(0, 0, 0);
    return cols;
}

// A pattern that has at least the planted placement: extra candidates at a random density,
// and a few planted cells placed.
std::string randomPattern(std::mt19937& rng) {
    std::uniform_real_distribution<double> unit(0, 1);
    const double density = 0.08 + 0.35 * unit(rng);
    const std::array<int, 9> cols = randomPlacement(rng);
    std::string s(81, '.');
    for (int k = 0; k < 81; ++k)
        if (unit(rng) < density) s[k] = 'x';
    for (int r = 0; r < 9; ++r) s[r * 9 + cols[r]] = 'x';
    const int placed = static_cast<int>(unit(rng) * 4);
    for (int n = 0; n < placed; ++n) {
        const int k = (n * 3 + static_cast<int>(unit(rng) * 3)) % 9 * 9;
        const int cell = k + cols[k / 9];
        s[cell] = 'P';
        for (int id : peersOf(idOfRecord(cell))) s[recordOf(id)] = '.';
    }
    return s;
}

TEST(FishSoundness, RandomPatternsNeverRemoveAPlacementCell) {
    std::mt19937 rng(20240611);
    for (int n = 0; n < 4000; ++n) {
        const std::string pattern = randomPattern(rng);
        const int d = 1 + n % 9;
        Engine board;
        patternBoard(board, d, pattern);
        const Placements p = placementsOf(board.表13, d);
        ASSERT_GT(p.count, 0) << pattern;
        const std::bitset<81> before = candidatesOf(board.表13, d);
        for (const FishRow& row : allFishRows()) {
            Engine e = board;
            runFish(e, row);
            std::bitset<81> lost;
            for (int k = 0; k < 81; ++k) lost[k] = before[k] && e.表13.rec[k].a[d];
            EXPECT_TRUE((lost & p.used).none()) << rowName(row) << " " << pattern;
        }
    }
}

// Runs every fish row on a copy of `board`; no row may remove a digit of the solution.
// Returns a copy on which some row made a step, if any.
std::optional<Engine> checkAllRows(const Engine& board, const std::string& solution, const std::string& what) {
    std::optional<Engine> progressed;
    for (const FishRow& row : allFishRows()) {
        Engine e = board;
        if (!runFish(e, row)) continue;
        for (const Cell& c : e.表13.rec) {
            const int want = solution[recordOf(c.a0)] - '0';
            if (c.c0 == 0 && c.a[want] == 1) ADD_FAILURE() << rowName(row) << " removed " << want << " from " << c.a0 << " in " << what;
        }
        if (!progressed) progressed = e;
    }
    return progressed;
}

TEST(FishSoundness, PlantedSolutionGrids) {
    std::mt19937 rng(77);
    std::uniform_real_distribution<double> unit(0, 1);
    for (const PoolPuzzle& pz : puzzlePool()) {
        for (double keep : {0.25, 0.45}) {
            std::string tokens;
            for (int k = 0; k < 81; ++k) {
                const char sol = pz.solution[k];
                if (unit(rng) < 0.2) {
                    tokens += sol;
                    continue;
                }
                tokens += '[';
                for (char d = '1'; d <= '9'; ++d)
                    if (d == sol || unit(rng) < keep) tokens += d;
                tokens += ']';
            }
            Engine e;
            candidateBoard(e, tokens);
            for (Cell& c : e.表13.rec)  // filled cells take their digit from the peers
                if (c.c0 > 0)
                    for (int id : peersOf(c.a0)) removeCandidate(e.表13.byId(id), c.c0);
            checkAllRows(e, pz.solution, tokens);
        }
    }
}

// Solves each pool puzzle with singles and the fish rows, placing a digit of the solution
// when they are stuck, and checks every fish row at every state on the way.
TEST(FishSoundness, StatesReachedFromRealPuzzles) {
    for (const PoolPuzzle& pz : puzzlePool()) {
        Engine e;
        loadBoard(e, pz.puzzle);
        for (int guard = 0; guard < 400; ++guard) {
            CellTable& t = e.表13;
            if (sweep::basicStep(t)) continue;
            Cell* open = t.first([](const Cell& c) { return c.c0 == 0; });
            if (!open) break;
            if (std::optional<Engine> next = checkAllRows(e, pz.solution, pz.puzzle)) {
                e = *next;
                continue;
            }
            placeSingle(*open, pz.solution[recordOf(open->a0)] - '0');
        }
    }
}

}  // namespace
