#pragma once
// Shared code of the matching-chain searches: cell sets over the 81 records, the
// conjugate-link table (with or without three-place links), the marks and visit flags a
// search keeps while it runs, live candidate sets and chain labels.
//
// Cells are record indices 0..80 here (row order = cell order); a set is iterated in
// that order, which is the order every search of these programs follows.

#include <array>
#include <cstdint>
#include <string>

#include "core/cell_table.h"
#include "core/technique.h"
#include "techniques/chains/chain_end_checks.h"

namespace match {

struct CellSet {
    uint64_t lo = 0, hi = 0;  // bit k: record k (lo 0..63, hi 64..80)

    static CellSet of(int k) {
        CellSet s;
        s.set(k);
        return s;
    }
    bool test(int k) const { return k < 64 ? (lo >> k) & 1 : (hi >> (k - 64)) & 1; }
    void set(int k) {
        if (k < 64)
            lo |= uint64_t{1} << k;
        else
            hi |= uint64_t{1} << (k - 64);
    }
    void clear() { lo = hi = 0; }
    bool any() const { return lo | hi; }
    // First record in cell order, -1 when empty.
    int first() const {
        if (lo) return __builtin_ctzll(lo);
        if (hi) return 64 + __builtin_ctzll(hi);
        return -1;
    }
    // First record after k, -1 when none.
    int next(int k) const {
        ++k;
        if (k < 64) {
            const uint64_t rest = k == 0 ? lo : lo >> k << k;
            if (rest) return __builtin_ctzll(rest);
            k = 64;
        }
        const uint64_t rest = hi >> (k - 64) << (k - 64);
        return rest ? 64 + __builtin_ctzll(rest) : -1;
    }
    CellSet operator&(const CellSet& o) const { return {lo & o.lo, hi & o.hi}; }
    CellSet operator|(const CellSet& o) const { return {lo | o.lo, hi | o.hi}; }
    CellSet without(const CellSet& o) const { return {lo & ~o.lo, hi & ~o.hi}; }
    CellSet& operator|=(const CellSet& o) {
        lo |= o.lo;
        hi |= o.hi;
        return *this;
    }
    bool operator==(const CellSet&) const = default;
};

inline int rowOf(int k) { return k / 9 + 1; }
inline int colOf(int k) { return k % 9 + 1; }
inline int boxOfRec(int k) { return boxOf(rowOf(k), colOf(k)); }
inline int unitOfRec(int k, int kind) { return kind == 1 ? boxOfRec(k) : kind == 2 ? rowOf(k) : colOf(k); }

// The cells of unit `n` (1..9) of kind 1 box, 2 row, 3 column.
const CellSet& unitSet(int kind, int n);
// The 20 cells that share a unit with cell k.
const CellSet& peerSet(int k);
inline bool seesRec(int x, int y) { return x != y && peerSet(x).test(y); }

// Unit filter: the units of an end cell through which the next weak link may leave it.
enum : int { kBox = 1, kRow = 2, kColumn = 4, kAllUnits = 7 };
// The filter given by a step's link code (0 none, 1 box, 2 row, 3 column, 4 all three).
int filterOfCode(int code);
// The cells of the units of cell k that `filter` names.
CellSet unitsOf(int k, int filter);
inline bool singleUnit(int filter) { return filter == kBox || filter == kRow || filter == kColumn; }

// The conjugate-link table c10..c39. A link of digit d in a unit of kind u carries the
// unit's number on each of its places; the places of one link are kept in cell order.
struct LinkTable {
    struct Places {
        int n = 0;
        std::array<int, 3> at{};
    };
    std::array<std::array<std::array<uint8_t, 10>, 4>, 81> val{};  // val[k][u][d] = c<u><d> of record k
    std::array<std::array<CellSet, 10>, 4> carriers{};             // records whose c<u><d> is not 0
    std::array<std::array<std::array<Places, 10>, 10>, 4> places{}; // by u, d, unit number
    std::array<uint32_t, 81> fields{};  // bit 9 * (u - 1) + d - 1: record k carries c<u><d>

    int value(int k, int u, int d) const { return val[k][u][d]; }
    // The places of the link of record k in field c<u><d> (empty when k carries 0).
    const Places& of(int k, int u, int d) const { return places[u][d][val[k][u][d]]; }
    // The first field number (11..39) from `from` on that record k carries, 0 when none.
    int nextField(int k, int from) const {
        if (from % 10 == 0) ++from;
        if (from > 39) return 0;
        const uint32_t rest = fields[k] & (~uint32_t{0} << (9 * (from / 10 - 1) + from % 10 - 1));
        if (!rest) return 0;
        const int b = __builtin_ctz(rest);
        return 10 * (b / 9 + 1) + b % 9 + 1;
    }
};

// Clears c10..c39 and builds the table from the candidates now, using the unit totals of
// boxes, rows and columns in turn. With `threePlace` the three-place links of the
// grouped searches are added. Leaves the table in cell order without a filter; the
// column totals stay in ctx.ty1.
void buildLinkTable(RunContext& ctx, LinkTable& links, bool threePlace);

// The marks and visit flags of a search, held as sets while it runs and written back to
// the table when it returns: b6, the chain mark b7, the chain level marks b5<L> and the
// visit flags b<k><L> (k 1 bivalue, 2 box, 3 row, 4 column; L 0..6).
struct SearchMarks {
    CellSet b6, b7;
    std::array<CellSet, 7> b5{};
    std::array<std::array<CellSet, 7>, 5> flag{};

    void load(const CellTable& table);
    void store(CellTable& table) const;
    void clearLevelFlags(int level) {
        for (int k = 1; k <= 4; ++k) flag[k][level].clear();
    }
};

// Candidate sets from the live flags of the empty cells.
struct LiveCandidates {
    std::array<CellSet, 10> has{};
    CellSet bivalue;
    void refresh(const CellTable& table);
};

// Chain labels c6: replace with one digit, or append one after removing the blanks.
inline void setLabel(Cell& cell, int d) { cell.c6.assign(1, static_cast<char>('0' + d)); }
void appendLabel(Cell& cell, int d);

// The chain-cell marks b8 that the last marking check (程序02, 程序013) leaves. A search
// skips a check that cannot remove anything and sets the marks once when it returns.
struct ChainMarks {
    std::array<uint8_t, 64> cells{};
    int len = -1;  // -1: no marking check reached
    void reached(const uint8_t* chain, int len);
    void store(CellTable& table) const;
};

// Whether 程序02 can remove anything: it examines only empty off-chain cells that see both
// ends and still hold the start digit.
inline bool sameDigitCheckCanRemove(const LiveCandidates& live, int start, int end, int digit, const CellSet& chain) {
    return (peerSet(start) & peerSet(end) & live.has[digit]).without(chain).any();
}

// Whether 程序03 can remove anything: the start cell the end digit, the end cell the start
// digit, each only from an empty cell with two candidates or more.
inline bool crossDigitCheckCanRemove(const CellTable& table, int start, int end, int startDigit, int endDigit) {
    auto can = [&](int k, int d) {
        const Cell& c = table.rec[k];
        return c.c0 == 0 && c.has(d) && c.b[0] < 8;
    };
    return can(start, endDigit) || (end >= 0 && can(end, startDigit));
}

// The chain string of the first `len` records of `chain`: two-character ids.
void writeChainString(std::string& out, const uint8_t* chain, int len);
CellSet setOfChain(const uint8_t* chain, int len);

// The other candidate of a bivalue cell.
int otherDigit(const Cell& cell, int d);

}  // namespace match
