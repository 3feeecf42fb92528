/*
 * Works out which cells see a node and whether a chain closes into a loop, and records a chain's
 * labels, removals and causes in 表13. A chain's cells have to be added before its removals, since
 * remove spares only cells already in the chain and copies the causes gathered so far. Labels have
 * to be in place before close, which copies them as they then stand. The label tracker is held by
 * reference, so it can outlast one chain record.
 */
#include "techniques/als/als_chain.h"

CellSet holders(const 表11& t, const Relation& r, int digit) {
    CellSet out;
    for (int j = 0; j < r.size; ++j)
        if (t.rec[r.members[j]].has(digit)) out.set(r.members[j]);
    return out;
}

CellSet seeingAll(const CellSet& cells) {
    CellSet out;
    // The first cell's peers seed the result, because intersecting with the initial empty set
    // would always give nothing. Empty input returns an empty set.
    bool first = true;
    cells.forEach([&](int k) {
        out = first ? peerSet(k) : out & peerSet(k);
        first = false;
    });
    return out;
}

bool allSee(const CellSet& x, const CellSet& y) {
    bool ok = true;
    // A peer set leaves out its own cell, so a cell lying in both x and y makes the result false.
    // An empty x or y gives true.
    x.forEach([&](int k) { ok &= (y & peerSet(k)) == y; });
    return ok;
}

CellSet sharedUnit(int x, int y) {
    if (boxOfRecord(x) == boxOfRecord(y)) return unitSet(1, boxOfRecord(x));
    if (rowOfRecord(x) == rowOfRecord(y)) return unitSet(2, rowOfRecord(x));
    if (colOfRecord(x) == colOfRecord(y)) return unitSet(3, colOfRecord(x));
    return {};
}

void ChainRecord::add(const Relation& r) {
    for (int j = 0; j < r.size; ++j) add(r.members[j]);
}

// The cause list is only read by a removal: the ids are written when one happens.
void ChainRecord::add(int cell) {
    // Makes room before the write: with 64 ids pending, the 65th add first moves them to causes_.
    // A cell added twice is listed twice there, but is held once in chain_.
    if (pendingCount_ == static_cast<int>(pending_.size())) flushCauses();
    pending_[pendingCount_++] = static_cast<std::uint8_t>(cell);
    chain_.set(cell);
}

void ChainRecord::flushCauses() {
    for (int j = 0; j < pendingCount_; ++j) causes_ += idText(idOfRecord(pending_[j]));
    pendingCount_ = 0;
}

void ChainLabels::clear(CellTable& t13) {
    if (!clearedAll_) {
        for (Cell& c : t13.rec) c.c6.clear();
        clearedAll_ = true;
    } else {
        labelled_.forEach([&](int k) { t13.rec[k].c6.clear(); });
    }
    labelled_.clear();
}

void ChainRecord::clearLabels() { labels_.clear(t13_); }

void ChainRecord::label(int cell, std::initializer_list<int> digits) {
    // Registers the cell so that the next clear blanks it; after the first clear, only registered
    // cells are visited.
    labels_.labelled(cell);
    std::string& s = t13_.rec[cell].c6;
    s.clear();
    for (int d : digits) appendDigit(s, d);
}

void ChainRecord::appendToFirst(const Relation& r, int except, int d) {
    for (int j = 0; j < r.size; ++j) {
        const int k = r.members[j];
        if (k != except && t13_.rec[k].has(d)) {
            labels_.labelled(k);
            appendDigit(t13_.rec[k].c6, d);
            return;
        }
    }
}

bool ChainRecord::remove(int cell, int d) {
    Cell& c = t13_.rec[cell];
    // eliminate comes last because it changes the cell, so solved and chain cells must be turned
    // away first.
    if (c.c0 != 0 || chain_.test(cell) || !eliminate(c, d)) return false;
    appendDigit(c.f[1], d);
    flushCauses();
    c.d[d] = causes_;
    removed_ = true;
    return true;
}

void ChainRecord::removeFrom(const CellSet& cells, int d) {
    cells.forEach([&](int k) { remove(k, d); });
}

bool ChainRecord::close() {
    if (!removed_) return false;
    chain_.forEach([&](int k) { t13_.rec[k].e[1] = t13_.rec[k].c6; });
    return true;
}

bool countsAsSingle(const Relation& r1, const End& a, const End& d) {
    // For example, a group end A in row 4 counts as single if D lies in row 4 with type 5, but not
    // with type 4.
    return a.type == 5 || (d.type != 4 && unitOfRecord(d.cell, r1.kind) == r1.unit);
}

bool closesLoop(const 表11& t, const Relation& r1, const End& a, const Relation& rl, const End& d) {
    return countsAsSingle(r1, a, d) && d.seen().test(a.cell) &&
           allSee(holders(t, r1, a.digit), holders(t, rl, d.digit));
}

void removeLinkDigit(ChainRecord& rec, int digit, int x, const CellSet& xNode, int y, const CellSet& yNode) {
    rec.removeFrom(sharedUnit(x, y) & seeingAll(xNode | yNode), digit);
}

void removeLinkDigit(ChainRecord& rec, const 表11& t, const Relation& r, const End& e, const Relation& rn,
                     const End& n) {
    removeLinkDigit(rec, e.digit, e.cell, holders(t, r, e.digit), n.cell, holders(t, rn, n.digit));
}

void beginChainRun(RunContext& ctx, bool blankReaderMarks) {
    ctx.vc40 = 1;
    ctx.表13.openAfresh();
    if (blankReaderMarks)
        for (Cell& c : ctx.表13.rec) c.g[1] = c.g[2] = c.b[6] = c.b[7] = 0;
}

void endChainRun(RunContext& ctx) {
    for (Cell& c : ctx.表13.rec)
        for (int m : {2, 3, 4, 5, 8}) c.b[m] = 0;
    ctx.表13.openAfresh();
}
