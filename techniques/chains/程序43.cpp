// Twin-bivalue W-Wing: two bivalue cells A, B with the same pair {X,Y}, joined by a
// conjugate pair C-D of X where C sees A and D sees B; one of A, B is Y.

#include "core/cell_extract.h"
#include "core/technique.h"
#include "techniques/chains/wing_common.h"

namespace {

bool sameBand(const Cell& a, const Cell& b) { return (a.c2 - 1) / 3 == (b.c2 - 1) / 3; }
bool sameStack(const Cell& a, const Cell& b) { return (a.c3 - 1) / 3 == (b.c3 - 1) / 3; }

// Y leaves the targets of one link; returns true when something was removed.
bool removeY(CellTable& t, int& vc40, Cell& a, Cell& b, const Cell& c, const Cell& d, int x, int y, int linkCase) {
    auto corner = [&](const Cell& k) {
        return (k.c2 == a.c2 && k.c3 == b.c3) || (k.c2 == b.c2 && k.c3 == a.c3);
    };
    auto target = [&](const Cell& k) {
        if (linkCase == 1 && sameBand(a, b)) return (k.c1 == a.c1 && k.c2 == b.c2) || (k.c1 == b.c1 && k.c2 == a.c2);
        if (linkCase == 2 && sameStack(a, b)) return (k.c1 == a.c1 && k.c3 == b.c3) || (k.c1 == b.c1 && k.c3 == a.c3);
        return corner(k);
    };
    const std::string cause = wing::ids({&d, &c, &a, &b});
    const int n = vc40;
    bool removed = false;
    for (Cell& k : t.rec)
        if (k.empty() && k.has(y) && &k != &a && &k != &b && target(k)) removed |= wing::removeInSlot(k, y, n, cause);
    if (!removed) return false;
    if (n < 9) {
        std::string yx = {static_cast<char>('0' + y), static_cast<char>('0' + x)};
        a.e[n] = b.e[n] = yx;
        t.byId(c.a0).e[n] = t.byId(d.a0).e[n] = std::string(1, static_cast<char>('0' + x));
    }
    wing::advanceSlot9(vc40);
    return true;
}

// The marks b7 (the two bivalue cells) and b6 (the cells tried as C) of one run, each
// written through its try mark only.
struct Marks {
    chains::TryMark pair, c;
    explicit Marks(CellTable& t) : pair(t, chains::B(7)), c(t, chains::B(6)) {}
};

// C sees A and D sees C: they are among the peers of A and of C.
void pair(CellTable& t, Marks& marks, int& vc40, Cell& a, Cell& b, int x, int y) {
    t.openAfresh();
    marks.pair.clear();
    marks.pair.set(a);
    marks.pair.set(b);
    for (int linkCase = 1; linkCase <= 3; ++linkCase) {
        marks.c.clear();
        auto cPlace = [&](const Cell& c) {
            if (linkCase == 1) return c.c3 == a.c3 || c.c1 == a.c1;
            if (linkCase == 2) return c.c2 == a.c2 || c.c1 == a.c1;
            return (c.c2 == a.c2 || c.c3 == a.c3) && c.c1 != a.c1;
        };
        wing::eachUnmarkedIn(
            t, chains::peerRecords(a.a0), marks.c, [&](const Cell& c) { return c.b[7] == 0 && c.has(x) && cPlace(c); },
            [&](Cell& c) {
                auto dPlace = [&](const Cell& d) {
                    if (linkCase == 1) return d.c3 == b.c3 && d.c2 == c.c2;
                    if (linkCase == 2) return d.c2 == b.c2 && d.c3 == c.c3;
                    return d.c1 == c.c1 && (d.c2 == b.c2 || d.c3 == b.c3) && d.c2 != c.c2 && d.c3 != c.c3;
                };
                Cell* d = chains::firstOf(t, chains::peerRecords(c.a0),
                                          [&](const Cell& k) { return k.b[7] == 0 && k.has(x) && dPlace(k); });
                if (!d) return true;
                const int unitKind = linkCase == 1 ? 2 : linkCase == 2 ? 3 : 1;
                if (chains::placesIn(t, unitKind, c.unit(unitKind), x) == 2) removeY(t, vc40, a, b, c, *d, x, y, linkCase);
                return true;
            });
    }
}

}  // namespace

void 程序43(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    t.openAfresh();
    for (Cell& c : t.rec) c.b[5] = c.b[6] = 0;
    makeCellExtract(ctx, 7);
    t.openAfresh();
    Marks marks(t);
    wing::eachPincerPair(
        ctx.ty1,
        [](const Cell& p, const Cell& q, int x, int y) {
            return q.has(x) && q.has(y) && q.c2 != p.c2 && q.c3 != p.c3;
        },
        [&](const Cell& p, const Cell& q, int x, int y) { pair(t, marks, ctx.vc40, t.byId(p.a0), t.byId(q.a0), x, y); });
    ctx.ty1.clear();
    t.openAfresh();
}

REGISTER_PROGRAM(程序43, Args::None);
