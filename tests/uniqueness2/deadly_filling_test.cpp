// The twin test behind the removals of the pattern techniques whose own argument is weak.

#include <gtest/gtest.h>

#include "techniques/uniqueness/deadly_filling.h"

namespace {

int mask(const char* digits) {
    int m = 0;
    for (const char* p = digits; *p; ++p) m |= 1 << (*p - '0');
    return m;
}

struct FillingCase {
    const char* name;
    std::vector<int> ids;
    std::vector<const char*> digits;
    bool noUnique;
};

TEST(NoUniqueFilling, Cases) {
    const std::vector<FillingCase> cases = {
        // A unique rectangle in two boxes: every filling has its swap.
        {"Rectangle", {11, 12, 41, 42}, {"12", "12", "12", "12"}, true},
        // In four boxes each corner is alone in its box, which keeps its digit.
        {"RectangleInFourBoxes", {11, 14, 41, 44}, {"12", "12", "12", "12"}, false},
        // A fifth candidate on one corner: the filling using it has no twin.
        {"RectangleWithARoof", {11, 12, 41, 42}, {"12", "12", "12", "123"}, false},
        // Two columns of one stack across three bands on three digits.
        {"TwoByThree", {11, 12, 41, 42, 71, 72}, {"123", "123", "123", "123", "123", "123"}, true},
        // Three cells of one row on two digits: no filling at all.
        {"NoFilling", {11, 12, 13}, {"12", "12", "12"}, true},
        // A single cell has no twin.
        {"OneCell", {55}, {"12"}, false},
        // A cycle of six cells alternating rows and columns on three digits: x, y, z
        // around it is forced by its neighbours.
        {"SixCycle", {11, 14, 44, 47, 77, 71}, {"123", "123", "123", "123", "123", "123"}, false},
    };
    for (const FillingCase& c : cases) {
        std::vector<int> masks;
        for (const char* d : c.digits) masks.push_back(mask(d));
        EXPECT_EQ(noUniqueFilling(c.ids, masks), c.noUnique) << c.name;
    }
}

}  // namespace
