#pragma once
// Chain end checks: the description a chain technique fills in for every new chain end,
// the four end checks that judge it (程序02..程序05), the extension by one bivalue cell
// (程序06), and the small helpers every chain technique needs around them.
//
// Digits are plain numbers 1..9 (0 = none). Cells are ids 11..99. A chain string holds
// the two-character ids of the chain's cells, start first.
//
// Calling an end check:
//   1. the table has no filter; its order is the caller's (the checks don't depend on it);
//   2. fill the run, orientation and end fields below; set cv50 = 0 before 02, 04, 05
//      (beginEnd does that), 03 and 06 clear it themselves;
//   3. on return cv50 = 1 means a deduction was recorded in slot vc40, and vc40 has moved
//      on to the next slot (at most 15; a 16th deduction appends to slot 15).
// The checks change no field of the description but cv50, vc40 and af39; 程序06 also
// rewrites the end fields to describe the longer chain.
// Called by name from the registry, each of these programs works on the session's shared
// description, ctx.table<ChainVars>().

#include <array>
#include <string>

#include "core/cell_table.h"
#include "core/technique.h"

struct ChainVars {
    // Set once per run (beginRun).
    int af31 = 0;        // technique id: 32, 34, 46, 47, 48, 51, 52, 53, 99 select 程序04's link layout
    std::string af32;    // pattern template, one character per chain position
    std::string af33;    // caption stem, Chinese
    std::string af34;    // caption stem, English
    int af35 = 0;        // loop links 程序04 treats (ids other than 32, 34, 51)
    int af36 = 0;        // first position of 程序04's inner-cell pass
    int af37 = 0;        // 1 = no inner-cell pass
    int af38 = 0;        // pattern length offset
    int vc40 = 1;        // current result slot, 1..15

    // Link digits: af[1] is the start digit, af[2..10] the link digits in the layout of
    // the technique (see 程序04).
    std::array<int, 11> af{};

    // Start cell (per orientation).
    int cv04 = 0;        // id
    int cv11 = 0, cv12 = 0, cv13 = 0;  // box, row, column
    int cv14 = 0;        // second chain cell (read only by 程序006)

    // Current end.
    int vc01 = 0, vc02 = 0, vc03 = 0;  // box, row, column of the end cell
    int vc04 = 0;        // end cell id; for 程序05 the start cell the chain returns to
    int vc05 = 0;        // end digit
    std::string vc06;    // chain string
    std::string vc07;    // empty; the extended chain string after 程序06
    int vc75 = 0;        // after 程序06: the end digit before the extension
    int cv50 = 0;        // 1 = the last check removed something

    int af39 = 0;        // pattern length offset the last check used (read by 程序09)

    // Read only by 程序006, 程序08 and 程序09, which no technique calls.
    std::string vc77, vc78;            // caption stems of 程序006
    int af25 = 0, af26 = 0;            // switches of 程序006
    std::string af20;                  // 程序08: the caller's chain string
    int cv91 = 0, cv92 = 0, cv93 = 0;  // 程序08: box, row, column of the last chain cell

    int startDigit() const { return af[1]; }

    // The chain marks b8 while a search keeps track of them (see ChainMarkScope): the
    // records whose b8 the last marking set; count < 0 = not known, clear every cell.
    struct MarkedCells {
        bool tracked = false;
        int count = -1;
        std::array<unsigned char, 81> rec{};
    } marked;

    // Run constants; also starts the slots at 1.
    void beginRun(int id, std::string pattern, std::string stemZh, std::string stemEn, int links, int innerFrom,
                  int noInner, int offset);
    // Start cell of an orientation, with its start digit.
    void setStart(const Cell& start, int digit);
    // A new end: box/row/column/id of `end`, its digit, the chain string; vc07 empty, cv50 0.
    void beginEnd(const Cell& end, int digit, const std::string& chain);
    // The end shares the start cell's box, row or column.
    bool endSeesStart() const { return vc01 == cv11 || vc02 == cv12 || vc03 == cv13; }
};

// Same digit at both ends: the start digit leaves the cells that see both ends.
void 程序02(CellTable& table, ChainVars& v);
// Ends see each other with different digits: each end loses the other end's digit.
void 程序03(CellTable& table, ChainVars& v);
// Continuous loop: inner chain cells keep their two link digits, treated links clear
// their digit from the unit the link's cells share.
void 程序04(CellTable& table, ChainVars& v);
// The chain returns to its start cell (vc04) on the start digit: it keeps only that digit.
void 程序05(CellTable& table, ChainVars& v);
// Extends an end whose digit differs from the start digit by the first bivalue cell
// {end digit, start digit} off the chain that sees the end, then runs 程序04 or 程序02.
void 程序06(CellTable& table, ChainVars& v);

