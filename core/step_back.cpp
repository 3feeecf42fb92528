/*
 * Takes back the newest teaching step and shows the one before it. The snapshot stamped one below
 * the step counter supplies the cell records and the two grade counters, and the newest history
 * entry is dropped. The board is then rebuilt from the restored records: first a plain redraw of
 * the cells, then the marks of the restored step on top, so the order of these two calls matters.
 * Which marks appear depends on the first cell with a filled f1.
 */
#include "core/driver_common.h"
#include "core/result_fields.h"
#include "core/step_display.h"

namespace {

void reviewRedraw(Board& b, const CellTable& t) {
    for (const Cell& c : t.rec) {
        const std::string label = cellLabel(c.a0);
        if (c.c0 > 0) {
            b.setCaption(label, std::string(1, static_cast<char>('0' + c.c0)));
            paintLabel(b, label, colour::black, colour::givenShade);
            for (int d = 1; d <= 9; ++d) b.setVisible(candidateLabel(c.a0, d), false);
        } else {
            b.setCaption(label, " ");
            b.setBackground(label, colour::white);
            for (int d = 1; d <= 9; ++d) {
                const std::string name = candidateLabel(c.a0, d);
                // The digit is written even for a label about to be hidden, because route
                // numbering or the breakdown may have replaced or blanked its caption. showCauses
                // later skips labels without a caption.
                b.setCaption(name, std::string(1, static_cast<char>('0' + d)));
                b.setBackground(name, colour::white);
                b.setVisible(name, c.a[d] == 0);
                if (c.a[d] == 0) b.setForeground(name, colour::liveCandidate);
            }
        }
    }
    b.lockKeyboardCellsToBank();
}

// The placed digit and the candidates its pending placement will remove.
void showPlacement(Board& b, const CellTable& t, const Cell& placed) {
    const int d = placed.c0;
    b.setForeground(cellLabel(placed.a0), colour::placedDigit);
    // A cell that shares two units with the placed one is met twice and painted the same way both
    // times. The snapshot of a single is taken before its propagation, so the digit is still live
    // in the cells it will strike.
    for (int kind = 1; kind <= 3; ++kind)
        for (int id : unitCells(kind, placed.unit(kind))) {
            const Cell& c = t.byId(id);
            if (c.c0 == 0 && c.a[d] == 0)
                paintLabel(b, candidateLabel(id, d), colour::eliminatedText, colour::eliminatedBack);
        }
}

// Shades what justifies the removals of slot n in this cell: f[n] names the digits, and d[d] the
// cells behind digit d. With 4 in the slot and two cells in d[4], two labels are shaded, or up to
// eighteen with allCandidates.
void showCauses(Board& b, const Cell& cell, int n, bool allCandidates) {
    for (int d : digitsIn(cell.f[n]))
        for (int id : cellIds(cell.d[d]))
            for (int x = 1; x <= 9; ++x) {
                if (!allCandidates && x != d) continue;
                const std::string name = candidateLabel(id, x);
                if (hasCaption(b, name)) b.setBackground(name, colour::relatedCandidateShade);
            }
}

void showRestoredStep(Board& b, CellTable& t) {
    const Cell* first = nullptr;
    for (const Cell& c : t.rec)
        if (holds(c.f[1])) {
            first = &c;
            break;
        }
    if (!first) return;
    // The driver sets ap2 to 2 for a naked single and 3 for a hidden one, and turns b1 to 3 once
    // the digit is propagated. A placement with b1 = 1 therefore still has its removals ahead.
    if (first->c0 > 0 && first->b[1] == 1 && first->ap2 == 2) {
        showPlacement(b, t, *first);
        for (int x = 1; x <= 9; ++x) {
            if (x == first->c0) continue;
            for (int kind = 1; kind <= 3; ++kind) {
                const Cell* holder = nullptr;
                for (int id : unitCells(kind, first->unit(kind)))
                    if (t.byId(id).c0 == x) {
                        holder = &t.byId(id);
                        break;
                    }
                if (holder) {
                    b.setForeground(cellLabel(holder->a0), colour::relatedCell);
                    break;
                }
            }
        }
        return;
    }
    if (first->c0 > 0 && first->b[1] == 1 && first->ap2 == 3) {
        showPlacement(b, t, *first);
        paintHiddenSingleUnit(b, t, first->c0, first->b[7], first->b[6]);
        return;
    }
    const int kind = first->ap1;
    std::string digitBox;
    if (kind == 15) {
        bool firstShaded = false;
        for (const Cell& c : t.rec) {
            if (!holds(c.f[1])) continue;
            showCauses(b, c, 1, true);
            if (!firstShaded) digitBox = c.f[1];
            firstShaded = true;
        }
        for (const Cell& c : t.rec)
            if (c.c4 == 1) b.setForeground(cellLabel(c.a0), colour::relatedCell);
    } else if (kind == 17) {
        // Slots are taken to be filled from 1 without gaps, so the first empty one ends the loop.
        for (int n = 1; n <= 15 && anyRemovalSlot(t, n); ++n)
            for (const Cell& c : t.rec)
                if (holds(c.f[n])) showCauses(b, c, n, true);
    } else if (kind == 18) {
        for (int n = 1; n <= 9 && anyRemovalSlot(t, n); ++n)
            for (const Cell& c : t.rec)
                if (holds(c.f[n])) showCauses(b, c, n, false);
        for (int n = 1; n <= 9 && anyLinkedSlot(t, n); ++n)
            for (const Cell& c : t.rec)
                if (holds(c.e[n]))
                    for (int d : digitsIn(c.e[n]))
                        for (int id : cellIds(c.d[d])) {
                            const std::string name = candidateLabel(id, d);
                            if (hasCaption(b, name)) b.setBackground(name, colour::relatedCandidateShade);
                        }
    }
    if (kind <= 10) return;
    if (anyLinkedSlot(t, 1))
        for (int n = 1; n <= 9 && anyLinkedSlot(t, n); ++n)
            for (const Cell& c : t.rec)
                for (int d : digitsIn(c.e[n])) {
                    const std::string name = candidateLabel(c.a0, d);
                    if (hasCaption(b, name)) paintLabel(b, name, colour::linkedText, colour::linkedBack);
                }
    // Runs after the linked pass, so a label named in both ends in the elimination colours.
    for (int n = 1; n <= 9 && anyRemovalSlot(t, n); ++n)
        for (const Cell& c : t.rec)
            for (int d : digitsIn(c.f[n])) {
                paintLabel(b, candidateLabel(c.a0, d), colour::eliminatedText, colour::eliminatedBack);
                // The last digit painted wins: removals of 3 and then 7 leave 7 for the boxes
                // below.
                digitBox = std::string(1, static_cast<char>('0' + d));
            }
    if (kind > 13) {
        b.setCaption("Label103", "已知数");
        b.setCaption("Label105", "摒除数");
        b.setCaption("Label102", digitBox);
        paintLabel(b, "Label102", colour::knownDigit, colour::relatedCandidateShade);
        b.setCaption("Label104", digitBox);
        paintLabel(b, "Label104", colour::eliminatedText, colour::eliminatedBack);
        if (anyLinkedSlot(t, 1)) {
            b.setCaption("Label8", digitBox);
            paintLabel(b, "Label8", colour::linkedText, colour::linkedBack);
        } else {
            b.setCaption("Label8", "");
            b.setBackground("Label8", colour::clearedShade);
        }
    }
}

}  // namespace

void stepBack(DriverEnv& env) {
    Board& b = env.board;
    Engine& e = env.engine;
    SharedVars& v = e.vars;
    // With the counter at 1 or less there is no earlier stamp to return to. At 5, the snapshot
    // stamped 4 is restored, the entry stamped 5 goes and the counter becomes 4.
    const Snapshot* previous = v.zc4 > 1 ? env.history.stamped(v.zc4 - 1) : nullptr;
    if (!previous) {
        b.setEnabled("Command9", false);
        return;
    }
    // The pointer leads into the history, so records and counters are copied out before dropNewest
    // changes that history.
    previous->restore(e.表13.rec);
    v.zc14 = previous->zc14;
    v.zc15 = previous->zc15;
    --v.zc4;
    --v.zc17;
    env.history.dropNewest();
    CellTable& t = e.表13;
    t.openAfresh();
    for (Cell& c : t.rec) c.ap0 = 0;
    e.invalidateRelationCache();
    reviewRedraw(b, t);
    showRestoredStep(b, t);
}
