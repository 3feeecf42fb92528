#pragma once
// Helpers of the tests of the second uniqueness family.

#include <string>
#include <vector>

#include "data/records.h"

// The programs of this family, in the order of their rows.
inline const std::vector<std::string>& secondUniquenessPrograms() {
    static const std::vector<std::string> names = {"程序90", "程序21", "程序22", "程序27", "程序28",
                                                   "程序95", "程序97", "程序59", "程序25", "程序33",
                                                   "程序20", "程序68", "程序98", "程序92", "程序61"};
    return names;
}

// Technique rows running the basic techniques and then this family.
inline std::vector<TechniqueRow> basicRowsAndFamily() {
    std::vector<TechniqueRow> rows;
    int order = 4;
    for (const char* name : {"程序14", "程序15", "程序16"}) {
        TechniqueRow row;
        row.序 = order++;
        row.程序名 = name;
        row.关 = 1;
        rows.push_back(row);
    }
    for (const std::string& name : secondUniquenessPrograms()) {
        TechniqueRow row;
        row.序 = order++;
        row.程序名 = name;
        row.关 = 1;
        rows.push_back(row);
    }
    return rows;
}
