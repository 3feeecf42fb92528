// Guardian: an odd loop of five or seven places of a digit, neighbours sharing a unit,
// starting at the last of a line's three places and closing through that line. The
// digit cannot sit on exactly one cell of every link, so one of the links' other places
// (the guardians) holds it, and every cell that sees all guardians loses it.

#include "techniques/single_digit/single_digit_common.h"

using namespace single_digit;

namespace {

constexpr int kBox = 1, kRow = 2, kColumn = 3;

int unitNumber(int id, int kind) { return kind == kBox ? boxOfId(id) : kind == kRow ? id / 10 : id % 10; }
bool sameUnit(int x, int y, int kind) { return unitNumber(x, kind) == unitNumber(y, kind); }

struct Option {
    int kind;
    bool second;  // needs exactly three places and a cell not yet picked at this level
};

// Depth-first search from the third base place. run tries the first step, then pick stores a cell
// and descend chooses its successors. Level n is the step from loop_[n] to loop_[n + 1], so picks
// at level 3 and level 5 leave four and six cells, and one more base place would complete a loop
// of five or seven. testLoop looks for that place and judge makes the deduction. One object serves
// one line and digit, because sets_ at level 1 is not cleared.
class GuardianSearch {
public:
    GuardianSearch(CellTable& t, Slots& slots, const LinePass& pass, int d, const IdList& base)
        : t_(t), slots_(slots), pass_(pass), d_(d), base_(base) {}

    void run() {
        loop_[1] = base_[2];
        counts_[1] = countsOf(base_[2]);
        // The pass line's own kind is absent: its three places are the base cells, which
        // firstPlace rejects.
        static constexpr Option rowPass[] = {{kColumn, false}, {kBox, false}, {kColumn, true}, {kBox, true}};
        static constexpr Option columnPass[] = {{kRow, false}, {kRow, true}};
        const int n = pass_.kind == 2 ? 4 : 2;
        for (int k = 0; k < n; ++k) {
            const Option o = pass_.kind == 2 ? rowPass[k] : columnPass[k];
            const int count = counts_[1][o.kind];
            if (count > 3 || (o.second && count != 3)) continue;
            const int cell = firstPlace(loop_[1], o.kind, [&](int c) { return !o.second || !inSet(1, c); });
            if (cell) pick(1, cell, o.kind);
        }
    }

private:
    // Places of the digit in the box, row and column of a cell, when it is picked.
    std::array<int, 4> countsOf(int id) const {
        // Counted when the cell is picked and not refreshed, while firstPlace reads the table
        // live, so removals made deeper in the search do not change these limits.
        std::array<int, 4> n{};
        for (int kind = 1; kind <= 3; ++kind) n[kind] = placesOf(t_, kind, unitNumber(id, kind), d_);
        return n;
    }

    bool isBase(int c) const { return c == base_[0] || c == base_[1] || c == base_[2]; }
    bool inSet(int level, int c) const {
        const auto& s = sets_[level];
        return std::find(s.begin(), s.end(), c) != s.end();
    }

    // The unit of `kind` through `from`, in pass order.
    std::array<int, 9> unitInPassOrder(int from, int kind) const {
        if (kind == kBox) return pass_.boxCells(boxOfId(from));
        std::array<int, 9> out{};
        // From cell 47 a row gives 41 to 49 and a column gives 17 to 97.
        for (int k = 1; k <= 9; ++k) out[k - 1] = kind == kRow ? 10 * (from / 10) + k : 10 * k + from % 10;
        return out;
    }

    template <class Pred>
    int firstPlace(int from, int kind, Pred&& ok) const {
        for (int c : unitInPassOrder(from, kind))
            if (holds(t_, c, d_) && !isBase(c) && ok(c)) return c;
        return 0;
    }

    void pick(int level, int cell, int kind) {
        sets_[level].push_back(cell);
        // The new cell gets a fresh set of successors. The set at this level stays, so a later
        // second option can tell which place was already tried.
        if (level < 5) sets_[level + 1].clear();
        loop_[level + 1] = cell;
        kinds_[level + 1] = kind;
        counts_[level + 1] = countsOf(cell);
        // The test writes its closing base place into loop_[5], which a deeper pick at level 4
        // then overwrites, so it must run before descend.
        if (level == 3) testLoop(5);
        if (level == 5) testLoop(7);
        if (level < 5) descend(level + 1);
    }

