#include "techniques/single_digit/fish_frame.h"

// Fish of three base lines: swordfish and its finned forms, and the Franken, mutant and
// box-tag fish of three lines plus an added unit.
void 程序73(RunContext& ctx) { runFishDriver(ctx, 73); }

namespace {
std::optional<std::string> checkRow73(int 附1, int 附2) { return fishRowProblem(73, 附1, 附2); }
}  // namespace

REGISTER_PROGRAM_CHECKED(程序73, Args::Required, checkRow73);
