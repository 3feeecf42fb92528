#pragma once
// Helpers shared by the uniqueness tests (tests/uniqueness, tests/uniqueness2): sketched and
// solving-state boards, the dump of what a run wrote, planted-solution states, the driver's
// first steps, and the soundness check of one run.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/engine.h"
#include "core/placement.h"
#include "tests/support/fixtures.h"

using Empties = std::vector<std::pair<int, std::string>>;

// A board whose listed cells are empty with these candidates; every other cell is filled
// (a given). For cases that look at nothing but candidates and marks.
inline void sparseBoard(Engine& engine, const Empties& empties) {
    std::string tokens;
    for (int k = 0; k < 81; ++k) {
        std::string token = "9";
        for (const auto& [id, digits] : empties)
            if (id == idOfRecord(k)) token = "[" + digits + "]";
        tokens += token;
    }
    candidateBoard(engine, tokens);
}

// A sparse board whose filled cells `placed` hold digits placed while solving (d0 = 0) and
// `givens` other given digits than 9.
inline void sketchBoard(Engine& e, const Empties& empties, const std::vector<std::pair<int, int>>& placed = {},
                        const std::vector<std::pair<int, int>>& givens = {}) {
    sparseBoard(e, empties);
    for (const auto& list : {placed, givens})
        for (const auto& [id, value] : list) e.表13.byId(id).c0 = value;
    for (const auto& [id, value] : placed) e.表13.byId(id).d0 = 0;
}

// The list with the candidates of cell `id` replaced.
inline Empties withCandidates(Empties cells, int id, const std::string& digits) {
    for (auto& [cell, cands] : cells)
        if (cell == id) cands = digits;
    return cells;
}

// A solving state: 81 tokens as candidateBoard reads them; a filled cell is a given where
// `givens` (81 characters) shows a digit, otherwise a digit placed while solving.
inline void stateBoard(Engine& e, const std::string& givens, const std::string& tokens) {
    candidateBoard(e, tokens, false);
    const Grid g = gridOf(givens);
    for (int k = 0; k < 81; ++k)
        if (g[k]) e.表13.rec[k].d0 = 1;
}

// Every result field a run wrote, one line per cell in cell order:
// "16 f1=59 e1=12 d5=... c4=1 c7=... c8=...".
inline std::vector<std::string> written(const CellTable& table) {
    std::vector<std::string> out;
    for (const Cell& c : table.rec) {
        std::string s;
        auto field = [&s](const char* name, int n, const std::string& value) {
            s += ' ';
            s += name;
            s += std::to_string(n);
            s += '=';
            s += value;
        };
        for (int n = 1; n <= 15; ++n)
            if (!c.f[n].empty()) field("f", n, c.f[n]);
        for (int n = 1; n <= 15; ++n)
            if (!c.e[n].empty()) field("e", n, c.e[n]);
        for (int d = 1; d <= 9; ++d)
            if (!c.d[d].empty()) field("d", d, c.d[d]);
        if (c.c4 != 0) field("c", 4, std::to_string(c.c4));
        if (!c.c7.empty()) field("c", 7, c.c7);
        if (!c.c8.empty()) field("c", 8, c.c8);
        if (!s.empty()) out.push_back(std::to_string(c.a0) + s);
    }
    return out;
}

// written, then a last line "b5:" with the cells carrying the pattern mark.
inline std::vector<std::string> results(const CellTable& table) {
    std::vector<std::string> out = written(table);
    std::string marked = "b5:";
    for (const Cell& c : table.rec)
        if (c.b[5] == 1) {
            marked += ' ';
            marked += std::to_string(c.a0);
        }
    out.push_back(marked);
    return out;
}

// True when an expected dump records a removal, that is, the run makes a step.
inline bool recordsAStep(const std::vector<std::string>& expect) {
    for (const std::string& line : expect)
        if (line.find(" f") != std::string::npos) return true;
    return false;
}

