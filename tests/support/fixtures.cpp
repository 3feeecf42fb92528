/*
 * Builds engine boards from text and checks the resulting cell tables. A puzzle goes through
 * gridOf to Engine::load; candidateBoard instead writes the cells of 表13 directly and propagates
 * nothing, so the board keeps exactly the candidates its tokens give. dropDigit edits a map from
 * cell id to token, and listedBoard turns such a map into the token string candidateBoard reads.
 */
#include "tests/support/fixtures.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/placement.h"

Grid gridOf(const std::string& text) {
    // Only the length is checked: a character outside 1 to 9 counts as an empty cell.
    if (text.size() != 81) throw std::invalid_argument("puzzle needs 81 characters");
    Grid g{};
    for (int k = 0; k < 81; ++k) g[k] = (text[k] >= '1' && text[k] <= '9') ? text[k] - '0' : 0;
    return g;
}

void loadBoard(Engine& engine, const std::string& puzzle) { engine.load(gridOf(puzzle)); }

void candidateBoard(Engine& engine, const std::string& tokens, bool givens) {
    engine.construct(std::nullopt);
    CellTable& t = engine.表13;
    size_t p = 0;
    for (int k = 0; k < 81; ++k) {
        while (p < tokens.size() && (tokens[p] == ' ' || tokens[p] == '\n')) ++p;
        if (p >= tokens.size()) throw std::invalid_argument("too few tokens");
        Cell& cell = t.rec[k];
        char ch = tokens[p];
        if (ch >= '1' && ch <= '9') {
            // A flag of 1 in a means the candidate is gone. A filled cell carries all nine flags
            // and b[0] holds their count, as invariantViolations requires.
            for (int d = 1; d <= 9; ++d) cell.a[d] = 1;
            cell.b[0] = 9;
            cell.c0 = ch - '0';
            cell.b[1] = 3;
            cell.d0 = givens ? 1 : 0;
            ++p;
        } else if (ch == '.') {
            ++p;
        } else if (ch == '[') {
            size_t close = tokens.find(']', p);
            std::string keep = tokens.substr(p + 1, close - p - 1);
            // "[137]" removes 2, 4, 5, 6, 8 and 9; "[]" leaves keep empty, so all nine go.
            for (int d = 1; d <= 9; ++d)
                if (keep.find(static_cast<char>('0' + d)) == std::string::npos) removeCandidate(cell, d);
            cell.b[1] = 1;
            p = close + 1;
        } else {
            throw std::invalid_argument(std::string("bad token ") + ch);
        }
    }
}

void listedBoard(Engine& engine, const std::map<int, std::string>& cells) {
    std::string tokens;
    for (int k = 0; k < 81; ++k) {
        auto it = cells.find(idOfRecord(k));
        tokens += it == cells.end() ? std::string(".") : it->second;
        tokens += ' ';
    }
    candidateBoard(engine, tokens);
}

std::map<int, std::string> dropDigit(std::map<int, std::string> cells, int kind, int line, int d,
                                     std::initializer_list<int> keep) {
    for (int id : unitCells(kind, line)) {
        bool kept = false;
        for (int k : keep) kept |= k == id;
        if (kept) continue;
        auto it = cells.find(id);
        // An unlisted cell enters in brackets because the "." that listedBoard would supply has no
        // digit to erase. With d = 4 it becomes "[12356789]".
        if (it == cells.end()) it = cells.emplace(id, "[123456789]").first;
        if (it->second.front() != '[') continue;
        const size_t at = it->second.find(static_cast<char>('0' + d));
        if (at != std::string::npos) it->second.erase(at, 1);
    }
    return cells;
}

const std::vector<PoolPuzzle>& puzzlePool() {
    static const std::vector<PoolPuzzle> pool = [] {
        std::vector<PoolPuzzle> out;
        std::ifstream in(PUZZLE_POOL);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream f(line);
            PoolPuzzle p;
            // A line with fewer than three fields is skipped, and a file that cannot be opened
            // gives an empty pool.
            if (f >> p.puzzle >> p.solution >> p.tag) out.push_back(p);
        }
        return out;
    }();
    return pool;
}

std::vector<std::string> invariantViolations(const CellTable& table) {
    std::vector<std::string> out;
    for (const Cell& c : table.rec) {
        int flags = 0;
        for (int d = 1; d <= 9; ++d) flags += c.a[d];
        const std::string id = std::to_string(c.a0);
        if (flags != c.b[0]) out.push_back(id + ": b0 != flags");
        if (c.c0 > 0 && flags != 9) out.push_back(id + ": filled cell with a candidate");
        if (c.ap0 != 0) out.push_back(id + ": ap0 set");
    }
    return out;
}

std::string cands(const CellTable& table, int id) { return candidateDigits(table.byId(id)); }
