/*
 * Checks that two cells compare equal only when their fields do, and that a step history gives
 * back each snapshot unchanged. The second test appends two snapshots, changing the live table
 * between and after them. It then finds each by its stamp and compares both ways of reading it,
 * record by record and restored whole, with plain copies of the table taken at the same moments.
 */
#include <gtest/gtest.h>

#include "core/cell_table.h"
#include "core/step_history.h"

namespace {

// The table's records as a snapshot stamped `stamp` must read them.
Snapshot::Records stamped(Snapshot::Records records, int stamp, std::optional<int> kind) {
    for (Cell& c : records)
        if (c.ap0 == 0) {
            c.ap0 = stamp;
            // Without a kind, as for the first snapshot below, ap1 keeps the value it had.
            if (kind) c.ap1 = *kind;
        }
    return records;
}

// A snapshot shares a record only when it equals the table's: any one field tells them apart.
TEST(StepHistory, RecordsDifferInAnyOneField) {
    using Field = int& (*)(Cell&);
    const std::pair<const char*, Field> numbers[] = {
        {"a0", [](Cell& c) -> int& { return c.a0; }},         {"a9", [](Cell& c) -> int& { return c.a[9]; }},
        {"b54", [](Cell& c) -> int& { return c.bk[5][4]; }},  {"c39", [](Cell& c) -> int& { return c.cu[3][9]; }},
        {"ap2", [](Cell& c) -> int& { return c.ap2; }},
    };
    using Text = std::string& (*)(Cell&);
    const std::pair<const char*, Text> texts[] = {
        {"c5", [](Cell& c) -> std::string& { return c.c5; }},     {"c8", [](Cell& c) -> std::string& { return c.c8; }},
        {"d9", [](Cell& c) -> std::string& { return c.d[9]; }},   {"e15", [](Cell& c) -> std::string& { return c.e[15]; }},
        {"f16", [](Cell& c) -> std::string& { return c.f[16]; }}, {"i9", [](Cell& c) -> std::string& { return c.i[9]; }},
        {"强弱模式", [](Cell& c) -> std::string& { return c.强弱模式; }},
    };
    const Cell base = CellTable().byId(11);
    for (const auto& [name, field] : numbers) {
        Cell other = base;
        ++field(other);
        EXPECT_FALSE(other == base) << name;
        // A copy of the changed cell must equal it, which shows that the inequality comes from the
        // one field and not from a comparison that fails for any input.
        EXPECT_TRUE(other == Cell(other)) << name;
    }
    for (const auto& [name, field] : texts) {
        Cell other = base;
        field(other).push_back('1');
        EXPECT_FALSE(other == base) << name;
        EXPECT_TRUE(other == Cell(other)) << name;
    }
}

// Snapshots that share unchanged records still read as copies of the table at their step.
TEST(StepHistory, SnapshotsReadAsTheTableWasAtTheirStep) {
    CellTable t;
    t.byId(11).c7 = "第一标题";
    t.byId(12).ap0 = 5;  // a record already stamped keeps its stamp and ap1
    t.byId(12).ap1 = 3;
    const Snapshot::Records atFirst = t.rec;
    StepHistory history;
    history.append(Snapshot(t.rec, 1, std::nullopt, history.newest()));

    t.byId(11).c7 = "第二标题";
    eliminate(t.byId(55), 4);
    t.byId(55).f[1] = "4";
    const Snapshot::Records atSecond = t.rec;
    history.append(Snapshot(t.rec, 2, 17, history.newest()));
    // The live table moves on after the second snapshot is stored. A snapshot that only pointed at
    // the table would lose this "4" and fail against atSecond.
    t.byId(55).f[1].clear();

    const std::pair<int, Snapshot::Records> want[] = {{1, stamped(atFirst, 1, std::nullopt)},
                                                      {2, stamped(atSecond, 2, 17)}};
    for (const auto& [stamp, records] : want) {
        const Snapshot* s = history.stamped(stamp);
        ASSERT_NE(s, nullptr) << stamp;
        Snapshot::Records restored;
        s->restore(restored);
        for (int k = 0; k < 81; ++k) {
            EXPECT_EQ(s->record(k), records[k]) << stamp << " " << k;
            EXPECT_EQ(restored[k], records[k]) << stamp << " " << k;
        }
    }
    // An unknown stamp gives null, not the nearest snapshot.
    EXPECT_EQ(history.stamped(3), nullptr);
}

}  // namespace
