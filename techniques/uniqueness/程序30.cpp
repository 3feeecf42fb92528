// Variant six-cell extended rectangle: a segment of three empty cells holding three digits
// and its mates in another box of the band or stack.

#include "techniques/uniqueness/line_rectangles.h"

void 程序30(RunContext& ctx) { findLineRectangles(ctx, 30); }

REGISTER_PROGRAM(程序30, Args::None);
