#pragma once
// The basic techniques of the technique table: locked candidates and naked and hidden
// subsets. The quick solve also calls them directly.

#include "core/technique.h"

void 程序14(RunContext& ctx);  // locked candidates
void 程序15(RunContext& ctx);  // naked subsets
void 程序16(RunContext& ctx);  // hidden subsets
