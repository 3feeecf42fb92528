#include "techniques/single_digit/fish_frame.h"

#include <map>
#include <stdexcept>

#include "core/unit_totals.h"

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

// One driver run over both passes. The base sets are enumerated on bit masks of cover
// lines; the base marks and the cover records are written to the tables only for a
// sub-program (and at the end of the run), exactly as marking each line as it is taken
// would leave them.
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
        coverTotals_ = driver != 74 && (sub_ == 83 || sub_ == 84);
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

    bool inWindow(int level, int line) const {
        const int p = places_[line];
        if (finnedLast_ && level == lastLevel()) return p >= 3 && p <= (driver_ == 73 ? 5 : 6);
        return p >= 2 && p <= 8 - t_place_;
    }

    void clearBaseMarks() {
        for (Cell& c : t_.rec) c.b[7] = c.b[6] = c.b[5] = 0;
        for (int k = 1; k <= 3; ++k) marks_[k] = LevelMarks{2, 0, 0, false, false, 0, {}};
    }

    void pass(int cc1) {
        cc1_ = cc1;
        cover_.blank();
        lastCount_ = LastCount{};
        t_.openAfresh();
        clearBaseMarks();  // level 4 keeps its marks from pass to pass
        // The places of each digit on each base line as the pass starts (what the line
        // totals say); only the driver reads them, so they stand in for ty1.
        std::array<std::array<int, 10>, 10> places{};  // [digit][line]
        for (int L = 1; L <= 9; ++L) {
            for (int d = 1; d <= 9; ++d) places[d][L] = 9;
            for (int id : unitCells(cc1, L)) {
                const Cell& c = t_.byId(id);
                for (int d = 1; d <= 9; ++d) places[d][L] -= c.a[d];
            }
        }
        t_.setOrder(orderOfKind(cc1));  // the pass order
        if (coverTotals_) ctx_.ty2 = unitTotals(t_, 5 - cc1);  // then the cover order
        for (int first = 1; first <= 9; ++first) {
            for (int d = 1; d <= 9; ++d) {
                d_ = d;
                places_ = places[d];
                if (!inWindow(1, first)) continue;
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
    // cells (bit n: cover line n).
    void mark(int k, int line) {
        int covers = 0;
        for (int n = 1; n <= 9; ++n)
            if (at(cc1_, line, n).a[d_] == 0) covers |= 1 << n;
        LevelMarks& m = marks_[k];
        m.cc1 = cc1_;
        m.line = line;
        m.covers = covers;
        m.pending = true;
    }

    // Base marks as the taken lines set them: a level marked since the table last showed
    // it loses its old marks (on every cell after a sub-program ran) and gets the new ones.
    void writeMarks() {
        for (int k = 1; k <= levels_; ++k) {
            LevelMarks& m = marks_[k];
            if (!m.pending) continue;
            const int field = kFishMarkField[k];
            if (m.anywhere) {
                for (Cell& c : t_.rec) c.b[field] = 0;
            } else {
                for (int j = 0; j < m.shownCount; ++j) m.shown[j]->b[field] = 0;
            }
            m.shownCount = 0;
            for (int n = 1; n <= 9; ++n)
                if (m.covers & (1 << n)) {
                    Cell& c = at(m.cc1, m.line, n);
                    c.b[field] = 1;
                    m.shown[m.shownCount++] = &c;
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
    // the number of cover lines holding some.
    int sumCovers(int k) {
        int seen1, seen2;
        coverSets(k, seen1, seen2);
        lastCount_.levels = k;
        for (int j = 1; j <= k; ++j) lastCount_.covers[j] = marks_[j].covers;
        return __builtin_popcount(seen1);
    }

    // The cover records as the counts of this pass wrote them: b0 from the last count, the
    // digit and the line number from the last full count.
    void writeCoverCounts() {
        int number = 0;
        for (FishCoverRecord& r : cover_.rec) {
            ++number;
            if (lastCount_.levels) {
                r.b0 = 0;
                if (number <= 9)
                    for (int j = 1; j <= lastCount_.levels; ++j) r.b0 += (lastCount_.covers[j] >> number) & 1;
            }
            if (lastCount_.fullDigit) {
                r.c0 = lastCount_.fullDigit;
                r.line(cc1_) = number;
            }
        }
    }

    bool isCurrent(int line, int below) const {
        for (int j = 1; j < below; ++j)
            if (lines_[j] == line) return true;
        return false;
    }

    // Lines eligible at level k, tried in ascending order; taken[k][L] is reset whenever
    // level k-1 takes a new line.
    void level(int k) {
        std::array<bool, 10>& taken = taken_[k];
        taken.fill(false);
        const bool ownWindow = finnedLast_ && k == lastLevel();
        for (int L = 1; L <= 9; ++L) {
            if (taken[L] || !inWindow(k, L)) continue;
            if (ownWindow) {
                if (isCurrent(L, k)) continue;
            } else {
                if (L <= lines_[1]) continue;
                bool before = false;
                for (int j = 2; j < k; ++j) before |= taken_[j][L];
                if (before) continue;
            }
            taken[L] = true;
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
        const int occupied = sumCovers(levels_);
        lastCount_.fullDigit = d_;
        int seen1, seen2;
        coverSets(levels_, seen1, seen2);
        const int cv4 = __builtin_popcount(seen2), cv5 = __builtin_popcount(seen1 & ~seen2),
                  cv6 = occupied;
        if (!program_ || !dispatchFits(driver_, sub_, cv4, cv5, cv6)) return;
        // The tables as the sub-program finds them.
        writeMarks();
        for (FishCoverRecord& r : cover_.rec) r.a.fill(0);
        for (int j = 1; j <= levels_; ++j)
            for (int n = 1; n <= 9; ++n)
                if (marks_[j].covers & (1 << n)) cover_.cover(n).a[marks_[j].line] = 1;
        writeCoverCounts();
        FishRun run{ctx_, t_, cover_, driver_, ctx_.附1, ctx_.附2, cc1_, d_, cv4, cv5, driver_ == 74 ? 0 : cv6,
                    sub_};
        for (LevelMarks& m : marks_) m.anywhere = true;  // the sub-program may write any mark
        program_(run);
    }

    RunContext& ctx_;
    CellTable& t_;
    FishCoverTable& cover_;
    int driver_, sub_, levels_;
    int t_place_ = 5;
    bool lowers_ = false, coverTotals_ = false, finnedLast_ = false;
    FishSubProgram program_ = nullptr;
    int cc1_ = 2, d_ = 1;
    std::array<int, 10> places_{};
    std::array<int, 5> lines_{};
    std::array<std::array<bool, 10>, 5> taken_{};
    // The line each level took and its base cells; the cells the table shows marked, and
    // whether a mark may also stand elsewhere (at the start and after a sub-program ran).
    struct LevelMarks {
        int cc1 = 2;
        int line = 0;
        int covers = 0;
        bool pending = false;
        bool anywhere = true;
        int shownCount = 0;
        std::array<Cell*, 9> shown{};
    };
    std::array<LevelMarks, 5> marks_{};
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

std::string fishCauses(FishRun& run, int levels) {
    std::string s;
    run.t.scan([&](const Cell& c) {
        if (FishRun::markOf(c, levels)) s += idText(c.a0);
    });
    return s;
}

std::string fishCauses(FishRun& run) { return fishCauses(run, run.levels()); }

bool fishRemove(FishRun& run, Cell& cell, const std::string& causes) {
    const int d = run.d();
    if (!cell.empty() || !run.holds(cell) || run.isBase(cell)) return false;
    eliminate(cell, d);
    appendDigit(cell.f[run.slot()], d);
    cell.d[d] = causes;
    return true;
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
