#pragma once
// Test fixtures: boards built through the real load path or from candidate lists, the
// puzzle pool, and the table invariants.

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/engine.h"

// Givens from 81 characters ('.' or '0' empty).
Grid gridOf(const std::string& text);

// Builds the board the way a bank load does (construct, d0, propagate, b1 := 3).
void loadBoard(Engine& engine, const std::string& puzzle);

// Builds a board from 81 tokens: "5" a filled cell (b1 3), "." all candidates (b1 2),
// "[137]" an empty cell with these candidates (b1 1), "[]" a dead cell. Blanks between
// tokens are ignored. Filled cells are marked as givens (d0 1) unless `givens` is false.
void candidateBoard(Engine& engine, const std::string& tokens, bool givens = true);

// A board from listed cells: each holds a candidateBoard token ("5" solved, "[137]" these
// candidates); every cell not listed holds all nine candidates.
void listedBoard(Engine& engine, const std::map<int, std::string>& cells);
// Takes digit d out of every cell of unit `line` of kind 1 box, 2 row, 3 column except
// `keep` (listed tokens included, solved cells left), so that the unit holds d only where
// the test wants it; unlisted cells enter the list with every candidate.
std::map<int, std::string> dropDigit(std::map<int, std::string> cells, int kind, int line, int d,
                                     std::initializer_list<int> keep);

struct PoolPuzzle {
    std::string puzzle, solution, tag;
};
// The public puzzle pool with solutions.
const std::vector<PoolPuzzle>& puzzlePool();

// Violations of the table invariants (b0 = flag count, filled cells have all flags,
// ap0 = 0); empty when all hold.
std::vector<std::string> invariantViolations(const CellTable& table);

// Candidates of cell `id` as a digit string.
std::string cands(const CellTable& table, int id);
