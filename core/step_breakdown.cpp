/*
 * Replays the last step in parts, one removal slot per click, from the texts the step left in the
 * cells. A click first strips the earlier paint, then shades causes by display kind, then paints
 * linked and removed digits, later paint covering earlier. Two shared cursors choose the slots:
 * zc12 for removals and zc13 for linked digits. endStep in the driver sets both to 1, and a click
 * that finds its removal slot empty paints the entire step and starts them over.
 */
#include "core/driver_common.h"
#include "core/result_fields.h"
#include "core/step_display.h"

namespace {

// Painters run one after another on the same object, and the last to write digitBox decides what
// the three boxes show.
struct Click {
    Board& b;
    CellTable& t;
    std::string digitBox;
    std::string lastCauses;  // cause list of the last digit the kind part handled
};

// Kind 15: the causes of one slot's first cell.
void shadeCausesOfFirst(Click& k, int n) {
    Cell* first = k.t.first([n](const Cell& c) { return holds(c.f[n]); });
    if (!first) return;
    for (int x : digitsIn(first->f[n]))
        for (int id : cellIds(first->d[x])) {
            // An empty cell explains a removal through its candidates, a solved one through its
            // digit, so the colour goes on different labels.
            if (k.t.byId(id).c0 == 0) {
                for (int d = 1; d <= 9; ++d) {
                    const std::string name = candidateLabel(id, d);
                    if (hasCaption(k.b, name)) k.b.setBackground(name, colour::relatedCandidateShade);
                }
            } else {
                k.b.setForeground(cellLabel(id), colour::relatedCell);
            }
        }
}

// Kinds 17 and 18: the causes of one cell's digits in slot n; returns labels painted.
int shadeCausesOf(Click& k, const Cell& cell, int n, int kind, bool single) {
    int painted = 0;
    for (int d : digitsIn(cell.f[n])) {
        // Kept even if no label below gets painted. For digits 2 and 5 in the slot, the list of 5
        // remains and becomes the route to be numbered.
        k.lastCauses = cell.d[d];
        for (int id : cellIds(cell.d[d])) {
            const Cell& named = k.t.byId(id);
            for (int x = 1; x <= 9; ++x) {
                if (kind == 18 && x != d) continue;
                const std::string name = candidateLabel(id, x);
                if (!hasCaption(k.b, name)) continue;
                if (kind == 17 && single)
                    paintLabel(k.b, name, named.a[x] == 0 ? colour::blue : colour::white, colour::relatedCandidateShade);
                else
                    k.b.setBackground(name, colour::relatedCandidateShade);
                k.digitBox = trimmed(k.b.caption(name));
                ++painted;
            }
        }
    }
    return painted;
}

void paintLinked(Click& k, int n) {
    k.t.scan([&](Cell& c) {
        if (!holds(c.e[n])) return;
        for (int d : digitsIn(c.e[n])) {
            // When the linked digit is already gone from a cell with c4 = 2, the cell's live
            // candidates are marked in its place. With 5 linked and gone and 2 and 8 live, labels
            // 2 and 8 get the pattern shade.
            if (c.a[d] == 1 && c.c4 == 2) {
                for (int x = 1; x <= 9; ++x)
                    if (c.a[x] == 0) paintLabel(k.b, candidateLabel(c.a0, x), colour::liveCandidate, colour::patternShade);
            } else if (hasCaption(k.b, candidateLabel(c.a0, d))) {
                paintLabel(k.b, candidateLabel(c.a0, d), colour::linkedText, colour::linkedBack);
            }
        }
    });
}

void paintRemoved(Click& k, int n, const std::optional<Grid>& solution) {
    k.t.scan([&](Cell& c) {
        if (!holds(c.f[n])) return;
        for (int d : digitsIn(c.f[n])) {
            const std::string name = candidateLabel(c.a0, d);
            if (!hasCaption(k.b, name)) continue;
            // A removed digit that the stored solution holds in this cell stands out in yellow on
            // red. Without a stored solution, removals get the normal colours.
            if (solution && (*solution)[recordOf(c.a0)] == d)
                paintLabel(k.b, name, Rgb{255, 255, 0}, colour::red);
            else
                paintLabel(k.b, name, colour::eliminatedText, colour::eliminatedBack);
            k.digitBox = trimmed(k.b.caption(name));
        }
    });
}

}  // namespace

