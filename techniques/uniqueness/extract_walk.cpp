/*
 * Visits the copies of one b0 extract, each marked b7 first, then empties the extract and reopens
 * 表13.
 */
#include "techniques/uniqueness/extract_walk.h"

#include "core/cell_extract.h"

void forEachExtractCell(RunContext& ctx, int b0, const std::function<void(Cell& copy)>& visit) {
    makeCellExtract(ctx, b0);
    ctx.表13.openAfresh();
    for (Cell& copy : ctx.ty1) {
        copy.b[7] = 1;
        visit(copy);
    }
    ctx.ty1.clear();
    ctx.表13.openAfresh();
}
