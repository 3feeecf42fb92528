// Every chain technique, run on many candidate states, removes only candidates that are
// not the solution's digit and records each removal.

#include <gtest/gtest.h>

#include <random>

#include "core/placement.h"
#include "data/seed_data.h"
#include "tests/chains/chain_test_support.h"

namespace {

const char* const kPrograms[] = {"程序32", "程序34", "程序46", "程序47", "程序48",
                                 "程序51", "程序52", "程序53", "程序60", "程序99"};

// Runs one program on a copy of the state; returns the number of removals, failing the
// test on a removed solution digit or a protocol violation.
int checkRun(const Engine& state, const Grid& solution, const char* program, const std::string& where) {
    Engine e = state;
    const ProtocolSnapshot before(e.表13);
    runRow(e, program, false, 0, 0);
    int removals = 0;
    for (const std::string& v : protocolViolations(before, e.表13)) ADD_FAILURE() << program << " " << where << " " << v;
    for (int k = 0; k < 81; ++k) {
        const Cell& was = state.表13.rec[k];
        const Cell& now = e.表13.rec[k];
        for (int d = 1; d <= 9; ++d) {
            if (!was.has(d) || now.has(d)) continue;
            ++removals;
            EXPECT_NE(d, solution[k]) << program << " removed the solution digit at " << now.a0 << " " << where;
        }
        EXPECT_FALSE(now.dead()) << program << " emptied " << now.a0 << " " << where;
    }
    return removals;
}

// Propagation and singles until none applies.
void singles(Engine& e) {
    CellTable& t = e.表13;
    for (;;) {
        if (Cell* p = t.first([](const Cell& c) { return c.c0 > 0 && c.b[1] == 1; })) {
            程序11(t, *p);
            p->b[1] = 3;
        } else if (!程序12(t) && !程序13(t)) {
            return;
        }
    }
}

// States reached from the pool's puzzles: after the singles of every step, before the
// shipped technique table makes the next one.
TEST(ChainSoundness, StatesOfThePoolPuzzles) {
    const std::vector<TechniqueRow> rows = seedTechniqueRows();
    std::map<std::string, int> removals;
    for (const PoolPuzzle& pp : puzzlePool()) {
        Engine e;
        loadBoard(e, pp.puzzle);
        const Grid solution = gridOf(pp.solution);
        for (int step = 0; step < 200; ++step) {
            singles(e);
            if (std::none_of(e.表13.rec.begin(), e.表13.rec.end(), [](const Cell& c) { return c.c0 == 0; })) break;
            for (const char* program : kPrograms)
                removals[program] += checkRun(e, solution, program, pp.puzzle + " step " + std::to_string(step));
            if (!techniqueWalk(e, rows).step) break;
        }
    }
    for (const char* program : kPrograms) EXPECT_GT(removals[program], 0) << program << " never fired";
}

// Random candidate states around planted solutions: every empty cell keeps its solution
// digit and holds no digit of a solved peer.
TEST(ChainSoundness, PlantedSolutionGrids) {
    std::mt19937 rng(20240611);
    const auto& pool = puzzlePool();
    std::map<std::string, int> removals;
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
            removals[program] += checkRun(e, solution, program, "planted round " + std::to_string(round));
    }
    for (const char* program : kPrograms) EXPECT_GT(removals[program], 0) << program << " never fired";
}

}  // namespace
