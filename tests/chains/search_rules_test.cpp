// Search rules of the chain techniques that decide which chains are found, on listed
// boards: cells not listed hold every candidate, so only the shaped digits link.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/chains/chain_test_support.h"

namespace {

using Cells = std::map<int, std::string>;

// Each recorded slot as "removals < cause list of the first removal", in slot order.
std::vector<std::string> deductions(const Cells& cells, const char* program) {
    Engine e;
    listedBoard(e, cells);
    runRow(e, program, false, 0, 0);
    EXPECT_TRUE(invariantViolations(e.表13).empty());
    std::vector<std::string> out;
    for (int n = 1; n <= 15; ++n) {
        std::string removed, cause;
        for (const Cell& c : e.表13.rec) {
            if (c.f[n].empty()) continue;
            if (!removed.empty()) removed.push_back(' ');
            removed.append(idText(c.a0)).append(1, '-').append(c.f[n]);
            if (cause.empty()) cause = c.d[c.f[n][0] - '0'];
        }
        if (removed.empty()) break;
        out.push_back(removed.append(" < ").append(cause));
    }
    return out;
}

struct Case {
    const char* name;
    Cells cells;
    std::vector<std::string> expect;
};

void expectAll(const char* program, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(deductions(c.cells, program), c.expect);
    }
}

}  // namespace

// The only XY-Chain runs through the middle cell {2, 3}. A cell once a start is never a
// chain cell again: when the middle comes first in cell order, no later start reaches it.
TEST(ChainSearchRules, XYChainNeverReusesAStartCell) {
    expectAll("程序32", {
                            {"middle first", {{11, "[23]"}, {15, "[12]"}, {51, "[13]"}}, {}},
                            {"middle second", {{11, "[12]"}, {15, "[23]"}, {55, "[13]"}}, {"51-1 < 111555"}},
                        });
}

// Row 2 pairs 1 in 22, 23. From 23: 22 -1- 82 =1= 86 -1- 74 =1= 94 clears 1 from 93, which
// leaves box 7 with 1 in 82 and 92 only. 82's units were counted when it was taken, with
// three places in box 7, so no box link follows from it (that link would clear 1 from 12).
TEST(ChainSearchRules, XChainCountsTheUnitsOfAWeakLinkCellOnce) {
    Cells cells = dropDigit({}, 2, 2, 1, {22, 23});
    cells = dropDigit(cells, 3, 2, 1, {12, 22, 82, 92});
    cells = dropDigit(cells, 2, 8, 1, {82, 86});
    cells = dropDigit(cells, 3, 4, 1, {74, 94});
    cells = dropDigit(cells, 2, 9, 1, {92, 93, 94, 99});
    cells = dropDigit(cells, 1, 7, 1, {82, 92, 93});
    EXPECT_EQ(deductions(cells, "程序34"), (std::vector<std::string>{"93-1 < 232282867494", "92-1 < 82867494"}));
}

// Row 1 pairs 1 in 11, 15 = {1, 2}; 2 pairs 15 with 55 in column 5, with 18 in row 1 and
// with 26 in box 2. Each of these cells 3 leads to its own bivalue {1, 2} cell 4.
TEST(ChainSearchRules, MWingTakesACellThreeFromEachUnitOfOneDigit) {
    Cells cells = dropDigit({{57, "[12]"}, {48, "[12]"}, {76, "[12]"}}, 2, 1, 1, {11, 15});
    cells = dropDigit(cells, 3, 5, 2, {15, 55});
    cells = dropDigit(cells, 2, 1, 2, {15, 18});
    cells = dropDigit(cells, 1, 2, 2, {15, 26});
    EXPECT_EQ(deductions(cells, "程序52"),
              (std::vector<std::string>{"51-1 < 11155557", "41-1 < 11151848", "71-1 < 11152676"}));
}

// Row 1 pairs 1 in 11 and 15 = {1, 2}; 2 pairs 15 with 55 in column 5; row 5 holds 2 in 51,
// 55 and 57 = {1, 2}; row 4 pairs 1 in 42 and 47. Cell 4 = 57 switches to 1 and ends on 42
// by 47. With box 4 pairing 2 in 42 and 51, the earlier cell 4 = 51 has taken 42 as its
// cell 5; that bar is cleared only by the next cell 5 search, so 42 stays barred for 57.
TEST(ChainSearchRules, XYXChainKeepsTheLastCellFiveBarred) {
    Cells cells = dropDigit({{15, "[12]"}, {57, "[12]"}}, 2, 1, 1, {11, 15});
    cells = dropDigit(cells, 3, 5, 2, {15, 55});
    cells = dropDigit(cells, 2, 5, 2, {51, 55, 57});
    cells = dropDigit(cells, 1, 5, 2, {55});
    cells = dropDigit(cells, 2, 4, 1, {42, 47});
    expectAll("程序60", {
                            {"42 was a cell 5", dropDigit(cells, 1, 4, 2, {42, 51}), {}},
                            {"no cell 5", cells, {"22-1 32-1 51-1 61-1 < 111555574742"}},
                        });
}

// The same chain from the pair 11, 15 of row 1, without the earlier cell 4. A row with
// seven digits placed gives no pair; with six it does.
TEST(ChainSearchRules, XYXChainSkipsLinesWithSevenPlacedDigits) {
    Cells shaped = dropDigit({{57, "[12]"}}, 3, 5, 2, {15, 55});
    shaped = dropDigit(shaped, 2, 5, 2, {55, 57});
    shaped = dropDigit(shaped, 1, 5, 2, {55});
    shaped = dropDigit(shaped, 2, 4, 1, {42, 47});
    auto withRow1 = [&](std::initializer_list<std::pair<const int, std::string>> row) {
        Cells cells = shaped;
        for (const auto& [id, token] : row) cells.insert_or_assign(id, token);
        return cells;
    };
    expectAll("程序60",
              {
                  {"seven placed",
                   withRow1({{11, "[12]"}, {12, "3"}, {13, "4"}, {14, "5"}, {15, "[12]"}, {16, "6"}, {17, "7"},
                             {18, "8"}, {19, "9"}}),
                   {}},
                  {"six placed",
                   withRow1({{11, "[12]"}, {12, "3"}, {13, "4"}, {14, "5"}, {15, "[12]"}, {16, "6"}, {17, "7"},
                             {18, "8"}, {19, "[9]"}}),
                   {"22-1 32-1 51-1 61-1 < 111555574742"}},
              });
}
