#pragma once
// What the chain techniques over the relation table share: relation ends, the walk over
// first relations, the link from an end (or from a bivalue cell) to the next relation, and
// recording a chain's labels, removals and cause lists in 表13.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "techniques/als/als_relation_table.h"

// One end of a relation as a chain uses it.
struct End {
    const Relation* rel = nullptr;
    int cell = -1;   // record index
    int digit = 0;
    int type = 0;    // stored node type in the relation

    // Cells that see this end's node (by its stored type).
    CellSet seen() const { return seesNode(cell, type, rel->kind, rel->unit); }
};

inline End endOf(const 表11& t, const Relation& r, int cell) {
    return End{&r, cell, t.digit(cell, r.kind, r.slot), t.type(cell, r.kind, r.slot)};
}

// The cells of a node: the relation's members holding the digit.
CellSet holders(const 表11& t, const Relation& r, int digit);
// Cells (outside `cells`) that share a unit with every cell of `cells`.
CellSet seeingAll(const CellSet& cells);
// True when every cell of x shares a unit with every cell of y.
bool allSee(const CellSet& x, const CellSet& y);
// The box two cells share, else their row, else their column; empty when none.
CellSet sharedUnit(int x, int y);

// Walks the first relations: box, row, column; units 1..9; slots while they have an
// anchor. Each relation with a second end is tried as (A = second end, B = anchor), then
// (A = anchor, B = second end); a two-member box relation whose cells share a row or a
// column is left out. fn(r1, A, B) returns true to stop the walk.
template <class Fn>
bool walkFirstRelations(const 表11& t, Fn&& fn) {
    for (int kind = 1; kind <= 3; ++kind)
        for (int n = 1; n <= 9; ++n)
            for (int k = 1; k <= t.anchoredSlots(kind, n); ++k) {
                const Relation& r = t.relation(kind, n, k);
                if (r.second < 0) continue;
                const End anchor = endOf(t, r, r.anchor), second = endOf(t, r, r.second);
                if (kind == 1 && r.size == 2 &&
                    (rowOfRecord(r.anchor) == rowOfRecord(r.second) || colOfRecord(r.anchor) == colOfRecord(r.second)))
                    continue;
                if (fn(r, second, anchor) || fn(r, anchor, second)) return true;
            }
    return false;
}

// First cell of the relation's unit, in cell order, carrying a digit other than `not`
// in the slot and outside `excluded`; -1 when none.
inline int farEnd(const 表11&, const Relation& r, int notDigit, const CellSet& excluded) {
    for (int j = 0; j < r.endCount; ++j)
        if (r.endDigits[j] != notDigit && !excluded.test(r.ends[j])) return r.ends[j];
    return -1;
}

// Link from end E (digit x = E.digit) to a next relation. For every cell N in cell order
// that holds x, is outside `earlier`, sees E's node and is not in `takenBefore` or
// `taken`: N is taken, then N's row, column and box relations where N carries x as a
// single-cell end are tried. Box test: N outside E's box, or both single and N off E's
// row and column. A group end counts as single when E is single and lies in the unit.
// The far end is the first other end cell outside earlier and the taken cells.
// next(N, r, F) returns true to stop. A caller whose next turns down every far end with a
// digit outside `farDigits` (bits 1..9), doing nothing else, may name them: relations
// without such an end are then passed over.
template <class Next>
bool linkFrom(const 表11& t, const End& e, const CellSet& earlier, const CellSet& takenBefore, CellSet& taken,
              Next&& next, unsigned farDigits = ~0u) {
    const int x = e.digit;
    const CellSet seen = e.seen();
    // Only the cells that qualify at the start can qualify later (the sets only grow).
    return (seen & t.holding(x) & ~earlier & ~takenBefore & ~taken).anyOf([&](int n) {
        if (taken.test(n)) return false;
        taken.set(n);
        const bool outsideBox = boxOfRecord(n) != boxOfRecord(e.cell);
        const bool singleOffLines =
            e.type == 5 && rowOfRecord(n) != rowOfRecord(e.cell) && colOfRecord(n) != colOfRecord(e.cell);
        // Inside E's box only single ends off E's lines pass the box test.
        if (!outsideBox && !singleOffLines) return false;
        auto through = [&](int kind) {
            std::uint32_t slots = t.slotsWith(n, kind, x);
            if (!slots) return false;
            const int un = unitOfRecord(n, kind);
            const bool eInUnit = unitOfRecord(e.cell, kind) == un;
            for (; slots; slots &= slots - 1) {
                const int k = __builtin_ctz(slots);
                const int stored = t.type(n, kind, k);
                if (!outsideBox && stored != 5) continue;
                const int counted = (e.type == 5 && stored < 5 && eInUnit) ? 5 : stored;
                if (counted != 5) continue;
                const Relation& r = t.relation(kind, un, k);
                if (!(r.endDigitMask & farDigits) || (r.memberSet & earlier).any()) continue;
                const int f = farEnd(t, r, x, earlier | takenBefore | taken);
                if (f < 0) continue;
                if (next(endOf(t, r, n), r, endOf(t, r, f))) return true;
            }
            return false;
        };
        return through(2) || through(3) || through(1);
    });
}

