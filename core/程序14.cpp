#include "core/basic_techniques.h"
#include "core/unit_totals.h"

namespace {

// Title by source kind, target kind and number of places.
const char* title(int kind, int targetKind, int size) {
    if (kind == 1) {
        if (targetKind == 2) return size == 2 ? "宫双连数摒除行同数。 " : "宫三连数摒除行同数。 ";
        return size == 2 ? "宫双连数摒除列同数。 " : "宫三连数摒除列同数。 ";
    }
    if (kind == 2) return size == 2 ? "行双连数摒除宫同数。 " : "行三连数摒除宫同数。 ";
    return size == 2 ? "列双连数摒除宫同数。 " : "列三连数摒除宫同数。 ";
}

}  // namespace

void 程序14(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    // b7 is cleared on every cell before each try; only the places of a try set it, so after
    // the first clear the places of the try before are cleared.
    std::vector<Cell*> places;
    for (int kind = 1; kind <= 3; ++kind) {
        t.openAfresh();
        for (Cell& c : t.rec) c.b[7] = 0;
        places.clear();
        const UnitFlagTotals totals = unitFlagTotals(t, kind);  // stale for the rest of the kind
        // The cells of a unit in controlling order: the order and the filter stay as they are
        // for the whole kind, so each unit is put in order once, when first needed.
        std::array<std::array<Cell*, 9>, 9> unitOrder;
        std::array<int, 9> unitCount;
        unitCount.fill(-1);
        for (int size = 2; size <= 3; ++size)
            for (int u = 1; u <= 9; ++u)
                for (int d = 1; d <= 9; ++d) {
                    if (totals[u - 1][d] != 9 - size) continue;
                    for (Cell* c : places) c->b[7] = 0;
                    places.clear();
                    std::string placeList;
                    if (unitCount[u - 1] < 0) unitCount[u - 1] = t.unitInOrder(kind, u, unitOrder[u - 1]);
                    const std::array<Cell*, 9>& cells = unitOrder[u - 1];
                    const int count = unitCount[u - 1];
                    for (int k = 0; k < count && static_cast<int>(places.size()) < size; ++k) {
                        Cell* c = cells[k];
                        if (c->a[d] != 0) continue;
                        c->b[7] = 1;
                        places.push_back(c);
                        placeList += idText(c->a0);
                    }
                    if (static_cast<int>(places.size()) < size) continue;  // an earlier removal took a place
                    auto shared = [&](int k) {
                        for (const Cell* p : places)
                            if (p->unit(k) != places[0]->unit(k)) return false;
                        return true;
                    };
                    int targetKind = 0;
                    if (kind == 1)
                        targetKind = shared(2) ? 2 : shared(3) ? 3 : 0;
                    else if (shared(1))
                        targetKind = 1;
                    if (!targetKind) continue;
                    const int target = places[0]->unit(targetKind);
                    const int n = ctx.vc40;
                    bool removed = false;
                    for (int id : unitCells(targetKind, target)) {
                        Cell& c = t.byId(id);
                        if (!t.visible(c) || c.a[d] != 0 || c.b[7] != 0 || c.c0 != 0) continue;
                        eliminate(c, d);
                        if (n == 15)
                            appendDigit(c.f[15], d);  // the last slot collects, never replaces
                        else
                            c.f[n] = std::string(1, static_cast<char>('0' + d));
                        c.d[d] = placeList;
                        c.c7 = title(kind, targetKind, size);
                        removed = true;
                    }
                    if (removed && ctx.vc40 < 15) ++ctx.vc40;
                }
    }
    t.openAfresh();
    for (Cell& c : t.rec) c.b[7] = 0;
}

REGISTER_PROGRAM(程序14, Args::None);
