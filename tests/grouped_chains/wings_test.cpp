// XYZ-Wing with its saturated stage, WXYZ- and VWXYZ-Wings.

#include <gtest/gtest.h>

#include "tests/grouped_chains/pattern_support.h"

namespace {

struct WingCase {
    const char* name;
    std::map<int, std::string> cells;
    const char* program;
    const char* slot1;  // removals of slot 1
    const char* cause;  // d1 of every changed cell
    const char* linked; // e1
    const char* title;  // the one titled cell
};

TEST(Wings, EachVariantRemovesXFromTheCellsSeeingItsXCells) {
    const WingCase cases[] = {
        {"XYZ stage 1", {{11, "[12]"}, {15, "[123]"}, {24, "[13]"}}, "程序62", "14:1 16:1", "112415",
         "11:1 15:1 24:1", "14:  普通三分支匹配法|英文名： XYZ-Wing 1"},
        // The pivot {2,3,4} lacks x; the third cell {1,2,4} puts the 2s of pincer 1, pivot
        // and third cell in row 1, so x lies in a pincer or the third cell.
        {"XYZ stage 2", {{11, "[12]"}, {18, "[13]"}, {15, "[234]"}, {13, "[124]"}}, "程序62", "12:1 14:1 16:1 17:1 19:1",
         "11181513", "11:1 13:1 15:1 18:1", "12:  饱和分支匹配法|英文名： VWXYZ-Wing 3"},
        // Pincers in column 4 (box 2), pivot below them: type 1 spares box 2, which does
        // not see the pivot; type 2 clears box 2 as well.
        {"WXYZ type 1", {{14, "[12]"}, {24, "[13]"}, {34, "[14]"}, {54, "[1234]"}}, "程序63", "44:1 64:1 74:1 84:1 94:1",
         "14243454", "14:1 24:1 34:1 54:1", "44:  普通四分支匹配法|英文名： WXYZ-Wing 1"},
        {"WXYZ type 2", {{14, "[12]"}, {24, "[13]"}, {34, "[14]"}, {54, "[234]"}}, "程序63",
         "15:1 16:1 25:1 26:1 35:1 36:1 44:1 64:1 74:1 84:1 94:1", "14243454", "14:1 24:1 34:1 54:1",
         "15:折点残缺四分支匹配法|英文名： WXYZ-Wing 2"},
        {"VWXYZ type 1", {{14, "[12]"}, {24, "[13]"}, {34, "[14]"}, {44, "[15]"}, {54, "[12345]"}}, "程序63",
         "64:1 74:1 84:1 94:1", "1424344454", "14:1 24:1 34:1 44:1 54:1", "64:  普通五分支匹配法|英文名： VWXYZ-Wing 1"},
        {"VWXYZ type 2", {{14, "[12]"}, {24, "[13]"}, {34, "[14]"}, {44, "[15]"}, {54, "[2345]"}}, "程序63",
         "64:1 74:1 84:1 94:1", "1424344454", "14:1 24:1 34:1 44:1 54:1", "64:折点残缺五分支匹配法|英文名： VWXYZ-Wing 2"},
    };
    for (const WingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        listedBoard(e, c.cells);
        ASSERT_TRUE(runProgram(e, c.program));
        const CellTable& t = e.表13;
        EXPECT_EQ(slotText(t, 1), c.slot1);
        EXPECT_EQ(slotText(t, 2), "");
        std::string causes;
        for (const Cell& cell : t.rec)
            if (!cell.f[1].empty()) {
                EXPECT_EQ(cell.d[1], c.cause) << cell.a0;
                EXPECT_EQ(cell.b[1], 1) << cell.a0;
            }
        EXPECT_EQ(linkedText(t, 1), c.linked);
        EXPECT_EQ(titleText(t), c.title);
        EXPECT_EQ(t.order(), Order::Record);
    }
}

struct NearMiss {
    const char* name;
    std::map<int, std::string> cells;
    const char* program;
};

TEST(Wings, NearMissesRemoveNothing) {
    const NearMiss cases[] = {
        // The pivot sees only the first pincer.
        {"XYZ pivot sees one pincer", {{11, "[12]"}, {15, "[123]"}, {27, "[13]"}}, "程序62"},
        // Third cell r2c4: the 2s of pincer 1, pivot and third cell share no unit, and 3
        // is held by only two pattern cells.
        {"XYZ stage 2 t-cells apart", {{11, "[12]"}, {18, "[13]"}, {15, "[234]"}, {24, "[124]"}}, "程序62"},
        // Only the first fourth pincer {1,5} is tried; the pivot fits the later {1,6}.
        {"VWXYZ second fourth pincer",
         {{14, "[12]"}, {24, "[13]"}, {34, "[14]"}, {44, "[15]"}, {94, "[16]"}, {54, "[12346]"}}, "程序63"},
    };
    for (const NearMiss& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        listedBoard(e, c.cells);
        EXPECT_FALSE(runProgram(e, c.program));
        EXPECT_EQ(slotText(e.表13, 1), "");
    }
}

// A type-1 pivot is taken even when a type-2 pivot comes first in cell order.
TEST(Wings, TypeOnePivotIsPreferred) {
    Engine e;
    listedBoard(e, {{14, "[12]"}, {24, "[13]"}, {34, "[14]"}, {44, "[234]"}, {54, "[1234]"}});
    ASSERT_TRUE(runProgram(e, "程序63"));
    EXPECT_EQ(slotText(e.表13, 1), "64:1 74:1 84:1 94:1");
    EXPECT_EQ(e.表13.byId(64).c8, "英文名： WXYZ-Wing 1");
}

// Nine boxes, each with a wing inside it: the ninth and later deductions all land in
// slot 9, which keeps every digit, with no linked digits and no titles.
TEST(Wings, SlotNineCollectsLaterPatterns) {
    std::map<int, std::string> cells;
    for (int box = 1; box <= 9; ++box) {
        const int r = 3 * ((box - 1) / 3) + 1, c = 3 * ((box - 1) % 3) + 1;
        const int x = box, y = box % 9 + 1, z = (box + 1) % 9 + 1;
        cells[10 * r + c] = candidateToken({x, y});
        cells[10 * r + c + 1] = candidateToken({x, y, z});
        cells[10 * (r + 1) + c] = candidateToken({x, z});
    }
    Engine e;
    listedBoard(e, cells);
    ASSERT_TRUE(runProgram(e, "程序62"));
    const CellTable& t = e.表13;
    // r7c3 loses 7, 8 and 9 to three patterns recorded in slot 9.
    EXPECT_EQ(t.byId(73).f[9], "789");
    for (const Cell& c : t.rec) {
        EXPECT_TRUE(c.e[9].empty()) << c.a0;
        EXPECT_TRUE(c.f[10].empty()) << c.a0;
        bool early = false;
        for (int n = 1; n <= 8; ++n) early |= !c.f[n].empty();
        EXPECT_TRUE(c.c7.empty() || early) << c.a0 << " titled by a slot-9 pattern";
    }
}

}  // namespace
