#pragma once
// Building blocks of a soundness sweep: one run of a technique row on a copy of a board with what
// it removed and the call-protocol violations, the basic step of a solve, and the states
// a teaching solve of a pool puzzle passes through.

#include <gtest/gtest.h>

#include <map>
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
// state, n counting from 0, and may reorder the table; then the shipped technique table
// makes the next step. The walk ends where no row applies.
template <class Visit>
void forEachSolveState(const PoolPuzzle& p, int maxStates, Visit&& visit) {
    static const std::vector<TechniqueRow> rows = seedTechniqueRows();
    Engine e;
    loadBoard(e, p.puzzle);
    for (int n = 0; n < maxStates; ++n) {
        applySingles(e.表13);
        if (complete(e.表13)) return;
        visit(e, n);
        if (!techniqueWalk(e, rows).step) return;
    }
}

}  // namespace sweep
