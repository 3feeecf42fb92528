// Every uniqueness program on candidate states reached from the puzzle pool and on
// planted-solution states: no solution digit is ever eliminated and the call protocol holds.

#include <gtest/gtest.h>

#include <map>

#include "core/placement.h"
#include "data/seed_data.h"
#include "tests/support/solver.h"
#include "tests/uniqueness/uniqueness_support.h"

namespace {

struct Tally {
    std::map<std::string, int> fired;
    int states = 0;
};

void checkAll(const Engine& state, const Grid& solution, const std::string& where, Tally& tally) {
    ++tally.states;
    for (const std::string& program : uniquenessPrograms()) {
        bool fired = false;
        for (const std::string& v : checkRun(state, program, solution, &fired))
            ADD_FAILURE() << program << " on " << where << ": " << v;
        tally.fired[program] += fired;
    }
}

// One step the way the driver makes it; false when nothing applies.
bool step(Engine& e, const std::vector<TechniqueRow>& rows) {
    CellTable& t = e.表13;
    if (Cell* pending = t.first([](const Cell& c) { return c.c0 > 0 && c.b[1] == 1; })) {
        程序11(t, *pending);
        pending->b[1] = 3;
        return true;
    }
    if (程序12(t) || 程序13(t)) return true;
    return techniqueWalk(e, rows).step;
}

bool solved(const CellTable& t) {
    for (const Cell& c : t.rec)
        if (c.c0 == 0) return false;
    return true;
}

TEST(UniquenessSoundness, StatesReachedFromThePool) {
    const std::vector<TechniqueRow> rows = seedTechniqueRows();
    Tally tally;
    for (const PoolPuzzle& pp : puzzlePool()) {
        const Grid solution = gridOf(pp.solution);
        Engine e;
        loadBoard(e, pp.puzzle);
        for (int n = 0; n < 400 && !solved(e.表13) && holdsSolution(e.表13, solution); ++n) {
            if (!e.表13.first([](const Cell& c) { return c.c0 > 0 && c.b[1] == 1; }))
                checkAll(e, solution, pp.puzzle + " step " + std::to_string(n), tally);
            if (!step(e, rows)) break;
        }
    }
    for (const auto& [program, n] : tally.fired) std::printf("%s fired on %d of %d states\n", program.c_str(), n, tally.states);
}

TEST(UniquenessSoundness, PlantedSolutionStates) {
    std::mt19937 rng(7);
    Tally tally;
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
    for (const auto& [program, n] : tally.fired) std::printf("%s fired on %d of %d states\n", program.c_str(), n, tally.states);
}

}  // namespace