// Places digit v in an empty cell the way solving does (not a given) and propagates it.
inline void placeDigit(CellTable& t, int id, int v) {
    Cell& c = t.byId(id);
    for (int d = 1; d <= 9; ++d) c.a[d] = 1;
    c.b[0] = 9;
    c.c0 = v;
    c.d0 = 0;
    程序11(t, c);
    c.b[1] = 3;
}

// A planted-solution state of a unique puzzle: its givens, some solution digits placed (not
// given) with probability `place`, and in every other empty cell each candidate that is
// not the solution digit removed with probability `thin`.
inline void plantedState(Engine& e, const Grid& givens, const Grid& solution, std::mt19937& rng, double place,
                         double thin) {
    e.load(givens);
    std::uniform_real_distribution<double> u(0, 1);
    CellTable& t = e.表13;
    for (int k = 0; k < 81; ++k)
        if (t.rec[k].c0 == 0 && u(rng) < place) placeDigit(t, t.rec[k].a0, solution[k]);
    for (int k = 0; k < 81; ++k) {
        Cell& c = t.rec[k];
        if (c.c0 != 0) continue;
        for (int d = 1; d <= 9; ++d)
            if (d != solution[k] && c.has(d) && u(rng) < thin) removeCandidate(c, d);
    }
}

// True while every filled cell agrees with the solution and every empty cell still holds
// its solution digit.
inline bool holdsSolution(const CellTable& t, const Grid& solution) {
    for (const Cell& c : t.rec) {
        const int want = solution[recordOf(c.a0)];
        if (c.c0 != 0 ? c.c0 != want : !c.has(want)) return false;
    }
    return true;
}

// Propagates the pending placement; false when there is none.
inline bool propagatePending(CellTable& t) {
    Cell* p = pendingPlacement(t);
    if (!p) return false;
    程序11(t, *p);
    p->b[1] = 3;
    return true;
}

// The singles as the driver takes them, their done marks b6 and b7 cleared first; true
// when one was taken.
inline bool takeSingle(CellTable& t) {
    for (Cell& c : t.rec) c.b[6] = c.b[7] = 0;
    return 程序12(t) || 程序13(t);
}

// A single the driver would take before any technique.
inline bool singlePending(const Engine& state) {
    Engine e = state;
    return takeSingle(e.表13);
}

// Runs one program on a copy of the state; describes every elimination of a solution digit
// and every protocol violation (empty when the run was sound). `fired` tells whether it
// made a step.
inline std::vector<std::string> checkRun(const Engine& state, const std::string& program, const Grid& solution,
                                         bool* fired = nullptr) {
    Engine e = state;
    const ProtocolSnapshot before(e.表13);
    const bool step = runRow(e, program, false, 0, 0);
    if (fired) *fired = step;
    std::vector<std::string> out = protocolViolations(before, e.表13);
    for (const Cell& c : e.表13.rec)
        if (c.c0 == 0 && c.a[solution[recordOf(c.a0)]] == 1 && state.表13.byId(c.a0).has(solution[recordOf(c.a0)]))
            out.push_back("cell " + std::to_string(c.a0) + " lost its solution digit " +
                          std::to_string(solution[recordOf(c.a0)]));
    if (e.表13.hasFilter()) out.push_back("left a filter");
    return out;
}

// How many states a sweep checked, and on how many each program made a step.
struct SweepTally {
    std::map<std::string, int> fired;
    int states = 0;
    void print() const {
        for (const auto& [program, n] : fired) std::printf("%s fired on %d of %d states\n", program.c_str(), n, states);
    }
};

// Runs each program on the state through checkRun; every unsound run is a test failure.
inline void checkPrograms(const Engine& state, const Grid& solution, const std::string& where,
                          const std::vector<std::string>& programs, SweepTally& tally) {
    ++tally.states;
    for (const std::string& program : programs) {
        bool fired = false;
        for (const std::string& v : checkRun(state, program, solution, &fired))
            ADD_FAILURE() << program << " on " << where << ": " << v;
        tally.fired[program] += fired;
    }
}
