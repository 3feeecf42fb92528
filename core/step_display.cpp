/*
 * Turns the result of a step into colours and captions on the board. candidateRefresh comes first
 * and gives empty cells fresh digits; the painters for singles, propagation and techniques then
 * add their marks, and displayStep finishes with passes that depend on the display kind. Later
 * paint covers earlier paint, so the order of the passes decides what is seen. The cells carry the
 * input: f slots hold removed digits, e slots linked digits, and d[x] the cells that justify
 * removing x. DisplayState takes the digit text and the route from the kind pass to the later
 * ones.
 */
#include "core/result_fields.h"
#include "core/step_display.h"

namespace {

void shadeCandidates(Board& b, int id) {
    for (int d = 1; d <= 9; ++d) {
        const std::string name = candidateLabel(id, d);
        if (hasCaption(b, name)) b.setBackground(name, colour::relatedCandidateShade);
    }
}

void shadeCandidate(Board& b, int id, int d) {
    const std::string name = candidateLabel(id, d);
    if (hasCaption(b, name)) b.setBackground(name, colour::relatedCandidateShade);
}

// Kind 17 and 18 route list: the cause list of the first digit of the first cell with f1.
std::vector<int> routeListOf(CellTable& t) {
    Cell* first = t.first([](const Cell& c) { return holds(c.f[1]); });
    if (!first) return {};
    std::vector<int> digits = digitsIn(first->f[1]);
    return digits.empty() ? std::vector<int>{} : cellIds(first->d[digits[0]]);
}

// The candidate labels of the ids 0..99, built once: the refresh names all 729 on each step.
const std::string& candidateName(int id, int d) {
    // The index is the id times ten plus the digit: cell 45 with digit 7 sits at 457, and 99 with
    // 9 at 999, the last entry. Callers must keep the id within 0 to 99 and the digit within 1 to
    // 9; entries for digit 0 stay empty.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n(1000);
        for (int x = 0; x < 100; ++x)
            for (int y = 1; y <= 9; ++y) n[x * 10 + y] = candidateLabel(x, y);
        return n;
    }();
    return names[id * 10 + d];
}

}  // namespace

void paintLabel(Board& board, const std::string& control, Rgb fg, Rgb bg) {
    board.setForeground(control, fg);
    board.setBackground(control, bg);
}

bool hasCaption(const Board& board, const std::string& control) { return !blank(board.caption(control)); }

std::string twoCharacters(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? " " + s : s;
}

void candidateRefresh(Board& b, CellTable& t) {
    std::string built;
    for (Cell& c : t.rec) {
        if (c.c0 == 0) {
            const bool listed = c.a0 >= 0 && c.a0 <= 99;
            for (int d = 1; d <= 9; ++d) {
                // An id outside 0 to 99 gets its name built into the outer string. The reference
                // stays good for this round, as the string is next assigned in a later one.
                const std::string& name = listed ? candidateName(c.a0, d) : (built = candidateLabel(c.a0, d));
                b.setCaption(name, std::string_view("0123456789").substr(d, 1));
                b.setBackground(name, colour::white);
                // A flag of 0 means the digit is still a candidate; any other value means it is
                // removed.
                if (c.a[d] == 0) {
                    b.setForeground(name, colour::liveCandidate);
                    b.setVisible(name, true);
                } else {
                    b.setVisible(name, false);
                }
            }
            // Left from an earlier step, this text would be read as a removal by the passes of
            // this one, which test f1. Solved cells keep theirs.
            c.f[1].clear();
        } else {
            b.setForeground(cellLabel(c.a0), colour::solvedDigit);
        }
    }
}

void clearRouteIndicator(Board& b) {
    b.setCaption("Label90", "");
    b.setBackground("Label90", colour::clearedIndicator);
}

