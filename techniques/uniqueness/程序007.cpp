// Naked side of the deadly-pattern resolvers: type 2 and type 3 with a naked subset.

#include "techniques/uniqueness/resolver_support.h"
#include "techniques/uniqueness/unit_scan.h"

namespace {

using resolver::unmarked;

// Type 2: the roofs' one common extra digit z leaves the targets.
void typeTwo(RunContext& ctx, DeadlyPattern& p, int z, const std::vector<Cell*>& targets) {
    if (targets.empty()) return;
    p.cv50 = 0;
    resolver::Deduction d;
    d.typeText = "2 区块类型";
    d.typeNumber = 2;
    d.targets = targets;
    d.digits = {z};
    d.cause = p.af15;
    d.roofDigits = {z};
    resolver::apply(ctx, p, d);
}

// Type 2 across boxes: the roofs share no row or column.
void acrossBoxes(RunContext& ctx, DeadlyPattern& p) {
    // cb13 and cb14 count the extra digits of roof 1 and roof 2, listed from index 1 in cb2 and
    // cb3. Both roofs must have the same single extra.
    if (p.cb13 != 1 || p.cb14 != 1 || p.cb2[1] != p.cb3[1]) return;
    std::vector<Cell*> targets;
    ctx.表13.scan([&](Cell& c) {
        if (!unmarked(c)) return;
        // A target must see both roofs, so it lies in one roof's box and on the other roof's row
        // or column. For roofs r1c1 and r2c5 these are r1c4 to r1c6 in box 2 and r2c1 to r2c3 in
        // box 1.
        const bool inBox2 = c.c1 == p.cv61 && (c.c2 == p.cv52 || c.c3 == p.cv53);
        const bool inBox1 = c.c1 == p.cv51 && (c.c2 == p.cv62 || c.c3 == p.cv63);
        if (inBox1 || inBox2) targets.push_back(&c);
    });
    typeTwo(ctx, p, p.cb2[1], targets);
}

// The extra pair of type 3, or false when the extra candidates make none.
bool extraPair(const DeadlyPattern& p, int& x, int& y) {
    // Accepts roofs whose extras make two digits in all: {4} with {7}, {4,7} with {7}, or {4,7}
    // twice give 4 and 7, while {4,7} with {4,8} gives none. The last case compares slot by slot,
    // so it relies on both lists having the same digit order.
    const auto& e1 = p.cb2;
    const auto& e2 = p.cb3;
    if (p.cb13 == 1 && p.cb14 == 1 && e1[1] != e2[1]) {
        x = e1[1], y = e2[1];
    } else if (p.cb13 == 2 && p.cb14 == 1 && (e2[1] == e1[1] || e2[1] == e1[2])) {
        x = e1[1], y = e1[2];
    } else if (p.cb13 == 1 && p.cb14 == 2 && (e1[1] == e2[1] || e1[1] == e2[2])) {
        x = e2[1], y = e2[2];
    } else if (p.cb13 == 2 && p.cb14 == 2 && e1[1] == e2[1] && e1[2] == e2[2]) {
        x = e1[1], y = e1[2];
    } else {
        return false;
    }
    return true;
}

// A candidate of the cell that is none of the given digits (0 when there is none).
int otherThan(const Cell& c, std::initializer_list<int> digits) {
    for (int d = 1; d <= 9; ++d) {
        if (!c.has(d)) continue;
        bool listed = false;
        for (int g : digits) listed |= g == d;
        if (!listed) return d;
    }
    return 0;
}

// Equal count plus every listed digit present means equal sets. This needs the listed digits to be
// distinct.
bool holdsExactly(const Cell& c, std::initializer_list<int> digits) {
    if (c.c0 != 0 || c.candidateCount() != static_cast<int>(digits.size())) return false;
    for (int d : digits)
        if (!c.has(d)) return false;
    return true;
}

}  // namespace

