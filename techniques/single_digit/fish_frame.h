#pragma once
// The fish frame: the fish cover table 表15, what the drivers 程序72/73/74 hand to a fish
// sub-program (程序76..程序85), the sub-program registry and the deduction helpers.

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "core/technique.h"
#include "techniques/single_digit/single_digit_common.h"

// One record of the fish cover table: record k stands for cover line k.
struct FishCoverRecord {
    std::array<int, 10> a{};  // a[L] = 1: base line L has a base cell on this cover line
    int b0 = 0;               // base lines of the set holding the digit here
    int c0 = 0;               // digit under test
    int c2 = 0, c3 = 0;       // the line field (c2 in the row pass, c3 in the column pass)
    int b4 = 0;               // single cover already taken as a fin
    int c4 = 0;               // band of the cover line
    int c5 = 0;               // cover line accounted for by the added box or mutant line

    int& line(int kind) { return kind == 2 ? c2 : c3; }
    int line(int kind) const { return kind == 2 ? c2 : c3; }
};

// The fish cover table 表15; records beyond the ninth are blanked with the rest and
// never become covers.
struct FishCoverTable {
    std::vector<FishCoverRecord> rec = std::vector<FishCoverRecord>(9);

    FishCoverRecord& cover(int line) { return rec[line - 1]; }
    const FishCoverRecord& cover(int line) const { return rec[line - 1]; }
    void blank() {
        for (FishCoverRecord& r : rec) r = FishCoverRecord{};
    }
};

inline constexpr int kFishMarkField[5] = {0, 7, 6, 5, 4};  // base mark of level 1..4

// What a sub-program finds when its driver calls it (the hand-over).
struct FishRun {
    RunContext& ctx;
    CellTable& t;              // 表13, in pass order (cover order for 83/84)
    FishCoverTable& 表15;
    int driver = 0;            // 72, 73 or 74
    int sx21 = 0;              // sub-program number
    int sx22 = 0;              // fish size
    int cc1 = 2;               // base-line kind: 2 in the row pass, 3 in the column pass
    int cc2 = 0;               // digit under test
    int cv4 = 0, cv5 = 0, cv6 = 0;  // multi covers, single covers, occupied cover lines
    int zk1 = 0;               // number of the sub-program being run

    int d() const { return cc2; }
    int baseKind() const { return cc1; }       // cc0
    int coverKind() const { return 5 - cc1; }  // cv2
    int lineOf(const Cell& c) const { return c.unit(cc1); }
    int coverOf(const Cell& c) const { return c.unit(5 - cc1); }
    bool holds(const Cell& c) const { return c.a[cc2] == 0; }
    int& slot() { return ctx.vc40; }

    // The cell where base line `base` crosses cover line `cover`.
    Cell& at(int base, int cover) { return cc1 == 2 ? t.byId(10 * base + cover) : t.byId(10 * cover + base); }

    // Base mark (7, 6, 5, 4) of each record as the driver wrote it, 0 for no base cell. The
    // drivers keep it with the marks: the four-line driver's basic fish use b4 as the mark
    // of level 4, the others use b4 themselves.
    const std::array<signed char, 81>* baseMarks = nullptr;
    // Totals of the cover lines as the pass started (the lone-cell and mutant fish).
    const single_digit::DigitTotals* coverTotals = nullptr;
    // The base cells: the driver names each level's line and its cells on the cover lines
    // (bit n: cover line n) and the boxes holding some (bit B); the rest is worked out once
    // per call, as the base cells and the table's order stay while a sub-program runs.
    struct BaseCells {
        int levels = 0;
        std::array<int, 5> line{}, covers{};  // by level
        int boxes = 0;
        bool built = false;
        int count = 0;
        std::array<Cell*, 36> inOrder;  // in the table's order
        bool causesBuilt = false;
        std::string causes;  // their ids, in the table's order
    };
    BaseCells* base = nullptr;
    bool removed = false;  // fishRemove removed something

