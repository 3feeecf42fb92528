// XY-X-Chain: six- or seven-cell chains of a fixed shape. A conjugate pair of d1 whose
// second cell is bivalue {d1, d2}; d2's partner (cell 3); a weak link on d2 to cell 4;
// either a switch inside a bivalue cell 4 or d2's partner of cell 4 (cell 5); then a
// weak link (cell 6) and a conjugate link (cell 7) on the digit carried.

#include "techniques/chains/chain_search.h"

using namespace chains;

namespace {

// Holds one growing chain for the whole search: orientation sets cells 1 to 4, fromCell4 chooses
// the digit to carry and may add cell 5, and finish adds the last two and has the end judged.
// Unlike a copied string, the shared chain text must be cut back after each failed try. Each
// method returns true as soon as an end is accepted, leaving chain, marks and labels as they
// stand, and false when its tries are used up.
struct XYXChain {
    CellTable& t;
    ChainVars& v;
    std::string chain;
    // The marks of cells 3..7, each written through its try mark only.
    TryMark threeMark{t, B(6)}, fourMark{t, B(5)}, fiveMark{t, B(4)}, sixMark{t, B(3)}, sevenMark{t, B(2)};
    // The start pair's mark b7, written through it only.
    TryMark pairMark{t, B(7)};

    // Cells 6 and 7 from the current end on `carry`; marks of positions 1..5 bar them.
    bool finish(const Cell& end, int carry) {
        auto barred = [](const Cell& c) { return c.b[7] || c.b[6] || c.b[5] || c.b[4] || c.b[3]; };
        sixMark.clear();
        // The loop ends because each cell found gets b3, which barred rejects on the next pass.
        while (Cell* six = firstOf(t, peersHolding(t, end.a0, carry), [&](const Cell& c) { return c.has(carry) && !barred(c); })) {
            sixMark.set(*six);
            setLabel(six->c6, carry);
            // The length before cell 6 is kept so that the cut at the end of the pass drops it
            // again, whether the chain then held five cells or four.
            const size_t len = chain.size();
            appendId(chain, six->a0);
            for (int kind : kLinkKinds) {
                if (chains::placesIn(t, kind, six->unit(kind), carry) != 2) continue;
                sevenMark.clear();
                // Cell 6 is barred by its own mark, so with two places in the unit this can only
                // return the other one. If that one is already in the chain the result is null and
                // the kind is skipped.
                Cell* seven = firstInUnit(t, kind, six->unit(kind),
                                          [&](const Cell& c) { return c.has(carry) && !barred(c); });
                if (!seven) continue;
                sevenMark.set(*seven);
                setLabel(seven->c6, carry);
                const size_t with6 = chain.size();
                appendId(chain, seven->a0);
                v.beginEnd(*seven, carry, chain);
                if (judgeEnd(t, v, kSameCheck | kCrossCheck)) return true;
                chain.resize(with6);
            }
            chain.resize(len);
        }
        return false;
    }

    // Cell 4 offers two ways on. A bivalue {2,6} entered on 2 carries 6 straight to finish, giving
    // six cells in all. If that fails, or the cell is not bivalue, 2 is kept and passed through a
    // conjugate cell 5, giving seven.
    bool fromCell4(Cell& four, int d2) {
        if (four.b[0] == 7) {
            const int carry = otherDigit(four, d2);
            v.af[3] = carry;
            setLabel(four.c6, d2, carry);
            if (finish(four, carry)) return true;
        }
        // Replaces the two-digit label that a failed switch leaves behind, since the cell now
        // carries d2 alone.
        setLabel(four.c6, d2);
        for (int kind : kLinkKinds) {
            fiveMark.clear();
            if (chains::placesIn(t, kind, four.unit(kind), d2) != 2) continue;
            Cell* five = firstInUnit(t, kind, four.unit(kind),
                                     [&](const Cell& c) { return c.has(d2) && !c.b[7] && !c.b[6] && !c.b[5]; });
            if (!five) continue;
            fiveMark.set(*five);
            setLabel(five->c6, d2);
            const size_t len = chain.size();
            appendId(chain, five->a0);
            if (finish(*five, d2)) return true;
            chain.resize(len);
        }
        return false;
    }

    // Only the second cell has to be bivalue, because the chain enters it on d1 and leaves on d2.
    // For a second cell {4,9} and d1 = 4, the rest of the search starts on 9.
    bool orientation(Cell& start, Cell& second, int d1) {
        pairMark.set(start);
        setLabel(start.c6, d1);
        if (second.b[0] != 7) return false;
        const int d2 = otherDigit(second, d1);
        v.af[2] = d2;
        pairMark.set(second);
        setLabel(second.c6, d1, d2);
        // One count serves all three kinds, as the second cell and d2 stay fixed in this call.
        const UnitCounts counts(t, second, d2);
        setIds(chain, {start.a0, second.a0});
        for (int kind : kLinkKinds) {
            threeMark.clear();
            if (counts[kind] != 2) continue;
            Cell* three = firstInUnit(t, kind, second.unit(kind), [&](const Cell& c) { return c.has(d2) && !c.b[7]; });
            if (!three) continue;
            threeMark.set(*three);
            setLabel(three->c6, d2);
            // An id takes two characters, so 4 keeps the start pair and the 6 further down keeps
            // cells 1 to 3. Both cuts also remove whatever a failed deeper try left in the text.
            chain.resize(4);
            appendId(chain, three->a0);
            // A new cell 3 gives a new chain, so cells 4 tried under the previous one are allowed
            // again; within the loop the mark stops a repeat.
            fourMark.clear();
            while (Cell* four = firstOf(t, peersHolding(t, three->a0, d2), [&](const Cell& c) {
                       return c.has(d2) && !c.b[7] && !c.b[6] && !c.b[5];
                   })) {
                fourMark.set(*four);
                setLabel(four->c6, d2);
                chain.resize(6);
                appendId(chain, four->a0);
                if (fromCell4(*four, d2)) return true;
            }
        }
        return false;
    }
};

}  // namespace

void 程序60(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ChainVars& v = ctx.table<ChainVars>();
    v.beginRun(60, "1-12-1", "首尾异数链", "英文名：(XY-X-Chain ", 4, 5, 0, 0);
    const ChainMarkScope chainMarks(v);
    const chains::PlaceCountScope counted(t);
    ctx.vc40 = 1;
    XYXChain search{t, v, {}};
    const bool stopped = forEachLinePair(
        t, [&](int) { search.pairMark.clear(); },
        [](const Cell& total) {
            // Counts the digits whose entry in total is 9, each comparison adding 0 or 1. Seven
            // such digits give true, six give false.
            int placed = 0;
            for (int d = 1; d <= 9; ++d) placed += total.a[d] == 9;
            return placed >= 7;
        },
        [&](int d, Cell& a, Cell& b) {
            // Without this the cells of the previous pair would stay barred from positions 3 to 7.
            // Both directions of one pair mark the same two cells, so no clearing is needed
            // between them.
            search.pairMark.clear();
            for (auto [start, second] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
                v.setStart(*start, d);
                if (search.orientation(*start, *second, d)) return true;
            }
            return false;
        });
    // The table is opened afresh only when no chain was accepted; otherwise it keeps the state of
    // the accepted one.
    if (!stopped) t.openAfresh();
}

REGISTER_PROGRAM(程序60, Args::None);
