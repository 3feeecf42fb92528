// ALS finder: the eight ways of growing an almost locked set from one starter cell.

#include "techniques/als/als_builder.h"

namespace {

// Grows almost locked sets (N cells of a unit holding N + 1 digits) around the starter dv14 and
// turns them into relation slots. 程序001 runs one case per call, chosen by bc5, and needs the
// starter's digits in dc and the free cell count in dc6. Cases 1 to 3 write their two-cell
// relation directly; the others mark members with b3 and call 程序003, which reads those marks. b8
// marks cells already tried within a call, and bc6 is the next slot, advanced by both writers.
int countOf(const AlsRecord& r, std::initializer_list<int> digits) {
    int n = 0;
    for (int d : digits) n += r.has(d);
    return n;
}

// Writes a two-cell relation directly into slot bc6: one cell carrying `anchorDigit` with
// type 5, the other carrying `otherDigit` with `otherType`.
void writePair(AlsBuild& s, int anchor, int anchorDigit, int other, int otherDigit, int otherType) {
    AlsRecord& a = s.t.rec[anchor];
    AlsRecord& o = s.t.rec[other];
    a.rel[s.bc1][s.bc6] = static_cast<std::int8_t>(anchorDigit);
    a.node[s.bc1][s.bc6] = 5;
    o.rel[s.bc1][s.bc6] = static_cast<std::int8_t>(otherDigit);
    o.node[s.bc1][s.bc6] = static_cast<std::int8_t>(otherType);
    // The slot limit is not tested here. 程序001 turns back at bc6 >= 21 and cases 1 to 3 write once
    // per call, so a pair lands in slot 20 at most.
    ++s.bc6;
}

// First free cell of the unit (starter excluded) that matches.
template <class Pred>
int firstFree(const AlsBuild& s, Pred&& pred) {
    // Each call scans from the unit's first cell again, so a loop around it ends only if the
    // caller marks the cell it got with b8.
    for (int k : s.cells())
        if (k != s.dv14 && s.free(k) && pred(s.t.rec[k])) return k;
    return -1;
}

// Hands the set {starter, extra...} to the writer; extras leave the set afterwards.
void writeSet(AlsBuild& s, std::initializer_list<int> extra) {
    for (int k : extra) s.t.rec[k].b3 = 1;
    程序003(s);
    for (int k : extra) s.t.rec[k].b3 = 0;
}

// Cases 4 and 5: hands {starter, the member marked b3, c} to the writer for every free
// trivalue cell c holding two of the three digits, each cell taken once (b8).
void eachTrivalueWithTwo(AlsBuild& s, std::initializer_list<int> digits) {
    for (;;) {
        // Two known digits and one new one make three cells with four digits. The member marked b3
        // can't match: in case 4 it is bivalue, in case 5 it holds all three digits.
        const int c = firstFree(s, [&](const AlsRecord& r) { return r.b8 == 0 && r.b0 == 6 && countOf(r, digits) == 2; });
        if (c < 0) return;
        s.t.rec[c].b8 = 1;
        writeSet(s, {c});
    }
}

void case7(AlsBuild& s) {
    表11& t = s.t;
    const int d1 = s.dc[1], d2 = s.dc[2];
    for (;;) {
        // Either kind of c brings exactly two new digits: {1,2,3,4} or {1,3,4} beside a starter
        // {1,2}. Two cells then hold four digits, so two more cells must add just one.
        int c = firstFree(s, [&](const AlsRecord& r) { return r.b8 == 0 && r.b0 == 5 && r.has(d1) && r.has(d2); });
        if (c < 0) c = firstFree(s, [&](const AlsRecord& r) { return r.b8 == 0 && r.b0 == 6 && countOf(r, {d1, d2}) == 1; });
        if (c < 0) return;
        t.rec[c].b8 = 1;
        t.rec[c].b3 = 1;
        int j = 2;
        for (int d = 1; d <= 9; ++d)
            if (d != d1 && d != d2 && t.rec[c].has(d)) s.dc[++j] = d;
        const int d3 = s.dc[3], d4 = s.dc[4];

        // Pool: free cells with at least three candidates, neither members nor tried.
        int noExtra = -1, noExtraCount = 0;
        int oneExtra[2] = {-1, -1}, oneExtraCount = 0, extraDigit[2] = {0, 0};
        for (int k : s.cells()) {
            AlsRecord& r = t.rec[k];
            if (!s.free(k) || r.b0 > 6 || r.b3 == 1 || r.b8 == 1) continue;
            r.h2 = 0;
            r.h3 = 0;
            for (int d = 1; d <= 9; ++d)
                if (r.has(d) && d != d1 && d != d2 && d != d3 && d != d4) {
                    ++r.h2;
                    r.h3 = d;
                }
            r.h1 = 1;
            if (r.h2 == 0) {
                if (noExtraCount++ == 0) noExtra = k;
            } else if (r.h2 == 1) {
                if (oneExtraCount < 2) {
                    oneExtra[oneExtraCount] = k;
                    extraDigit[oneExtraCount] = r.h3;
                }
                ++oneExtraCount;
            }
        }
        // Beside the digits 1 to 4, {3,4,5} and {1,3,5} both add 5, which gives four cells with
        // five digits. Two different extras would make six.
        if (noExtraCount == 0 && oneExtraCount == 2 && extraDigit[0] == extraDigit[1]) {
            writeSet(s, {oneExtra[0], oneExtra[1]});
        } else if (noExtraCount == 1 && oneExtraCount == 1) {
            writeSet(s, {noExtra, oneExtra[0]});
        } else if (noExtraCount == 1 && oneExtraCount == 2) {
            // c keeps its b3 mark through both calls, because writeSet clears only the extras it
            // was given.
            writeSet(s, {noExtra, oneExtra[0]});
            writeSet(s, {noExtra, oneExtra[1]});
        }
        t.rec[c].b3 = 0;
    }
}

void case8(AlsBuild& s) {
    表11& t = s.t;
    const int d1 = s.dc[1], d2 = s.dc[2], d3 = s.dc[3];
    for (;;) {
        // Starter {1,2,3} and c {1,2,6,7} already hold five digits in two cells, so the two
        // further cells must stay within those five, as {2,3,6} and {1,6,7} do.
        const int c = firstFree(s, [&](const AlsRecord& r) { return r.b8 == 0 && r.b0 == 5 && countOf(r, {d1, d2, d3}) == 2; });
        if (c < 0) return;
        t.rec[c].b8 = 1;
        t.rec[c].b3 = 1;
        int j = 3;
        for (int d = 1; d <= 9; ++d)
            if (d != d1 && d != d2 && d != d3 && t.rec[c].has(d)) s.dc[++j] = d;
        int fit[2] = {-1, -1}, fitCount = 0;
        for (int k : s.cells()) {
            AlsRecord& r = t.rec[k];
            if (!s.free(k) || r.b3 == 1 || r.b8 == 1) continue;
            r.h2 = 0;
            for (int d = 1; d <= 9; ++d)
                if (r.has(d) && d != d1 && d != d2 && d != d3 && d != s.dc[4] && d != s.dc[5]) ++r.h2;
            if (r.h2 == 0) {
                // The count goes on after the array is full, so that three or more fitting cells
                // are told apart from exactly two; only two are written.
                if (fitCount < 2) fit[fitCount] = k;
                ++fitCount;
            }
        }
        if (fitCount == 2) writeSet(s, {fit[0], fit[1]});
        t.rec[c].b3 = 0;
    }
}

}  // namespace