void paintPropagation(Board& b, CellTable& t, const Cell& source, int d, int startCount, int zc17) {
    b.setForeground(cellLabel(source.a0), colour::relatedCell);
    // Works on the marks the propagation has just left in f1, so it must run before the driver
    // clears them.
    for (const Cell& c : t.rec)
        if (holds(c.f[1])) paintLabel(b, candidateLabel(c.a0, d), colour::eliminatedText, colour::eliminatedBack);
    const std::string digit(1, static_cast<char>('0' + d));
    b.setCaption("Label103", "已知数");
    b.setCaption("Label105", "摒除数");
    b.setCaption("Label102", digit);
    // zc17 is the filled count noted at the end of the last step. If it says 30 and this click
    // began with 31, a cell was filled in between and the box gets the given shade; with equal
    // counts it is white.
    paintLabel(b, "Label102", colour::blue, zc17 < startCount ? colour::givenShade : colour::white);
    b.setCaption("Label104", digit);
    paintLabel(b, "Label104", colour::eliminatedText, colour::eliminatedBack);
    b.setCaption("Label8", "");
    b.setBackground("Label8", colour::clearedShade);
}

namespace {
// The refresh ran while this cell was still empty and made its live candidates visible, so they
// have to be hidden again.
void showPlaced(Board& b, const Cell& placed) {
    const std::string label = cellLabel(placed.a0);
    b.setCaption(label, std::string(1, static_cast<char>('0' + placed.c0)));
    paintLabel(b, label, colour::placedDigit, colour::white);
    for (int d = 1; d <= 9; ++d) b.setVisible(candidateLabel(placed.a0, d), false);
}
}  // namespace

// Explains the digit by showing why each of the other eight is impossible. A digit already placed
// in one of the cell's units has that cell coloured; otherwise the cells listed in d[x] have their
// label for x shaded.
void paintNakedSingle(Board& b, CellTable& t, const Cell& placed) {
    const int d = placed.c0;
    showPlaced(b, placed);
    std::string related;
    for (int x = 1; x <= 9; ++x) {
        if (x == d) continue;
        const Cell* holder = nullptr;
        for (int kind = 1; kind <= 3 && !holder; ++kind)
            for (int id : unitCells(kind, placed.unit(kind)))
                if (t.byId(id).c0 == x) {
                    holder = &t.byId(id);
                    break;
                }
        if (holder) {
            const std::string label = cellLabel(holder->a0);
            b.setForeground(label, colour::relatedCell);
            // Holders are met in the order of their digits, so the highest one whose label is not
            // white stays. If 2 and 6 are shaded and 8 is white, the boxes show 6; if none is
            // shaded they stay empty.
            if (!(b.background(label) == colour::white)) related = b.caption(label);
            continue;
        }
        for (int id : cellIds(placed.d[x])) {
            const std::string name = candidateLabel(id, x);
            if (hasCaption(b, name)) paintLabel(b, name, colour::blue, colour::relatedCandidateShade);
        }
    }
    const std::string digit(1, static_cast<char>('0' + d));
    b.setCaption("Label102", related);
    paintLabel(b, "Label102", colour::blue, colour::givenShade);
    b.setCaption("Label103", "关联数");
    b.setCaption("Label8", related);
    paintLabel(b, "Label8", colour::blue, colour::white);
    b.setCaption("Label80", "关联数");
    b.setCaption("Label104", digit);
    paintLabel(b, "Label104", colour::placedDigit, colour::white);
    b.setCaption("Label105", "唯一数");
}

void paintHiddenSingleUnit(Board& b, const CellTable& t, int d, int kind, int unit) {
    for (int id : unitCells(kind, unit)) {
        const Cell& c = t.byId(id);
        // The cell just placed already has its digit, so it is skipped here together with the
        // other solved cells.
        if (c.c0 != 0) continue;
        b.setBackground(candidateLabel(id, d), colour::unitMark);
        std::vector<int> causes = cellIds(c.d[d]);
        // A single id is taken as a solved cell whose digit rules d out, and its cell label is
        // coloured. With two or more ids, candidate d is shaded in each of them.
        if (causes.size() == 1)
            b.setForeground(cellLabel(causes[0]), colour::relatedCell);
        else
            for (int cause : causes) b.setBackground(candidateLabel(cause, d), colour::relatedCandidateShade);
    }
}

void paintHiddenSingle(Board& b, CellTable& t, const Cell& placed, int kind, int unit) {
    const int d = placed.c0;
    showPlaced(b, placed);
    paintHiddenSingleUnit(b, t, d, kind, unit);
    const std::string digit(1, static_cast<char>('0' + d));
    b.setCaption("Label103", "已摒除数");
    b.setCaption("Label105", "唯余数");
    // No digit belongs to the unit mark, so the box holds a space and serves as a colour sample.
    b.setCaption("Label102", " ");
    b.setBackground("Label102", colour::unitMark);
    b.setCaption("Label104", digit);
    paintLabel(b, "Label104", colour::placedDigit, colour::white);
    b.setCaption("Label8", digit);
    paintLabel(b, "Label8", colour::blue, colour::givenShade);
}

