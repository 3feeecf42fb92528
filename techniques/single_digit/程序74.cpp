#include "techniques/single_digit/fish_frame.h"

// Fish of four base lines: jellyfish and its finned forms.
void 程序74(RunContext& ctx) { runFishDriver(ctx, 74); }

REGISTER_PROGRAM(程序74, Args::Required);
