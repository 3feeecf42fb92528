/*
 * Solves the board in one go with the basic steps and shows the outcome. Each cycle applies the
 * first thing that works, in the order pending propagation, singles, then three technique
 * programs, and the loop ends when a cycle finds nothing. The cell table drives the solving; the
 * board is painted along the way and brought into line with the table at the end.
 */
#include "core/basic_techniques.h"
#include "core/driver_common.h"
#include "core/placement.h"
#include "core/step_display.h"

namespace {

void hidePeersOf(Board& b, const Cell& cell) {
    for (int kind = 1; kind <= 3; ++kind)
        for (int id : unitCells(kind, cell.unit(kind))) b.setVisible(candidateLabel(id, cell.c0), false);
}

void showPlacedSingle(Board& b, const Cell& cell, SharedVars& v) {
    for (int d = 1; d <= 9; ++d) b.setVisible(candidateLabel(cell.a0, d), false);
    b.setCaption(cellLabel(cell.a0), std::string(1, static_cast<char>('0' + cell.c0)));
    b.setBackground(cellLabel(cell.a0), colour::white);
    ++v.zc17;
    b.setCaption("Label30", twoCharacters(v.zc17));
}

// One cycle; false when nothing applied.
bool cycle(DriverEnv& env) {
    Board& b = env.board;
    Engine& e = env.engine;
    CellTable& t = e.表13;
    // These programs run without runRow and its clearing, so an f1 left from an earlier cycle
    // could make successTest report a step that never happened.
    for (Cell& c : t.rec) c.f[1].clear();
    if (81 - filledCount(t) <= 2 && firstDeadCell(t)) endgameFill(t);
    if (Cell* p = pendingPlacement(t)) {
        程序11(t, *p);
        // 程序11 leaves the source unchanged; without this mark pendingPlacement would return the
        // same cell in every cycle and the loop would not end.
        p->b[1] = 3;
        hidePeersOf(b, *p);
        return true;
    }
    if (Cell* placed = 程序12(t)) {
        showPlacedSingle(b, *placed, e.vars);
        return true;
    }
    if (Cell* placed = 程序13(t)) {
        showPlacedSingle(b, *placed, e.vars);
        return true;
    }
    for (TechniqueProgram program : {&程序14, &程序15, &程序16}) {
        RunContext ctx = e.context();
        program(ctx);
        // Success starts a new cycle, so singles are tried again before the next program.
        if (successTest(t)) return true;
    }
    return false;
}

}  // namespace

void quickSolve(DriverEnv& env) {
    Board& b = env.board;
    CellTable& t = env.engine.表13;
    SharedVars& v = env.engine.vars;
    b.setEnabled("Command16", true);
    showMessage(b, "    正在计算，请稍等片刻......。", "\u3000  \u3000（马上就好。）", colour::messageInfo);
    b.flush();
    v.zc17 = filledCount(t);
    while (cycle(env)) {
    }
    // Counted afresh because zc17 rises only in showPlacedSingle, while endgameFill is handed just
    // the table.
    v.zc17 = filledCount(t);
    b.setCaption("Label30", twoCharacters(v.zc17));
    if (v.zc17 == 81) {
        SolveRecord record;
        if (recordCompletion(env, v.zc17, record)) {
            showMessage(b, "    计算完成，怎么样，我还行吧 。", "", colour::messageError);
            b.setCaption("Label50", record.gradeText);
        } else {
            showMessage(b, " 程序错误，请检查数独题输入是否", "   有错，可改变程序排序再试试看。", colour::messageStop);
        }
        b.setEnabled("Command5", false);
    } else {
        b.setCaption("Form2.Label1", "");
        b.setCaption("Form2.Label2", "");
        hideMessage(b);
    }
    for (const Cell& c : t.rec) {
        if (c.c0 == 0) {
            for (int d = 1; d <= 9; ++d) {
                const std::string name = candidateLabel(c.a0, d);
                // a[d] is 0 while d is still a candidate. Removals by the technique programs are
                // not painted during the cycles, so their labels are hidden here.
                if (c.a[d] == 0)
                    b.setForeground(name, colour::liveCandidate);
                else
                    b.setVisible(name, false);
                b.setBackground(name, colour::white);
            }
        } else {
            const std::string label = cellLabel(c.a0);
            b.setCaption(label, std::string(1, static_cast<char>('0' + c.c0)));
            b.setForeground(label, colour::black);
            b.setOpaque(label, true);
        }
    }
    b.setEnabled("Command7", true);
    b.setEnabled("Command9", false);
    b.setEnabled("Command19", false);
}
