#include "techniques/single_digit/fish_frame.h"

// Basic fish: the base cells lie in as many cover lines as there are base lines, so the
// digit leaves every other cell of those cover lines.
void 程序76(FishRun& run) {
    std::array<bool, 10> cover{};
    for (int k = 1; k <= 9; ++k) cover[k] = run.表15.cover(k).b0 > 1;
    const std::string& causes = fishCauses(run);
    bool removed = false;
    run.t.scan([&](Cell& c) {
        if (cover[run.coverOf(c)]) removed |= fishRemove(run, c, causes);
    });
    if (removed) fishAdvance(run);
}

REGISTER_FISH_SUBPROGRAM(76, 程序76);