    void descend(int level) {
        const int x = loop_[level], w = loop_[level - 1], stepKind = kinds_[level];
        static constexpr Option options[] = {{kColumn, false}, {kRow, false},  {kBox, false},
                                             {kColumn, true},  {kRow, true}, {kBox, true}};
        for (const Option& o : options) {
            // Repeating the kind would stay in the unit of the previous link and put three loop
            // cells in it.
            if (o.kind == stepKind) continue;
            const int count = counts_[level][o.kind];
            if (count > 3 || (o.second && count != 3)) continue;
            // This matters after a first box step, which run takes without a line check: if both
            // cells share a column, a column step would again meet w.
            if (o.kind != kBox && sameUnit(x, w, o.kind)) continue;
            const int cell = firstPlace(x, o.kind, [&](int c) {
                if (o.kind == kBox) {
                    if (sameUnit(c, x, kRow) || sameUnit(c, x, kColumn)) return false;
                } else if (sameUnit(c, x, kBox)) {
                    return false;
                }
                if (o.second && inSet(level, c)) return false;
                // These sets also keep cells from abandoned sibling branches, so a cell tried at a
                // lower level is barred here even when it is not on the current loop.
                for (int j = 1; j < level; ++j)
                    if (inSet(j, c)) return false;
                return true;
            });
            if (cell) pick(level, cell, o.kind);
        }
    }

    // Whether Pk closes the loop after Z (loop cell `at`, preceded by Y).
    bool closes(int at, int pk) const {
        // Z must reach Pk through a unit that Y is not in and that has at most three places, and
        // Pk must lie outside the box of the starting place.
        const int z = loop_[at], y = loop_[at - 1], p3 = base_[2];
        const std::array<int, 4>& n = counts_[at];
        if (sameUnit(z, pk, kBox) && !sameUnit(y, z, kBox) && !sameUnit(pk, p3, kBox) && !sameUnit(pk, z, kRow) &&
            !sameUnit(pk, z, kColumn) && n[kBox] <= 3)
            return true;
        for (int kind : {kRow, kColumn})
            if (sameUnit(z, pk, kind) && !sameUnit(y, z, kind) && n[kind] <= 3 && !sameUnit(pk, z, kBox) &&
                !sameUnit(pk, p3, kBox))
                return true;
        return false;
    }

    void testLoop(int size) {
        int pk = 0;
        // The second base place is tried only when the first cannot close, even if judge then
        // rejects the loop.
        if (closes(size - 1, base_[0]))
            pk = base_[0];
        else if (closes(size - 1, base_[1]))
            pk = base_[1];
        if (!pk) return;
        loop_[size] = pk;
        judge(size);
    }

    void judge(int size) {
        auto isLoopCell = [&](int c) {
            for (int i = 1; i <= size; ++i)
                if (loop_[i] == c) return true;
            return false;
        };
        std::vector<int> guardians;
        for (int i = 1; i <= size; ++i) {
            // The index wraps, so with size 5 the last link joins cell 5 to cell 1 through the
            // base line. If no guardian held the digit, each link would have it on exactly one
            // end; alternating from cell 1 gives yes, no, yes, no, yes, and the closing link would
            // then have two.
            const int a = loop_[i], b = loop_[i % size + 1];
            const int kind = sameUnit(a, b, kRow) ? kRow : sameUnit(a, b, kColumn) ? kColumn : kBox;
            for (int c : unitCells(kind, unitNumber(a, kind))) {
                if (c == a || c == b) continue;
                // A third loop cell in a link's unit breaks "exactly one of the two".
                if (isLoopCell(c)) return;
                if (holds(t_, c, d_) && std::find(guardians.begin(), guardians.end(), c) == guardians.end())
                    guardians.push_back(c);
            }
        }
        // With an empty list the test below would hold for every cell and strip the digit from the
        // whole table.
        if (guardians.size() < 2) return;
        std::string loopString;
        for (int i = 1; i <= size; ++i) loopString += idText(loop_[i]);
        bool removed = false;
        for (Cell& cell : t_.rec) {
            const int c = cell.a0;
            // Loop cells are not exempt: one that sees all guardians loses the digit too.
            if (!cell.has(d_) || std::find(guardians.begin(), guardians.end(), c) != guardians.end()) continue;
            bool all = true;
            for (int g : guardians) all &= sees(c, g);
            if (!all) continue;
            slots_.remove(cell, d_, loopString);
            cell.强弱模式 = size == 5 ? "11111+" : "1111111+";
            cell.c7 = "守护者";
            cell.c8 = "英文名:  Guardian  ";
            removed = true;
        }
        // In slot 9 removals are still recorded, but guardians are not linked. Below it, links go
        // in before advance, since both use the current slot.
        if (!removed || slots_.current() >= 9) return;
        for (int g : guardians) slots_.link(t_.byId(g), d_);
        slots_.advance();
    }

    CellTable& t_;
    Slots& slots_;
    const LinePass& pass_;
    int d_;
    IdList base_;
    std::array<int, 8> loop_{};
    std::array<int, 8> kinds_{};
    std::array<std::array<int, 4>, 8> counts_{};
    std::array<std::vector<int>, 7> sets_;
};

}  // namespace

void 程序67(RunContext& ctx) {
    CellTable& t = ctx.表13;
    Slots slots(ctx);
    // The slots are shared by all searches of the run, so numbering continues from line to line
    // and from the row pass into the column pass.
    lineScan(ctx, 3, [&](const LinePass& pass, int, int d, const IdList& p, const DigitTotals&) {
        GuardianSearch(t, slots, pass, d, p).run();
    });
}

REGISTER_PROGRAM(程序67, Args::None);
