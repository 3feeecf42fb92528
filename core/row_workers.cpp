#include "core/row_workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>

// A row starts from what the row before it left: the carried fields of the cell table and
// its controlling order. Almost every row leaves the carried fields as it found them, and
// the order it leaves depends mostly on its program and on the order it found. So the rows
// of a round run at once, each on the carried fields the round started from and on the
// order its predecessor is expected to leave. A round ends at its first row that made a
// step, threw, changed carried fields or left an order other than the one expected of it:
// every row up to there had its true input. The next round starts after it, from what it left.

namespace {

unsigned defaultCount() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

// What one row did; written by the thread that ran it, read once the round has settled.
struct RowSlot {
    bool step = false;
    int seat = -1;  // whose engine holds what the row left
    Order out = Order::Record;
    std::unique_ptr<CellTable> left;  // what the row left, when it changed carried fields
    std::vector<GuardViolation> violations;
    std::exception_ptr error;
};

struct Round {
    int id = 0;
    CellTable start;  // the carried fields every row of the round starts from
    std::optional<Grid> storedSolution;
    std::vector<RowRun> rows;  // a copy: rows still running when the round has ended read it
    std::vector<Order> in;     // the order each row starts with
    bool checked = false;
    std::atomic<int> next{0};
    std::atomic<int> end{INT_MAX};  // lowest row known to end the round
    std::vector<RowSlot> slots;     // each written once, by the thread that ran its row
    std::unique_ptr<std::atomic<bool>[]> ran;  // set once the row's slot is written

    void endAt(int i) {
        int known = end;
        while (i < known && !end.compare_exchange_weak(known, i)) {
        }
    }
};

using OrderKey = std::tuple<std::string, bool, int, int, Order>;

class Workers {
public:
    static Workers& shared() {
        static Workers workers;
        return workers;
    }
    ~Workers() { stop(); }

    unsigned count() {
        std::lock_guard walks(walkMutex_);
        return static_cast<unsigned>(seats_.size());
    }

    void resize(unsigned count) {
        std::lock_guard walks(walkMutex_);
        stop();
        start(std::max(count, 1u));
    }

    RowsOutcome run(Engine& engine, const std::vector<RowRun>& rows) {
        RowsOutcome out;
        const int n = static_cast<int>(rows.size());
        if (n == 0) return out;
        std::lock_guard walks(walkMutex_);
        out.violations.resize(n);
        const bool checked = protocolGuardSet();
        std::shared_ptr<Round> round;
        const CellTable* carried = &engine.表13;  // what the next round starts from, order aside
        Order order = engine.表13.order();
        const Engine* last = nullptr;              // holds what the last row taken left
        for (int from = 0; from < n;) {
            round = launch(engine, *carried, rows, from, order, checked);
            const int end = settle(*round, from);
            for (int i = from; i <= end; ++i) {
                RowSlot& slot = round->slots[i];
                out.violations[i] = std::move(slot.violations);
                last = &seats_[slot.seat]->engine;
                if (slot.step || slot.error) {
                    out.first = i;
                    out.error = slot.error;
                    break;
                }
                learn(rows[i], round->in[i], slot.out);
                order = slot.out;
            }
            if (out.first >= 0) break;
            if (RowSlot& ender = round->slots[end]; ender.left) {
                carriedLeft_ = std::move(*ender.left);
                carried = &carriedLeft_;
            } else {
                carried = &round->start;  // copied by the next launch before this round goes
            }
            from = end + 1;
        }
        if (last) {
            engine.表13 = last->表13;
            engine.ty1 = last->ty1;
            engine.ty2 = last->ty2;
        }
        std::lock_guard lock(mutex_);
        current_.reset();
        out.violations.resize(out.first >= 0 ? out.first + 1 : n);
        return out;
    }

private:
    Workers() { start(defaultCount()); }