void 程序007(RunContext& ctx, DeadlyPattern& p) {
    CellTable& t = ctx.表13;
    if (!validCellId(p.cv54) || !validCellId(p.cv64)) return;  // two roofs or nothing to resolve
    if (p.cm1 == 3) {
        acrossBoxes(ctx, p);
        return;
    }
    if (p.cm1 != 2) return;

    // For cm1 2, cv52 is the number of a line of kind cc0, row or column; acrossBoxes reads the
    // same field as a row.
    const int kind = p.cc0, line = p.cv52;
    const bool shareBox = p.cv51 == p.cv61;
    auto inLine = [&](const Cell& c) { return c.unit(kind) == line; };
    auto inBox = [&](const Cell& c) { return c.c1 == p.cv51; };

    if (p.cb13 == 1 && p.cb14 == 1 && p.cb2[1] == p.cb3[1]) {
        const int z = p.cb2[1];
        std::vector<Cell*> targets;
        // One roof must take z, so z can go only from cells that see both roofs: the common line,
        // plus the box when the roofs share one. Asking for z here leaves the list empty when
        // nothing can be removed, and typeTwo then returns at once.
        t.scan([&](Cell& c) {
            if (!unmarked(c) || !c.has(z)) return;
            bool take;
            if (!shareBox)
                take = inLine(c);
            else if (p.fourCells())
                take = inLine(c) != inBox(c);  // the third cell of the box on the line keeps z
            else
                take = inLine(c) || inBox(c);
            if (take) targets.push_back(&c);
        });
        typeTwo(ctx, p, z, targets);
        return;
    }

    int x = 0, y = 0;  // the extra pair p, q
    if (!extraPair(p, x, y)) return;

    auto patternDigit = [&](const Cell& c) {
        const int last = p.vc50 == 91 ? 4 : 2;
        // The range test skips slots holding 0, so has() is asked about digits 1 to 9 only.
        for (int k = 1; k <= last; ++k)
            if (p.cv0[k] >= 1 && p.cv0[k] <= 9 && c.has(p.cv0[k])) return true;
        return false;
    };

    std::vector<Cell*> partners;
    std::vector<int> subset;
    int targetKind = kind, targetUnit = line;

    // At least one roof must take x or y, so the two roofs count as one cell {x,y}. A single other
    // cell with exactly these candidates completes a naked pair.
    auto nakedPair = [&](const Cell& c) { return unmarked(c) && holdsExactly(c, {x, y}); };
    if (Cell* pair = firstInUnit(t, kind, line, nakedPair)) {
        partners = {pair};
        subset = {x, y};
    } else if (shareBox) {
        // In a shared box only a pair is looked for, and the removals then move from the line to
        // the box. Triples and quads below stay on the line.
        if (Cell* boxPair = firstInUnit(t, 1, p.cv51, nakedPair)) {
            partners = {boxPair};
            subset = {x, y};
            targetKind = 1;
            targetUnit = p.cv51;
        }
    }
    if (partners.empty()) {
        // b3 marks each first partner already tried. Every round marks one more cell, so the loop
        // must end.
        for (Cell& c : t.rec) c.b[3] = 0;
        for (;;) {
            Cell* a = firstInUnit(t, kind, line, [&](const Cell& c) {
                return unmarked(c) && c.b[3] == 0 && bivalue(c) && c.has(x) && !c.has(y) && !patternDigit(c);
            });
            if (!a) break;
            // a is bivalue with x and without y, so r always exists and differs from both. With x
            // 4, y 7 and a {2,4}, r is 2, and b must be {2,7} or {2,4,7} to complete the triple
            // with the roofs.
            const int r = otherThan(*a, {x});
            a->b[3] = 1;
            Cell* b = firstInUnit(t, kind, line,
                                  [&](const Cell& c) { return unmarked(c) && c.b[3] == 0 && holdsExactly(c, {y, r}); });
            if (!b)
                b = firstInUnit(t, kind, line,
                                [&](const Cell& c) { return unmarked(c) && c.b[3] == 0 && holdsExactly(c, {x, y, r}); });
            if (b) {
                partners = {a, b};
                subset = {x, y, r};
                break;
            }
            // Without a triple, a quad needs a cell that links r to a fourth digit s. Continuing
            // the example, c3 {2,9} gives s 9, and d {7,9} then completes the subset 4, 7, 2, 9;
            // c3 may also hold one of x and y, and d may hold more of the subset.
            Cell* c3 = firstInUnit(t, kind, line, [&](const Cell& c) {
                return unmarked(c) && bivalue(c) && c.has(r) && !c.has(x) && !c.has(y) && !patternDigit(c);
            });
            if (!c3)
                c3 = firstInUnit(t, kind, line, [&](const Cell& c) {
                    return unmarked(c) && trivalue(c) && c.has(r) && (c.has(x) != c.has(y)) && !patternDigit(c);
                });
            if (!c3) continue;
            const int s = otherThan(*c3, {x, y, r});
            // The marks are temporary: they stop the search for d from returning a or c3 again.
            a->b[5] = c3->b[5] = 1;
            Cell* d = firstInUnit(t, kind, line, [&](const Cell& c) { return unmarked(c) && holdsExactly(c, {y, s}); });
            if (!d)
                d = firstInUnit(t, kind, line, [&](const Cell& c) {
                    return unmarked(c) && (holdsExactly(c, {y, s, x}) || holdsExactly(c, {y, s, r}));
                });
            if (!d)
                d = firstInUnit(t, kind, line,
                                [&](const Cell& c) { return unmarked(c) && holdsExactly(c, {x, y, r, s}); });
            if (d) {
                partners = {a, c3, d};
                subset = {x, y, r, s};
                break;
            }
            // Without this reset both cells would stay marked and drop out of later rounds as
            // partners and, at the end, as targets.
            a->b[5] = c3->b[5] = 0;
        }
    }
    if (partners.empty()) return;

    // The marks keep the partners out of the targets below. They also outlive this call: typeThree
    // in 程序008 gives up when a marked cell other than a roof holds one of its two pattern digits.
    for (Cell* c : partners) c->b[5] = 1;
    std::vector<Cell*> targets;
    for (int id : unitCells(targetKind, targetUnit)) {
        Cell& c = t.byId(id);
        if (c.c0 == 0 && unmarked(c)) targets.push_back(&c);
    }
    p.cv50 = 0;
    resolver::Deduction d;
    d.typeText = subset.size() == 2 ? "3 显性数对" : subset.size() == 3 ? "3 显性三组" : "3 显性四组";
    d.typeNumber = 3;
    d.targets = targets;
    d.digits = subset;
    d.cause = p.af15;
    for (Cell* c : partners) appendId(d.cause, c->a0);
    d.roofDigits = {x, y};
    d.partners = partners;
    d.subset = subset;
    resolver::apply(ctx, p, d);
}
