#pragma once
// The grouped matching-chain searches C1 (程序033, 程序035) and D1 (程序034, 程序036): chains
// whose nodes may be two places of a digit in one box on one line, grown level by level
// through the strong step 程序011 and the in-cell switch 程序012, judged by the end checks
// and the loop check 程序013, carried deeper by 程序014 and 程序015.
//
// One GroupedSearch holds everything a run shares between those modules: the link table,
// the marks and flags, the start variables, one record per search level and the chain.

#include <array>
#include <string>

#include "techniques/matching_chains/match_common.h"

namespace match {

// The end of one search level.
struct ChainNode {
    int cell = -1;       // record of the end cell
    int linkSize = 0;    // places of the strong link that reached it; 1 after a bivalue step
    int endFlag = 0;     // 0 ordinary, 1 group confined to its box, 2 closure on the start cell
    int digit = 0;       // carried digit
    int filter = 0;      // unit filter: units of the end cell the next weak link may use
    int kind = 0;        // extension kind that reached it (1-3 pair, 4 bivalue, 5 switch)
    int len = 0;         // chain length up to and including this end
    int groupMate = -1;  // the other cell of a two-cell group end
};

class GroupedSearch {
public:
    enum class Mode { C1, D1 };

    GroupedSearch(RunContext& ctx, Mode mode, bool sixLevels);
    void run();

    // Shared state, read and written by the search and its modules.
    RunContext& ctx;
    CellTable& t;
    const Mode mode;
    const bool six;  // levels 4 to 6 after every level-3 end
    LinkTable links;
    SearchMarks m;
    LiveCandidates live;
    ChainMarks marks;
    ChainVars v;
    int start = -1;  // record of the start cell
    int cv5 = 0;     // C1: places of the start link
    int cv6 = 0;     // C1 start shape: 0 single start, 1 start link ends on a box group, 2 group start
    std::array<uint8_t, 64> chain{};

    bool c1() const { return mode == Mode::C1; }
    int startDigit() const { return v.startDigit(); }
    // Level L's end, L = -1 (the D1 start cell) .. 6; level 0 is the start link's end in C1.
    ChainNode& node(int level) { return nodes_[level + 1]; }
    // The mark field of level L: cells of the chain that the level may not take.
    CellSet& markOf(int level) { return level == (c1() ? 1 : 0) ? m.b7 : m.b5[level]; }
    CellSet regionOf(const ChainNode& n) const { return unitsOf(n.cell, n.filter); }

    // Runs search level L from the end of level L - 1.
    void level(int L);
    // Carries the search from the level-3 end through levels 4 to 6 (程序015).
    void deeper() { level(4); }
    // Walks levels 2 and 3 from the level-1 end without judging them (程序014).
    void walkUnjudged();

private:
    void linkStarts();
    void bivalueStarts();
    void finish();
    // A new end of level L; false when the search returns.
    bool atEnd(int L, const ChainNode& end);
    void setEnd(const ChainNode& end);
    void judge(int L, const ChainNode& end);
    bool seesStart(const ChainNode& end) const;
    void checkSameDigit(const ChainNode& end);
    void checkCrossDigits(const ChainNode& end);

    std::array<ChainNode, 8> nodes_{};
    bool done_ = false;     // a return test saw a deduction
    bool unjudged_ = false;  // inside the level 2-3 walk
};

// Strong step from near cell `near` at level L on the digit carried by the level-(L-1)
// end, through its link of unit kind `kind` (1 box, 2 row, 3 column). Flags the near
// cell and the next place; false when there is no step. `code` is the link code.
bool 程序011(GroupedSearch& g, int level, int near, int kind, ChainNode& out, int& code);
// In-cell switch at the level-(L-1) end through link field `field` (11..39).
bool 程序012(GroupedSearch& g, int level, int field, ChainNode& out, int& code);
// Continuous-loop check of the chain that ends at level L on the start digit.
void 程序013(GroupedSearch& g, int endLevel);
// Levels 2 and 3 again from a level-1 end, unjudged, with levels 4 to 6 from their ends.
void 程序014(GroupedSearch& g);
// Levels 4 to 6 from a level-3 end.
void 程序015(GroupedSearch& g);

}  // namespace match