    struct Seat {
        Engine engine;
        int round = 0;             // the round its scratch tables were last cleared for
        bool sameAsStart = false;  // its table holds that round's carried fields
    };

    void start(unsigned count) {
        quit_ = false;
        seats_.clear();
        for (unsigned s = 0; s < count; ++s) seats_.push_back(std::make_unique<Seat>());
        for (unsigned s = 1; s < count; ++s) threads_.emplace_back([this, s] { serve(static_cast<int>(s)); });
    }

    void stop() {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
            currentId_ = -1;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
        threads_.clear();
    }

    // The order a row is expected to leave when it starts with `in`: what it left last
    // time, or `in` when it has not been seen.
    Order expected(const RowRun& row, Order in) const {
        auto it = leaves_.find(OrderKey{row.程序名, row.hasArgs, row.附1, row.附2, in});
        return it == leaves_.end() ? in : it->second;
    }
    void learn(const RowRun& row, Order in, Order out) {
        leaves_[OrderKey{row.程序名, row.hasArgs, row.附1, row.附2, in}] = out;
    }

    // Starts a round over rows[from...]: the helpers take its rows, or this thread when
    // there are none.
    std::shared_ptr<Round> launch(const Engine& engine, const CellTable& carried, const std::vector<RowRun>& rows,
                                  int from, Order order, bool checked) {
        std::shared_ptr<Round> round = spareRound(rows.size());
        round->id = ++roundCount_;
        round->start = carried;
        round->storedSolution = engine.storedSolution;
        if (round->rows != rows) round->rows = rows;
        for (size_t i = from; i < rows.size(); ++i) {
            round->in[i] = order;
            order = expected(rows[i], order);
        }
        round->checked = checked;
        round->next = from;
        round->end = INT_MAX;
        if (threads_.empty()) {
            take(0, *round);
        } else {
            {
                std::lock_guard lock(mutex_);
                current_ = round;
            }
            currentId_ = round->id;
            if (sleepers_ > 0) {
                { std::lock_guard lock(mutex_); }
                wake_.notify_all();
            }
        }
        return round;
    }

    // A round that no thread holds any more, emptied, for n rows: a table and its slots
    // are not made anew for every round.
    std::shared_ptr<Round> spareRound(size_t n) {
        std::shared_ptr<Round> round;
        for (std::shared_ptr<Round>& r : rounds_)
            if (r.use_count() == 1) {
                // The last helper let go of it after its last write to it.
                std::atomic_thread_fence(std::memory_order_acquire);
                round = r;
                break;
            }
        if (!round) round = rounds_.emplace_back(std::make_shared<Round>());
        if (round->slots.size() != n) {
            round->slots.resize(n);
            round->in.resize(n);
            round->ran = std::make_unique<std::atomic<bool>[]>(n);
        }
        for (size_t i = 0; i < n; ++i) {
            round->slots[i] = RowSlot{};
            round->ran[i].store(false, std::memory_order_relaxed);
        }
        return round;
    }

    // Waits until every row from `from` up to the one that ends the round has run, and
    // returns that row; no thread writes those slots again. Rounds follow each other
    // closely, so it spins a little before it sleeps.
    int settle(Round& round, int from) {
        const int n = static_cast<int>(round.rows.size());
        int end = n - 1;
        auto settled = [&] {
            end = std::min(round.end.load(), n - 1);
            for (int i = from; i <= end; ++i)
                if (!round.ran[i].load(std::memory_order_acquire)) return false;
            // A row ends the round before it says it ran, so a row read as done may have
            // moved the end below the one read first; the end only moves down.
            end = std::min(round.end.load(), n - 1);
            return true;
        };
        if (spin(settled)) return end;
        std::unique_lock lock(mutex_);
        settling_ = true;
        settled_.wait(lock, settled);
        settling_ = false;
        return end;
    }

