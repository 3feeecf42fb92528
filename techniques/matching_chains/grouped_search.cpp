/*
 * Grows chains of alternating weak and strong links level by level and tests their ends for
 * eliminations. run() prepares the link table, marks and live candidate sets, then starts from
 * links in C1 or from bivalue cells in D1. level() proposes ends, and atEnd() stores each one in
 * node(L), has it judged and descends. The chain array and the nodes are shared and overwritten in
 * place, so an entry is valid only while its branch is being walked. When atEnd() acts on a
 * deduction it sets done_, which unwinds all the loops before finish() writes the marks back.
 */
#include "techniques/matching_chains/grouped_search.h"

namespace match {

GroupedSearch::GroupedSearch(RunContext& context, Mode searchMode, bool sixLevels)
    : ctx(context), t(context.表13), mode(searchMode), six(sixLevels) {}

void GroupedSearch::run() {
    ctx.vc40 = 1;
    if (c1())
        v.beginRun(35, "", "扩展匹配链 C1", "英文名:X-Chain  ", 1, 0, 1, 0);
    else
        v.beginRun(36, "", "扩展匹配链 D1", "英文名:X-Chain  ", 0, 0, 0, 0);
    // Comes first because it rebuilds the table's link fields and fills ctx.ty1, which is emptied
    // next as the search does not use it.
    buildLinkTable(ctx, links, true);
    ctx.ty1.clear();
    m.load(t);
    live.refresh(t);
    if (c1())
        linkStarts();
    else
        bivalueStarts();
    finish();
}

// The sets in `m` replace table fields during the run, so the table shows the final marks only
// after this.
void GroupedSearch::finish() {
    m.store(t);
    marks.store(t);
    t.openAfresh();
    ctx.vc40 = v.vc40;
}

void GroupedSearch::linkStarts() {
    for (int s = 0; s < 81 && !done_; ++s)
        for (int u = 1; u <= 3 && !done_; ++u)
            for (int d = 1; d <= 9 && !done_; ++d) {
                // Skips fields without a link and cells with fewer than two candidates.
                if (!links.value(s, u, d) || t.rec[s].b[0] >= 8) continue;
                m.b7.clear();
                for (Cell& c : t.rec) c.c6.clear();
                const LinkTable::Places& p = links.of(s, u, d);
                start = s;
                cv5 = p.n;
                cv6 = 0;
                v.setStart(t.rec[s], d);
                v.cv14 = t.rec[s].a0;
                m.b7.set(s);
                setLabel(t.rec[s], d);
                int b = -1, c = -1;
                // Collects the other places in cell order. For places 0, 4, 5 and s = 4 this gives
                // b = 0 and c = 5; a two-place link leaves c at -1.
                for (int i = 0; i < p.n; ++i) {
                    if (p.at[i] == s) continue;
                    (b < 0 ? b : c) = p.at[i];
                }
                m.b7.set(b);
                setLabel(t.rec[b], d);
                ChainNode& end = node(0);
                // Resetting the node drops the group mate and end flag of the previous start.
                end = ChainNode{};
                end.cell = b;
                end.linkSize = cv5;
                end.digit = d;
                end.filter = kAllUnits;
                chain[0] = static_cast<uint8_t>(s);
                chain[1] = static_cast<uint8_t>(b);
                end.len = 2;
                bool made = true;
                if (cv5 == 3) {
                    int second = b, third = c;
                    if (u >= 2) {
                        // A line link starts from its first place only.
                        if (p.at[0] != s) {
                            // The first place of a line link forms either a group with b or a
                            // single start facing the group b, c. In row 1, records 0, 1, 5 start
                            // from the group 0, 1 and end on 5; records 0, 4, 5 start from 0 and
                            // end on the group 4, 5.
                            made = false;
                        } else if (boxOfRec(s) == boxOfRec(b)) {
                            cv6 = 2;
                            end.cell = c;
                        } else {
                            cv6 = 1;
                            second = c, third = b;
                            // Both group cells lie in this box, so a weak link through the box is
                            // seen by either one.
                            end.filter = kBox;
                            end.endFlag = 1;
                            end.groupMate = c;
                        }
                    } else {
                        // A box L starts from an arm; the other two places are a group on a line.
                        if (rowOf(s) == rowOf(b) && colOf(b) == colOf(c)) {
                            end.filter = kColumn;
                        } else if (rowOf(s) == rowOf(c) && colOf(b) == colOf(c)) {
                            second = c, third = b, end.filter = kColumn;
                        } else if (colOf(s) == colOf(b) && rowOf(b) == rowOf(c)) {
                            end.filter = kRow;
                        } else if (colOf(s) == colOf(c) && rowOf(b) == rowOf(c)) {
                            second = c, third = b, end.filter = kRow;
                        } else {
                            made = false;
                        }
                        end.groupMate = c;
                    }
                    if (made) {
                        m.b7.set(c);
                        setLabel(t.rec[c], d);
                        // The chain string lists the corner, or the group cell further from s,
                        // ahead of the last cell, whichever of b and c is the end.
                        chain[1] = static_cast<uint8_t>(second);
                        chain[2] = static_cast<uint8_t>(third);
                        end.len = 3;
                    }
                }
                if (made) level(1);
                // After a deduction the marks stay set, so that finish() can write them to the
                // table.
                if (!done_) m.b7.clear();
            }
}

void GroupedSearch::bivalueStarts() {
    m.b6.clear();
    while (!done_) {
        m.b7.clear();
        // Looked up again on each round because judge() refreshes `live` after a deduction; b6
        // holds the starts already used.
        const int s = live.bivalue.without(m.b6).first();
        if (s < 0) break;
        Cell& cell = t.rec[s];
        m.b6.set(s);
        m.b7.set(s);
        start = s;
        cv6 = 0;
        // Excluding 0 excludes no digit, so the first call returns the lower candidate. For a cell
        // 3-7, pass 0 starts on 3 and carries 7, and pass 1 swaps them.
        const int low = otherDigit(cell, 0), high = otherDigit(cell, low);
        cell.c6 = {static_cast<char>('0' + low), static_cast<char>('0' + high)};
        chain[0] = static_cast<uint8_t>(s);
        for (int pass = 0; pass < 2 && !done_; ++pass) {
            v.setStart(cell, pass == 0 ? low : high);
            v.cv14 = cell.a0;
            ChainNode& head = node(-1);
            head = ChainNode{};
            head.cell = s;
            head.digit = pass == 0 ? high : low;
            head.filter = kAllUnits;
            head.len = 1;
            level(0);
        }
    }
}

// The flag affects levels 2 and 3 only; ends from level 4 on are judged as usual while it is set.
void GroupedSearch::walkUnjudged() {
    unjudged_ = true;
    level(2);
    unjudged_ = false;
}

void GroupedSearch::level(int L) {
    const ChainNode prev = node(L - 1);
    CellSet& mark = markOf(L);
    m.clearLevelFlags(L);
    // The first level uses b7, which the start has already filled. Later levels rebuild their
    // marks from the chain so far, so cells of an abandoned branch are free again.
    if (L != (c1() ? 1 : 0)) mark = setOfChain(chain.data(), prev.len);
    const CellSet region = regionOf(prev);
    const int d = prev.digit;
    ChainNode next;
    int code = 0;

    for (int kind = 1; kind <= 3; ++kind) {
        const CellSet& flagged = m.flag[kind + 1][L];
        for (;;) {
            // 程序011 flags the near cell even when it finds no step, which is what lets this loop
            // advance after a `continue`.
            const int near = (links.carriers[kind][d] & region).without(mark).without(flagged).first();
            if (near < 0) break;
            if (!程序011(*this, L, near, kind, next, code)) continue;
            // Two box steps through three-place links never follow each other.
            if (L >= 2 && prev.linkSize == 3 && next.linkSize == 3 && prev.kind == 1 && kind == 1) continue;
            if (!atEnd(L, next)) return;
        }
    }
    // A group confined to its box cannot take this step. Otherwise a bivalue cell seen on d must
    // take its other digit, which the chain then carries.
    if (prev.endFlag != 1) {
        CellSet& flagged = m.flag[1][L];
        for (;;) {
            const int q = (live.has[d] & live.bivalue & region).without(mark).without(flagged).first();
            if (q < 0) break;
            flagged.set(q);
            Cell& cell = t.rec[q];
            cell.c4 = 2;
            for (int x = 9; x >= 1; --x)
                if (!cell.has(x)) {
                    setLabel(cell, x);
                    break;
                }
            next = ChainNode{};
            next.cell = q;
            next.linkSize = 1;
            next.digit = otherDigit(cell, d);
            next.filter = kAllUnits;
            next.kind = 4;
            // Each end writes right after the previous level's part, replacing the cell of the
            // last alternative.
            chain[prev.len] = static_cast<uint8_t>(q);
            next.len = prev.len + 1;
            if (!atEnd(L, next)) return;
        }
    }
    // A switch needs an end that is one definite cell. After a bivalue step the digit has just
    // changed inside the cell, so no second change is made there.
    const bool switches = L == 0                 ? false
                          : (c1() && L == 1)     ? cv5 == 2
                                                 : prev.endFlag != 1 && prev.kind != 4 && !singleUnit(prev.filter);
    if (switches) {
        int field = 11;
        for (;;) {
            bool found = false;
            // `field` remembers where to resume after a find. With links in 14 and 32, the first
            // pass stops at 14, the next continues from 15 and finds 32. After 39, nextField()
            // returns 0 and the loop ends.
            for (int f = links.nextField(prev.cell, field); f && !found; f = links.nextField(prev.cell, f + 1)) {
                field = f + 1;
                found = 程序012(*this, L, f, next, code);
            }
            if (!found) break;
            if (!atEnd(L, next)) return;
        }
    }
}

bool GroupedSearch::atEnd(int L, const ChainNode& end) {
    // Must precede any descent, because the next level reads its starting point from here.
    node(L) = end;
    if (!c1() && L == 0) {
        level(1);
        return !done_;
    }
    if (!c1() && L == 1) {
        // An end without a unit filter has no weak link to leave by, so it is dropped and the
        // search tries the next one.
        if (!end.filter) return true;
        judge(L, end);
        程序014(*this);
        // Sets done_ and returns false in one step, so every caller stops.
        if (done_ || v.cv50 == 1) return !(done_ = true);
        level(2);
        return !done_;
    }
    if (unjudged_ && L <= 3) {
        setEnd(end);
        if (end.filter) {
            if (L == 2) level(3);
            if (L == 3) 程序015(*this);
        }
        if (v.cv50 == 1) done_ = true;
        return !done_;
    }
    judge(L, end);
    if (!end.filter) return true;
    if (L == 3 && six) 程序015(*this);
    if (done_ || v.cv50 == 1) return !(done_ = true);
    // Level 3 does not descend by itself: level 4 is entered only through 程序015, and level 6 is
    // the last.
    const bool extend = L < 3 || (L > 3 && L < 6);
    if (extend) level(L + 1);
    return !done_;
}

void GroupedSearch::setEnd(const ChainNode& end) {
    const Cell& e = t.rec[end.cell];
    v.vc01 = e.c1;
    v.vc02 = e.c2;
    v.vc03 = e.c3;
    v.vc04 = e.a0;
    v.vc05 = end.digit;
    v.vc07.clear();
    v.cv50 = 0;
}

// A group end is seen only when every cell standing for it is.
bool GroupedSearch::seesStart(const ChainNode& end) const {
    return seesRec(end.cell, start) && (end.groupMate < 0 || seesRec(end.groupMate, start));
}

void GroupedSearch::judge(int L, const ChainNode& end) {
    setEnd(end);
    const int d = startDigit();
    // Here the chain has come back to its own start cell on the start digit, which must still be a
    // candidate there.
    if (c1() && end.digit == d && end.endFlag == 2 && cv6 < 2 && t.rec[start].has(d)) {
        writeChainString(v.vc06, chain.data(), end.len);
        程序05(t, v);
    }
    if (end.filter) {
        const bool sees = seesStart(end);
        // An end that sees the start on the same digit closes a loop and goes to the loop check;
        // the plain end check handles the rest.
        if (end.digit == d && end.endFlag == 0 && cv6 < 2 && sees) {
            程序013(*this, L);
        } else if (end.digit == d) {
            // With a group at either end, the end check applies only when both ends lie in one
            // box.
            if ((end.endFlag == 0 && cv6 < 2) ||
                ((end.endFlag == 1 || cv6 == 2) && boxOfRec(end.cell) == boxOfRec(start)))
                checkSameDigit(end);
        } else if (sees && (c1() || end.kind != 4)) {
            if (end.endFlag == 0 && cv6 < 2 && (c1() || end.filter == kAllUnits)) checkCrossDigits(end);
        }
    }
    // The live sets are copies, so they must be rebuilt once candidates have changed.
    if (v.cv50 == 1) live.refresh(t);
}

// The end check sees the start digit hidden in `hide` for the call.
namespace {
template <class Check>
void withDigitHidden(CellTable& t, const CellSet& hide, int d, Check check) {
    // `hide` may contain only cells where d is live, because the second loop turns d on in every
    // one of them. Both callers ensure this by intersecting with live.has[d].
    for (int k = 0; k < 81; ++k)
        if (hide.test(k)) t.rec[k].a[d] = 1;
    check();
    for (int k = 0; k < 81; ++k)
        if (hide.test(k)) t.rec[k].a[d] = 0;
}
}  // namespace

void GroupedSearch::checkSameDigit(const ChainNode& end) {
    const int d = startDigit();
    // Recorded before the early return, so the final b8 marks name this chain even when the check
    // itself is skipped.
    marks.reached(chain.data(), end.len);
    if (!sameDigitCheckCanRemove(live, start, end.cell, d, setOfChain(chain.data(), end.len))) return;
    writeChainString(v.vc06, chain.data(), end.len);
    if (end.groupMate < 0) return 程序02(t, v);
    // The chain proves only that one of the group holds the digit: cells that miss the
    // other group cell are not examined.
    const CellSet hide = live.has[d].without(peerSet(end.groupMate)).without(CellSet::of(end.groupMate));
    withDigitHidden(t, hide, d, [&] { 程序02(t, v); });
}

void GroupedSearch::checkCrossDigits(const ChainNode& end) {
    const int d = startDigit();
    // Passing -1 for a group end leaves the start cell as the only one that could lose a digit.
    if (!crossDigitCheckCanRemove(t, start, end.groupMate < 0 ? end.cell : -1, d, end.digit)) return;
    writeChainString(v.vc06, chain.data(), end.len);
    if (end.groupMate < 0) return 程序03(t, v);
    // Either group cell may hold the end digit: the end cell keeps the start digit.
    const CellSet hide = live.has[d] & CellSet::of(end.cell);
    withDigitHidden(t, hide, d, [&] { 程序03(t, v); });
}

}  // namespace match
