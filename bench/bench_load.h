#pragma once
// Loading a puzzle for a bench solve.

#include "core/step_driver.h"

// Puts the puzzle in the bank as the current record and loads it with a new solve.
// Every puzzle reuses one record (key, 0 before the first), so the bank does not grow.
inline void loadForSolve(DriverEnv& env, long long& key, const Grid& givens) {
    PuzzleRecord r;
    r.xy = givens;
    for (int v : givens) r.已知数 += v > 0;
    r.完成数 = r.已知数;
    if (key) {
        r.key = key;
        env.db.updatePuzzle(r);
    } else {
        key = env.db.appendAsCurrent(r);
    }
    env.engine.load(givens);
    env.history.clear();
    env.engine.vars.zc4 = 0;
    env.engine.vars.resetForNewSolve();
    env.db.blankUseMarks();
}