void paintRouteNumbers(Board& b, const CellTable& t, const std::vector<int>& route, int slot) {
    int i = 0;
    for (int id : route) {
        ++i;
        const Cell& c = t.byId(id);
        for (int p = 1; p <= 9; ++p) {
            const bool removedBySlot = c.f[slot].find(static_cast<char>('0' + p)) != std::string::npos;
            // The number needs a position that is not in use. With 1 live, 2 in the slot and 3
            // gone, it goes on label 3. A cell without such a position gets no number, though it
            // still uses one up.
            if (c.a[p] == 0 || removedBySlot) continue;
            const std::string name = candidateLabel(id, p);
            b.setVisible(name, true);
            b.setCaption(name, std::to_string(i));
            // breakdownClick recognises route numbers by exactly these two colours when it clears
            // them.
            paintLabel(b, name, colour::routeText, colour::white);
            break;
        }
    }
    b.setCaption("Label90", "1");
    paintLabel(b, "Label90", colour::routeText, colour::white);
}

// Must run before displayStep, whose shades for causes, links and removals then cover the pattern
// shade where they meet.
void paintTechniqueStep(Board& b, CellTable& t) {
    for (const Cell& c : t.rec) {
        if (c.c4 == 1)
            for (int d = 1; d <= 9; ++d) b.setBackground(candidateLabel(c.a0, d), colour::patternShade);
        if (c.c9 == 1) b.setForeground(cellLabel(c.a0), colour::relatedCell);
    }
}

