#include <gtest/gtest.h>

#include "techniques/chains/chain_search.h"

namespace {

int marked(const CellTable& t, chains::Mark m) {
    int n = 0;
    for (const Cell& c : t.rec) n += m.of(c) != 0;
    return n;
}

// Every try of a search loop starts with the mark clear: the first one, and each one
// after a try that wrote.
TEST(ChainMarks, EveryTryStartsWithTheMarkClear) {
    for (chains::Mark m : {chains::B(5), chains::G(1)}) {
        CellTable t;
        m.of(t.byId(11)) = 1;  // left by an earlier search
        chains::TryMark tries(t, m);
        tries.clear();
        EXPECT_EQ(marked(t, m), 0);
        tries.clear();
        tries.writing();
        m.of(t.byId(12)) = m.of(t.byId(99)) = 1;
        tries.clear();
        EXPECT_EQ(marked(t, m), 0);
    }
}

}  // namespace
