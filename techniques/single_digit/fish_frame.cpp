#include "techniques/single_digit/fish_frame.h"

#include <map>
#include <stdexcept>

#include "techniques/single_digit/single_digit_common.h"

namespace {

std::map<int, FishSubProgram>& subPrograms() {
    static std::map<int, FishSubProgram> programs;
    return programs;
}

bool oneOf(int v, std::initializer_list<int> xs) {
    for (int x : xs)
        if (v == x) return true;
    return false;
}

bool pairIs(int cv4, int cv5, std::initializer_list<std::pair<int, int>> xs) {
    for (auto [m, s] : xs)
        if (cv4 == m && cv5 == s) return true;
    return false;
}

// The cover counts that let the driver call its sub-program.
bool dispatchFits(int driver, int sub, int cv4, int cv5, int cv6) {
    const bool finnedFranken = (cv4 == 1 && (cv5 == 3 || cv5 == 4)) || (cv4 == 2 && (cv5 == 2 || cv5 == 3)) ||
                               (cv4 == 3 && (cv5 == 1 || cv5 == 2));
    if (driver == 72) {
        switch (sub) {
            case 79: return pairIs(cv4, cv5, {{1, 2}, {2, 1}, {3, 0}});
            case 80: return finnedFranken;
            case 81: return cv4 >= 1 && cv5 >= 1 && cv6 <= 5;
            case 82: return cv6 == 3;
            case 83: return cv6 == 3 && cv5 <= 2;
            case 84: return cv4 >= 1 && cv5 >= 1 && cv6 <= 4;
        }
    } else if (driver == 73) {
        switch (sub) {
            case 76: return cv4 == 3 && cv5 == 0;
            case 77: return cv4 == 3 && cv5 <= 2;
            case 78: return pairIs(cv4, cv5, {{2, 2}, {3, 1}});
            case 79: return pairIs(cv4, cv5, {{2, 2}, {3, 1}, {4, 0}});
            case 80: return finnedFranken;
            case 81: return cv4 >= 1 && cv5 >= 1 && cv6 <= 5;
            case 82: return cv6 == 4 || (cv6 == 5 && cv5 >= 2);
            case 83: return cv6 == 4 && cv5 <= 2;
            case 84: return cv4 >= 1 && cv5 >= 1 && cv6 <= 5;
            case 85: return cv4 >= 1 && cv5 >= 1 && cv6 <= 7;
        }
    } else if (driver == 74) {
        switch (sub) {
            case 76: return cv4 == 4 && cv5 == 0;
            case 77: return cv4 == 4 && cv5 <= 2;
            case 78: return pairIs(cv4, cv5, {{3, 2}, {4, 1}});
        }
    }
    return false;
}

// Bits set in a mask of cover lines (bits 1..9).
constexpr auto kBitCount = [] {
    std::array<unsigned char, 1024> n{};
    for (int m = 1; m < 1024; ++m) n[m] = static_cast<unsigned char>(n[m >> 1] + (m & 1));
    return n;
}();
int bitCount(int mask) { return kBitCount[mask]; }

// One driver run over both passes. The base sets are enumerated on bit masks of cover
// lines; the base marks and the cover records are written to the tables only for a
// sub-program (and at the end of the run), exactly as marking each line as it is taken
// would leave them. The sub-programs remove only the digit under test and leave the base
// marks alone, so after one ran only that digit's covers are read again.
class Driver {
public:
    Driver(RunContext& ctx, int driver)
        : ctx_(ctx), t_(ctx.表13), cover_(ctx.table<FishCoverTable>()), driver_(driver), sub_(ctx.附1),
          levels_(driver - 70) {
        // Place threshold: the standard window is 2..8-t.
        if (driver == 72) t_place_ = sub_ == 84 ? 4 : 5;
        if (driver == 73) t_place_ = oneOf(sub_, {76, 77, 78}) ? 5 : 4;
        if (driver == 74) t_place_ = 4;
        lowers_ = driver == 73 && (sub_ == 82 || sub_ == 84);
        usesCoverTotals_ = driver != 74 && (sub_ == 83 || sub_ == 84);
        finnedLast_ = sub_ == 77;
    }

