// Almost locked triple from a pivot: a bivalue or trivalue pivot, alone or with a partner
// of its box, gives the pattern digits; a mini-line of another line through the box holds
// them. The box's other cells lose the pattern digits, and either one cell of the line
// keeps two digits (hidden type) or a line side takes up the mini-line's extra digits.

#include <vector>

#include "techniques/als/als_box_line.h"

using namespace als_patterns;

namespace {

// direction tries the pivot alone, then with a partner that adds one digit, and target tests one
// mini-line. target can record two deductions for the same line, the hidden type first and then
// the line side, built from one shared list of causes. pass_ is set before direction is called and
// decides how many mini-line cells must hold pattern digits.
class TripleFromPivot {
public:
    explicit TripleFromPivot(RunContext& ctx) : ctx_(ctx), t_(ctx.表13) {}

    void run() {
        eachPivot(t_, tried_, [&](Cell& pivot, int pass) {
            pass_ = pass;
            for (int lineKind : {2, 3}) direction(pivot, lineKind);
        });
    }

private:
    void direction(Cell& pivot, int lineKind) {
        const std::vector<int> own = digitsOf(maskOf(pivot));
        for (int line : targetLines(pivot, nullptr, lineKind)) target(pivot, nullptr, 0, own, lineKind, line);
        Cell* partner = partnerOf(t_, pivot, tried_);
        if (!partner) return;
        const int added = lowestDigit(maskOf(*partner) & ~maskOf(pivot));
        std::vector<int> pattern;
        pattern.reserve(own.size() + 1);
        pattern = own;
        // The added digit must stay last, because target drops it with pop_back when it stands in
        // for an absent digit.
        pattern.push_back(added);
        for (int line : targetLines(pivot, partner, lineKind)) target(pivot, partner, added, pattern, lineKind, line);
    }

    void target(Cell& pivot, Cell* partner, int added, const std::vector<int>& startPattern, int lineKind, int line) {
        const int box = pivot.c1;
        const std::array<Cell*, 3> mini = miniLine(t_, lineKind, line, box);
        const Mask patternMask = maskOf(startPattern);
        Mask held = 0;
        int holding = 0;
        for (const Cell* c : mini) {
            const Mask m = maskOf(*c) & patternMask;
            if (m) ++holding;
            held |= m;
        }
        if (holding < (pass_ == 1 ? 2 : 3)) return;
        const Mask absent = patternMask & ~held;
        if (absent) {
            const Mask shared = partner ? maskOf(pivot) & maskOf(*partner) : 0;
            // One pattern digit may be missing from the mini-line, but only in pass 1 and only if
            // pivot and partner both hold it. With pivot {1, 2} and partner {1, 3}, a missing 1
            // goes on and a missing 2 ends the test.
            if (pass_ == 2 || !partner || countOf(absent) > 1 || !(absent & shared)) return;
        }
        // A copy, since the swap below changes it while direction reuses startPattern for the next
        // line. boxSide and patternLinks capture this copy by reference, so they follow the swap.
        std::vector<int> pattern = startPattern;

        std::vector<Cell*> free;
        for (Cell* c : mini)
            if (c->c0 == 0) free.push_back(c);
        const int m = static_cast<int>(free.size());
        std::vector<const Cell*> causes{&pivot};
        if (partner) causes.push_back(partner);
        causes.insert(causes.end(), free.begin(), free.end());
        Mask freeMask = 0;
        for (const Cell* c : free) freeMask |= maskOf(*c);
        const std::vector<int> extras = digitsOf(freeMask & ~maskOf(pattern));

        auto boxSide = [&](Deduction& ded) {
            for (int id : unitCells(1, box)) {
                Cell& c = t_.byId(id);
                if (&c != &pivot && &c != partner && !contains(free, c)) ded.removeAll(c, pattern);
            }
        };
        auto patternLinks = [&](Deduction& ded) {
            ded.appendLinked(pivot, pattern);
            if (partner) ded.appendLinked(*partner, pattern);
            for (Cell* c : free) ded.appendLinked(*c, pattern);
        };

        if (pass_ == 1 && m == 2 && (!partner || absent)) {
            if (absent) {
                // The partner's digit stands where the absent one stood, for the rest of this line.
                pattern.pop_back();
                // Pattern {1, 2, 3} with 1 absent and 3 added is cut to {1, 2} and becomes {3, 2},
                // so the box then loses 2 and 3 but not 1.
                for (int& d : pattern)
                    if (bit(d) & absent) d = added;
            }
            if (Cell* hidden = hiddenPlace(t_, lineKind, line, free, pattern[0], pattern[1])) {
                causes.push_back(hidden);
                Deduction ded(ctx_, causeList(causes));
                // The hidden cell is a cause of this deduction alone; left in the list, it would
                // also be given as a cause of the line side result.
                causes.pop_back();
                boxSide(ded);
                ded.keepOnly(*hidden, bit(pattern[0]) | bit(pattern[1]));
                if (ded.removed()) {
                    patternLinks(ded);
                    titleHiddenTriple(ded);
                    ded.close();
                }
            }
        }

        if (extras.size() < 2) return;
        // For s = 4 extras, m = 3 free cells and c = 0, the side must have size 2 in pass 1 and
        // size 3 in pass 2.
        const int g = pass_ == 2 ? 1 : 0, s = static_cast<int>(extras.size());
        auto side = lineSideTest(t_, lineKind, line, free, extras, pass_ == 1,
                                 [&](int c, int size) { return size == s - m + 1 + c + g; });
        if (!side) return;
        causes.insert(causes.end(), side->cells.begin(), side->cells.end());
        Deduction ded(ctx_, causeList(causes));
        boxSide(ded);
        removeAlongLine(ded, t_, lineKind, line, free, *side);
        if (!ded.removed()) return;
        patternLinks(ded);
        if (side->shortA) {
            Mask onSide = 0;
            for (const Cell* c : side->cells) onSide |= maskOf(*c);
            // Extras {4, 5, 6} with 4 and 5 on the side leave 6 alone, which is then linked in the
            // free cells; two or more left over get no link.
            const Mask alone = maskOf(extras) & ~onSide;
            if (countOf(alone) == 1)
                for (Cell* c : free) ded.appendLinked(*c, digitsOf(alone));
        }
        linkNewDigits(ded, *side);
        titleLineSideTriple(ded, *side);
        ded.close();
    }

    RunContext& ctx_;
    CellTable& t_;
    CellSet tried_;
    int pass_ = 1;
};

}  // namespace

void 程序41(RunContext& ctx) {
    openInCellOrder(ctx);
    ctx.vc40 = 1;
    TripleFromPivot(ctx).run();
    openInCellOrder(ctx);
}

REGISTER_PROGRAM(程序41, Args::None);
