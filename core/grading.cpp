/*
 * Turns the level counters into a grade: advanced steps add one each, intermediate ones add one in
 * total, so from zero two advanced and three intermediate steps give 4, "困难".
 */
#include "core/grading.h"

#include "core/cell.h"

void countLevel(SharedVars& vars, const std::string& 技巧级别) {
    if (sameText(技巧级别, kLevelAdvanced)) ++vars.zc14;
    if (sameText(技巧级别, kLevelIntermediate)) vars.zc15 = 1;
}

int gradeNumber(const SharedVars& vars) { return vars.zc14 + vars.zc15 + 1; }

std::string gradeText(int grade) {
    if (grade <= 1) return "容易";
    if (grade == 2) return "中等";
    if (grade <= 4) return "困难";
    return "骨灰";
}

std::string lastUsedTechnique(const std::vector<TechniqueRow>& rows) {
    for (size_t k = rows.size(); k-- > 1;)
        if (sameText(rows[k].用, "**")) return trimmed(rows[k].技巧名);
    return "";
}
