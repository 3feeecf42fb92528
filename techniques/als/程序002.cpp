// Relation-table builder: cache check, rebuild, and the per-unit construction.

#include <cstring>

#include "techniques/als/als_builder.h"

namespace {

// Keeps the relation table in step with the grid and answers geometric questions about it. 程序002
// returns the stored table while two sums over the cells are unchanged; otherwise it copies the
// cells, runs buildUnit on all 27 units and lets index() derive the lookup views from the finished
// slots. buildUnit picks the starters and calls 程序001 for each case, sharing unit, slot, starter
// and digits through one AlsBuild. Cells are record indexes 0 to 80, row by row; unit kinds are 1
// box, 2 row and 3 column, numbered from 1.
struct Geometry {
    std::array<std::array<CellSet, 10>, 4> units{};
    std::array<std::array<std::array<int, 9>, 10>, 4> records{};
    std::array<CellSet, 81> peers{};
    std::array<CellSet, 81> lines{};  // box, row and column of a record, itself included
    Geometry() {
        for (int kind = 1; kind <= 3; ++kind)
            for (int n = 1; n <= 9; ++n) {
                const auto& ids = unitCells(kind, n);
                for (int j = 0; j < 9; ++j) {
                    records[kind][n][j] = recordOf(ids[j]);
                    units[kind][n].set(recordOf(ids[j]));
                }
            }
        for (int k = 0; k < 81; ++k) {
            const int r = k / 9 + 1, c = k % 9 + 1;
            lines[k] = units[1][boxOf(r, c)] | units[2][r] | units[3][c];
            peers[k] = lines[k];
            peers[k].reset(k);
        }
    }
};

const Geometry& geometry() {
    // Built once, on first use. unitSet, peerSet and unitRecords hand out references into this
    // object, so it must outlive their callers.
    static const Geometry g;
    return g;
}

// Builds one unit: exclusions, free cells, starter kind, then every starter's cases.
void buildUnit(AlsBuild& s) {
    表11& t = s.t;
    for (AlsRecord& r : t.rec) {
        r.b7 = r.b8 = 0;
        r.b4 = r.h1 = r.h2 = 0;
    }
    const auto& cells = s.cells();
    auto bivalue = [&](int k) { return t.rec[k].c0 == 0 && t.rec[k].b0 == 7; };

    // Exclusions: naked pairs, and in lines the mini-line triple {x,y},{x,z},{y,z}.
    for (;;) {
        int e = -1;
        for (int k : cells)
            if (bivalue(k) && t.rec[k].h1 == 0) {
                e = k;
                break;
            }
        if (e < 0) break;
        // During this search h1 means visited. Marking e first keeps it from matching itself as a
        // partner and uses up one cell per round, so the loop ends.
        t.rec[e].h1 = 1;
        int x = 0, y = 0;
        // The first digit found goes to x and the second to y, so x is the smaller one.
        for (int d = 1; d <= 9; ++d)
            if (t.rec[e].has(d)) (x ? y : x) = d;
        for (int k : cells)
            if (bivalue(k) && t.rec[k].h1 == 0 && t.rec[k].has(x) && t.rec[k].has(y)) {
                t.rec[k].h1 = 1;
                t.rec[k].b4 = t.rec[e].b4 = 1;
                break;
            }
        if (s.bc1 == 1) continue;
        const int box = t.rec[e].c1;
        int z = 0;
        // With e {1,2}, a cell {1,3} of the same box gives z = 3, and {2,3} then completes the
        // triple. Both must lie in e's box, where the line has just three cells.
        for (int k : cells)
            if (bivalue(k) && t.rec[k].h1 == 0 && t.rec[k].c1 == box && t.rec[k].has(x) && !t.rec[k].has(y)) {
                z = otherDigit(t.rec[k], x);
                break;
            }
        if (z == 0) continue;
        bool triple = false;
        for (int k : cells)
            if (bivalue(k) && t.rec[k].c1 == box && t.rec[k].has(y) && t.rec[k].has(z)) triple = true;
        if (triple)
            for (int k : cells)
                if (bivalue(k) && t.rec[k].c1 == box) t.rec[k].b4 = 1;
    }
    for (AlsRecord& r : t.rec) r.h1 = 0;

    // Slots count from 1, both here and in index(); slot 0 stays unused.
    s.bc6 = 1;
    s.dc6 = 0;
    bool anyBivalue = false, anyTrivalue = false;
    for (int k : cells)
        if (s.free(k)) {
            ++s.dc6;
            anyBivalue |= t.rec[k].b0 == 7;
            anyTrivalue |= t.rec[k].b0 == 6;
        }
    // Trivalue cells become starters only where no free bivalue cell exists, so case 8 never
    // writes in a unit where cases 1 to 7 do.
    if (anyBivalue)
        s.bc02 = 7;
    else if (anyTrivalue)
        s.bc02 = 6;
    else
        return;

    for (;;) {
        int starter = -1;
        for (int k : cells)
            if (s.free(k) && t.rec[k].b0 == s.bc02 && t.rec[k].b7 == 0) {
                starter = k;
                break;
            }
        if (starter < 0) return;
        t.rec[starter].b7 = 1;
        s.dv14 = starter;
        // The cases store further digits behind the starter's own, up to dc[5]; clearing keeps
        // them from reaching the next starter.
        s.dc = {};
        int j = 0;
        for (int d = 1; d <= 9; ++d)
            if (t.rec[starter].has(d)) s.dc[++j] = d;
        // The callees share this counter: when slots run out they set it to 10 and the loop ends.
        // A later starter begins at 1 again and is turned back on entry.
        for (s.bc5 = 1; s.bc5 <= 8; ++s.bc5) 程序001(s);
    }
}

}  // namespace

