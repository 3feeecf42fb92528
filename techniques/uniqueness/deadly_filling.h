#pragma once
// A direct test that some empty cells cannot hold the solution in a given way: every filling
// of them that repeats no digit in a box, row or column has a twin, another filling with the
// same digits in each of those units. The rest of the grid stays valid under the twin and no
// given changes, so the puzzle would have a second solution.
//
// Used where a pattern's own argument does not force its removals: a removal is made only
// when the pattern cells, with the removal's opposite assumed, fail this test.

#include <vector>

// True when no filling of the cells `ids` (empty cells) from the digit masks `masks` (bit d
// for digit d) can stand in a unique solution: there is no filling at all, or each one has a
// twin. False when some filling has none, or when the search grows too large to finish.
bool noUniqueFilling(const std::vector<int>& ids, const std::vector<int>& masks);
