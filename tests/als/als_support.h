#pragma once
// Helpers for the relation-table and chain tests: relation slots as text, planted boards.

#include <string>
#include <vector>

#include "core/engine.h"
#include "techniques/als/als_relation_table.h"
#include "tests/support/als_fixtures.h"
#include "tests/support/fixtures.h"

namespace als_test {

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

using als_fixtures::boardText;
using als_fixtures::plantedBoard;

inline Grid solutionOf(const PoolPuzzle& p) { return gridOf(p.solution); }

}  // namespace als_test
