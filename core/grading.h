#pragma once
// Grading of a solve from the level counters, and the hardest technique used.

#include <string>
#include <vector>

#include "core/shared_vars.h"
#include "data/records.h"

inline const char* const kLevelAdvanced = "高级技巧";
inline const char* const kLevelIntermediate = "进阶技巧";

// Counts a technique step of this level into zc14 / zc15.
void countLevel(SharedVars& vars, const std::string& 技巧级别);
// Grade number zc14 + zc15 + 1.
int gradeNumber(const SharedVars& vars);
// "容易" 1, "中等" 2, "困难" 3-4, "骨灰" 5 and above.
std::string gradeText(int grade);
// Trimmed 技巧名 of the last row in table order, from the second on, marked "**";
// empty when none is marked.
std::string lastUsedTechnique(const std::vector<TechniqueRow>& rows);
