#pragma once
// The ALS relation table 表11.
//
// An almost locked set (ALS) is N unsolved cells of one box, row or column holding N + 1
// candidates together. Each ALS gives strong links ("relations"): the anchor, a single
// cell, gets its digit, or the second end's digit lands in the second end's node (one cell,
// or a group of the set's cells), or both. The table holds, for every unit, up to 30 such
// relations, and is rebuilt by 程序002 only when the grid changed.
//
// Layout: 81 records in cell order (record k = cell idOfRecord(k), as in 表13). Slot k
// (1..30) of unit kind t (1 box "a", 2 row "b", 3 column "c") lives in the nine records of
// the unit: rel[t][k] is the digit the cell carries there (field <a|b|c><10+k>), node[t][k]
// its node type (field <a|b|c><40+k>):
//   5 single cell; 1 group also sharing one box (row/column unit); 2 group also sharing one
//   row, 3 one column (box unit); 4 group sharing only the unit; 0 not a member.
//
// Reading slot k of a unit (positional, as every reader does):
//   members     the cells with node type > 0;
//   anchor      the first cell in cell order with digit > 0 and node type 5;
//   second end  the first other cell with digit > 0. A group node stands for every member
//               holding its digit, the anchor included when it holds it.
// A unit's relations are numbered from 1 without gaps; readers stop at the first slot
// without an anchor.
//
// Cache: ctx.zc1 / ctx.zc2 hold the sums of b0 and c0 over 表13 at the last rebuild. The
// engine sets them to kInvalidCacheKey whenever 表13 is rebuilt or replaced, so an equal
// key means the same grid.

#include <array>
#include <cstdint>

#include "core/technique.h"
#include "techniques/als/als_cell_set.h"

// Cells of unit `number` of kind 1 box, 2 row, 3 column.
const CellSet& unitSet(int kind, int number);
// Cells sharing a box, row or column with record k (k itself excluded).
const CellSet& peerSet(int k);
// Record indices of a unit in cell order.
const std::array<int, 9>& unitRecords(int kind, int number);

// One record of 表11. The template 表12 is this record layout: a rebuild starts every record
// blank and copies only a0, a1..a9, b0, c0, c1..c3 from 表13.
struct AlsRecord {
    int a0 = 0;
    std::array<int, 10> a{};  // a[1..9] candidate flags, 0 = candidate
    int b0 = 0, c0 = 0;
    int c1 = 0, c2 = 0, c3 = 0;
    int b2 = 0;               // 1 = solved cell
    int b3 = 0, b4 = 0;       // builder: member of the set being built / excluded cell
    int b6 = 0, b7 = 0, b8 = 0;
    int g1 = 0, g2 = 0;
    int h1 = 0, h2 = 0, h3 = 0;
    std::array<std::array<std::int8_t, 31>, 4> rel{};   // rel[t][k]: field <t><10+k>
    std::array<std::array<std::int8_t, 31>, 4> node{};  // node[t][k]: field <t><40+k>

    int unit(int kind) const { return kind == 1 ? c1 : kind == 2 ? c2 : c3; }
    bool has(int d) const { return a[d] == 0; }
    int candidateCount() const { return 9 - b0; }
};
using 表12 = AlsRecord;

// The first candidate of r other than d: the other digit of a bivalue record holding d.
inline int otherDigit(const AlsRecord& r, int d) {
    for (int e = 1; e <= 9; ++e)
        if (e != d && r.has(e)) return e;
    return 0;
}

inline constexpr int kMaxRelationSlots = 30;

// One relation slot read back from the table (record indices, cell order).
struct Relation {
    int kind = 0, unit = 0, slot = 0;
    int anchor = -1;       // -1: the slot has no anchor
    int second = -1;       // -1: no second end
    int size = 0;          // members
    std::array<int, 9> members{};
    CellSet memberSet;
    // The cells carrying a digit in the slot (the ends), in cell order, and their digits.
    int endCount = 0;
    std::array<std::int8_t, 9> ends{};
    std::array<std::int8_t, 9> endDigits{};
    unsigned endDigitMask = 0;  // bit d: some end carries d
};

struct 表11 {
    std::array<AlsRecord, 81> rec;

    int digit(int k, int kind, int slot) const { return rec[k].rel[kind][slot]; }
    int type(int k, int kind, int slot) const { return rec[k].node[kind][slot]; }

    // Slot `slot` of unit (kind, number), read from the records.
    const Relation& relation(int kind, int number, int slot) const { return views_[kind][number][slot]; }
    // Slots 1..n of the unit have an anchor (n <= 30): the reader walk over first relations.
    int anchoredSlots(int kind, int number) const { return anchored_[kind][number]; }
    // Slots 1..n of the unit have some relation digit (n <= 30): the walk over later
    // relations of a chain.
    int usedSlots(int kind, int number) const { return used_[kind][number]; }
    // Bit k set: slot k (1..usedSlots) of record k's unit of this kind gives the record
    // digit d (1..9). Walks a record's slots in slot order without reading the others.
    std::uint32_t slotsWith(int k, int kind, int d) const { return slotsWith_[k][kind][d]; }
    // Records holding candidate d.
    const CellSet& holding(int d) const { return holding_[d]; }
    // Records with two candidates (b0 = 7).
    const CellSet& bivalues() const { return bivalues_; }

    // Re-reads every slot from the record fields (after the builder wrote them).
    void index();

private:
    std::array<std::array<std::array<Relation, kMaxRelationSlots + 1>, 10>, 4> views_{};
    std::array<std::array<int, 10>, 4> anchored_{};
    std::array<std::array<int, 10>, 4> used_{};
    std::array<std::array<std::array<std::uint32_t, 10>, 4>, 81> slotsWith_{};
    std::array<CellSet, 10> holding_{};
    CellSet bivalues_;
};

// The builder: brings 表11 in step with 表13 and returns it. Rebuilds when the sums of b0
// and c0 over 表13 differ from the cache key (ctx.zc1, ctx.zc2), then stores them as the key.
// Blanks b7 on every 表13 record. Leaves the table order of 表13 alone.
表11& 程序002(RunContext& ctx);

// Group type that holders of one digit (record indices) get in a unit of this kind.
int groupType(int kind, const int* holders, int count);

// The cells that see the node of end cell k, which has node type `type` in a relation of
// unit (kind, number): type 5 its box, row and column; 4 the unit; 1/2/3 the unit and k's
// box/row/column. A node's own cells are in the set.
CellSet seesNode(int k, int type, int kind, int number);