void breakdownClick(DriverEnv& env) {
    Board& b = env.board;
    CellTable& t = env.engine.表13;
    SharedVars& v = env.engine.vars;
    hideMessage(b);
    // Route numbers of an earlier display are recognised here by their colours, so they must be
    // blanked before the next loop repaints the labels. A blank label is then passed over by
    // hasCaption.
    for (const Cell& c : t.rec) {
        if (c.c0 != 0) continue;
        for (int d = 1; d <= 9; ++d) {
            const std::string name = candidateLabel(c.a0, d);
            if (hasCaption(b, name) && b.foreground(name) == colour::routeText && b.background(name) == colour::white)
                b.setCaption(name, "");
        }
    }
    clearRouteIndicator(b);
    for (const Cell& c : t.rec) {
        if (c.c0 != 0) continue;
        for (int d = 1; d <= 9; ++d) {
            const std::string name = candidateLabel(c.a0, d);
            if (hasCaption(b, name)) paintLabel(b, name, colour::liveCandidate, colour::white);
        }
    }

    Click k{b, t, {}, {}};
    const int kind = v.last_display_kind;
    const int n = v.zc12;
    const bool single = anyRemovalSlot(t, n);
    const bool anyF1 = anyRemovalSlot(t, 1);
    if (kind == 15) {
        if (Cell* first = t.first([](const Cell& c) { return holds(c.f[1]); })) k.digitBox = first->f[1];
        if (anyF1) {
            for (const Cell& c : t.rec)
                if (c.c4 == 1) b.setForeground(cellLabel(c.a0), colour::black);
            if (single)
                shadeCausesOfFirst(k, n);
            else
                for (int s = 1; s <= 10 && anyRemovalSlot(t, s); ++s) shadeCausesOfFirst(k, s);
        }
    } else if ((kind == 17 || kind == 18) && anyF1) {
        if (single) {
            // Kind 18 stops at the first cell of the slot; kind 17 goes on until a cell has
            // painted at least one label. lastCauses then belongs to the cell where the loop
            // stopped.
            for (Cell* c = t.first([n](const Cell& x) { return holds(x.f[n]); }); c;
                 c = t.next(c, [n](const Cell& x) { return holds(x.f[n]); }))
                if (shadeCausesOf(k, *c, n, kind, true) > 0 || kind == 18) break;
        } else {
            for (int s = 1; s <= 15 && anyRemovalSlot(t, s); ++s)
                t.scan([&](Cell& c) {
                    if (holds(c.f[s])) shadeCausesOf(k, c, s, kind, false);
                });
        }
    }

    if (kind > 13 && anyF1) {
        const std::optional<Grid> solution = storedSolution(env.db);
        if (single) {
            if (Cell* first = t.first([n](const Cell& c) { return holds(c.f[n]); })) {
                if (!blank(first->c7)) b.setCaption("Label101", twoCharacters(v.zc3) + "。" + trimmed(first->c7));
                if (!blank(first->c8)) b.setCaption("Label6", twoCharacters(v.zc3) + "。" + trimmed(first->c8));
            }
            paintLinked(k, v.zc13);
            if (v.zc13 < 9) ++v.zc13;
            if (v.sx23 == 1) {
                // The slot's own digits count as candidates for the numbering.
                const std::vector<int> route =
                    (kind == 17 || kind == 18) ? cellIds(k.lastCauses) : std::vector<int>{};
                paintRouteNumbers(b, t, route, n);
            }
            paintRemoved(k, n, solution);
            if (v.zc12 < 15) ++v.zc12;
        } else {
            // With slots 1 to 3 filled, three clicks show one slot each, the fourth finds slot 4
            // empty and shows them together, and the fifth begins again at slot 1.
            v.zc13 = 1;
            for (int s = 1; s <= 9 && (anyLinkedSlot(t, s) || anyRemovalSlot(t, s)); ++s) paintLinked(k, s);
            v.zc12 = 1;
            for (int s = 1; s <= 15 && anyRemovalSlot(t, s); ++s) paintRemoved(k, s, solution);
        }
    }
    for (const char* box : {"Label102", "Label104", "Label8"}) b.setCaption(box, k.digitBox);
    b.setEnabled("Command9", false);
}
