/*
 * Clears a closed chain, in which each treated link's digit must fall on one of its two cells.
 * Inner chain cells first lose the digits they do not need, then every treated link removes its
 * digit from the other cells of the unit it runs through. The chain is marked beforehand so that
 * this second pass spares its cells.
 */
#include "techniques/chains/chain_end_checks.h"

#include <algorithm>

using namespace chain_detail;

namespace {

// Digit of loop link k for technique id `id`; 0 = the link is not treated.
int linkDigit(const ChainVars& v, int k) {
    // Link k joins cell k - 1 to cell k, and link 1 joins the last cell to the first. For id 51,
    // links 1 to 4 give af[1], 0, af[1], af[2].
    switch (v.af31) {
        case 32: return v.af[k];
        case 34: return k % 2 == 1 ? v.af[1] : 0;
        case 46:
        case 99: return k == 1 ? v.af[1] : 0;
        case 47: return k <= 2 ? v.af[k] : 0;
        case 48: return k == 1 || k == 3 ? v.af[1] : k == 4 ? v.af[2] : 0;
        case 51: return k == 1 ? v.af[1] : k >= 3 ? v.af[k - 2] : 0;
        case 53: return k == 1 || k == 3 ? v.af[1] : 0;
        default: return 0;
    }
}

// The two digits an inner chain cell at position p keeps; false when the id has no
// inner-cell layout (the cell is then left alone).
bool innerKeep(const ChainVars& v, int p, int& x, int& y) {
    // Ids 48 and 53 read af[p - 3], so af36 must start their positions at 3 or higher.
    switch (v.af31) {
        case 46:
        case 47: x = v.af[p - 1], y = v.af[p]; return true;
        case 48:
        case 53: x = v.af[p - 3], y = v.af[p - 2]; return true;
        case 52: x = v.af[1], y = v.af[2]; return true;
        default: return false;
    }
}

}  // namespace

void 程序04(CellTable& table, ChainVars& v) {
    markChainCells(table, v, v.vc06);
    const bool extended = !v.vc07.empty();
    v.af39 = v.af38 - (extended ? 1 : 0);
    LazyPattern pattern(v, v.af39, true);
    const char* zh = extended ? "(连续环 2)" : "(连续环 1)";
    const char* en = "(Nice Loop )";
    const int n = chainLength(v.vc06);

    if (v.af37 == 0) {
        // The end cell is left out, and so is the cell appended to an extended chain.
        const int last = v.af31 == 52 ? 2 : extended ? n - 2 : n - 1;
        for (int p = std::max(v.af36, 1); p <= last; ++p) {
            int x = 0, y = 0;
            if (!innerKeep(v, p, x, y)) continue;
            Cell& c = table.byId(chainId(v.vc06, p));
            for (int d = 1; d <= 9; ++d)
                if (d != x && d != y && c.has(d)) recordRemoval(c, d, v, zh, en, pattern(), false);
            if (v.cv50 == 1) writeCaption(c, v, zh, en, pattern());
        }
    }

    // The other ids take their link count from af35.
    int links = (v.af31 == 32 || v.af31 == 34 || v.af31 == 51) ? n : v.af35;
    if (extended) ++links;
    for (int k = 1; k <= links; ++k) {
        int from, to, digit;
        if (k == 1) {
            from = n, to = 1, digit = linkDigit(v, 1);
        } else if (extended && k == links) {
            // The appended cell's link uses vc75, the old end digit stored by 程序06, because the
            // id's layout does not describe it.
            from = n - 1, to = n, digit = v.vc75;
        } else {
            from = k - 1, to = k, digit = linkDigit(v, k);
        }
        if (digit == 0 || to > n || from < 1) continue;
        const Cell& a = table.byId(chainId(v.vc06, from));
        const Cell& b = table.byId(chainId(v.vc06, to));
        // The box counts only when the cells share no line, so a pair in one row and one box
        // clears just the row.
        const int kind = a.c2 == b.c2 ? 2 : a.c3 == b.c3 ? 3 : a.c1 == b.c1 ? 1 : 0;
        if (kind == 0) continue;
        for (int id : unitCells(kind, a.unit(kind))) {
            Cell& c = table.byId(id);
            if (c.b[8] == 0 && c.has(digit)) recordRemoval(c, digit, v, zh, en, pattern());
        }
    }
    closeDeduction(table, v);
}

static const bool registered04 = registerProgram("程序04", [](RunContext& ctx) {
    程序04(ctx.表13, ctx.table<ChainVars>());
});