    void run() {
        ctx_.vc40 = 1;
        cover_.blank();
        program_ = findFishSubProgram(sub_);
        for (int cc1 = 2; cc1 <= 3; ++cc1) pass(cc1);
        ctx_.ty1.clear();
        ctx_.ty2.clear();
        // The table as the last line taken and the last count leave it.
        writeMarks();
        writeCoverCounts();
        for (FishCoverRecord& r : cover_.rec) r.a.fill(0);
        clearBaseMarks();
    }

private:
    int lastLevel() const { return levels_; }

    // Lines of the current digit in the window of level k (bits 1..9).
    int window(int k) const {
        if (finnedLast_ && k == lastLevel()) return ownWindow_[d_];
        return standardWindow_[d_][t_place_];
    }

    // Clears the marks of levels 1..3: on every cell the first time, later on the cells
    // the table shows marked (the sub-programs write no base marks).
    void clearBaseMarks() {
        if (!marksCleared_) {
            for (Cell& c : t_.rec) c.b[7] = c.b[6] = c.b[5] = 0;
            marksCleared_ = true;
        }
        for (int k = 1; k <= 3; ++k) {
            for (int j = 0; j < marks_[k].shownCount; ++j) {
                t_.rec[marks_[k].shown[j]].b[kFishMarkField[k]] = 0;
                baseMarks_[marks_[k].shown[j]] = 0;
            }
            marks_[k] = LevelMarks{2, 0, 0, false, false, 0, {}};
        }
    }

    // The cells of each line that hold digit d now (bit n: cover line n).
    void readCovers(int d) {
        for (int L = 1; L <= 9; ++L) {
            int covers = 0;
            for (int n = 1; n <= 9; ++n)
                if (at(cc1_, L, n).a[d] == 0) covers |= 1 << n;
            covers_[d][L] = covers;
        }
    }

    void pass(int cc1) {
        cc1_ = cc1;
        cover_.blank();
        shownDigit_ = 0;
        lastCount_ = LastCount{};
        t_.openAfresh();
        clearBaseMarks();  // level 4 keeps its marks from pass to pass

        // The places of each digit on each base line as the pass starts (what the line
        // totals say) decide the windows; only the driver reads them, so they stand in for
        // ty1. The base cells are read live; the column pass turns the rows' cells, which
        // the row pass kept up to date, into columns.
        if (cc1 == 3) {
            for (int d = 1; d <= 9; ++d) {
                std::array<int, 10> columns{};
                for (int row = 1; row <= 9; ++row)
                    for (int cells = covers_[d][row]; cells; cells &= cells - 1) columns[__builtin_ctz(cells)] |= 1 << row;
                covers_[d] = columns;
            }
        } else {
            for (auto& covers : covers_) covers.fill(0);
            for (int r = 0; r < 81; ++r) {
                const Cell& c = t_.rec[r];
                const int row = r / 9 + 1, bit = 1 << (r % 9 + 1);
                for (int d = 1; d <= 9; ++d) covers_[d][row] |= c.a[d] == 0 ? bit : 0;
            }
        }
        for (int d = 1; d <= 9; ++d) {
            int own = 0;
            std::array<int, 6> standard{};
            for (int L = 1; L <= 9; ++L) {
                const int p = bitCount(covers_[d][L]);
                if (p >= 3 && p <= (driver_ == 73 ? 5 : 6)) own |= 1 << L;
                for (int t = 3; t <= 5; ++t)
                    if (p >= 2 && p <= 8 - t) standard[t] |= 1 << L;
            }
            ownWindow_[d] = own;
            standardWindow_[d] = standard;
        }
        t_.setOrder(orderOfKind(cc1));  // the pass order
        if (usesCoverTotals_) coverTotals_ = unitFlagTotals(t_, 5 - cc1);  // then the cover order
        for (int first = 1; first <= 9; ++first) {
            for (int d = 1; d <= 9; ++d) {
                d_ = d;
                if (!(window(1) & (1 << first))) continue;
                lines_[1] = first;
                mark(1, first);
                level(2);
            }
        }
    }

