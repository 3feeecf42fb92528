#pragma once
// Shared helpers of the chain tests: fixture boards checked against their solution, the
// removals and results a run recorded.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/engine.h"
#include "tests/support/fixtures.h"

namespace chain_test {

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

namespace chain_test {

// A fixture board: nine lines of nine tokens ("5" solved, "[137]" candidates) and the
// puzzle's solution. Fails the test when the board does not fit the solution: an empty
// cell without its solution digit, or holding the digit of a solved peer.
inline void loadFixture(Engine& e, const std::string& board, const std::string& solution) {
    candidateBoard(e, board);
    const Grid sol = gridOf(solution);
    for (const Cell& c : e.表13.rec) {
        const int k = recordOf(c.a0);
        if (c.c0) {
            EXPECT_EQ(c.c0, sol[k]) << "solved cell " << c.a0 << " disagrees with the solution";
            continue;
        }
        EXPECT_TRUE(c.has(sol[k])) << "cell " << c.a0 << " lost its solution digit";
        for (int peer : peersOf(c.a0)) {
            const int v = e.表13.byId(peer).c0;
            EXPECT_FALSE(v && c.has(v)) << "cell " << c.a0 << " holds " << v << " of solved peer " << peer;
        }
    }
}

// What a run recorded, one line per slot: removals "cell-digits", the linked candidates
// "cell:label", then per changed cell its titles, link pattern and cause lists. The last
// line gives the order the run left and the titles the driver shows in it (first c7, first c8).
inline std::string resultText(CellTable& t) {
    std::string out;
    auto add = [](std::string& s, std::initializer_list<std::string_view> parts) {
        for (std::string_view p : parts) s.append(p);
    };
    for (int n = 1; n <= 15; ++n) {
        std::string removed, linked, detail;
        for (const Cell& c : t.rec) {
            const std::string id = idText(c.a0);
            if (!c.e[n].empty()) add(linked, {" ", id, ":", c.e[n]});
            if (c.f[n].empty()) continue;
            add(removed, {" ", id, "-", c.f[n]});
            add(detail, {"  ", id, " ", c.c7, " | ", c.c8, " | ", c.强弱模式, " |"});
            for (int d = 1; d <= 9; ++d)
                if (!c.d[d].empty()) add(detail, {" ", std::to_string(d), "=", c.d[d]});
            detail += "\n";
        }
        if (removed.empty()) break;
        add(out, {"slot ", std::to_string(n), ":", removed, " /", linked, "\n", detail});
    }
    std::string c7, c8;
    t.scan([&](Cell& c) {
        if (c7.empty() && !c.c7.empty()) c7 = c.c7;
        if (c8.empty() && !c.c8.empty()) c8 = c.c8;
    });
    const Order order = t.order();
    const char* orderName = order == Order::Column ? "column" : order == Order::Row ? "row" : order == Order::Box ? "box" : "record";
    add(out, {"shown (", orderName, "): ", c7, " | ", c8, "\n"});
    return out;
}

namespace detail {
inline bool complete(std::array<int, 81>& mask) {
    int best = -1, bestCount = 10;
    for (int k = 0; k < 81; ++k) {
        const int n = __builtin_popcount(mask[k]);
        if (n == 0) return false;
        if (n > 1 && n < bestCount) best = k, bestCount = n;
    }
    if (best < 0) return true;
    for (int d = 1; d <= 9; ++d) {
        if (!(mask[best] & (1 << d))) continue;
        std::array<int, 81> next = mask;
        next[best] = 1 << d;
        bool ok = true;
        // Propagate singles.
        for (bool changed = true; changed && ok;) {
            changed = false;
            for (int k = 0; k < 81 && ok; ++k) {
                if (__builtin_popcount(next[k]) != 1) continue;
                for (int peer : peersOf(idOfRecord(k))) {
                    int& m = next[recordOf(peer)];
                    if (m & next[k]) {
                        m &= ~next[k];
                        if (m == 0) ok = false;
                        changed = true;
                    }
                }
            }
        }
        if (ok && complete(next)) return true;
    }
    return false;
}
}  // namespace detail

// True when some completion of the candidate board puts d into cell id.
inline bool completionWith(const CellTable& t, int id, int d) {
    std::array<int, 81> mask{};
    for (int k = 0; k < 81; ++k) {
        const Cell& c = t.rec[k];
        if (c.c0) {
            mask[k] = 1 << c.c0;
        } else {
            for (int x = 1; x <= 9; ++x)
                if (c.has(x)) mask[k] |= 1 << x;
        }
    }
    if (!(mask[recordOf(id)] & (1 << d))) return false;
    mask[recordOf(id)] = 1 << d;
    return detail::complete(mask);
}

// Runs a program the way the driver does and checks every removal against the solution,
// and that no completion of the board keeps a removed digit.
inline std::string runOnFixture(Engine& e, const std::string& program, const std::string& solution) {
    const Engine before = e;
    runRow(e, program, false, 0, 0);
    const Grid sol = gridOf(solution);
    for (int k = 0; k < 81; ++k)
        for (int d = 1; d <= 9; ++d)
            if (before.表13.rec[k].has(d) && !e.表13.rec[k].has(d)) {
                EXPECT_NE(d, sol[k]) << program << " removed the solution digit of " << e.表13.rec[k].a0;
                EXPECT_FALSE(completionWith(before.表13, e.表13.rec[k].a0, d))
                    << program << " removed " << d << " from " << e.表13.rec[k].a0 << ", which a completion keeps";
            }
    EXPECT_TRUE(invariantViolations(e.表13).empty());
    EXPECT_FALSE(e.表13.hasFilter());
    return resultText(e.表13);
}

}  // namespace chain_test
