#pragma once
// The shared run-time variables of the session, with their start values.

#include <optional>

struct SharedVars {
    int zc1 = 0, zc2 = 0;   // ALS relation cache key
    int zc3 = 0;            // 序 of the last step titled from a cell's c7
    int zc4 = 0;            // step counter = stamp of the newest snapshot
    int zc12 = 1, zc13 = 1; // breakdown cursors
    int zc14 = 0;           // steps done at level 高级技巧
    int zc15 = 0;           // 1 once a step at level 进阶技巧 was done
    int last_display_kind = 0;
    int zc16 = 0;           // highest 序 tried by the walk
    int zc17 = 0;           // filled-cell count
    int sx23 = 0;           // route kind of the last row visited
    std::optional<int> av5; // value of the focused keyboard cell when it gained the focus

    // A new solve starts with an empty history: grade counters and the highest row tried go.
    void resetForNewSolve() {
        zc14 = 0;
        zc15 = 0;
        zc16 = 0;
    }
};
