#pragma once
// Helpers shared by the uniqueness tests.

#include <string>
#include <utility>
#include <vector>

#include "core/engine.h"
#include "tests/support/fixtures.h"

// A board whose listed cells are empty with these candidates; every other cell is filled
// (a given). For resolver cases, which look at nothing but candidates and marks.
inline void sparseBoard(Engine& engine, const std::vector<std::pair<int, std::string>>& empties) {
    std::string tokens;
    for (int k = 0; k < 81; ++k) {
        std::string token = "9";
        for (const auto& [id, digits] : empties)
            if (id == idOfRecord(k)) token = "[" + digits + "]";
        tokens += token;
    }
    candidateBoard(engine, tokens);
}

// Every result field a technique wrote, one line per cell in cell order
// ("16 f1=59 e1=12 d5=... c7=... c8=..."), and a last line "b5:" with the marked cells.
inline std::vector<std::string> results(const CellTable& table) {
    std::vector<std::string> out;
    std::string marks = "b5:";
    for (const Cell& c : table.rec) {
        std::string s;
        for (int n = 1; n <= 15; ++n)
            if (!c.f[n].empty()) s += " f" + std::to_string(n) + "=" + c.f[n];
        for (int n = 1; n <= 15; ++n)
            if (!c.e[n].empty()) s += " e" + std::to_string(n) + "=" + c.e[n];
        for (int d = 1; d <= 9; ++d)
            if (!c.d[d].empty()) s += " d" + std::to_string(d) + "=" + c.d[d];
        if (!c.c7.empty()) s += " c7=" + c.c7;
        if (!c.c8.empty()) s += " c8=" + c.c8;
        if (!s.empty()) out.push_back(std::to_string(c.a0) + s);
        if (c.b[5] == 1) marks += " " + std::to_string(c.a0);
    }
    out.push_back(marks);
    return out;
}
