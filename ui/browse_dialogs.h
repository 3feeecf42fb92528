#pragma once
// The two table browses, both modal: the puzzle bank (to choose a puzzle) and the
// technique table. Every edit is checked first and then stored at once; a refused edit
// changes nothing and says why under the grid.

#include <QDialog>
#include <QTableView>
#include <optional>
#include <set>

class Database;
class QLabel;
class QPushButton;

// The grid of a browse.
class BrowseGrid : public QTableView {
public:
    using QTableView::QTableView;
    // Takes (or refuses) the edit that is still open in a cell.
    void commitOpenEditor();
};

// A browse window: the grid, a line for refusals and a close button.
class BrowseDialog : public QDialog {
public:
    BrowseDialog(QWidget* parent, const QString& name, const QString& title);
    BrowseGrid* grid() const { return grid_; }
    QLabel* status() const { return status_; }
    void done(int result) override;

private:
    BrowseGrid* grid_;
    QLabel* status_;
    QPushButton* close_;
};

// The bank browse: every field of every record, the cursor on the record `current`
// (the first record without one). Returns the key of the record under the cursor when it
// closes; nothing in an empty bank.
std::optional<long long> browseBank(QWidget* parent, Database& db, std::optional<long long> current);

// The technique browse of 序, 技巧级别, 技巧名, 英文名, 关, 用, 页数, 难度, 原文件名, 原文件网址
// and 使用数. Rows can be marked for deletion (and unmarked) while it is open; returns the
// keys of the rows marked when it closes.
std::set<long long> browseTechniques(QWidget* parent, Database& db);
