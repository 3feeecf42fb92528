// Bivalue universal grave: every empty cell but one to four is bivalue. Were every surplus
// cell to lose its extra digits, the board would be a grave (every empty cell bivalue, every
// candidate twice in each of its units), which never has exactly one solution; so some
// surplus cell takes an extra digit.
//
// The deduction is made only when removing the extras really leaves a grave. That also
// rules out a trivalue surplus cell with two extras or none, so the variants built on such
// cells never apply.

#include <string>
#include <utility>
#include <vector>

#include "techniques/uniqueness/bivalue_grave.h"
#include "techniques/uniqueness/pattern_slots.h"

namespace {

struct Surplus {
    Cell* cell;
    std::vector<int> extras;
};

bool holdsAny(const std::vector<int>& digits, int d) {
    for (int x : digits)
        if (x == d) return true;
    return false;
}

}  // namespace

void 程序90(RunContext& ctx) {
    CellTable& t = ctx.表13;
    t.openAfresh();
    int three = 0, wide = 0;
    for (const Cell& c : t.rec) {
        if (c.c0 != 0) continue;
        three += c.b[0] == 6;
        wide += c.b[0] < 6;
    }
    if (!((three >= 1 && three <= 4 && wide == 0) || (three == 0 && wide == 1) || (three == 1 && wide == 1))) return;
    for (Cell& c : t.rec) {
        for (int k = 3; k <= 7; ++k) c.b[k] = 0;
        c.c5.clear();
    }

    // Visit the surplus cells in cell order, finding their extra digits. b3 counts, on every
    // record, the surplus cells it sees (itself included) among those whose extra digit
    // repeats the previous cell's, the first cell of such a run counted too.
    const int count = three + wide;
    std::vector<Surplus> surplus;
    std::vector<bool> counted;
    std::string cause;
    int x[5] = {};
    int ordinal = 0, previous = 0, previousIndex = -1;
    auto countPeers = [&t, &surplus, &counted](int k) {
        if (counted[k]) return;
        counted[k] = true;
        for (Cell& c : t.rec)
            if (&c == surplus[k].cell || sees(c, *surplus[k].cell)) ++c.b[3];
    };
    for (int k = 0; k < count; ++k) {
        Cell* s = t.first([](const Cell& c) { return c.c0 == 0 && c.b[0] < 7 && c.b[7] == 0; });
        s->b[7] = 1;
        cause += idText(s->a0);
        surplus.push_back({s, {}});
        counted.push_back(false);
        for (int d = 1; d <= 9; ++d) {
            if (!s->has(d) || !isExtraDigit(t, *s, d)) continue;
            surplus.back().extras.push_back(d);
            s->b[5] = static_cast<int>(surplus.back().extras.size());
            s->b[4] = d;
            s->e[1] = std::string(1, static_cast<char>('0' + d));
            if (previous != 0 && d == previous) {
                countPeers(previousIndex);
                countPeers(k);
            }
        }
        if (count >= 2 && s->b[5] > 0) {
            s->b[6] = ++ordinal;
            x[ordinal] = s->b[4];
            previous = s->b[4];
            previousIndex = k;
        }
    }

    std::vector<std::pair<int, int>> removals;
    for (const Surplus& s : surplus)
        for (int d : s.extras) removals.emplace_back(s.cell->a0, d);
    if (!leavesBivalueGrave(t, removals)) return;

    // Peer test. A is the first surplus cell with exactly one extra digit a. With three or
    // four cells only the same-digit outcome is left: a cell with two extras, or one
    // without, would have failed the grave check.
    Cell* a = nullptr;
    int aDigit = 0;
    if (count >= 2) {
        for (Surplus& s : surplus)
            if (s.cell->b[5] == 1) {
                a = s.cell;
                break;
            }
        if (!a) return;
        a->b[5] = 0;
        aDigit = a->b[4];
        bool passed = false;
        if (count == 2) {
            for (Surplus& s : surplus)
                if (s.cell != a && s.cell->b[5] > 0 && sees(*s.cell, *a)) passed = true;
        } else {
            passed = t.first([&](const Cell& c) { return c.b[3] == count && c.b[6] == 0 && c.has(x[1]); });
        }
        if (!passed) return;
    }

    auto allHaveExtras = [&] {
        for (const Surplus& s : surplus)
            if (s.extras.empty()) return false;
        return true;
    };
    // Every surplus cell's one extra digit is d, so one of them takes d. With two runs of
    // different extras (a, a, b, b) the peer count still reaches 4, but the cell taking its
    // extra may hold b.
    auto allOnDigit = [&](int d) {
        for (const Surplus& s : surplus)
            if (s.extras != std::vector<int>{d}) return false;
        return true;
    };
    const char* suffix = nullptr;
    int type = 2;
    std::vector<std::pair<Cell*, std::vector<int>>> targets;  // cell, digits it loses
    auto keepOnly = [](Cell* c, const std::vector<int>& keep) {
        std::vector<int> lose;
        for (int d = 1; d <= 9; ++d)
            if (c->has(d) && !holdsAny(keep, d)) lose.push_back(d);
        return std::make_pair(c, lose);
    };
    auto ordinalCell = [&](int n) -> Cell* {
        for (Surplus& s : surplus)
            if (s.cell->b[6] == n) return s.cell;
        return nullptr;
    };
    if (count == 1 && three == 1 && surplus[0].extras.size() == 1) {
        suffix = "标准类型";
        type = 1;
        targets.push_back(keepOnly(surplus[0].cell, surplus[0].extras));
    } else if (count == 2 && three == 2 && allHaveExtras() && surplus[1].extras.size() == 1 && x[1] != x[2]) {
        suffix = "异数 BUG+2";
        targets.push_back({ordinalCell(1), {x[2]}});
        targets.push_back({ordinalCell(2), {x[1]}});
    } else if (count == 1 && wide == 1 && surplus[0].extras.size() == 2) {
        suffix = "异数 BUG+2";
        targets.push_back(keepOnly(surplus[0].cell, surplus[0].extras));
    } else if (count == 3 && allOnDigit(x[1])) {
        suffix = "同数 BUG+3";
        targets.push_back({t.first([&](const Cell& c) { return c.b[3] == 3 && c.b[6] == 0 && c.has(x[1]); }), {x[1]}});
    } else if (count == 2 && three == 1 && allHaveExtras() && x[1] != x[2]) {
        // The wide cell may keep a when a is one of its own extras.
        for (Surplus& s : surplus)
            if (s.cell->b[5] == 2 && s.cell->has(aDigit)) {
                if (!holdsAny(s.extras, aDigit)) {
                    suffix = "异数 BUG+3";
                    targets.push_back({s.cell, {aDigit}});
                }
                break;
            }
    } else if (count == 4 && allOnDigit(x[1])) {
        suffix = "同数 BUG+4";
        targets.push_back({t.first([&](const Cell& c) { return c.b[3] == 4 && c.b[6] == 0 && c.has(x[1]); }), {x[1]}});
    }
    if (!suffix) return;

    for (auto& [c, lose] : targets) {
        if (!c) continue;
        for (int d : lose) removeInSlot(*c, d, 1, cause);
        c->c7 = std::string("双值格致死法 ") + suffix;
        c->c8 = "Bivalue Universal Grave Type " + std::to_string(type);
    }
    if (count == 1) surplus[0].cell->e[1].clear();
    t.openAfresh();
}

REGISTER_PROGRAM(程序90, Args::None);
