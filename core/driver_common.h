#pragma once
// What the step driver, the quick solve, the breakdown and the step back share.

#include <optional>
#include <string>

#include "core/step_driver.h"

int filledCount(const CellTable& table);
// First empty cell without a candidate, in the controlling order.
Cell* firstDeadCell(CellTable& table);
// Endgame fill of the first dead cell: the largest digit absent from its box, row and
// column when the three agree (written into c0 only). Returns the filled cell.
Cell* endgameFill(CellTable& table);
// Every box, row and column holds each digit once.
bool validFullGrid(const CellTable& table);
// The stored solution of the current puzzle, when it has one (解 = 1).
std::optional<Grid> storedSolution(const Database& db);

struct SolveRecord {
    std::string gradeText;
    std::string lastUsed;
};
// Grade and last used technique of the solve (default when no row was used).
SolveRecord solveRecord(const DriverEnv& env, const char* defaultTechnique);
// A completed grid: writes grade, hardest technique, count and solution to the current
// puzzle. Returns false (writing nothing) when the grid breaks a unit.
bool recordCompletion(DriverEnv& env, int completed, SolveRecord& record);
