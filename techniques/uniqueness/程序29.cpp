// Unique loop: a closed walk of four or more cells on two digits.

#include "techniques/uniqueness/unique_walk.h"

void 程序29(RunContext& ctx) { findUniqueWalks(ctx, 29); }

REGISTER_PROGRAM(程序29, Args::None);
