// Unique rectangle: four cells in two boxes on two digits, found by the shared walk.

#include "techniques/uniqueness/unique_walk.h"

void 程序18(RunContext& ctx) { findUniqueWalks(ctx, 18); }

REGISTER_PROGRAM(程序18, Args::None);
