/*
 * Supplies the matching-chain searches with cell geometry, the link table, and sets that stand in
 * for fields of the cell table. buildLinkTable() counts the places of each digit unit by unit,
 * keeps the shapes that can act as links, and writes them both to LinkTable and to the cells.
 * SearchMarks and LiveCandidates are copies, so a search has to refresh or store them itself to
 * keep them and the table in step. Records run from 0 to 80, while rows, columns, boxes and digits
 * count from 1.
 */
#include "techniques/matching_chains/match_common.h"

#include <algorithm>

#include "core/unit_totals.h"

namespace match {

namespace {

// Index 0 of both unit dimensions stays empty, so kinds and unit numbers can be used unshifted.
struct Geometry {
    std::array<std::array<CellSet, 10>, 4> units{};
    std::array<CellSet, 81> peers{};
    Geometry() {
        for (int k = 0; k < 81; ++k)
            for (int kind = 1; kind <= 3; ++kind) units[kind][unitOfRec(k, kind)].set(k);
        // Needs a loop of its own because a cell's peers are read from units that must already be
        // complete. The box gives 9 cells, the row and the column 6 more each, and taking out k
        // leaves 20.
        for (int k = 0; k < 81; ++k) {
            CellSet s = units[1][boxOfRec(k)] | units[2][rowOf(k)] | units[3][colOf(k)];
            peers[k] = s.without(CellSet::of(k));
        }
    }
};

const Geometry& geometry() {
    // Built on the first call and kept for the whole program, so the references returned below
    // stay valid.
    static const Geometry g;
    return g;
}

// Three places of a row or column in cell order: exactly two share a box.
bool lineGroupShape(const std::array<int, 3>& p) {
    // In cell order the box mates are adjacent, so the first and third need no comparison. Columns
    // 1, 2, 7 of a row pass; 1, 2, 3 and 1, 4, 7 fail.
    const int b0 = boxOfRec(p[0]), b1 = boxOfRec(p[1]), b2 = boxOfRec(p[2]);
    return (b0 == b1 && b2 != b1) || (b1 == b2 && b0 != b1);
}

// Three places of a box: one of them shares its row with a second and its column with the third.
bool boxLShape(const std::array<int, 3>& p) {
    // Tries each place as the corner. For records 0, 1, 10 it is record 1, in row 1 with 0 and in
    // column 2 with 10.
    for (int c = 0; c < 3; ++c) {
        const int a = p[(c + 1) % 3], b = p[(c + 2) % 3];
        if ((rowOf(p[c]) == rowOf(a) && colOf(p[c]) == colOf(b)) ||
            (rowOf(p[c]) == rowOf(b) && colOf(p[c]) == colOf(a)))
            return true;
    }
    return false;
}

}  // namespace

const CellSet& unitSet(int kind, int n) { return geometry().units[kind][n]; }
const CellSet& peerSet(int k) { return geometry().peers[k]; }

int filterOfCode(int code) {
    static constexpr int filters[] = {0, kBox, kRow, kColumn, kAllUnits};
    // `code` must lie in 0..4, as the index is not checked.
    return filters[code];
}

// The result includes k itself, and filter 0 gives an empty set.
CellSet unitsOf(int k, int filter) {
    CellSet s;
    if (filter & kBox) s |= unitSet(1, boxOfRec(k));
    if (filter & kRow) s |= unitSet(2, rowOf(k));
    if (filter & kColumn) s |= unitSet(3, colOf(k));
    return s;
}

void buildLinkTable(RunContext& ctx, LinkTable& links, bool threePlace) {
    CellTable& table = ctx.表13;
    // Old link numbers must go first, because the loops below write only to cells that carry a
    // link.
    for (Cell& c : table.rec)
        for (auto& row : c.cu) row.fill(0);
    links = LinkTable{};
    for (int kind = 1; kind <= 3; ++kind) {
        for (int n = 1; n <= 9; ++n) {
            // The places of every digit in the unit, in cell order (the first three kept).
            std::array<LinkTable::Places, 10> at{};
            for (int id : unitCells(kind, n)) {
                const Cell& c = table.byId(id);
                for (int d = 1; d <= 9; ++d)
                    if (c.has(d)) {
                        LinkTable::Places& q = at[d];
                        // Counting goes on past the three stored places, so a digit with four
                        // places is not mistaken for a three-place link.
                        if (q.n < 3) q.at[q.n] = recordOf(id);
                        ++q.n;
                    }
            }
            for (int d = 1; d <= 9; ++d) {
                const LinkTable::Places& p = at[d];
                if (p.n != 2 && !(threePlace && p.n == 3)) continue;
                bool link;
                // Two places in a box count only when they differ in both row and column: records
                // 0 and 10 link, 0 and 1 do not.
                if (p.n == 2)
                    link = kind != 1 || (rowOf(p.at[0]) != rowOf(p.at[1]) && colOf(p.at[0]) != colOf(p.at[1]));
                else
                    link = kind == 1 ? boxLShape(p.at) : lineGroupShape(p.at);
                if (!link) continue;
                links.places[kind][d][n] = p;
                for (int i = 0; i < p.n; ++i) {
                    const int k = p.at[i];
                    // The unit number leads of() back to the stored places, and 0 is free to mean
                    // no link.
                    links.val[k][kind][d] = static_cast<uint8_t>(n);
                    links.carriers[kind][d].set(k);
                    // Kind 2 with digit 5 sets bit 13, which nextField() turns back into field 25.
                    links.fields[k] |= uint32_t{1} << (9 * (kind - 1) + d - 1);
                    table.rec[k].cu[kind][d] = n;
                }
            }
        }
    }
    ctx.ty1 = unitTotals(table, 3);
    table.openAfresh();
}

namespace {

// Writes a set into one numeric mark field of every record (1 = member).
template <class Field>
void writeMarks(CellTable& table, const CellSet& s, Field&& field) {
    // Non-members are written as 0, so old marks in the field do not survive.
    for (int k = 0; k < 64; ++k) field(table.rec[k]) = static_cast<int>((s.lo >> k) & 1);
    for (int k = 64; k < 81; ++k) field(table.rec[k]) = static_cast<int>((s.hi >> (k - 64)) & 1);
}

}  // namespace

void SearchMarks::load(const CellTable& table) {
    *this = SearchMarks{};
    for (int k = 0; k < 81; ++k) {
        const Cell& c = table.rec[k];
        // Any nonzero mark counts as a member, and store() writes it back as 1.
        if (c.b[6]) b6.set(k);
        if (c.b[7]) b7.set(k);
        for (int level = 0; level <= 6; ++level) {
            if (c.bk[5][level]) b5[level].set(k);
            for (int f = 1; f <= 4; ++f)
                if (c.bk[f][level]) flag[f][level].set(k);
        }
    }
}

void SearchMarks::store(CellTable& table) const {
    writeMarks(table, b6, [](Cell& c) -> int& { return c.b[6]; });
    writeMarks(table, b7, [](Cell& c) -> int& { return c.b[7]; });
    for (int level = 0; level <= 6; ++level) {
        writeMarks(table, b5[level], [&](Cell& c) -> int& { return c.bk[5][level]; });
        for (int f = 1; f <= 4; ++f) writeMarks(table, flag[f][level], [&](Cell& c) -> int& { return c.bk[f][level]; });
    }
}

void LiveCandidates::refresh(const CellTable& table) {
    *this = LiveCandidates{};
    for (int k = 0; k < 81; ++k) {
        const Cell& c = table.rec[k];
        if (c.c0 != 0) continue;
        for (int d = 1; d <= 9; ++d)
            if (c.has(d)) has[d].set(k);
        // A value of 7 means two candidates are left. `has` reads the digits and this reads the
        // count, so both must agree in the table.
        if (c.b[0] == 7) bivalue.set(k);
    }
}

void appendLabel(Cell& cell, int d) {
    // Removes every blank before appending: "1 3" with 5 becomes "135". A digit already in the
    // label is added a second time.
    if (std::find(cell.c6.begin(), cell.c6.end(), ' ') != cell.c6.end())
        cell.c6.erase(std::remove(cell.c6.begin(), cell.c6.end(), ' '), cell.c6.end());
    cell.c6.push_back(static_cast<char>('0' + d));
}

void writeChainString(std::string& out, const uint8_t* chain, int len) {
    static const std::array<std::array<char, 2>, 81> text = [] {
        std::array<std::array<char, 2>, 81> t{};
        // Row, then column: record 0 gives "11", record 13 gives "25".
        for (int k = 0; k < 81; ++k) t[k] = {static_cast<char>('0' + rowOf(k)), static_cast<char>('0' + colOf(k))};
        return t;
    }();
    // Replaces any earlier content; a chain of 3 cells gives 6 characters.
    out.resize(2 * static_cast<size_t>(len));
    for (int i = 0; i < len; ++i) {
        out[2 * i] = text[chain[i]][0];
        out[2 * i + 1] = text[chain[i]][1];
    }
}

void ChainMarks::reached(const uint8_t* chain, int len) {
    // Keeps only the latest chain, which must fit the 64 entries of `cells`.
    std::copy(chain, chain + len, cells.begin());
    this->len = len;
}

void ChainMarks::store(CellTable& table) const {
    // Without a recorded chain the b8 marks on the table stay untouched.
    if (len < 0) return;
    for (Cell& c : table.rec) c.b[8] = 0;
    for (int i = 0; i < len; ++i) table.rec[cells[i]].b[8] = 1;
}

CellSet setOfChain(const uint8_t* chain, int len) {
    CellSet s;
    for (int i = 0; i < len; ++i) s.set(chain[i]);
    return s;
}

// With d = 0 nothing is excluded and the lowest candidate is returned; 0 means there is no other
// candidate.
int otherDigit(const Cell& cell, int d) {
    for (int x = 1; x <= 9; ++x)
        if (x != d && cell.has(x)) return x;
    return 0;
}

}  // namespace match
