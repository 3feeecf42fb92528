// 3D Medusa: the conjugate clusters of one digit are coloured, then each cluster is grown
// across digits (the other candidate of a bivalue cell takes the opposite colour, and
// conjugate pairs of that digit carry it on). Every coloured candidate is true exactly
// when its colour is; seven rules find a false colour or candidates that neither colour
// allows.

#include "techniques/single_digit/single_digit_colouring.h"

using namespace single_digit;

namespace {

struct Titles {
    const char* c7;
    const char* c8;
};
// The order matters twice: a rule's value indexes kTitles, and rule <= k32 picks out the rules
// that work by naming a false colour. A new rule has to keep both in step.
enum Rule { k01, k02, k31, k32, k4, k05, k6 };
constexpr Titles kTitles[7] = {
    {"3D 强强链色配法(规则01)", "3D Medusa  1.Color Wrap"},
    {"3D 强强链色配法(规则02)", "3D Medusa  2 Color Wrap"},
    {"3D 强强链色配法(规则3-1)", "3D Medusa  3.1 Color Wrap"},
    {"3D 强强链色配法(规则3-2)", "3D Medusa  3.2 Color Wrap"},
    {"3D 强强链色配法(规则4)", "3D Medusa  4 Nice Loop"},
    {"3D 强强链色配法(规则05)", "3D Medusa  5.Nice Loop"},
    {"3D 强强链色配法(规则6)", "3D Medusa  6 D Nice Loop"},
};

std::string digitText(int d) { return std::string(1, static_cast<char>('0' + d)); }

// Judges the clusters of one digit in turn. It expects tryDigit to have left a cluster number in
// ap1, a colour 1 or 2 in ap2 and the link counts in g[1] to g[3]. Those counts must survive from
// cluster to cluster, because g[4] is rebuilt from them each time; in here g[4] > 0 means
// membership in the cluster at hand.
class Medusa {
public:
    Medusa(CellTable& t, int d) : t_(t), d_(d) {}

    // Grows base cluster k and tries the rules on it; true when it made a deduction.
    bool judgeCluster(int k) {
        // One object serves all clusters of the digit, so cells and colours grown into the
        // previous cluster have to be wiped before the next is judged.
        code_ = {};
        gen_ = {};
        link_ = {};
        for (Cell& cell : t_.rec) cell.g[4] = 0;
        int size = 0;
        for (int r = 0; r < 81; ++r) {
            Cell& cell = t_.rec[r];
            if (cell.ap1 != k) continue;
            cell.g[4] = cell.g[1] + cell.g[2] + cell.g[3];
            code_[r][d_] = cell.ap2;
            gen_[r] = 1;
            link_[r] = d_;
            ++size;
        }
        // A base of one or two cells is dropped before any growth; after growth the rules need at
        // least four members.
        if (size <= 2) return false;
        grow();
        int members = 0;
        for (const Cell& cell : t_.rec) members += cell.g[4] > 0;
        return members > 3 && rules();
    }

private:
    bool member(int r) const { return t_.rec[r].g[4] > 0; }

    // Gives generation n to the members that have none.
    void stampGeneration(int n) {
        // Called after a pass, not at each link, so cells that came in during a pass are not
        // processed until the next one. A member keeps its first generation even if it is linked
        // again later.
        for (int r = 0; r < 81; ++r)
            if (member(r) && !gen_[r]) gen_[r] = n;
    }