    // The cell where base line `line` of kind cc1 crosses cover line `cover`.
    Cell& at(int cc1, int line, int cover) {
        return cc1 == 2 ? t_.byId(10 * line + cover) : t_.byId(10 * cover + line);
    }

    // Level k takes the line: its cells that hold the digit now become the level's base
    // cells.
    void mark(int k, int line) {
        LevelMarks& m = marks_[k];
        m.cc1 = cc1_;
        m.line = line;
        m.covers = covers_[d_][line];
        m.pending = true;
    }

    // Base marks as the taken lines set them: a level marked since the table last showed
    // it loses its old marks (on every cell at the start of the run) and gets the new ones.
    // A record may lose one level's mark and get another's, so all go before any is set.
    void writeMarks() {
        for (int k = 1; k <= levels_; ++k) {
            LevelMarks& m = marks_[k];
            if (!m.pending) continue;
            const int field = kFishMarkField[k];
            if (m.anywhere)
                for (Cell& c : t_.rec) c.b[field] = 0;
            for (int j = 0; j < m.shownCount; ++j) {
                t_.rec[m.shown[j]].b[field] = 0;
                baseMarks_[m.shown[j]] = 0;
            }
            m.shownCount = 0;
        }
        for (int k = 1; k <= levels_; ++k) {
            LevelMarks& m = marks_[k];
            if (!m.pending) continue;
            const int field = kFishMarkField[k];
            for (int covers = m.covers; covers; covers &= covers - 1) {
                Cell& c = at(m.cc1, m.line, __builtin_ctz(covers));
                c.b[field] = 1;
                const int r = recordOf(c.a0);
                baseMarks_[r] = static_cast<signed char>(field);
                m.shown[m.shownCount++] = r;
            }
            m.pending = m.anywhere = false;
        }
    }

    // Cover lines holding one base cell or more (seen1) and two or more (seen2) of the
    // lines taken at levels 1..k.
    void coverSets(int k, int& seen1, int& seen2) const {
        seen1 = seen2 = 0;
        for (int j = 1; j <= k; ++j) {
            seen2 |= seen1 & marks_[j].covers;
            seen1 |= marks_[j].covers;
        }
    }

    // Counts the base cells on each cover line for the lines taken at levels 1..k; returns
    // the number of cover lines holding some (seen1 and seen2 as coverSets gives them).
    int sumCovers(int k, int& seen1, int& seen2) {
        coverSets(k, seen1, seen2);
        lastCount_.levels = k;
        for (int j = 1; j <= k; ++j) lastCount_.covers[j] = marks_[j].covers;
        return bitCount(seen1);
    }
    int sumCovers(int k) {
        int seen1, seen2;
        return sumCovers(k, seen1, seen2);
    }

    // The cover records as the counts of this pass wrote them: b0 from the last count, the
    // digit and the line number from the last full count.
    void writeCoverCounts() {
        std::array<int, 10> b0{};
        for (int j = 1; j <= lastCount_.levels; ++j)
            for (int covers = lastCount_.covers[j]; covers; covers &= covers - 1) ++b0[__builtin_ctz(covers)];
        const int n = static_cast<int>(cover_.rec.size());
        if (lastCount_.levels)
            for (int k = 0; k < n; ++k) cover_.rec[k].b0 = k < 9 ? b0[k + 1] : 0;
        // Only the driver writes the digit and the line numbers, and those stay with the digit.
        if (lastCount_.fullDigit && lastCount_.fullDigit != shownDigit_) {
            for (int k = 0; k < n; ++k) {
                FishCoverRecord& r = cover_.rec[k];
                r.c0 = lastCount_.fullDigit;
                (cc1_ == 2 ? r.c2 : r.c3) = k + 1;
            }
            shownDigit_ = lastCount_.fullDigit;
        }
    }

