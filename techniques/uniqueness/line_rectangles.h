#pragma once
// The line-based extended rectangle finders: base cells on one line (a full segment for
// caller 30, every empty cell of the line for caller 31), each with a mate on one parallel
// line holding all its candidates. Mates with more candidates are the roofs.

#include "core/technique.h"

void findLineRectangles(RunContext& ctx, int caller);
