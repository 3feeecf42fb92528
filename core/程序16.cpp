#include <algorithm>
#include <optional>

#include "core/basic_techniques.h"
#include "core/small_list.h"

namespace {

// The cell ids of a digit's places in one unit, in row order.
using Places = SmallList<int, 9>;
// Digits of one kind of place count, in digit order.
using DigitList = SmallList<int, 9>;

struct Subset {
    DigitList digits;
    SmallList<int, 16> cells;  // in build order; may hold more entries than digits
};

SmallList<int, 16> cellsOf(const Places& p) {
    SmallList<int, 16> cells;
    for (int id : p) cells.push_back(id);
    return cells;
}

// Examines one unit; returns the first subset found there, if any.
std::optional<Subset> findSubset(const std::array<Places, 10>& places, const DigitList& two, const DigitList& three,
                                 const DigitList& four, int empty) {
    // Pairs: two two-place digits on the same two cells.
    if (two.size() >= 2)
        for (size_t i = 0; i < two.size(); ++i)
            for (size_t j = i + 1; j < two.size(); ++j)
                if (places[two[i]] == places[two[j]]) return Subset{{two[i], two[j]}, cellsOf(places[two[i]])};
    // Triples, seeded by a three-place digit; a later three-place digit sharing two of its
    // places brings a fourth cell (and makes a quad).
    if (!three.empty() && two.size() + three.size() >= 3 && empty >= 4)
        for (size_t i = 0; i < three.size(); ++i) {
            const Places& p = places[three[i]];
            Subset s{{three[i]}, cellsOf(p)};
            int count = 0;
            int fourth = 0;
            for (size_t j = i + 1; j < three.size(); ++j) {
                const Places& q = places[three[j]];
                if (q == p) {
                    s.digits.push_back(three[j]);
                    ++count;
                    continue;
                }
                int inside = 0, outside = 0;
                for (int id : q) (p.contains(id) ? inside : outside) += 1;
                if (inside == 2) {
                    for (int id : q)
                        if (!p.contains(id)) outside = id;
                    s.cells.push_back(outside);
                    fourth = outside;
                    s.digits.push_back(three[j]);
                    ++count;
                }
            }
            auto done = [&] { return (count == 2 && !fourth) || (count == 3 && fourth); };
            if (done()) return s;
            for (int t : two) {
                const Places& q = places[t];
                bool joins = std::all_of(q.begin(), q.end(), [&](int id) { return p.contains(id) || id == fourth; });
                if (joins) {
                    s.digits.push_back(t);
                    ++count;
                }
                if (done()) return s;
            }
        }
    // Quads, seeded by a four-place digit.
    if (!four.empty() && two.size() + three.size() + four.size() >= 4 && empty >= 5)
        for (size_t i = 0; i < four.size();) {
            const Places& q = places[four[i]];
            Subset s{{four[i]}, cellsOf(q)};
            int count = 0;
            for (size_t j = i + 1; j < four.size(); ++j)
                if (places[four[j]] == q) {
                    s.digits.push_back(four[j]);
                    ++count;
                }
            i += count;
            auto within = [&](const Places& p) {
                return std::all_of(p.begin(), p.end(), [&](int id) { return q.contains(id); });
            };
            if (count == 3) return s;
            for (int t : three)
                if (within(places[t])) {
                    s.digits.push_back(t);
                    ++count;
                }
            if (count == 3) return s;
            for (int t : two) {
                if (count >= 3) break;
                if (within(places[t])) {
                    s.digits.push_back(t);
                    ++count;
                }
            }
            if (count == 3) return s;
            ++i;
        }
    return std::nullopt;
}

}  // namespace

void 程序16(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    t.openAfresh();
    // b7 and g1..g9 are cleared on every cell for each unit; this program sets them on the
    // unit's cells only, so after the first clear the unit before is cleared.
    auto clearMarks = [](Cell& c) {
        c.b[7] = 0;
        for (int d = 1; d <= 9; ++d) c.g[d] = 0;
    };
    for (Cell& c : t.rec) clearMarks(c);
    const std::array<int, 9>* marked = nullptr;
    for (int kind = 1; kind <= 3; ++kind)
        for (int u = 1; u <= 9; ++u) {
            const std::array<int, 9>& unit = unitCells(kind, u);
            int empty = 0;
            for (int id : unit) empty += t.byId(id).c0 == 0;
            if (marked)
                for (int id : *marked) clearMarks(t.byId(id));
            marked = &unit;
            if (empty <= 2) continue;
            std::array<Places, 10> places;
            DigitList two, three, four;
            for (int d = 1; d <= 9; ++d) {
                for (int id : unit)
                    if (t.byId(id).a[d] == 0) places[d].push_back(id);
                const int p = static_cast<int>(places[d].size());
                if (p > 4) continue;
                for (int id : places[d]) {
                    t.byId(id).b[7] = 1;
                    t.byId(id).g[d] = p;
                }
                if (p == 2) two.push_back(d);
                if (p == 3) three.push_back(d);
                if (p == 4) four.push_back(d);
            }
            std::optional<Subset> s = findSubset(places, two, three, four, empty);
            if (!s || s->cells.size() != s->digits.size()) continue;  // a longer cell list is dropped
            for (Cell& c : t.rec) c.b[8] = 0;
            for (int id : s->cells) t.byId(id).b[8] = 1;
            std::string ids;
            for (int id : s->cells) ids += idText(id);
            const int n = ctx.vc40;
            bool removed = false;
            for (int id : unit) {
                Cell& c = t.byId(id);
                if (!c.b[8]) continue;
                for (int d = 1; d <= 9; ++d)
                    if (!s->digits.contains(d) && eliminate(c, d)) {
                        c.f[n] = trimmed(c.f[n]);
                        appendDigit(c.f[n], d);
                        c.d[d] = ids;
                        removed = true;
                    }
            }
            if (removed && ctx.vc40 < 9) ++ctx.vc40;
        }
    t.openAfresh();
}

REGISTER_PROGRAM(程序16, Args::None);
