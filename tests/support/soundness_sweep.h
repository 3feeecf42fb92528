#pragma once
// Building blocks of a soundness sweep: one run of a technique row on a copy of a board with what
// it removed and the call-protocol violations, the basic step of a solve, the states
// a teaching solve of a pool puzzle passes through, and those states thinned at random for
// running every row of the shipped table on its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/engine.h"
#include "core/placement.h"
#include "data/seed_data.h"
#include "tests/support/fixtures.h"

namespace sweep {

struct Removal {
    int id = 0, digit = 0;
};

struct CheckedRun {
    Engine after;                         // the board as the run left it
    bool step = false;                    // the success test
    std::vector<Removal> removed;         // in record order, then digit order
    std::vector<std::string> violations;  // protocolViolations of the run

    // The removals that took the solution's digit of their cell.
    std::vector<Removal> wrong(const Grid& solution) const {
        std::vector<Removal> out;
        for (const Removal& r : removed)
            if (solution[recordOf(r.id)] == r.digit) out.push_back(r);
        return out;
    }
};

// Runs a row on a copy of `board` the way the driver does.
inline CheckedRun runOnCopy(const Engine& board, const std::string& program, bool hasArgs = false, int a1 = 0,
                            int a2 = 0) {
    CheckedRun run;
    run.after = board;
    const ProtocolSnapshot before(run.after.表13);
    run.step = runRow(run.after, program, hasArgs, a1, a2);
    run.violations = protocolViolations(before, run.after.表13);
    for (int k = 0; k < 81; ++k)
        for (int d = 1; d <= 9; ++d)
            if (board.表13.rec[k].has(d) && !run.after.表13.rec[k].has(d)) run.removed.push_back({idOfRecord(k), d});
    return run;
}

// How often each program fired in a sweep. A sweep in which a program never fires says
// nothing about it, so a sweep ends by requiring each program it covers to have fired.
class FiredTally {
public:
    void add(const std::string& program, bool fired) { count_[program] += fired ? 1 : 0; }
    int count(const std::string& program) const {
        const auto it = count_.find(program);
        return it == count_.end() ? 0 : it->second;
    }
    template <class Programs>
    void expectEachFired(const Programs& programs) const {
        for (const auto& program : programs) EXPECT_GT(count(program), 0) << program << " never fired";
    }

private:
    std::map<std::string, int> count_;
};

// One basic step of a solve: a pending propagation (a placed cell with b1 1), else a
// naked single, else a hidden single. False when none applies.
inline bool basicStep(CellTable& t) {
    if (Cell* pending = pendingPlacement(t)) {
        程序11(t, *pending);
        pending->b[1] = 3;
        return true;
    }
    return 程序12(t) || 程序13(t);
}

inline bool complete(const CellTable& t) {
    for (const Cell& c : t.rec)
        if (c.c0 == 0) return false;
    return true;
}

// The states of a teaching solve of pool puzzle p, at most maxStates: after loading, the
// pending propagations and the singles are applied (applySingles, which leaves the order
// of the last single search); unless the grid is complete, visit(engine, n) sees the
// state, n counting from 0, and may reorder the table; then the technique table `rows`
// makes the next step. The walk ends where no row applies.
template <class Visit>
void forEachSolveState(const PoolPuzzle& p, int maxStates, const std::vector<TechniqueRow>& rows, Visit&& visit) {
    Engine e;
    loadBoard(e, p.puzzle);
    for (int n = 0; n < maxStates; ++n) {
        applySingles(e.表13);
        if (complete(e.表13)) return;
        visit(e, n);
        if (!techniqueWalk(e, rows).step) return;
    }
}

// The same with the shipped technique table.
template <class Visit>
void forEachSolveState(const PoolPuzzle& p, int maxStates, Visit&& visit) {
    static const std::vector<TechniqueRow> rows = seedTechniqueRows();
    forEachSolveState(p, maxStates, rows, visit);
}

// The rows of the shipped technique table a user can run: order number 4 or more, the
// program registered and accepting the row's arguments (switched-off rows included).
inline const std::vector<TechniqueRow>& runnableRows() {
    static const std::vector<TechniqueRow> rows = [] {
        std::vector<TechniqueRow> out;
        for (const TechniqueRow& row : seedTechniqueRows())
            if (row.序 >= 4 && findProgram(row.程序名) && techniqueRowProblems({row}).empty()) out.push_back(row);
        return out;
    }();
    return rows;
}

// Runs one row of the table on a copy of `board`, with the row's arguments.
inline CheckedRun runRowOnCopy(const Engine& board, const TechniqueRow& row) {
    return runOnCopy(board, row.程序名, row.附2 != 0, row.附1, row.附2);
}

// A number from the environment variable `name`, or `fallback` when it is unset or empty.
inline unsigned long envCount(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : fallback;
}

// A technique table as a user may set it: the shipped rows in one of their four orders
// (序, 序1, 序2, 序3), with each row from 序 7 on switched off with probability `offShare`.
inline std::vector<TechniqueRow> variedRows(int stored, double offShare, std::mt19937& rng) {
    std::vector<TechniqueRow> rows = seedTechniqueRows();
    std::bernoulli_distribution off(offShare);
    for (TechniqueRow& r : rows) {
        if (stored) r.序 = stored == 1 ? r.序1 : stored == 2 ? r.序2 : r.序3;
        if (r.序 >= 7 && off(rng)) r.关 = 0;
    }
    return rows;
}

// `count` states for running rows on their own: states of teaching solves of pool puzzles
// (the pool in a shuffled order, again when it runs out), each solve under a varied table
// (variedRows, up to half the rows off), up to `perPuzzle` of its states taken at random;
// each state loses a random share (below one half) of its non-solution candidates and
// then has its singles applied, so it keeps the solution and has no single pending.
// States left complete are skipped. visit(state, puzzle, solution) sees each one.
template <class Visit>
void forEachThinnedState(unsigned seed, int count, int perPuzzle, Visit&& visit) {
    const std::vector<PoolPuzzle>& pool = puzzlePool();
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> share(0.0, 0.5);
    std::vector<size_t> order(pool.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    int visited = 0;
    for (size_t next = order.size(); visited < count; ++next) {
        if (next == order.size()) {
            std::shuffle(order.begin(), order.end(), rng);
            next = 0;
        }
        const PoolPuzzle& p = pool[order[next]];
        const Grid solution = gridOf(p.solution);
        const std::vector<TechniqueRow> rows = variedRows(static_cast<int>(rng() % 4), share(rng), rng);
        std::vector<Engine> states;
        forEachSolveState(p, 400, rows, [&](Engine& e, int) { states.push_back(e); });
        std::shuffle(states.begin(), states.end(), rng);
        if (states.size() > static_cast<size_t>(perPuzzle)) states.resize(perPuzzle);
        for (Engine& e : states) {
            if (visited == count) return;
            std::bernoulli_distribution drop(share(rng));
            for (Cell& c : e.表13.rec)
                for (int d = 1; d <= 9; ++d)
                    if (c.c0 == 0 && d != solution[recordOf(c.a0)] && c.has(d) && drop(rng)) removeCandidate(c, d);
            applySingles(e.表13);
            if (complete(e.表13)) continue;
            ++visited;
            visit(static_cast<const Engine&>(e), p, solution);
        }
    }
}

}  // namespace sweep
