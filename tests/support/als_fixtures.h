#pragma once
// Boards shared by the ALS tests: random planted boards that keep a known solution, and a
// board as a pencil-mark grid for failure messages.

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/engine.h"
#include "tests/support/fixtures.h"

namespace als_fixtures {

// Filled digits and "[candidates]", nine cells a line.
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

// A planted board: each cell of the solution placed with probability `fill`, every other
// cell holding its solution digit plus `minExtra` to `maxExtra` random digits that no
// placed peer holds.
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

}  // namespace als_fixtures
