#pragma once
// Shared helpers of the chain tests: boards from a few listed cells, and the removals a
// run recorded.

#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/engine.h"
#include "tests/support/fixtures.h"

namespace chain_test {

// A board where every cell not listed holds all candidates; listed cells hold a token of
// candidateBoard ("5" solved, "[137]" candidates).
inline void sparseBoard(Engine& e, const std::map<int, std::string>& cells) {
    std::string tokens;
    for (int k = 0; k < 81; ++k) {
        auto it = cells.find(idOfRecord(k));
        tokens += it == cells.end() ? std::string(".") : it->second;
        tokens += ' ';
    }
    candidateBoard(e, tokens);
}

// (cell id, digit) pairs of slot n, over the whole table.
inline std::set<std::pair<int, int>> slotRemovals(const CellTable& t, int n) {
    std::set<std::pair<int, int>> out;
    for (const Cell& c : t.rec)
        for (char ch : c.f[n]) out.insert({c.a0, ch - '0'});
    return out;
}

// Every (cell, digit) of the unit of `kind`/`number` that is not in `except`.
inline std::set<std::pair<int, int>> unitDigit(int kind, int number, int d, const std::set<int>& except) {
    std::set<std::pair<int, int>> out;
    for (int id : unitCells(kind, number))
        if (!except.count(id)) out.insert({id, d});
    return out;
}

}  // namespace chain_test
