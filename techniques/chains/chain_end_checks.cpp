/*
 * Keeps the state a chain search shares with its end checks, chooses the check for each end, and
 * writes results into the cells. A run is set up by beginRun, each orientation by setStart and
 * each end by beginEnd, after which judgeEnd can read a consistent description. recordRemoval and
 * closeDeduction meet through cv50 and vc40: removals go into the current slot, and closing adds
 * the labels before moving on.
 */
#include "techniques/chains/chain_end_checks.h"

#include <algorithm>

#include "techniques/chains/chain_marks.h"

void ChainVars::beginRun(int id, std::string pattern, std::string stemZh, std::string stemEn, int links,
                         int innerFrom, int noInner, int offset) {
    af31 = id;
    af32 = std::move(pattern);
    af33 = std::move(stemZh);
    af34 = std::move(stemEn);
    af35 = links;
    af36 = innerFrom;
    af37 = noInner;
    af38 = offset;
    vc40 = 1;
    cv50 = 0;
}

// Only af[1] changes here; the link digits in af[2..10] keep their old values until the caller
// sets them.
void ChainVars::setStart(const Cell& start, int digit) {
    af[1] = digit;
    cv04 = start.a0;
    cv11 = start.c1;
    cv12 = start.c2;
    cv13 = start.c3;
}

void ChainVars::beginEnd(const Cell& end, int digit, const std::string& chain) {
    vc01 = end.c1;
    vc02 = end.c2;
    vc03 = end.c3;
    vc04 = end.a0;
    vc05 = digit;
    vc06 = chain;
    // A leftover extended chain would make linkPattern add "-2" to this end's pattern.
    vc07.clear();
    cv50 = 0;
}

bool anySingle(const CellTable& table) {
    return std::any_of(table.rec.begin(), table.rec.end(), [](const Cell& c) { return c.b[0] == 8; });
}

bool judgeEnd(CellTable& table, ChainVars& v, unsigned steps) {
    const bool sameDigit = v.vc05 == v.startDigit();
    bool marked = false;  // the chain marks b8 already show this chain
    // The loop test must come first, because an end on the start digit that sees the start also
    // satisfies the next branch.
    if (sameDigit && (steps & kLoopCheck) && v.endSeesStart()) {
        程序04(table, v);
        marked = true;
    } else if (sameDigit && (steps & kSameCheck)) {
        程序02(table, v);
        marked = true;
    } else if (!sameDigit && (steps & kCrossCheck) && v.endSeesStart()) {
        程序03(table, v);
    }
    // A recorded deduction ends the judging here even when no single is left, so the extension is
    // skipped.
    if (v.cv50 == 1) return anySingle(table);
    // 程序06 on an end with the start digit only marks the chain and clears cv50 (0 here).
    if ((steps & kExtend) && !(sameDigit && marked)) 程序06(table, v);
    return false;
}

namespace chain_detail {

std::string linkPattern(const ChainVars& v, int offset, bool markExtension) {
    // Four chain cells with offset -1 take the first three characters of af32; a longer take is
    // cut to the template's size.
    const int take = chainLength(v.vc06) + offset;
    std::string out = take <= 0 ? std::string() : v.af32.substr(0, std::min<size_t>(take, v.af32.size()));
    if (markExtension && !v.vc07.empty()) out += "-2";
    return out;
}

void writeCaption(Cell& cell, const ChainVars& v, const std::string& zhSuffix, const std::string& enSuffix,
                  const std::string& pattern) {
    cell.c7 = v.af33 + zhSuffix;
    cell.c8 = v.af34 + enSuffix;
    cell.强弱模式 = pattern;
}

void recordRemoval(Cell& cell, int d, ChainVars& v, const std::string& zhSuffix, const std::string& enSuffix,
                   const std::string& pattern, bool caption) {
    if (eliminate(cell, d)) chains::candidatesRemoved();
    // The slot text, cause chain and cv50 are written even when eliminate returns false.
    appendDigit(cell.f[v.vc40], d);
    cell.d[d] = v.vc06;
    if (caption) writeCaption(cell, v, zhSuffix, enSuffix, pattern);
    v.cv50 = 1;
}

void markChainCells(CellTable& table, const std::string& chain) {
    for (Cell& c : table.rec) c.b[8] = 0;
    for (int p = 1; p <= chainLength(chain); ++p) table.byId(chainId(chain, p)).b[8] = 1;
}

void markChainCells(CellTable& table, ChainVars& v, const std::string& chain) {
    ChainVars::MarkedCells& m = v.marked;
    if (!m.tracked || m.count < 0) {
        for (Cell& c : table.rec) c.b[8] = 0;
    } else {
        for (int k = 0; k < m.count; ++k) table.rec[m.rec[k]].b[8] = 0;
    }
    const int n = chainLength(chain);
    // A chain too long for the list stores -1, which makes the next marking clear the whole table.
    m.count = n <= 81 ? n : -1;
    for (int p = 1; p <= n; ++p) {
        const int r = recordOf(chainId(chain, p));
        table.rec[r].b[8] = 1;
        if (p <= 81) m.rec[p - 1] = static_cast<unsigned char>(r);
    }
}

// The cell must be an element of table.rec, since its index comes from pointer subtraction.
void markChainCell(Cell& cell, ChainVars& v, const CellTable& table) {
    cell.b[8] = 1;
    ChainVars::MarkedCells& m = v.marked;
    if (m.count >= 0 && m.count < 81)
        m.rec[m.count++] = static_cast<unsigned char>(&cell - table.rec.data());
    else
        m.count = -1;
}

void closeDeduction(CellTable& table, ChainVars& v) {
    // cv50 stays 1 afterwards, so a second call would copy the labels into the next slot too.
    if (v.cv50 != 1) return;
    for (int p = 1; p <= chainLength(v.vc06); ++p) {
        Cell& c = table.byId(chainId(v.vc06, p));
        if (!blank(c.c6)) c.e[v.vc40] = c.c6;
    }
    if (v.vc40 < 15) ++v.vc40;
}

}  // namespace chain_detail
