#pragma once
// A small independent backtracking solver for checking techniques against solutions.

#include <optional>

#include "core/cell.h"

// Number of solutions, counted up to `limit`.
int countSolutions(const Grid& givens, int limit = 2);
// The unique solution, or nullopt when there is none or more than one.
std::optional<Grid> uniqueSolution(const Grid& givens);
