/*
 * Works out which lines and boxes cross, then looks along a line for cells whose candidates nearly
 * fit a digit list. lineSideTest sorts the cells into spare classes, picks a case and returns the
 * chosen cells with the extended list; removeAlongLine and linkNewDigits act on that result, so it
 * must come first. The pivot helpers choose a partner in the pivot's box and the lines of that box
 * left to test.
 */
#include "techniques/als/als_box_line.h"

namespace als_patterns {

std::array<int, 3> linesThroughBox(int lineKind, int box) {
    // Box 6 lies in rows 4 to 6 (3 * (5 / 3) = 3) and columns 7 to 9 (3 * (5 % 3) = 6).
    const int base = lineKind == 2 ? 3 * ((box - 1) / 3) : 3 * ((box - 1) % 3);
    return {base + 1, base + 2, base + 3};
}

std::array<int, 3> boxesAlongLine(int lineKind, int line) {
    if (lineKind == 2) {
        const int base = 3 * ((line - 1) / 3);
        return {base + 1, base + 2, base + 3};
    }
    const int first = (line - 1) / 3 + 1;
    return {first, first + 3, first + 6};
}

std::array<Cell*, 3> miniLine(CellTable& t, int lineKind, int line, int box) {
    std::array<Cell*, 3> out{};
    int n = 0;
    // Only the line's cells in the box's three columns (rows) can lie in the box.
    const int first = lineKind == 2 ? 3 * ((box - 1) % 3) : 3 * ((box - 1) / 3);
    for (int j = first; j < first + 3; ++j) {
        Cell& c = t.rec[lineKind == 2 ? 9 * (line - 1) + j : 9 * j + line - 1];
        // The box check matters when the line misses the box: row 1 with box 5 looks at columns 4
        // to 6, finds box 2 and leaves three null pointers.
        if (c.c1 == box) out[n++] = &c;
    }
    return out;
}

int spareClass(const Cell& c, Mask list) {
    const Mask m = maskOf(c);
    if (!(m & list)) return 0;
    // With list {1,2}, a cell {1,5} has one digit outside and is class 2; {1,5,6,7} has three and
    // is class 0.
    const int outside = countOf(m & ~list);
    return outside <= 2 ? outside + 1 : 0;
}

std::optional<LineSide> lineSideTest(CellTable& t, int lineKind, int line, const std::vector<Cell*>& excluded,
                                     const std::vector<int>& list, bool shortA,
                                     const std::function<bool(int, int)>& sizeOk) {
    const Mask listMask = maskOf(list);
    const int s = static_cast<int>(list.size());
    // The line's cells outside `excluded` by spare class, in cell order.
    std::array<std::array<Cell*, 9>, 4> byClass{};
    std::array<int, 4> count{};
    for (int id : unitCells(lineKind, line)) {
        Cell& c = t.byId(id);
        if (contains(excluded, c)) continue;
        const int k = spareClass(c, listMask);
        byClass[k][count[k]++] = &c;
    }
    auto cellsOf = [&](int k) { return std::vector<Cell*>(byClass[k].begin(), byClass[k].begin() + count[k]); };
    const int k1 = count[1], k2 = count[2], k3 = count[3];
    LineSide side;
    // Case A has s - 1 cells confined to the s listed digits, such as two class-1 cells for a
    // three-digit list.
    if (k1 >= 1 && (k1 == s - 1 || (shortA && k1 == s - 2))) {
        side.caseIndex = 0;
        side.shortA = k1 == s - 2;
        side.cells = cellsOf(1);
    } else if (k2 >= 2 && k1 + k2 == s) {
        side.caseIndex = 1;
        side.cells = cellsOf(1);
        side.cells.insert(side.cells.end(), byClass[2].begin(), byClass[2].begin() + k2);
        inCellOrder(side.cells);
    } else if (k3 == 3 && (s == 2 || s == 3)) {
        side.caseIndex = 2;
        side.cells = cellsOf(3);
    } else {
        return std::nullopt;
    }
    side.size = static_cast<int>(side.cells.size());
    if (!sizeOk(side.caseIndex, side.size)) return std::nullopt;
    side.list = list;
    if (side.caseIndex == 0) return side;

    Mask fresh = 0;
    for (const Cell* c : side.cells) fresh |= maskOf(*c) & ~listMask;
    side.newDigits = digitsOf(fresh);
    // Class-2 cells each bring one outside digit and class-3 cells two, so n cannot fall below
    // plain. For list {1,2}, the case C cells {1,5,6}, {2,5,6} and {1,5,7} give n = 3 and need a
    // joining cell with no candidates but 5, 6 and 7.
    const int n = countOf(fresh);
    // One new digit for case B, two for case C go straight onto the list; one more needs a
    // cell of the line to take them up.
    const int plain = side.caseIndex == 1 ? 1 : 2;
    if (n == plain + 1) {
        Cell* joining =
            side.caseIndex == 1
                ? firstIn(t, lineKind, line, [&](const Cell& c) { return bivalue(c) && (maskOf(c) & fresh) == fresh; })
                : firstIn(t, lineKind, line, [&](const Cell& c) {
                      const Mask m = maskOf(c);
                      return !contains(excluded, c) && !contains(side.cells, c) && (m & fresh) && !(m & ~fresh);
                  });
        if (!joining) return std::nullopt;
        side.cells.push_back(joining);
        inCellOrder(side.cells);
    } else if (n != plain) {
        return std::nullopt;
    }
    side.list.insert(side.list.end(), side.newDigits.begin(), side.newDigits.end());
    return side;
}

void removeAlongLine(Deduction& ded, CellTable& t, int lineKind, int line, const std::vector<Cell*>& excluded,
                     const LineSide& side) {
    for (int id : unitCells(lineKind, line)) {
        Cell& c = t.byId(id);
        if (!contains(excluded, c) && !contains(side.cells, c)) ded.removeAll(c, side.list);
    }
}

void linkNewDigits(const Deduction& ded, const LineSide& side) {
    // Case A returns with newDigits empty, so linking there would hand its cells an empty list.
    if (side.caseIndex > 0)
        for (Cell* c : side.cells) ded.setLinked(*c, side.newDigits);
}

Cell* hiddenPlace(CellTable& t, int lineKind, int line, const std::vector<Cell*>& excluded, int d1, int d2) {
    Cell* place[2] = {nullptr, nullptr};
    const int digits[2] = {d1, d2};
    for (int j = 0; j < 2; ++j) {
        int n = 0;
        for (int id : unitCells(lineKind, line)) {
            Cell& c = t.byId(id);
            if (!contains(excluded, c) && c.has(digits[j])) {
                ++n;
                place[j] = &c;
            }
        }
        // place[j] holds the last match, which is the sole one once n is 1.
        if (n != 1) return nullptr;
    }
    return place[0] == place[1] ? place[0] : nullptr;
}

void titleHiddenTriple(const Deduction& ded) { ded.title("融合待定 隐性构型", "Almost Locked Triple Basic  Type "); }

// The size leaves out a joining cell, so two case B cells plus a joining one still get the
// extended title; case C has three cells and gets none.
void titleLineSideTriple(const Deduction& ded, const LineSide& side) {
    if (side.size == 1)
        ded.title("融合待定 基本构型", "Almost Locked Triple Basic  Type ");
    else if (side.size == 2)
        ded.title("融合待定 扩展构型", "Almost Locked Triple Extended  Type ");
}

// A bivalue match returns at once, while a trivalue one is held back until the whole box has been
// searched. The pivot cannot match itself even when unmarked, since it shares all its own digits:
// two or three, not one or two respectively.
Cell* partnerOf(CellTable& t, const Cell& pivot, const CellSet& tried) {
    const Mask p = maskOf(pivot);
    Cell* trivalueMatch = nullptr;
    for (int id : unitCells(1, pivot.c1)) {
        Cell& x = t.byId(id);
        if (tried.test(x)) continue;
        if (bivalue(x) && countOf(maskOf(x) & p) == 1) return &x;
        if (!trivalueMatch && trivalue(x) && countOf(maskOf(x) & p) == 2) trivalueMatch = &x;
    }
    return trivalueMatch;
}

TargetLines targetLines(const Cell& pivot, const Cell* partner, int lineKind) {
    const int own = pivot.unit(lineKind);
    TargetLines out;
    for (int line : linesThroughBox(lineKind, pivot.c1)) {
        if (line == own) continue;
        // With the pivot in row 4, a partner in row 6 leaves row 5; a partner in row 4, or none,
        // leaves rows 5 and 6.
        if (partner && partner->unit(lineKind) != own && partner->unit(lineKind) == line) continue;
        out.at[out.n++] = line;
    }
    return out;
}

}  // namespace als_patterns
