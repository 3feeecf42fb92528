#pragma once
// Helpers of the tests of the first uniqueness family.

#include <string>
#include <vector>

#include "tests/support/uniqueness_fixtures.h"

// The uniqueness technique programs that the technique table runs.
inline const std::vector<std::string>& uniquenessPrograms() {
    static const std::vector<std::string> names = {"程序18", "程序29", "程序26", "程序96", "程序23",
                                                   "程序24", "程序30", "程序31", "程序91"};
    return names;
}
