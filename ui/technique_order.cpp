// The technique order: the browse of the technique table and the switch among the three
// stored orders, each ending with the re-sort.
#include <QPushButton>

#include "app/session.h"
#include "core/board.h"
#include "core/engine.h"
#include "ui/browse_dialogs.h"
#include "ui/main_window.h"
#include "ui/puzzle_load.h"
#include "ui/qt_board.h"

void MainWindow::browseTechniqueTable() {
    Database& db = session_.db();
    load::hideMessageBox(*this);
    db.resortTechniques(browseTechniques(this, db));
    reportTechniqueProblems();
}

void MainWindow::switchOrder() {
    Database& db = session_.db();
    load::hideMessageBox(*this);
    // The button's own caption says which stored order it applies.
    if (const auto next = orderSwitchFor(buttons_[18]->text().toStdString())) {
        db.applyStoredOrder(next->stored);
        buttons_[18]->setText(QString::fromStdString(next->command18));
        buttons_[17]->setText(QString::fromStdString(next->command17));
    } else {
        db.resortTechniques();
    }
}

void MainWindow::reportTechniqueProblems() {
    const std::vector<std::string> problems = techniqueRowProblems(session_.db().techniqueRows());
    if (problems.empty()) return;
    // Line two names the rows, "序 N 程序名" each.
    std::string line1 = "技巧表中有 ";
    line1 += std::to_string(problems.size());
    line1 += " 行参数有误，解题时跳过：";
    std::string rows;
    for (const std::string& p : problems) {
        if (!rows.empty()) rows += "、";
        rows += p.substr(0, p.find(':'));
    }
    showMessage(*board_, line1, rows, colour::messageError);
}