const CellSet& unitSet(int kind, int number) { return geometry().units[kind][number]; }
const CellSet& peerSet(int k) { return geometry().peers[k]; }
const std::array<int, 9>& unitRecords(int kind, int number) { return geometry().records[kind][number]; }

int groupType(int kind, const int* holders, int count) {
    if (count < 2 || count > 3) return 4;
    bool row = true, col = true, box = true;
    for (int j = 1; j < count; ++j) {
        row &= holders[j] / 9 == holders[0] / 9;
        col &= holders[j] % 9 == holders[0] % 9;
        box &= boxOfRecord(holders[j]) == boxOfRecord(holders[0]);
    }
    if (kind == 1) return row ? 2 : col ? 3 : 4;
    return box ? 1 : 4;
}

// Gives the cells covered by a node, its own cells included. For types 1 to 3 the result is the
// home unit joined with the second unit, which is found from k alone; any holder will do, as
// groupType grants these types only when all share that unit.
CellSet seesNode(int k, int type, int kind, int number) {
    const Geometry& g = geometry();
    switch (type) {
        case 5: return g.lines[k];
        case 1: return g.units[kind][number] | g.units[1][boxOfRecord(k)];
        case 2: return g.units[kind][number] | g.units[2][rowOfRecord(k)];
        case 3: return g.units[kind][number] | g.units[3][colOfRecord(k)];
        case 4: return g.units[kind][number];
        default: return {};
    }
}

