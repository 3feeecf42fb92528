/*
 * Turns a resolver's finding into table changes. The roofs are classified first; a later deduction
 * then removes its digits from the target cells, and only if something went does it show the
 * supporting digits, write a caption and move on to the next result slot.
 */
#include "techniques/uniqueness/deadly_pattern_resolvers.h"

#include <algorithm>

#include "techniques/uniqueness/pattern_slots.h"
#include "techniques/uniqueness/resolver_support.h"

// Needs both roofs freshly set. With a common column, cv52 changes from roof 1's row to the column
// number, so a second call would compare a column with a row.
void setTwoRoofConfiguration(DeadlyPattern& p) {
    if (p.cv52 == p.cv62) {
        p.cm1 = 2;
        p.cc0 = 2;
    } else if (p.cv53 == p.cv63) {
        p.cm1 = 2;
        p.cc0 = 3;
        p.cv52 = p.cv53;
    } else {
        p.cm1 = 3;
    }
}

namespace resolver {
namespace {

std::string sizeText(const DeadlyPattern& p) { return std::to_string(p.size()); }

// c7 and c8 of a deduction, by caller id.
std::pair<std::string, std::string> caption(const DeadlyPattern& p, const char* typeText, int typeNumber) {
    const std::string t = typeText, n = std::to_string(typeNumber);
    switch (p.vc50) {
        case 18: return {"唯一矩形 " + t, "Unique Rectangle Type " + n};
        case 26: return {"残缺唯一矩形 " + t, "Incompleted UR Type " + n};
        case 29:
            if (p.fourCells()) return {"唯一矩形 " + t, "Unique Rectangle Type " + n};
            return {sizeText(p) + "格唯一环 " + t, "Unique Loop Size " + sizeText(p) + " Type " + n};
        case 23:
        case 24: return {"(六格)拓展矩形 " + t, "英文名： XR Size 6 Type " + n};
        case 30: return {"变体6格拓展矩形 " + t, "英文名： XR Size 6 Type 4-" + n};
        case 31: return {sizeText(p) + "格拓展矩形 " + t, "英文名： XR Size " + sizeText(p) + " Type " + n};
        case 96: return {"可规避矩形 " + t, "Avoidable Rectangle  Type " + n};
        case 91: return {"双值格致死法 " + t, "Bivalue Universal Gyave  Type " + n};
    }
    return {t, n};
}

}  // namespace

std::vector<int> allBut(const std::vector<int>& keep) {
    std::vector<int> out;
    for (int d = 1; d <= 9; ++d)
        if (std::find(keep.begin(), keep.end(), d) == keep.end()) out.push_back(d);
    return out;
}

bool apply(RunContext& ctx, DeadlyPattern& p, const Deduction& d) {
    CellTable& t = ctx.表13;
    const int n = patternSlot(ctx);
    std::vector<Cell*> targets = d.targets;
    // Sorting by table position puts repeated pointers side by side, which unique needs, and makes
    // removals follow table order.
    std::sort(targets.begin(), targets.end(), [&](Cell* x, Cell* y) { return t.positionOf(*x) < t.positionOf(*y); });
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    bool removed = false;
    for (Cell* c : targets)
        for (int digit : d.digits)
            if (removeInSlot(*c, digit, n, d.cause)) {
                removed = true;
                p.cv50 = 1;
            }
    // Leaving here keeps the slot free for the next deduction.
    if (!removed) return false;
    if (!d.roofDigits.empty()) {
        showLinked(t.byId(p.cv54), n, d.roofDigits);
        showLinked(t.byId(p.cv64), n, d.roofDigits);
    }
    for (Cell* partner : d.partners) {
        std::vector<int> held;
        for (int digit : d.subset)
            if (partner->has(digit)) held.push_back(digit);
        // With subset 2, 5, 8, a partner holding 2 and 8 shows just those two.
        showLinked(*partner, n, held);
    }
    if (Cell* first = firstWithSlot(t, n)) {
        auto [c7, c8] = caption(p, d.typeText, d.typeNumber);
        first->c7 = c7;
        first->c8 = c8;
    }
    advancePatternSlot(ctx);
    return true;
}

}  // namespace resolver
