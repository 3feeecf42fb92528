// Extended rectangle of size 2n: the n empty cells of a line (4 to 7) and their mates on one
// parallel line, each mate in its base cell's box.

#include "techniques/uniqueness/line_rectangles.h"

void 程序31(RunContext& ctx) { findLineRectangles(ctx, 31); }

REGISTER_PROGRAM(程序31, Args::None);
