#include "techniques/single_digit/fish_frame.h"

// Fish of two base lines plus an added box or line (Franken and mutant fish).
void 程序72(RunContext& ctx) { runFishDriver(ctx, 72); }

REGISTER_PROGRAM(程序72, Args::Required);
