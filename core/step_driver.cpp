/*
 * Carries out one click of the solver. Mouse digits and a possible endgame fill are taken in
 * first, the candidates are refreshed, and a full grid ends the click. Otherwise one branch runs:
 * propagation of a pending placement, a naked single, a hidden single, or the technique walk,
 * which may end without a step. A single places its digit on one click and has it propagated on a
 * later one, because a pending placement is looked for before anything new. Found steps are stored
 * as snapshots for stepBack, and endStep prepares cursors and counts for the breakdown and the
 * next click.
 */
#include "core/step_driver.h"

#include "core/driver_common.h"
#include "core/give_up_hint.h"
#include "core/grading.h"
#include "core/placement.h"
#include "core/step_display.h"

namespace {

void setTitles(Board& b, std::string_view level, std::string_view chinese, std::string_view english) {
    b.setCaption("Label100", level);
    b.setCaption("Label101", chinese);
    b.setCaption("Label6", english);
}

// Appends a snapshot stamped with the next step number (and the display kind).
void takeSnapshot(DriverEnv& env, std::optional<int> displayKind) {
    SharedVars& v = env.engine.vars;
    // Raised first so that stamps follow on without gaps; stepBack finds its target as the counter
    // minus one.
    ++v.zc4;
    Snapshot s(env.engine.表13.rec, v.zc4, displayKind, env.history.newest());
    // The grade counters are not part of the cell records, so stepBack takes them from these two
    // fields.
    s.zc14 = v.zc14;
    s.zc15 = v.zc15;
    env.history.append(std::move(s));
}

// Digit intake: every empty cell whose cell label shows a digit takes it and propagates it.
void takeInMouseDigits(Board& b, CellTable& t) {
    for (Cell& c : t.rec) c.b[8] = 0;
    auto waiting = [](const Cell& c) { return c.c0 == 0 && c.b[8] == 0; };
    // A cell taken in stops waiting and the propagation fills no cell, so without a filter
    // (which the propagation could change) the next waiting cell lies after this one.
    auto following = [&](Cell* c) { return t.hasFilter() ? t.first(waiting) : t.next(c, waiting); };
    for (Cell* c = t.first(waiting); c; c = following(c)) {
        // Set before the caption is checked, so a cell without a digit stops waiting too.
        // Otherwise the search would return it again and again under a filter.
        c->b[8] = 1;
        const std::string caption = trimmed(b.caption(cellLabel(c->a0)));
        if (caption.size() != 1 || caption[0] < '1' || caption[0] > '9') continue;
        c->c0 = caption[0] - '0';
        // The same mark teachingStep gives a placement after propagating it, as this digit is
        // propagated right below.
        c->b[1] = 3;
        c->b[0] = 9;
        for (int d = 1; d <= 9; ++d) c->a[d] = 1;
        程序11(t, *c);
    }
}

// Shows which digit the dead cell has lost. The stored solution names it directly; without one,
// the digits live at the start of the click and gone now are marked, so a cell that began with 2
// and 6 shows both.
void markDeadCell(Board& b, CellTable& t, const Database& db, const std::array<std::array<int, 10>, 81>& flagsAtStart) {
    Cell* dead = firstDeadCell(t);
    if (!dead) return;
    const std::optional<Grid> solution = storedSolution(db);
    showMessage(b, "错误提示：输入或程序错误，红色字是。", " 错误摒除数，可关闭本程序,再试试看。", colour::messageError);
    std::vector<int> marked;
    if (solution) {
        marked.push_back((*solution)[recordOf(dead->a0)]);
    } else {
        const auto& before = flagsAtStart[recordOf(dead->a0)];
        for (int d = 1; d <= 9; ++d)
            if (before[d] == 0 && dead->a[d] == 1) marked.push_back(d);
    }
    for (int d : marked) {
        const std::string name = candidateLabel(dead->a0, d);
        paintLabel(b, name, colour::wrongText, colour::wrongBack);
        // The refresh hides a removed candidate, so its label has to be made visible for the mark
        // to show.
        b.setVisible(name, true);
    }
}

void endStep(DriverEnv& env, int kind) {
    Board& b = env.board;
    SharedVars& v = env.engine.vars;
    b.setCaption("Command3", "清空输入");
    for (const char* c : {"Command9", "Command7", "Command16", "Command6"}) b.setEnabled(c, true);
    b.setEnabled("Command10", false);
    // Counted afresh from the table. The next click compares this with its own count at the start
    // when it paints a propagation.
    v.zc17 = filledCount(env.engine.表13);
    b.setCaption("Label30", twoCharacters(v.zc17));
    // The breakdown begins at slot 1 of the step just shown.
    v.zc12 = v.zc13 = 1;
    v.last_display_kind = kind;
}

}  // namespace