    // Lines eligible at level k, tried in ascending order: in the level's window, after
    // the first level's line and not taken before at a level between (or, in the finned
    // fish's own window, any line not taken at a lower level). The window may widen while
    // the level runs.
    void level(int k) {
        int& taken = taken_[k];
        taken = 0;
        int excluded = 0;
        if (finnedLast_ && k == lastLevel()) {
            for (int j = 1; j < k; ++j) excluded |= 1 << lines_[j];
        } else {
            excluded = (2 << lines_[1]) - 1;
            for (int j = 2; j < k; ++j) excluded |= taken_[j];
        }
        for (int tried = 1;;) {
            const int eligible = window(k) & ~excluded & ~tried;
            if (!eligible) return;
            const int L = __builtin_ctz(eligible);
            tried = (2 << L) - 1;
            taken |= 1 << L;
            lines_[k] = L;
            mark(k, L);
            if (k == lastLevel()) {
                countAndDispatch();
            } else if (driver_ == 73) {
                const int occupied = sumCovers(k);
                if (lowers_ && t_place_ == 4) t_place_ = 3;
                if (occupied < 9 - t_place_) level(3);
            } else if (driver_ == 74) {
                const int occupied = sumCovers(k);
                if ((k == 2 && occupied <= 4) || (k == 3 && occupied == 4)) level(k + 1);
            }
        }
    }

    void countAndDispatch() {
        int seen1, seen2;
        const int occupied = sumCovers(levels_, seen1, seen2);
        lastCount_.fullDigit = d_;
        const int cv4 = bitCount(seen2), cv5 = bitCount(seen1 & ~seen2), cv6 = occupied;
        if (!program_ || !dispatchFits(driver_, sub_, cv4, cv5, cv6)) return;
        // The tables as the sub-program finds them.
        writeMarks();
        for (FishCoverRecord& r : cover_.rec) r.a.fill(0);
        for (int j = 1; j <= levels_; ++j)
            for (int covers = marks_[j].covers; covers; covers &= covers - 1)
                cover_.cover(__builtin_ctz(covers)).a[marks_[j].line] = 1;
        writeCoverCounts();
        base_.levels = levels_;
        base_.boxes = 0;
        for (int k = 1; k <= levels_; ++k) {
            const int line = marks_[k].line, covers = marks_[k].covers;
            base_.line[k] = line;
            base_.covers[k] = covers;
            // The thirds of the cover lines holding base cells, then their boxes: along a
            // row they are the row's band, along a column they go down its stack.
            const int thirds = (covers & 0x00E ? 1 : 0) | (covers & 0x070 ? 2 : 0) | (covers & 0x380 ? 4 : 0);
            const int third = (line - 1) / 3;
            if (cc1_ == 2)
                base_.boxes |= thirds << (3 * third + 1);
            else
                base_.boxes |= ((thirds & 1) | (thirds & 2) << 2 | (thirds & 4) << 4) << (third + 1);
        }
        base_.built = base_.causesBuilt = false;
        base_.count = 0;
        FishRun run{ctx_, t_, cover_, driver_, ctx_.附1, ctx_.附2, cc1_, d_, cv4, cv5, driver_ == 74 ? 0 : cv6,
                    sub_, &baseMarks_, &coverTotals_, &base_, false};
        program_(run);
        if (run.removed) readCovers(d_);
    }

