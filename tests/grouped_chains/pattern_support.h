#pragma once
// Helpers for the wing, pattern and grouped-chain tests: boards with a planted solution,
// a checked run of one program, and the removals it made.

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/engine.h"
#include "core/placement.h"
#include "tests/support/fixtures.h"

// (cell, digit) removed by a run, in cell order then digit order.
struct Removal {
    int id, digit;
    bool operator==(const Removal&) const = default;
};

struct CheckedRun {
    bool step = false;
    std::vector<Removal> removed;
    std::vector<std::string> faults;  // wrong removals and protocol breaches
};

// Runs one program as the driver would and checks it against `solution` (81 digits):
// no solution digit removed, only empty cells changed, each removed digit listed in one of
// the cell's slots with a cause list, each slot digit really removed, no filter left.
inline CheckedRun checkedRun(Engine& e, const std::string& program, const std::string& solution) {
    CellTable& t = e.表13;
    const std::array<Cell, 81> before = t.rec;
    CheckedRun out;
    out.step = runRow(e, program, false, 0, 0);
    auto fault = [&](int id, const std::string& what) { out.faults.push_back(std::to_string(id) + ": " + what); };
    if (t.hasFilter()) out.faults.push_back("filter left");
    for (const std::string& v : invariantViolations(t)) out.faults.push_back(v);
    for (int k = 0; k < 81; ++k) {
        const Cell& was = before[k];
        const Cell& now = t.rec[k];
        std::string slots;
        for (int n = 1; n <= 15; ++n) slots += now.f[n];
        if (now.c0 != was.c0) fault(now.a0, "value changed");
        for (int d = 1; d <= 9; ++d) {
            if (now.a[d] == 0 && was.a[d] == 1) fault(now.a0, "flag of " + std::to_string(d) + " reset");
            const bool gone = was.a[d] == 0 && now.a[d] == 1;
            const bool listed = slots.find(static_cast<char>('0' + d)) != std::string::npos;
            if (gone) {
                out.removed.push_back({now.a0, d});
                if (!was.empty()) fault(now.a0, "changed a solved cell");
                if (solution[k] - '0' == d) fault(now.a0, "removed its solution digit " + std::to_string(d));
                if (!listed) fault(now.a0, "removal of " + std::to_string(d) + " not in any slot");
                if (blank(now.d[d])) fault(now.a0, "no cause list for " + std::to_string(d));
            } else if (listed) {
                fault(now.a0, "slot lists " + std::to_string(d) + " that was not removed");
            }
        }
    }
    if (!out.removed.empty() && !out.step) out.faults.push_back("removed but no step");
    return out;
}

// Places every naked and hidden single (with propagation) until none is left, then
// opens the table afresh.
inline void applySingles(Engine& e) {
    applySingles(e.表13);
    e.表13.openAfresh();
}

// A random candidate state that keeps `solution`: on average `emptyShare` of the cells empty,
// each keeping its solution digit and, with probability `keep`, each other digit that no
// solved peer holds.
inline void plantedBoard(Engine& e, const std::string& solution, std::mt19937& rng, double emptyShare, double keep) {
    std::uniform_real_distribution<double> u(0, 1);
    std::string tokens;
    // Each box gets its own share around the mean, so some boxes are nearly solved.
    std::array<double, 10> share{};
    for (int b = 1; b <= 9; ++b) share[b] = std::clamp(emptyShare + (u(rng) - 0.5) * 0.8, 0.1, 0.95);
    std::array<bool, 81> open{};
    for (int k = 0; k < 81; ++k) open[k] = u(rng) < share[boxOf(k / 9 + 1, k % 9 + 1)];
    for (int k = 0; k < 81; ++k) {
        if (!open[k]) {
            tokens += solution[k];
            continue;
        }
        tokens += '[';
        for (int d = 1; d <= 9; ++d) {
            bool allowed = solution[k] - '0' == d;
            if (!allowed) {
                allowed = true;
                for (int peer : peersOf(idOfRecord(k))) {
                    const int p = recordOf(peer);
                    if (!open[p] && solution[p] - '0' == d) allowed = false;
                }
                allowed = allowed && u(rng) < keep;
            }
            if (allowed) tokens += static_cast<char>('0' + d);
        }
        tokens += ']';
    }
    candidateBoard(e, tokens, false);
}

// The removals of a run as text "r c d" triples, for readable failures.
inline std::string describe(const std::vector<Removal>& removed) {
    std::string s;
    for (const Removal& r : removed)
        for (char ch : {'r', static_cast<char>('0' + r.id / 10), 'c', static_cast<char>('0' + r.id % 10), '-',
                        static_cast<char>('0' + r.digit), ' '})
            s += ch;
    return s;
}

// The token of an empty cell holding these digits, "[..]" in digit order.
inline std::string candidateToken(std::initializer_list<int> digits) {
    std::string out = "[";
    for (int d = 1; d <= 9; ++d)
        for (int k : digits)
            if (k == d) appendDigit(out, d);
    return out + "]";
}

// "id:text" for every cell whose field is not blank, in cell order.
template <class Field>
std::string fieldText(const CellTable& t, Field field) {
    std::string s;
    for (const Cell& c : t.rec) {
        const std::string& v = field(c);
        if (blank(v)) continue;
        if (!s.empty()) s += ' ';
        s += std::to_string(c.a0) + ":" + v;
    }
    return s;
}
inline std::string slotText(const CellTable& t, int n) {
    return fieldText(t, [n](const Cell& c) -> const std::string& { return c.f[n]; });
}
inline std::string linkedText(const CellTable& t, int n) {
    return fieldText(t, [n](const Cell& c) -> const std::string& { return c.e[n]; });
}
inline std::string causeText(const CellTable& t, int d) {
    return fieldText(t, [d](const Cell& c) -> const std::string& { return c.d[d]; });
}

void 程序020(RunContext&);
void 程序021(RunContext&);
void 程序022(RunContext&);
void 程序40(RunContext&);
void 程序43(RunContext&);
void 程序44(RunContext&);
void 程序49(RunContext&);
void 程序62(RunContext&);
void 程序63(RunContext&);
void 程序54(RunContext&);
void 程序55(RunContext&);
void 程序56(RunContext&);
void 程序57(RunContext&);

// Every program of this family. Registering them here also links their sources into
// the test binary.
inline const std::vector<std::string>& familyPrograms() {
    static const std::vector<std::string> names = [] {
        const std::pair<const char*, TechniqueProgram> programs[] = {
            {"程序020", &程序020}, {"程序021", &程序021}, {"程序022", &程序022}, {"程序40", &程序40}, {"程序43", &程序43},
            {"程序44", &程序44},   {"程序49", &程序49},   {"程序62", &程序62},   {"程序63", &程序63},
            {"程序54", &程序54},   {"程序55", &程序55},   {"程序56", &程序56},   {"程序57", &程序57}};
        std::vector<std::string> out;
        for (const auto& [name, run] : programs) {
            registerProgram(name, run);
            out.push_back(name);
        }
        return out;
    }();
    return names;
}

// Runs one program of the family the way the driver does; true when it made a step.
inline bool runProgram(Engine& e, const std::string& name) {
    familyPrograms();
    return runRow(e, name, false, 0, 0);
}

// The cells carrying a title, "id:c7|c8".
inline std::string titleText(const CellTable& t) {
    std::string s;
    for (const Cell& c : t.rec) {
        if (blank(c.c7) && blank(c.c8)) continue;
        if (!s.empty()) s += ' ';
        s += std::to_string(c.a0) + ":" + c.c7 + "|" + c.c8;
    }
    return s;
}
