#include "techniques/single_digit/fish_frame.h"

// Fish of three base lines: swordfish and its finned forms, and the Franken, mutant and
// box-tag fish of three lines plus an added unit.
void 程序73(RunContext& ctx) { runFishDriver(ctx, 73); }

REGISTER_PROGRAM(程序73, Args::Required);