void 程序001(AlsBuild& s) {
    表11& t = s.t;
    for (int k : s.cells()) {  // marks of a build only ever stand on the unit's cells
        t.rec[k].b3 = 0;
        t.rec[k].b8 = 0;
    }
    t.rec[s.dv14].b3 = 1;
    // A bc5 of 10 ends buildUnit's loop over the cases. The bound holds on entry only: a case
    // begun at slot 20 may write on until 程序003 finds no slot left.
    if (s.bc6 >= 21) {
        s.bc5 = 10;
        return;
    }
    const AlsRecord& S = t.rec[s.dv14];
    const int d1 = s.dc[1], d2 = s.dc[2];
    const bool bivalue = S.b0 == 7;
    auto bivalueCell = [](const AlsRecord& r) { return r.b0 == 7; };
    auto trivalueWith12 = [&](const AlsRecord& r) { return r.b0 == 6 && r.has(d1) && r.has(d2); };
    auto thirdDigit = [&](int k) {
        for (int d = 1; d <= 9; ++d)
            if (d != d1 && d != d2 && t.rec[k].has(d)) return d;
        return 0;
    };

    switch (s.bc5) {
        case 1: {
            if (!bivalue) return;
            // b7 stands on cells that have been starters, so a pair is not written again from its
            // other end. With starter {1,2} and p {2,5}, shared is 2 and x is 1: the slot links 1
            // in the starter to 5 in p, since both cells can't be 2.
            const int p = firstFree(s, [&](const AlsRecord& r) { return bivalueCell(r) && r.b7 == 0 && countOf(r, {d1, d2}) == 1; });
            if (p < 0) return;
            const int shared = t.rec[p].has(d1) ? d1 : d2;
            const int x = shared == d1 ? d2 : d1;
            writePair(s, s.dv14, x, p, otherDigit(t.rec[p], shared), 5);
            return;
        }
        case 2:
        case 3: {
            if (!bivalue) return;
            const int tc = firstFree(s, trivalueWith12);
            if (tc < 0) return;
            const int pair[2] = {s.dv14, tc};
            // If tc {2,4,7} is not 7, it forms a pair with the starter {2,4}, which locks 2 and 4
            // in these cells. Case 2 writes 7 against 2, case 3 writes 7 against 4.
            writePair(s, tc, thirdDigit(tc), s.dv14, s.bc5 == 2 ? d1 : d2, groupType(s.bc1, pair, 2));
            return;
        }
        case 4: {
            if (!bivalue || s.dc6 < 4) return;
            int b = firstFree(s, [&](const AlsRecord& r) { return bivalueCell(r) && r.has(d1) && !r.has(d2); });
            if (b < 0) b = firstFree(s, [&](const AlsRecord& r) { return bivalueCell(r) && r.has(d2) && !r.has(d1); });
            if (b < 0) return;
            const int d3 = thirdDigit(b);
            s.dc[3] = d3;
            // The mark stays on after this call; the next call clears the unit's marks before
            // using them.
            t.rec[b].b3 = 1;
            eachTrivalueWithTwo(s, {d1, d2, d3});
            return;
        }
        case 5:
        case 6: {
            if (!bivalue || s.dc6 < 4) return;
            const int tc = firstFree(s, trivalueWith12);
            if (tc < 0) return;
            const int d3 = thirdDigit(tc);
            s.dc[3] = d3;
            t.rec[tc].b3 = 1;
            if (s.bc5 == 6) {
                // q adds one digit to d1, d2 and d3, so three cells hold four digits.
                const int q = firstFree(s, [&](const AlsRecord& r) { return r.b0 == 5 && r.has(d1) && r.has(d2) && r.has(d3); });
                if (q >= 0) writeSet(s, {q});
                return;
            }
            eachTrivalueWithTwo(s, {d1, d2, d3});
            return;
        }
        case 7:
            if (bivalue && s.dc6 >= 5) case7(s);
            return;
        case 8:
            // buildUnit takes only bivalue or trivalue starters, so a starter that is not bivalue
            // has exactly three digits in dc.
            if (!bivalue && s.dc6 >= 5) case8(s);
            return;
        default: return;
    }
}