    // Alternates two steps. With digit 4 coloured 1 in a cell holding 4 and 7, the switch step
    // gives its 7 colour 2 and the conjugate partner's 7 colour 1; the conjugate passes then carry
    // 7 onward in alternating colours. Growth ends when the newest generation has no bivalue
    // member, an empty generation included.
    void grow() {
        for (int n = 1;; ) {
            bool bivalue = false;
            for (int r = 0; r < 81; ++r) bivalue |= member(r) && gen_[r] == n && t_.rec[r].b[0] == 7;
            if (!bivalue) return;
            // Switch step: through the bivalue members of generation n to their other digit.
            std::array<bool, 81> done{};
            for (int x : columnOrder()) {
                if (!member(x) || gen_[x] != n) continue;
                done[x] = true;
                const Cell& cx = t_.rec[x];
                if (cx.b[0] != 7) continue;
                // In generation 1 an earlier cell of this same pass may already have overwritten
                // link_[x], so the base digit is taken from d_ instead.
                const int in = n == 1 ? d_ : link_[x];
                int out = 0;
                for (int k = 1; k <= 9; ++k)
                    if (cx.has(k) && k != in) out = k;
                const int c = code_[x][in];
                if (!out || !c) continue;
                // A colour once given is kept: a second route to the same candidate adds a link
                // but never recolours it.
                if (!code_[x][out]) code_[x][out] = 3 - c;
                for (int kind : {3, 2, 1}) {
                    const int p = conjugateOf(t_, cx.a0, kind, out);
                    // Cells this pass has already visited are skipped, so a link is not followed
                    // back to where it came from.
                    if (!p || done[recordOf(p)]) continue;
                    const int y = recordOf(p);
                    ++t_.rec[y].g[4];
                    link_[y] = out;
                    if (!code_[y][out]) code_[y][out] = c;
                }
            }
            stampGeneration(++n);
            // Conjugate passes over generation n until no new member comes in.
            for (bool more = true; more;) {
                more = false;
                std::array<bool, 81> seen{};
                for (int x : columnOrder()) {
                    if (!member(x) || gen_[x] != n) continue;
                    seen[x] = true;
                    const int l = link_[x], c = code_[x][l];
                    if (!c) continue;
                    for (int kind : {3, 2, 1}) {
                        const int p = conjugateOf(t_, t_.rec[x].a0, kind, l);
                        if (!p) continue;
                        const int y = recordOf(p);
                        if (seen[y] || code_[y][l]) continue;
                        // Only a new member calls for another pass; colouring a further digit in
                        // an existing member does not. Each repeat therefore follows at least one
                        // added cell, which bounds the loop by the 81 records.
                        more |= !member(y);
                        ++t_.rec[y].g[4];
                        link_[y] = l;
                        code_[y][l] = 3 - c;
                    }
                }
                stampGeneration(n);
            }
        }
    }