    RunContext& ctx_;
    CellTable& t_;
    FishCoverTable& cover_;
    int driver_, sub_, levels_;
    int t_place_ = 5;
    bool lowers_ = false, usesCoverTotals_ = false, finnedLast_ = false;
    FishSubProgram program_ = nullptr;
    int cc1_ = 2, d_ = 1;
    int shownDigit_ = 0;  // the digit the cover records show this pass (0: none yet)
    bool marksCleared_ = false;
    single_digit::DigitTotals coverTotals_{};  // of the cover lines as the pass starts (83, 84)
    // Per digit: the live base cells of each line (bit n: cover line n), and the lines in
    // the finned fish's own window and in the standard window of each place threshold.
    std::array<std::array<int, 10>, 10> covers_{};
    std::array<int, 10> ownWindow_{};
    std::array<std::array<int, 6>, 10> standardWindow_{};
    std::array<int, 5> lines_{};
    std::array<int, 5> taken_{};  // lines taken at each level since the level above took its line
    // The line each level took and its base cells; the records the table shows marked, and
    // whether a mark may also stand elsewhere (at the start of the run).
    struct LevelMarks {
        int cc1 = 2;
        int line = 0;
        int covers = 0;
        bool pending = false;
        bool anywhere = true;
        int shownCount = 0;
        std::array<int, 9> shown{};
    };
    std::array<LevelMarks, 5> marks_{};
    std::array<signed char, 81> baseMarks_{};  // the marks the table shows, by record
    FishRun::BaseCells base_{};
    // The last count of the cover records in this pass: how many levels and their covers
    // (0: none yet), and the digit of the last full count (0: none yet).
    struct LastCount {
        int levels = 0;
        std::array<int, 5> covers{};
        int fullDigit = 0;
    };
    LastCount lastCount_;
};

}  // namespace

FishSubProgram registerFishSubProgram(int number, FishSubProgram program) {
    FishSubProgram before = findFishSubProgram(number);
    if (program)
        subPrograms()[number] = program;
    else
        subPrograms().erase(number);
    return before;
}

FishSubProgram findFishSubProgram(int number) {
    auto it = subPrograms().find(number);
    return it == subPrograms().end() ? nullptr : it->second;
}

std::optional<std::string> fishRowProblem(int driver, int 附1, int 附2) {
    const std::string row = "程序" + std::to_string(driver) + " " + std::to_string(附1) + "/" + std::to_string(附2);
    if (附2 == 0) return row + ": 鱼的行需要参数 附1 (子程序) 与 附2 (鱼的大小)";
    bool ok = false;
    if (driver == 72) ok = 附2 == 3 && 附1 >= 79 && 附1 <= 84;
    if (driver == 73) ok = (附2 == 3 && 附1 >= 76 && 附1 <= 78) || (附2 == 4 && 附1 >= 79 && 附1 <= 85);
    if (driver == 74) ok = 附2 == 4 && 附1 >= 76 && 附1 <= 78;
    if (!ok) return row + ": 该驱动程序没有这种子程序与大小的组合";
    return std::nullopt;
}

void runFishDriver(RunContext& ctx, int driver) {
    FishCoverTable& table = ctx.table<FishCoverTable>();
    if (table.rec.size() < 9)
        throw std::runtime_error("鱼覆盖表 表15 只有 " + std::to_string(table.rec.size()) + " 条记录, 至少需要 9 条");
    if (!ctx.hasArgs || fishRowProblem(driver, ctx.附1, ctx.附2)) {
        // A malformed row finds nothing; the table is left as a run leaves it.
        ctx.表13.openAfresh();
        ctx.表13.setOrder(Order::Column);
        return;
    }
    Driver(ctx, driver).run();
}

const FishRun::BaseCells& FishRun::baseCells() {
    BaseCells& b = *base;
    if (b.built) return b;
    b.built = true;
    auto add = [&](Cell& c) { b.inOrder[b.count++] = &c; };
    const Order o = t.order();
    const bool rows = o == Order::Row || o == Order::Record;
    if (rows || o == Order::Column) {
        // Lines by number, cells along a line by number: the pass order takes the base lines
        // one after another, the cover order the cover lines.
        std::array<int, 5> level{};
        for (int k = 1; k <= b.levels; ++k) {
            int j = k - 1;
            for (; j > 0 && b.line[level[j - 1]] > b.line[k]; --j) level[j] = level[j - 1];
            level[j] = k;
        }
        if (rows == (cc1 == 2)) {
            for (int j = 0; j < b.levels; ++j)
                for (int covers = b.covers[level[j]]; covers; covers &= covers - 1)
                    add(at(b.line[level[j]], __builtin_ctz(covers)));
        } else {
            for (int n = 1; n <= 9; ++n)
                for (int j = 0; j < b.levels; ++j)
                    if ((b.covers[level[j]] >> n) & 1) add(at(b.line[level[j]], n));
        }
    } else {
        for (int p = 0; p < 81; ++p)
            if (const int r = t.recordAt(p); (*baseMarks)[r]) add(t.rec[r]);
    }
    return b;
}

