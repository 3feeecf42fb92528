#pragma once
// The search shared by the unique rectangle (caller 18) and unique loop (caller 29)
// finders: from every bivalue cell, a walk alternating between the pass's line and cross
// line over cells holding both of its digits; each closed walk with one or two roofs is
// handed to the resolvers.

#include "core/technique.h"

void findUniqueWalks(RunContext& ctx, int caller);