    int levels() const { return driver == 74 ? 4 : 3; }
    int markOf(const Cell& c) const { return (*baseMarks)[recordOf(c.a0)]; }
    bool isBase(const Cell& c) const { return markOf(c) != 0; }

    const BaseCells& baseCells();
    bool baseInBox(int B) const { return (base->boxes >> B) & 1; }

    // The ids of a unit in the table's order: the pass order or the cover order, where
    // lines keep their id order and a box goes column by column in the column order.
    const std::array<int, 9>& unitInOrder(int kind, int number) const;
    // The first visible cell of a unit in the table's order that meets pred.
    template <class Pred>
    Cell* firstInUnit(int kind, int number, Pred&& pred) {
        if (t.order() == Order::Value) return t.firstInUnit(kind, number, pred);
        for (int id : unitInOrder(kind, number)) {
            Cell& c = t.byId(id);
            if (t.visible(c) && pred(c)) return &c;
        }
        return nullptr;
    }

    // Base line (line number) of the single base cell of cover record `line`.
    int singleBase(int line) const {
        const FishCoverRecord& r = 表15.cover(line);
        for (int L = 1; L <= 9; ++L)
            if (r.a[L]) return L;
        return 0;
    }
};

using FishSubProgram = void (*)(FishRun&);

// Sub-programs are found by number; registering again replaces (tests install stubs).
// Returns the program registered before (nullptr when none).
FishSubProgram registerFishSubProgram(int number, FishSubProgram program);
FishSubProgram findFishSubProgram(int number);

#define REGISTER_FISH_SUBPROGRAM(number, fn) \
    [[maybe_unused]] static const bool SUDOKU_CONCAT(fish_registered_, fn) = (registerFishSubProgram(number, &fn), true)

// Whether a fish row (driver, 附1, 附2) names a pattern its driver can run; the reason
// when it cannot.
std::optional<std::string> fishRowProblem(int driver, int 附1, int 附2);

// The driver frame shared by 程序72 (two base lines), 程序73 (three) and 程序74 (four).
void runFishDriver(RunContext& ctx, int driver);

// Band of a line (1 for lines 1-3, 2 for 4-6, 3 for 7-9).
constexpr int bandOf(int line) { return (line - 1) / 3 + 1; }

// ---- deduction record ----

// Cell ids of every base cell, in the table's current order (built once per call of a
// sub-program: the base cells and the order stay while it runs).
const std::string& fishCauses(FishRun& run);

// Removes the digit from `cell` for the deduction in the current slot, when the cell is
// empty, holds it and is no base cell: flag, b0, b1, f<n> (appended, so slot 9 keeps
// every removal) and the cause list. Returns whether it removed.
bool fishRemove(FishRun& run, Cell& cell, const std::string& causes);
// The same with the cause list of every base cell (fishCauses).
bool fishRemove(FishRun& run, Cell& cell);

// Links the digit on `cell` in the current slot (never in slot 9).
void fishLink(FishRun& run, Cell& cell);

// Ends a deduction: the slot advances while it is below 9.
void fishAdvance(FishRun& run);

// Box of the cell where a base line crosses a cover line.
int fishBoxAt(const FishRun& run, int base, int cover);

// The single covers: each cover record with one base cell gets b4 and that base cell b8
// (every other record and cell 0). Returns those base cells in cover line order.
std::vector<Cell*> fishMarkSingleCovers(FishRun& run);

// ---- general fish check ----

using FishCells = std::bitset<81>;  // by record index

FishCells fishUnitCells(int kind, int number);

// A fish whose `baseUnits` base units are disjoint and hold the candidates `base`, covered
// by `covers`: when there are no more cover units than base units, a cell that lies in a
// cover unit, is no base candidate and sees every base candidate outside the covers
// cannot hold the digit.
bool fishProves(const FishCells& base, int baseUnits, const std::vector<FishCells>& covers, const Cell& target);