StepResult teachingStep(DriverEnv& env) {
    Board& b = env.board;
    Engine& e = env.engine;
    CellTable& t = e.表13;
    SharedVars& v = e.vars;

    // 1. Start.
    hideMessage(b);
    clearRouteIndicator(b);
    int kind = 1;
    DisplayState state;
    StepResult result;
    // Taken before the mouse digits go in, so they do not count towards the endgame limit in this
    // click.
    const int startCount = filledCount(t);
    b.setMouseInputMode(false);
    std::array<std::array<int, 10>, 81> flagsAtStart;
    // Copied before the table changes in this click, so that markDeadCell can tell which
    // candidates were lost since.
    for (int k = 0; k < 81; ++k) flagsAtStart[k] = t.rec[k].a;

    // 2. Digits placed by mouse since the last step.
    takeInMouseDigits(b, t);

    // 3. Endgame fill.
    if (startCount > 78)
        if (Cell* filled = endgameFill(t)) {
            // The refresh sets just the text colour of a solved cell, so its digit and the hiding
            // of its candidates are done here.
            for (int d = 1; d <= 9; ++d) b.setVisible(candidateLabel(filled->a0, d), false);
            b.setCaption(cellLabel(filled->a0), std::string(1, static_cast<char>('0' + filled->c0)));
        }

    // 4. Candidate refresh.
    candidateRefresh(b, t);

    // 5. Completion.
    if (filledCount(t) == 81) {
        SolveRecord record;
        result.outcome = StepOutcome::Completion;
        if (recordCompletion(env, 81, record)) {
            showMessage(b, "    计算完成，怎么样，我还行吧 。", "", colour::messageError);
            b.setCaption("Label50", record.gradeText);
            b.setCaption("Label70", record.lastUsed);
        } else {
            result.outcome = StepOutcome::InvalidGrid;
            showMessage(b, " 程序错误，请检查数独题输入是否", "   有错，可改变程序排序再试试看。", colour::messageStop);
        }
        for (const char* c : {"Command5", "Command19", "Command8"}) b.setEnabled(c, false);
        // endStep is skipped, so its cursors, filled count and display kind keep their earlier
        // values.
        return result;
    }

    // Only a technique step runs and displays with the stored solution; a single step's
    // display kind (1) checks no removal, so it goes without reading the store.
    std::optional<Grid> solution;
    bool giveUp = false;
    if (Cell* pending = pendingPlacement(t)) {
        // 6. Propagation step.
        result.outcome = StepOutcome::Propagation;
        程序11(t, *pending);
        // showRestoredStep paints a single's placement while b1 is 1; 3 says that its removals are
        // done.
        pending->b[1] = 3;
        paintPropagation(b, t, *pending, pending->c0, startCount, v.zc17);
        // The marks have served paintPropagation; left in place, they would look like removals of
        // a step.
        for (Cell& c : t.rec) c.f[1].clear();
        setTitles(b, "基本法则：", "1。(宫行列)直接摒除法", "1。Hidden Single Box/Row/Column");
    } else if (Cell* naked = 程序12(t)) {
        // 7. Naked single.
        result.outcome = StepOutcome::NakedSingle;
        // Goes in before the snapshot, so that a restored record tells stepBack which kind of
        // single to paint.
        naked->ap2 = 2;
        paintNakedSingle(b, t, *naked);
        takeSnapshot(env, std::nullopt);
        b.setEnabled("Command19", true);
        setTitles(b, "入门技巧：", "3。唯一余数摒除法", "3。Naked Single");
    } else {
        // The unit kind is read from b7 and the unit from b6 after 程序13, so values of an earlier
        // search are wiped first.
        for (Cell& c : t.rec) c.b[6] = c.b[7] = 0;
        if (Cell* hidden = 程序13(t)) {
            // 8. Hidden single.
            result.outcome = StepOutcome::HiddenSingle;
            hidden->ap2 = 3;
            paintHiddenSingle(b, t, *hidden, hidden->b[7], hidden->b[6]);
            takeSnapshot(env, std::nullopt);
            b.setEnabled("Command19", true);
            if (hidden->b[7] == 1) setTitles(b, "入门技巧：", "1。区块摒除法", "1。Locked Candidates");
            if (hidden->b[7] == 2) setTitles(b, "入门技巧：", "2。行摒除法", "1。Hidden Single Row");
            if (hidden->b[7] == 3) setTitles(b, "入门技巧：", "2。列摒除法", "1。Hidden Single Column");
        } else {
            // 9. Technique step.
            b.setEnabled("Command19", false);
            solution = storedSolution(env.db);
            e.storedSolution = solution;
            const std::vector<TechniqueRow>& rows = env.db.techniqueRows();
            bool waitPainted = false;
            WalkResult walk = techniqueWalk(e, rows, [&](const TechniqueRow& row) {
                const std::string nn = twoCharacters(row.序);
                setTitles(b, trimRight(row.技巧级别) + "：", nn + "。" + trimmed(row.技巧名), nn + "。" + trimmed(row.英文名));
                // Label70 follows the highest row tried: after row 12, a visit to row 5 leaves it
                // alone and row 13 changes it.
                if (row.序 > v.zc16) {
                    v.zc16 = row.序;
                    b.setCaption("Label70", trimmed(row.技巧名));
                }
                if (row.序 > kLastBasicRow) {
                    showMessage(b, "       正在对技巧一一进行试解,请", " 稍等片刻......(一会儿就好了)", colour::messageInfo);
                    // Painted once, as the first of these rows is announced: the walk runs
                    // them after that, and a repaint per row would cost more than the rows.
                    if (!waitPainted) b.flush();
                    waitPainted = true;
                }
            });
            kind = walk.skty;
            if (walk.step) {
                const TechniqueRow row = *walk.row;  // the table is rewritten below
                result.outcome = StepOutcome::Technique;
                result.序 = row.序;
                result.程序名 = trimmed(row.程序名);
                paintTechniqueStep(b, t);
                const std::string nn = twoCharacters(row.序);
                if (Cell* c = t.first([](const Cell& x) { return !blank(x.c7); })) {
                    // breakdownClick puts this number before the titles of its slots.
                    v.zc3 = row.序;
                    b.setCaption("Label101", nn + "。" + trimmed(c->c7));
                }
                if (Cell* c = t.first([](const Cell& x) { return !blank(x.c8); }))
                    b.setCaption("Label6", nn + "。" + trimmed(c->c8));
                // Counting first lets the snapshot keep the counters as they stand after
                // this step; counting changes no cell record.
                countLevel(v, row.技巧级别);
                takeSnapshot(env, kind);
                int count = row.使用数 + 1;
                // The stored count stays below 99999: 99998 plus one starts over at 1.
                if (count >= 99999) count = 1;
                env.db.setUse(row.key, "**", count);
                hideMessage(b);
            } else {
                // 10. Stop without a step.
                if (firstDeadCell(t)) {
                    result.outcome = StepOutcome::DeadCellStop;
                    t.scan([&](Cell& c) {
                        if (c.c0 != 0 || c.b[0] != 9) return;
                        for (int d = 1; d <= 9; ++d) b.setVisible(candidateLabel(c.a0, d), false);
                        b.setBackground(cellLabel(c.a0), colour::deadCellMark);
                    });
                    showMessage(b, " 程序错误，请检查数独题输入是否", "   有错，可改变程序排序再试试看。", colour::messageStop);
                    state.digitBoxText.clear();
                } else {
                    RunContext ctx = e.context();
                    程序01(ctx);
                    // In give-up mode displayStep returns before it looks at the kind. The 11 is
                    // what breakdownClick finds later, and none of its painting branches takes
                    // that value.
                    kind = 11;
                    giveUp = true;
                    result.outcome = StepOutcome::GiveUpStop;
                    showMessage(b, "对不起,算不出来,请升级新版本再试试。", "", colour::messageStop);
                }
                // endStep updates this count too late for the result written below.
                v.zc17 = filledCount(t);
                SolveRecord record = solveRecord(env, "");
                env.db.writeSolveResult(v.zc17, "未完成", record.lastUsed, gradeNumber(v));
                b.setCaption("Label50", "未完成");
                b.setCaption("Label70", record.lastUsed);
                b.setCaption("Label6", "50。Bivalue Universal Grave+n ");
                b.setCaption("Label101", "50。双值挌对数(提示)");
                b.setCaption("Label102", "");
                b.setBackground("Label102", colour::clearedShade);
                b.setCaption("Label105", "双值挌");
                b.setCaption("Label8", "");
                b.setBackground("Label8", colour::clearedShade);
                for (const char* c : {"Command5", "Command19", "Command8"}) b.setEnabled(c, false);
            }
        }
    }

    // 11. Display.
    result.wrongElimination = displayStep(b, t, kind, v.sx23, state, solution, giveUp).wrongElimination;
    // 12. Dead-cell check.
    markDeadCell(b, t, env.db, flagsAtStart);
    // 13. End of step.
    endStep(env, kind);
    return result;
}