    // Tries the rules in a fixed precedence. Rule 01 shuts out all others; rule 02 may still be
    // replaced by 3-1 or 3-2; rules 4, 05 and 6 get a turn only when no false colour was found,
    // each one only if the one before it marked no cell. The removals wait until the rule is
    // settled, so the searches see unchanged candidates.
    bool rules() {
        for (Cell& cell : t_.rec) cell.c4 = 0;
        std::vector<int> members;
        for (int r : columnOrder())
            if (member(r)) members.push_back(r);
        // First coloured digit of each colour, and the extra coloured digit.
        std::array<std::array<int, 3>, 81> first{};
        std::array<int, 81> extra{};
        for (int r : members)
            for (int k = 1; k <= 9; ++k) {
                // With digits 2, 5 and 8 coloured 1, 2 and 1, first holds 2 for colour 1 and 5 for
                // colour 2, and extra holds 8.
                const int c = code_[r][k];
                if (!c) continue;
                if (!first[r][c])
                    first[r][c] = k;
                else
                    extra[r] = k;
            }

        Rule rule = k01;
        int falseColour = 0;
        // Rule 01: two neighbouring coloured candidates of a member share a colour.
        for (int r : members) {
            if (t_.rec[r].b[0] >= 7) continue;
            int before = 0;
            for (int k = 1; k <= 9; ++k) {
                const int c = code_[r][k];
                if (!c) continue;
                // Neighbouring is meant in digit order, with uncoloured digits skipped: colours 1,
                // none, 1 on digits 3, 4, 5 count as a pair. A cell takes one digit, so a colour
                // that would put two in it is false.
                if (c == before) {
                    t_.rec[r].c4 = 1;
                    falseColour = c;
                }
                before = c;
            }
        }
        std::array<std::array<std::string, 3>, 81> list{};  // seen digits per colour
        std::array<std::array<int, 3>, 81> lastSeen{};
        std::vector<int> emptied;
        if (!falseColour) {
            // Seen digits of outside cells, and rule 02: one digit twice in one colour.
            for (Cell& cell : t_.rec) cell.c4 = 0;
            for (int colour : {1, 2}) {
                std::array<bool, 81> done{};
                for (int x : members) {
                    const int v = first[x][colour];
                    if (!v) continue;
                    done[x] = true;
                    const Cell& cx = t_.rec[x];
                    for (int id : peersOf(cx.a0)) {
                        const int r = recordOf(id);
                        const Cell& c = t_.rec[r];
                        if (c.g[4] != 0 || !c.has(v)) continue;
                        // The list keeps distinct digits that the cell really has as candidates,
                        // so its length can be compared with the candidate count below.
                        if (list[r][colour].find(static_cast<char>('0' + v)) == std::string::npos)
                            list[r][colour] += static_cast<char>('0' + v);
                        lastSeen[r][colour] = v;
                    }
                    for (int y : members) {
                        // The done marks let each pair of members be compared once. Two cells that
                        // see each other cannot both hold v, so the colour that claims v in both
                        // is false.
                        if (done[y] || first[y][colour] != v || !sees(t_.rec[y], cx)) continue;
                        t_.rec[x].c4 = t_.rec[y].c4 = 1;
                        falseColour = colour;
                        rule = k02;
                        break;
                    }
                }
            }
            // Rules 3-1 and 3-2: an outside cell all of whose candidates one colour sees.
            for (int r : columnOrder()) {
                const Cell& c = t_.rec[r];
                if (c.g[4] != 0) continue;
                const int n = c.candidateCount();
                // An outside cell with 3, 5 and 8 whose colour 1 list reads "583" would lose every
                // candidate if colour 1 were true, hence colour 1 is false. Only cells with two or
                // three candidates are considered.
                if ((n == 2 || n == 3) && (int(list[r][1].size()) == n || int(list[r][2].size()) == n))
                    emptied.push_back(r);
            }
            // This also runs after a rule 02 find and then replaces both its rule and its false
            // colour. The first emptied cell in column order decides; colour 1 is tested first.
            if (!emptied.empty()) {
                const int e = emptied.front();
                const int n = t_.rec[e].candidateCount();
                rule = n == 2 ? k31 : k32;
                falseColour = int(list[e][1].size()) == n ? 1 : 2;
                for (int y : members) {
                    const int v = first[y][falseColour];
                    if (v && t_.rec[e].has(v) && sees(t_.rec[y], t_.rec[e])) t_.rec[y].c4 = 1;
                }
            }
        }

        std::array<int, 81> rule4{}, rule05{}, rule6{};
        if (!falseColour) {
            // One of the two colours is true, so a member with a digit in each colour must take
            // one of those two digits, and its other candidates can go.
            for (int r : members)
                if (t_.rec[r].b[0] < 7 && first[r][1] && first[r][2]) rule4[r] = 1;
            rule = k4;
            if (std::none_of(rule4.begin(), rule4.end(), [](int v) { return v; })) {
                for (int r = 0; r < 81; ++r)
                    if (t_.rec[r].g[4] == 0 && lastSeen[r][1] > 0 && lastSeen[r][1] == lastSeen[r][2]) rule05[r] = 1;
                rule = k05;
            }
            if (rule == k05 && std::none_of(rule05.begin(), rule05.end(), [](int v) { return v; })) {
                // Rule 6: a member that sees x in one colour and has a candidate of the
                // other colour cannot be x.
                for (int x : members) {
                    const Cell& cx = t_.rec[x];
                    const int p = first[x][1], q = first[x][2];
                    for (int y : members) {
                        if (y == x || !sees(t_.rec[y], cx)) continue;
                        const Cell& cy = t_.rec[y];
                        // Say x has 4 in colour 1, and y, which sees x, has an uncoloured 4 and a
                        // 9 in colour 2. If colour 1 is true, x is 4; if colour 2 is true, y is 9.
                        // Either way y is not 4. The next line is the same argument with the
                        // colours exchanged.
                        if (p && cy.has(p) && first[y][2] && p != first[y][1] && p != first[y][2]) rule6[y] = p;
                        if (q && cy.has(q) && first[y][1] && q != first[y][1] && q != first[y][2]) rule6[y] = q;
                    }
                }
                // Rule 6 counts only when at least two cells are marked. Each cell stores one
                // digit, and a later find overwrites an earlier one.
                if (std::count_if(rule6.begin(), rule6.end(), [](int v) { return v > 0; }) < 2) return false;
                rule = k6;
            }
        }

        std::string clusterList;
        for (int r : members) clusterList += idText(t_.rec[r].a0);
        // The cluster list and the removed digit are recorded only when eliminate reports success,
        // so a digit that was not removed leaves no trace.
        auto remove = [&](int r, int v) {
            Cell& cell = t_.rec[r];
            if (!eliminate(cell, v)) return;
            cell.d[v] = clusterList;
            appendDigit(cell.f[1], v);
        };
        for (int r : columnOrder()) {
            switch (rule) {
                case k01:
                    if (member(r) && first[r][falseColour]) {
                        remove(r, first[r][falseColour]);
                        if (extra[r]) remove(r, extra[r]);
                    }
                    break;
                case k02:
                case k31:
                case k32:
                    if (member(r) && first[r][falseColour]) remove(r, first[r][falseColour]);
                    break;
                case k4:
                    if (rule4[r])
                        for (int k = 1; k <= 9; ++k)
                            if (k != first[r][1] && k != first[r][2]) remove(r, k);
                    break;
                case k05:
                    if (rule05[r]) remove(r, lastSeen[r][1]);
                    break;
                case k6:
                    if (rule6[r]) remove(r, rule6[r]);
                    break;
            }
        }
        // For the false-colour rules e[2] shows the surviving colour and e[1] the digits that
        // emptied an outside cell. For the other rules neither colour is refuted, so e[1] and e[2]
        // show colours 1 and 2.
        if (rule <= k32) {
            for (int r : members)
                if (first[r][3 - falseColour]) t_.rec[r].e[2] = digitText(first[r][3 - falseColour]);
            if (rule == k31 || rule == k32)
                for (int r : emptied) t_.rec[r].e[1] = list[r][falseColour];
        } else {
            for (int r : members) {
                if (first[r][1]) t_.rec[r].e[1] = digitText(first[r][1]);
                if (first[r][2]) t_.rec[r].e[2] = digitText(first[r][2]);
            }
        }
        t_.rec[members.front()].c7 = kTitles[rule].c7;
        t_.rec[members.front()].c8 = kTitles[rule].c8;
        return true;
    }

