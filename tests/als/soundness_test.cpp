// Every removal of the chain programs checked against a known solution, on planted boards
// and on boards reached from real puzzles.

#include <gtest/gtest.h>

#include "core/placement.h"
#include "tests/als/als_support.h"

using namespace als_test;

namespace {

const char* const kPrograms[] = {"程序35", "程序36", "程序37", "程序38", "程序58"};

struct Sweep {
    std::map<std::string, int> fired;
    std::vector<std::string> faults;

    // Runs one program on the board; returns whether it made a step. Every removed digit
    // must differ from the solution, and the call protocol must hold.
    bool run(Engine& e, const char* name, const Grid& sol) {
        const ProtocolSnapshot before(e.表13);
        const bool step = runRow(e, name, false, 0, 0);
        for (const std::string& v : protocolViolations(before, e.表13)) faults.push_back(std::string(name) + " " + v);
        if (e.表13.order() != Order::Record || e.表13.hasFilter()) faults.push_back(std::string(name) + " left an order");
        for (const Cell& c : e.表13.rec) {
            if (c.c0 == 0 && c.a[sol[recordOf(c.a0)]] == 1)
                faults.push_back(std::string(name) + " removed " + std::to_string(sol[recordOf(c.a0)]) + " at " +
                                 std::to_string(c.a0) + "\n" + boardText(e.表13));
            if (!c.f[2].empty()) faults.push_back(std::string(name) + " used slot 2");
            for (int m : {2, 3, 4, 5, 8})
                if (c.b[m] != 0) faults.push_back(std::string(name) + " left mark b" + std::to_string(m));
        }
        if (step) ++fired[name];
        return step;
    }

    // Every program on its own copy of the board.
    void eachOnACopy(const Engine& board, const Grid& sol) {
        for (const char* name : kPrograms) {
            Engine e = board;
            run(e, name, sol);
        }
    }

    // The programs in turn on the board until one makes a step; false when none does.
    bool firstStep(Engine& e, const Grid& sol) {
        for (const char* name : kPrograms)
            if (run(e, name, sol)) return true;
        return false;
    }
};

TEST(ChainSoundness, PlantedBoards) {
    std::mt19937 rng(2024);
    Sweep sweep;
    const auto& pool = puzzlePool();
    for (int round = 0; round < 800 && sweep.faults.empty(); ++round) {
        const Grid sol = solutionOf(pool[round % pool.size()]);
        Engine board;
        plantedBoard(board, sol, rng, 0.2 + 0.2 * (round % 5) / 4.0, 1, 3);
        sweep.eachOnACopy(board, sol);
        Engine e = board;  // and one after another until none applies
        for (int steps = 0; steps < 20; ++steps)
            if (!sweep.firstStep(e, sol)) break;
    }
    ASSERT_TRUE(sweep.faults.empty()) << sweep.faults.front();
    for (const char* name : kPrograms) EXPECT_GT(sweep.fired[name], 0) << name << " never fired";
}

TEST(ChainSoundness, BoardsFromRealPuzzles) {
    Sweep sweep;
    for (const PoolPuzzle& p : puzzlePool()) {
        if (p.tag != "hardest" && p.tag != "evil" && p.tag != "expert") continue;
        const Grid sol = gridOf(p.solution);
        Engine e;
        loadBoard(e, p.puzzle);
        for (int steps = 0; steps < 60 && sweep.faults.empty(); ++steps) {
            applySingles(e.表13);
            sweep.eachOnACopy(e, sol);
            if (!sweep.firstStep(e, sol)) break;
        }
    }
    ASSERT_TRUE(sweep.faults.empty()) << sweep.faults.front();
}

}  // namespace