    // Polls done() for a short while; true as soon as it holds.
    template <class Done>
    static bool spin(Done&& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2);
        do {
            for (int k = 0; k < 64; ++k) {
                if (done()) return true;
                pause();
            }
        } while (std::chrono::steady_clock::now() < until);
        return done();
    }
    static void pause() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();  // no system call, and easier on the core than a bare loop
#else
        std::this_thread::yield();
#endif
    }

    void serve(int seat) {
        int seen = 0;
        for (;;) {
            std::shared_ptr<Round> round;
            spin([&] { return currentId_.load() != seen; });
            {
                std::unique_lock lock(mutex_);
                ++sleepers_;
                wake_.wait(lock, [&] { return quit_ || (current_ && current_->id != seen); });
                --sleepers_;
                if (quit_) return;
                round = current_;
                seen = round->id;
            }
            take(seat, *round);
        }
    }

    // Runs rows of the round, the next one not yet taken each time, until none is left
    // before the row known to end it.
    void take(int seat, Round& round) {
        Seat& s = *seats_[seat];
        Engine& e = s.engine;
        if (s.round != round.id) {
            // Scratch tables (the relation cache among them) hold for one table state.
            e.scratch.clear();
            e.invalidateRelationCache();
            e.storedSolution = round.storedSolution;
            s.round = round.id;
            s.sameAsStart = false;
        }
        const int n = static_cast<int>(round.rows.size());
        for (;;) {
            const int i = round.next.fetch_add(1);
            if (i >= n || i > round.end) return;
            RowSlot slot;
            slot.seat = seat;
            // A row clears the fields it starts without, so a table that still holds the
            // round's carried fields needs no copy.
            if (!s.sameAsStart) e.表13 = round.start;
            e.表13.setOrder(round.in[i]);
            e.ty1.clear();
            e.ty2.clear();
            const RowRun& row = round.rows[i];
            try {
                slot.step = runRowChecked(e, row.程序名, row.hasArgs, row.附1, row.附2,
                                          round.checked ? &slot.violations : nullptr);
            } catch (...) {
                slot.error = std::current_exception();
            }
            s.sameAsStart = false;
            if (slot.step || slot.error) {
                round.endAt(i);
            } else {
                slot.out = e.表13.order();
                if (!carriedFieldsEqual(e.表13, round.start)) {
                    slot.left = std::make_unique<CellTable>(e.表13);
                    round.endAt(i);
                } else {
                    s.sameAsStart = !e.表13.hasFilter();
                    if (i + 1 < n && slot.out != round.in[i + 1]) round.endAt(i);
                }
            }
            round.slots[i] = std::move(slot);
            round.ran[i].store(true);
            if (settling_) {
                { std::lock_guard lock(mutex_); }  // settle() is either waiting or sees the flag
                settled_.notify_all();
            }
        }
    }

    std::mutex walkMutex_;  // one walk, or one resize, at a time
    std::mutex mutex_;      // current_, quit_ and the rounds' slots
    std::condition_variable wake_, settled_;
    std::vector<std::unique_ptr<Seat>> seats_;  // seat 0 is the calling thread's, used without helpers
    std::vector<std::thread> threads_;
    bool quit_ = false;
    int roundCount_ = 0;
    std::vector<std::shared_ptr<Round>> rounds_;  // made so far, for reuse
    std::shared_ptr<Round> current_;
    std::atomic<int> currentId_{0};  // current_'s id, for threads that spin
    std::atomic<int> sleepers_{0};   // helpers waiting on wake_
    std::atomic<bool> settling_{false};  // the calling thread waits on settled_
    std::map<OrderKey, Order> leaves_;  // the order each row left, by the order it found
    CellTable carriedLeft_;             // carried fields a row changed, for the next round
};

}  // namespace

RowsOutcome runRowsSideBySide(Engine& engine, const std::vector<RowRun>& rows) {
    return Workers::shared().run(engine, rows);
}

void setRowWorkers(unsigned count) { Workers::shared().resize(count); }

unsigned rowWorkers() { return Workers::shared().count(); }