    CellTable& t_;
    int d_;
    std::array<std::array<int, 10>, 81> code_{};  // colour code per record and digit
    std::array<int, 81> gen_{};                     // generation
    std::array<int, 81> link_{};                    // digit by which the cell was last linked
};

// Splits the linked cells into clusters before growing any of them. The next seed is a free cell
// that sees the last coloured one, else a free cell with one link, else any free cell, so the loop
// ends only when no linked cell is left without a cluster.
bool tryDigit(CellTable& t, int d) {
    if (markConjugates(t, d) <= 2) return false;
    for (Cell& cell : t.rec) cell.ap1 = cell.ap2 = 0;
    ClusterColouring col;
    col.d = d;
    col.firstCluster(t);
    int clusters = 1;
    for (;;) {
        auto free = [](const Cell& c) { return c.g[4] > 0 && c.ap1 == 0; };
        const Cell& last = t.rec[col.last];
        int next = firstInColumns(t, [&](const Cell& c, int) { return free(c) && sees(c, last); });
        if (next < 0) next = firstInColumns(t, [&](const Cell& c, int) { return free(c) && c.g[4] == 1; });
        if (next < 0) next = firstInColumns(t, [&](const Cell& c, int) { return free(c); });
        if (next < 0) break;
        col.start(t, next, 3 - col.colour[col.last]);
        col.spread(t, ++clusters);
    }
    // Medusa reads its starting colours from ap2, so they must be copied before the first cluster
    // is judged.
    for (int r = 0; r < 81; ++r)
        if (t.rec[r].ap1 > 0) t.rec[r].ap2 = col.colour[r];
    Medusa medusa(t, d);
    for (int k = 1; k <= clusters; ++k)
        if (medusa.judgeCluster(k)) return true;
    return false;
}

}  // namespace

// Makes at most one deduction per run: the first digit and cluster that yield one end the search.
void 程序94(RunContext& ctx) {
    CellTable& t = ctx.表13;
    ctx.vc40 = 1;
    t.openAfresh();
    const std::vector<int> digits = digitsByPlacement(t, 5);
    for (int d : digits)
        if (tryDigit(t, d)) return;
    // Column order once a digit was tried, as the conjugate marks leave it.
    if (digits.empty()) t.openAfresh();
}

REGISTER_PROGRAM(程序94, Args::None);