// Keeps track of the chain marks b8 while it lives, so that each marking clears only the
// cells the last one set (the first clears every cell). Only for a search in which no
// code but the chain marking and 程序06 writes b8.
class ChainMarkScope {
public:
    explicit ChainMarkScope(ChainVars& v) : v_(v) {
        v_.marked.tracked = true;
        v_.marked.count = -1;
    }
    ~ChainMarkScope() { v_.marked.tracked = false; }
    ChainMarkScope(const ChainMarkScope&) = delete;
    ChainMarkScope& operator=(const ChainMarkScope&) = delete;

private:
    ChainVars& v_;
};

// Which steps of the end-check choice a technique uses.
enum EndSteps : unsigned {
    kLoopCheck = 1,  // 04 for an end on the start digit that sees the start
    kSameCheck = 2,  // 02 for an end on the start digit
    kCrossCheck = 4, // 03 for an end on another digit that sees the start
    kExtend = 8,     // 06 when nothing was recorded
};

// Judges the current end (described by beginEnd): the first applicable of 04, 02, 03
// among `steps`, then 06 when kExtend is set and nothing was recorded. Returns true when
// the caller must stop: a direct check recorded a deduction and some cell is left with
// one candidate. Deductions through 06 never stop the caller.
bool judgeEnd(CellTable& table, ChainVars& v, unsigned steps);

// Some cell of the table has exactly one candidate left (b0 = 8).
bool anySingle(const CellTable& table);

// Number of cells in a chain string, and the id at position p (1-based).
inline int chainLength(const std::string& chain) { return static_cast<int>(chain.size() / 2); }
inline int chainId(const std::string& chain, int p) {
    return (chain[2 * (p - 1)] - '0') * 10 + (chain[2 * (p - 1) + 1] - '0');
}

// Slot field helpers: slot n of a cell (1..15), and the closing of a deduction.
namespace chain_detail {
// Records the removal of digit d from `cell` in slot v.vc40: flag, b0, b1, d appended to
// the slot text (a slot may already hold removals of this run: a reused slot 15, or a
// slot a caller's own deduction wrote without moving vc40 on), cause list; captions and
// pattern when `caption`; sets cv50.
void recordRemoval(Cell& cell, int d, ChainVars& v, const std::string& zhSuffix, const std::string& enSuffix,
                   const std::string& pattern, bool caption = true);
// Writes the titles and pattern of a deduction on one cell.
void writeCaption(Cell& cell, const ChainVars& v, const std::string& zhSuffix, const std::string& enSuffix,
                  const std::string& pattern);
// The link pattern for the current chain string with length offset `offset`, followed
// by "-2" when `markExtension` and the chain was extended.
std::string linkPattern(const ChainVars& v, int offset, bool markExtension);
// linkPattern built when first asked for (at a check's first removal), for a check that
// changes neither the chain strings nor the offset meanwhile.
class LazyPattern {
public:
    LazyPattern(const ChainVars& v, int offset, bool markExtension) : v_(v), offset_(offset), mark_(markExtension) {}
    const std::string& operator()() {
        if (!made_) {
            text_ = linkPattern(v_, offset_, mark_);
            made_ = true;
        }
        return text_;
    }

private:
    const ChainVars& v_;
    int offset_;
    bool mark_;
    bool made_ = false;
    std::string text_;
};
// Sets b8 to 1 on the cells of the chain string and to 0 elsewhere.
void markChainCells(CellTable& table, const std::string& chain);
// The same through v's record of the marked cells (only those are cleared while a
// ChainMarkScope keeps track), and b8 := 1 on one more cell, noted there.
void markChainCells(CellTable& table, ChainVars& v, const std::string& chain);
void markChainCell(Cell& cell, ChainVars& v, const CellTable& table);
// When cv50 = 1: copies the non-blank labels of the chain cells into e<vc40> and moves
// vc40 on (at most 15).
void closeDeduction(CellTable& table, ChainVars& v);
}  // namespace chain_detail

// Three modules no technique calls, kept for callers that set their extra variables.
// The end checks in one program, with the stems vc77/vc78 and the switches af25/af26.
void 程序006(CellTable& table, ChainVars& v);
// Loop closing for a bivalue-cell chain ending on its start digit (af20, cv91..cv93,
// level marks b3..b7 and g1..g3 of the caller; g5 is its own mark).
void 程序08(CellTable& table, ChainVars& v);
// The same-digit check for a chain whose end is a group in the end cell's row or column.
void 程序09(CellTable& table, ChainVars& v);