// N's relations (row, column, box) in which N carries v as a single-cell end, a group end
// counting as single when cell `via` lies in the relation's unit; no box test. The far end
// is the first other end cell outside `excluded`. next(N, r, F) returns true to stop;
// `farDigits` as for linkFrom.
template <class Next>
bool relationsThrough(const 表11& t, int n, int v, int via, const CellSet& excluded, Next&& next,
                      unsigned farDigits = ~0u) {
    for (int kind : {2, 3, 1}) {
        std::uint32_t slots = t.slotsWith(n, kind, v);
        if (!slots) continue;
        const int un = unitOfRecord(n, kind);
        const bool viaInUnit = unitOfRecord(via, kind) == un;
        for (; slots; slots &= slots - 1) {
            const int k = __builtin_ctz(slots);
            const int stored = t.type(n, kind, k);
            const int counted = (stored < 5 && viaInUnit) ? 5 : stored;
            if (counted != 5) continue;
            const Relation& r = t.relation(kind, un, k);
            if (!(r.endDigitMask & farDigits)) continue;
            const int f = farEnd(t, r, v, excluded);
            if (f < 0) continue;
            if (next(endOf(t, r, n), r, endOf(t, r, f))) return true;
        }
    }
    return false;
}

// From bivalue cell q by its digit v to a last relation: every cell N in cell order that
// holds v, shares a unit with q and is outside `excluded` is taken, then N's relations
// through v (relationsThrough, via q) are tried, the far end outside `excluded` and the
// cells taken so far. next(N, r, F) returns true to stop; `farDigits` as for linkFrom.
template <class Next>
bool linkFromCell(const 表11& t, int q, int v, const CellSet& excluded, Next&& next, unsigned farDigits = ~0u) {
    const CellSet& around = peerSet(q);
    CellSet taken;
    return (around & t.holding(v) & ~excluded).anyOf([&](int n) {
        taken.set(n);
        return relationsThrough(t, n, v, q, excluded | taken, next, farDigits);
    });
}

// The chain labels (c6) of one run's records: the first clear blanks every cell, a later
// one only the cells labelled since, as nothing else writes labels during the run.
class ChainLabels {
public:
    void clear(CellTable& t13);
    void labelled(int cell) { labelled_.set(cell); }

private:
    bool clearedAll_ = false;
    CellSet labelled_;
};

// Records one chain in 表13: labels (c6), removals (flag, b0, b1, f1, cause list), and on
// success the linked digits (e1 := c6) on the chain cells.
class ChainRecord {
public:
    ChainRecord(CellTable& table, ChainLabels& labels) : t13_(table), labels_(labels) {}

    // Appends a relation's members (or one cell) to the chain cell list.
    void add(const Relation& r);
    void add(int cell);

    // c6 blanked on every cell; then c6 := digits on named cells.
    void clearLabels();
    void label(int cell, std::initializer_list<int> digits);
    // Appends d to the label of the first member of r, other than `except`, holding d.
    void appendToFirst(const Relation& r, int except, int d);

    // Removes d from cell when it is empty, holds d and is no chain cell.
    bool remove(int cell, int d);
    void removeFrom(const CellSet& cells, int d);

    // Ends the chain; when it removed something, e1 := c6 on every chain cell and true.
    bool close();

private:
    // Appends the ids of the cells added since the last call to the cause list.
    void flushCauses();

    CellTable& t13_;
    ChainLabels& labels_;
    std::string causes_;
    std::array<std::uint8_t, 64> pending_{};  // added cells not yet in causes_
    int pendingCount_ = 0;
    CellSet chain_;
    bool removed_ = false;
};

// A, the start end of a chain, counts as a single cell: its type is 5, or D is no type-4
// group and lies in the first relation's unit.
bool countsAsSingle(const Relation& r1, const End& a, const End& d);
// Loop test of a chain from A (first relation r1) to D (last relation rl): A counts as a
// single cell, A's cell sees D's node, and every cell of A's node sees every cell of D's.
bool closesLoop(const 表11& t, const Relation& r1, const End& a, const Relation& rl, const End& d);
// Loop removal of the digit of a link between cells x and y whose nodes are xNode and
// yNode: from the unit x and y share, only cells that see every cell of both nodes.
void removeLinkDigit(ChainRecord& rec, int digit, int x, const CellSet& xNode, int y, const CellSet& yNode);
// The same for a link between two relation ends carrying the same digit.
void removeLinkDigit(ChainRecord& rec, const 表11& t, const Relation& r, const End& e, const Relation& rn,
                     const End& n);

// Entry and exit of every reader: row order, no filter; the reader's 表13 marks blank.
void beginChainRun(RunContext& ctx, bool blankReaderMarks);
void endChainRun(RunContext& ctx);