// Rebuilds every view from the slots and digits in rec, so it must run after the last unit is
// written. Views are reused between builds, which is why stale ones are reset even when their slot
// is now blank.
void 表11::index() {
    for (int kind = 1; kind <= 3; ++kind)
        for (int n = 1; n <= 9; ++n) {
            const auto& cells = unitRecords(kind, n);
            anchored_[kind][n] = 0;
            used_[kind][n] = 0;
            // Slots no cell of the unit writes anything in read back blank: the slot bytes
            // of every cell's digits and node types, or-ed eight at a time.
            std::uint64_t written[4] = {};
            for (int k : cells) {
                std::uint64_t r[4] = {}, t[4] = {};
                std::memcpy(r, rec[k].rel[kind].data(), kMaxRelationSlots + 1);
                std::memcpy(t, rec[k].node[kind].data(), kMaxRelationSlots + 1);
                for (int w = 0; w < 4; ++w) written[w] |= r[w] | t[w];
            }
            // Both runs count from slot 1 without a gap. If slots 1 to 5 are used but slot 4 has
            // no anchor, anchored_ stays at 3 while used_ reaches 5.
            bool anchoredRun = true, usedRun = true;
            for (int slot = 1; slot <= kMaxRelationSlots; ++slot) {
                Relation& v = views_[kind][n][slot];
                // Picks the slot's byte out of the copied words in little-endian order: slot 13 is
                // byte 5 of word 1, a shift by 40.
                const bool blank = ((written[slot >> 3] >> (8 * (slot & 7))) & 0xff) == 0;
                // A view without members and ends holds nothing else either.
                if (!blank || v.size != 0 || v.endCount != 0) v = Relation{};
                v.kind = kind;
                v.unit = n;
                v.slot = slot;
                if (blank) {
                    anchoredRun = usedRun = false;
                    continue;
                }
                bool used = false;
                for (int k : cells) {
                    const int dg = digit(k, kind, slot), ty = type(k, kind, slot);
                    if (ty > 0) {
                        v.members[v.size++] = k;
                        v.memberSet.set(k);
                    }
                    if (dg > 0) {
                        used = true;
                        // When several ends have type 5, the first in unit order becomes the
                        // anchor, and the next cell with a digit becomes second.
                        if (v.anchor < 0 && ty == 5) v.anchor = k;
                        v.ends[v.endCount] = static_cast<std::int8_t>(k);
                        v.endDigits[v.endCount++] = static_cast<std::int8_t>(dg);
                        if (dg <= 9) v.endDigitMask |= 1u << dg;
                    }
                }
                if (v.anchor >= 0)
                    for (int k : cells)
                        if (k != v.anchor && digit(k, kind, slot) > 0) {
                            v.second = k;
                            break;
                        }
                anchoredRun &= v.anchor >= 0;
                usedRun &= used;
                if (anchoredRun) anchored_[kind][n] = slot;
                if (usedRun) used_[kind][n] = slot;
            }
            for (int k : cells) {
                // A cell lies in one unit of each kind, so cell and kind are enough as the key.
                // Bit n of masks[d] says that the cell carries digit d in slot n.
                auto& masks = slotsWith_[k][kind];
                masks = {};
                for (int slot = 1; slot <= used_[kind][n]; ++slot) {
                    const int dg = digit(k, kind, slot);
                    if (dg >= 1 && dg <= 9) masks[dg] |= std::uint32_t{1} << slot;
                }
            }
        }
    for (int d = 1; d <= 9; ++d) {
        holding_[d].clear();
        for (int k = 0; k < 81; ++k)
            if (rec[k].has(d)) holding_[d].set(k);
    }
    bivalues_.clear();
    for (int k = 0; k < 81; ++k)
        if (rec[k].b0 == 7) bivalues_.set(k);
}

表11& 程序002(RunContext& ctx) {
    表11& t = ctx.table<表11>();
    int sumB0 = 0, sumC0 = 0;
    for (Cell& cell : ctx.表13.rec) {
        cell.b[7] = 0;
        sumB0 += cell.b[0];
        sumC0 += cell.c0;
    }
    // b[7] has been cleared by now even when the stored table is returned.
    if (sumB0 == ctx.zc1 && sumC0 == ctx.zc2) return t;
    ctx.zc1 = sumB0;
    ctx.zc2 = sumC0;

    for (int k = 0; k < 81; ++k) {
        const Cell& cell = ctx.表13.rec[k];
        AlsRecord& r = t.rec[k];
        // The reset wipes the slots and marks of the previous build; without it, slots that the
        // new build doesn't reach would still look written.
        r = 表12{};
        r.a0 = cell.a0;
        r.a = cell.a;
        r.b0 = cell.b[0];
        r.c0 = cell.c0;
        r.c1 = cell.c1;
        r.c2 = cell.c2;
        r.c3 = cell.c3;
        r.b2 = cell.c0 > 0 ? 1 : 0;
    }
    AlsBuild s{t};
    // The loop counters are the state's own fields, since s.cells() and the writers take the
    // current unit from them.
    for (s.bc1 = 1; s.bc1 <= 3; ++s.bc1)
        for (s.bc2 = 1; s.bc2 <= 9; ++s.bc2) buildUnit(s);
    t.index();
    return t;
}