namespace {

// The boxes' ids column by column.
constexpr auto kBoxByColumns = [] {
    std::array<std::array<int, 9>, 10> ids{};
    for (int B = 1; B <= 9; ++B) {
        const int r0 = 3 * ((B - 1) / 3) + 1, c0 = 3 * ((B - 1) % 3) + 1;
        int k = 0;
        for (int c = c0; c < c0 + 3; ++c)
            for (int r = r0; r < r0 + 3; ++r) ids[B][k++] = 10 * r + c;
    }
    return ids;
}();

}  // namespace

const std::array<int, 9>& FishRun::unitInOrder(int kind, int number) const {
    return kind == 1 && t.order() == Order::Column ? kBoxByColumns[number] : unitCells(kind, number);
}

const std::string& fishCauses(FishRun& run) {
    const FishRun::BaseCells& b = run.baseCells();
    if (!b.causesBuilt) {
        char ids[72];
        int n = 0;
        for (int k = 0; k < b.count; ++k) {
            const Cell& c = *b.inOrder[k];
            if (!run.t.visible(c)) continue;
            ids[n++] = static_cast<char>('0' + c.a0 / 10);
            ids[n++] = static_cast<char>('0' + c.a0 % 10);
        }
        run.base->causes.assign(ids, n);
        run.base->causesBuilt = true;
    }
    return b.causes;
}

bool fishRemove(FishRun& run, Cell& cell, const std::string& causes) {
    const int d = run.d();
    if (!cell.empty() || !run.holds(cell) || run.isBase(cell)) return false;
    eliminate(cell, d);
    run.removed = true;
    appendDigit(cell.f[run.slot()], d);
    cell.d[d] = causes;
    return true;
}

bool fishRemove(FishRun& run, Cell& cell) {
    if (!cell.empty() || !run.holds(cell) || run.isBase(cell)) return false;
    return fishRemove(run, cell, fishCauses(run));
}

void fishLink(FishRun& run, Cell& cell) {
    if (run.slot() < 9) cell.e[run.slot()] = std::string(1, static_cast<char>('0' + run.d()));
}

void fishAdvance(FishRun& run) {
    if (run.slot() < 9) ++run.slot();
}

int fishBoxAt(const FishRun& run, int base, int cover) {
    return run.cc1 == 2 ? boxOf(base, cover) : boxOf(cover, base);
}

std::vector<Cell*> fishMarkSingleCovers(FishRun& run) {
    for (Cell& c : run.t.rec) c.b[8] = 0;
    for (FishCoverRecord& r : run.表15.rec) r.b4 = 0;
    std::vector<Cell*> cells;
    for (int k = 1; k <= 9; ++k) {
        FishCoverRecord& r = run.表15.cover(k);
        if (r.b0 != 1) continue;
        r.b4 = 1;
        Cell& cell = run.at(run.singleBase(k), k);
        cell.b[8] = 1;
        cells.push_back(&cell);
    }
    return cells;
}

FishCells fishUnitCells(int kind, int number) {
    FishCells s;
    for (int id : unitCells(kind, number)) s.set(recordOf(id));
    return s;
}

bool fishProves(const FishCells& base, int baseUnits, const std::vector<FishCells>& covers, const Cell& target) {
    if (static_cast<int>(covers.size()) > baseUnits) return false;
    FishCells covered;
    for (const FishCells& c : covers) covered |= c;
    const int k = recordOf(target.a0);
    if (!covered[k] || base[k]) return false;
    FishCells seen;
    for (int id : peersOf(target.a0)) seen.set(recordOf(id));
    return (base & ~covered & ~seen).none();
}