DisplayResult displayStep(Board& b, CellTable& t, int kind, int routeKind, DisplayState& state,
                          const std::optional<Grid>& solution, bool giveUp) {
    DisplayResult result;
    if (giveUp) {
        // The hint removes nothing: its cells keep their candidates, shown in the hint colour.
        for (const Cell& c : t.rec)
            for (int d : digitsIn(c.f[1])) b.setForeground(candidateLabel(c.a0, d), colour::hint);
        b.setEnabled("Command8", false);
        return result;
    }
    // Stays valid for the passes below, since the one pass that changes a cell clears e2 and not
    // f1.
    const bool anyF1 = anyRemovalSlot(t, 1);
    auto scanSlot = [&](int n, auto&& fn, bool eFamily = false) {
        t.scan([&](Cell& c) {
            const std::string& s = eFamily ? c.e[n] : c.f[n];
            if (holds(s)) fn(c, s);
        });
    };
    // Kind passes.
    if (kind == 15 && anyF1) {
        state.digitBoxText = trimmed(t.first([](const Cell& c) { return holds(c.f[1]); })->f[1]);
        for (int n = 1; n <= 10; ++n) {
            Cell* first = t.first([n](const Cell& c) { return holds(c.f[n]); });
            if (!first) break;
            // One digit per slot, but a last slot that collected several holds each.
            for (int x : digitsIn(first->f[n]))
                for (int id : cellIds(first->d[x])) {
                    if (t.byId(id).c0 == 0)
                        shadeCandidates(b, id);
                    else
                        b.setForeground(cellLabel(id), colour::relatedCell);
                }
        }
    } else if (kind == 16) {
        for (Cell& c : t.rec) {
            if (!holds(c.e[2])) continue;
            for (int x : digitsIn(c.e[2])) shadeCandidate(b, c.a0, x);
            // Emptied so that the linked pass does not paint over this shade with the linked
            // colours.
            c.e[2].clear();
        }
    } else if ((kind == 17 || kind == 18) && anyF1) {
        state.routeList = routeListOf(t);
        for (int n = 1; n <= 15 && anyRemovalSlot(t, n); ++n)
            scanSlot(n, [&](Cell& c, const std::string& s) {
                for (int x : digitsIn(s))
                    for (int id : cellIds(c.d[x])) {
                        if (kind == 17)
                            shadeCandidates(b, id);
                        else
                            shadeCandidate(b, id, x);
                    }
            });
        if (kind == 18)
            for (int n = 1; n <= 15 && anyLinkedSlot(t, n); ++n)
                scanSlot(
                    n,
                    [&](Cell& c, const std::string& s) {
                        for (int x : digitsIn(s))
                            for (int id : cellIds(c.d[x])) shadeCandidate(b, id, x);
                    },
                    true);
    }
    // Single and propagation steps arrive with kind 1 and end here, which leaves the boxes as
    // their own painters set them.
    if (kind <= 10) return result;

    // Linked pass.
    if (anyF1)
        for (int n = 1; n <= 9 && (anyLinkedSlot(t, n) || anyRemovalSlot(t, n)); ++n)
            scanSlot(
                n,
                [&](Cell& c, const std::string& s) {
                    for (int x : digitsIn(s)) {
                        if (c.a[x] == 1 && c.c4 == 2) {
                            for (int d = 1; d <= 9; ++d)
                                if (c.a[d] == 0)
                                    paintLabel(b, candidateLabel(c.a0, d), colour::blue, colour::patternShade);
                        } else if (hasCaption(b, candidateLabel(c.a0, x))) {
                            paintLabel(b, candidateLabel(c.a0, x), colour::linkedText, colour::linkedBack);
                        }
                    }
                },
                true);

    // Removal pass.
    for (int n = 1; n <= 15 && anyRemovalSlot(t, n); ++n)
        scanSlot(n, [&](Cell& c, const std::string& s) {
            for (int x : digitsIn(s)) {
                const std::string name = candidateLabel(c.a0, x);
                const std::string caption = trimmed(b.caption(name));
                if (caption.empty()) continue;
                // The value comes from the caption. Longer text becomes -1, which matches no digit
                // of a solution.
                const int value = caption.size() == 1 ? caption[0] - '0' : -1;
                if (solution && (*solution)[recordOf(c.a0)] == value) {
                    paintLabel(b, name, colour::wrongText, colour::wrongBack);
                    showMessage(b, "程序错误；橘红色字是错误摒除数。", " 可关闭本程序（备注有说明）再试试看。",
                                colour::messageError);
                    // The scan goes on after a hit, so further wrong removals are marked as well.
                    result.wrongElimination = true;
                } else {
                    paintLabel(b, name, colour::eliminatedText, colour::eliminatedBack);
                }
            }
        });

    // Digit boxes.
    if (kind > 13) {
        b.setCaption("Label103", "已知数");
        b.setCaption("Label105", "摒除数");
        b.setCaption("Label102", state.digitBoxText);
        paintLabel(b, "Label102", colour::knownDigit, colour::relatedCandidateShade);
        b.setCaption("Label104", state.digitBoxText);
        paintLabel(b, "Label104", colour::eliminatedText, colour::eliminatedBack);
        if (anyLinkedSlot(t, 1)) {
            b.setCaption("Label8", state.digitBoxText);
            paintLabel(b, "Label8", colour::linkedText, colour::linkedBack);
        } else {
            b.setCaption("Label8", "");
            b.setBackground("Label8", colour::clearedShade);
        }
    }

    // Breakdown switch and route numbers.
    if (anyRemovalSlot(t, 2) && kind >= 15 && kind <= 18) {
        // With two or more removal slots no route is drawn here; breakdownClick numbers it for the
        // slot it shows.
        b.setEnabled("Command8", true);
        return result;
    }
    b.setEnabled("Command8", false);
    if (routeKind == 1) {
        paintRouteNumbers(b, t, state.routeList, 1);
    } else if (routeKind == 2) {
        bool second = false;
        // Numbers appear only if some cell with a positive g4 has ap1 = 2, so a lone 1 is not
        // shown as a route.
        for (const Cell& c : t.rec) second |= c.g[4] > 0 && c.ap1 == 2;
        if (second) {
            for (const Cell& c : t.rec)
                if (c.g[4] > 0 && c.ap1 > 0 && c.ap1 <= 9) {
                    const std::string name = candidateLabel(c.a0, c.ap1);
                    // ap1 is both the number and the place: 3 is written on label 3.
                    b.setCaption(name, std::to_string(c.ap1));
                    b.setForeground(name, colour::red);
                }
            b.setCaption("Label90", "1");
            paintLabel(b, "Label90", colour::routeText, colour::white);
        }
    }
    return result;
}
