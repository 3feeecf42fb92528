#pragma once
// Helpers for the ALS tests: boards from a few cells, relation slots as text, planted grids.

#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/engine.h"
#include "techniques/als/als_relation_table.h"
#include "tests/support/fixtures.h"

namespace als_test {

// Candidate-board tokens: the listed cells as given ("[12]" candidates, "5" filled), every
// other cell "." (all candidates).
inline std::string tokens(const std::map<int, std::string>& cells) {
    std::string out;
    for (int k = 0; k < 81; ++k) {
        auto it = cells.find(idOfRecord(k));
        out += it == cells.end() ? "." : it->second;
        out += ' ';
    }
    return out;
}

// Slot k of a unit as "anchor=digit second=digit/type {members}" (cell ids).
inline std::string slotText(const 表11& t, const Relation& r) {
    std::string s = std::to_string(idOfRecord(r.anchor)) + "=" + std::to_string(t.digit(r.anchor, r.kind, r.slot));
    if (r.second >= 0)
        s += " " + std::to_string(idOfRecord(r.second)) + "=" + std::to_string(t.digit(r.second, r.kind, r.slot)) +
             "/" + std::to_string(t.type(r.second, r.kind, r.slot));
    s += " {";
    for (int j = 0; j < r.size; ++j) s += (j ? "," : "") + std::to_string(idOfRecord(r.members[j]));
    return s + "}";
}

inline std::vector<std::string> unitSlots(const 表11& t, int kind, int unit) {
    std::vector<std::string> out;
    for (int k = 1; k <= t.anchoredSlots(kind, unit); ++k) out.push_back(slotText(t, t.relation(kind, unit, k)));
    return out;
}

// Board text for failure messages: filled digits and candidate sets.
inline std::string boardText(const CellTable& t) {
    std::string s;
    for (int k = 0; k < 81; ++k) {
        const Cell& c = t.rec[k];
        if (c.c0) {
            s += std::to_string(c.c0);
        } else {
            s += '[';
            s += candidateDigits(c);
            s += ']';
        }
        s += k % 9 == 8 ? "\n" : " ";
    }
    return s;
}

// A planted board: `fill` of the solution's cells placed, every other cell holding its
// solution digit plus up to `extra` random digits not placed in its row, column or box.
inline void plantedBoard(Engine& e, const Grid& solution, std::mt19937& rng, double fill, int minExtra, int maxExtra) {
    std::string tok;
    std::array<bool, 81> placed{};
    std::uniform_real_distribution<double> u(0, 1);
    for (int k = 0; k < 81; ++k) placed[k] = u(rng) < fill;
    for (int k = 0; k < 81; ++k) {
        if (placed[k]) {
            tok += std::to_string(solution[k]) + " ";
            continue;
        }
        std::vector<int> pool;
        for (int d = 1; d <= 9; ++d) {
            if (d == solution[k]) continue;
            bool blocked = false;
            for (int p : peersOf(idOfRecord(k))) blocked |= placed[recordOf(p)] && solution[recordOf(p)] == d;
            if (!blocked) pool.push_back(d);
        }
        std::shuffle(pool.begin(), pool.end(), rng);
        const int n = std::min<int>(pool.size(), std::uniform_int_distribution<int>(minExtra, maxExtra)(rng));
        std::string keep(1, static_cast<char>('0' + solution[k]));
        for (int j = 0; j < n; ++j) keep += static_cast<char>('0' + pool[j]);
        tok += "[" + keep + "] ";
    }
    candidateBoard(e, tok, false);
}

inline Grid solutionOf(const PoolPuzzle& p) { return gridOf(p.solution); }

}  // namespace als_test
