/*
 * Shows database records in two modal grids and stores each accepted edit at once. A list of
 * columns says how a field is shown and how typed text is checked and written into a record. The
 * grid model keeps its own copy of the rows: an edit goes into a copy of one record, then to the
 * database, and only then into the row on screen. A refusal at either stage becomes a red line
 * under the grid. The browse functions at the end build the dialog and its model, wait until it
 * closes, and return the record under the cursor or the keys marked for deletion.
 */
#include "ui/browse_dialogs.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>
#include <limits>
#include <vector>

#include "data/database.h"

namespace {

// Reads a whole number from an edit; nothing when it is not one.
std::optional<int> wholeNumber(const QVariant& value) {
    // Surrounding spaces are allowed, so " 12 " gives 12. Empty text, a fraction such as 3.5 and a
    // number too large for int all leave ok false.
    bool ok = false;
    const int v = value.toString().trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// Adds the ending shared by all refusals, so the reasons given by columns and stores are written
// without a full stop.
QString refusedText(const QString& why) { return why + QStringLiteral("，修改未保存。"); }

// One column of a browse: how to show a field and how to take an edit of it. `edit`
// returns the reason for a refusal, or an empty string when the record took it.
template <class Record>
struct Column {
    QString name;
    std::function<QVariant(const Record&)> show;
    std::function<QString(Record&, const QVariant&)> edit;
};

// Writes the field only after the range check, so a refused edit leaves it as it was. The limits
// also choose the wording: 0 to 81 names both ends, 0 to kAny names only the lower one, and the
// full int range just asks for a whole number.
QString numberEdit(int& field, const QVariant& value, int low, int high, const QString& name) {
    const auto v = wholeNumber(value);
    if (!v || *v < low || *v > high) {
        if (high < std::numeric_limits<int>::max())
            return QStringLiteral("%1 须为 %2 到 %3 的整数").arg(name).arg(low).arg(high);
        if (low > std::numeric_limits<int>::min()) return QStringLiteral("%1 须为不小于 %2 的整数").arg(name).arg(low);
        return QStringLiteral("%1 须为整数").arg(name);
    }
    field = *v;
    return {};
}

// As an upper limit this means "no limit". numberEdit tests for this same value when it words a
// refusal, so a column without an upper limit must pass exactly this.
constexpr int kAny = std::numeric_limits<int>::max();

// Builds the column from a pointer to member, so one function serves every int field of either
// record type. The lambdas capture by value because they are used long after this call has
// returned.
template <class Record>
Column<Record> numberColumn(const char* name, int Record::*field, int low, int high) {
    const QString n = QString::fromUtf8(name);
    return {n, [field](const Record& r) { return QVariant(r.*field); },
            [field, low, high, n](Record& r, const QVariant& v) { return numberEdit(r.*field, v, low, high, n); }};
}

// Takes whatever is typed, the empty string included: a text column never refuses by itself, and
// only the store can still turn the edit down.
template <class Record>
Column<Record> textColumn(const char* name, std::string Record::*field) {
    return {QString::fromUtf8(name), [field](const Record& r) { return QVariant(QString::fromStdString(r.*field)); },
            [field](Record& r, const QVariant& v) {
                r.*field = v.toString().toStdString();
                return QString();
            }};
}

// Rows of one table shown in a grid; every accepted edit is stored at once through `store`,
// which returns the reason when the store refuses it.
template <class Record>
class RecordModel : public QAbstractTableModel {
public:
    using Store = std::function<QString(const Record&)>;
    // The rows come in by value, so the model works on its own copy. Changes made to the database
    // by other means while the browse is open do not appear here.
    RecordModel(std::vector<Record> rows, std::vector<Column<Record>> columns, Store store,
                std::function<void(const QString&)> report)
        : rows_(std::move(rows)), columns_(std::move(columns)), store_(std::move(store)), report_(std::move(report)) {}

    // The table is flat: Qt asks with a valid parent for the children of a cell, and there are
    // none.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(columns_.size());
    }
    // Display and edit get the same value, so an editor opens with what the cell shows. Every
    // other role gets an empty value, which leaves the look to the view's defaults.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        return columns_[index.column()].show(rows_[index.row()]);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (o == Qt::Horizontal) return columns_[section].name;
        return section + 1;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
    }
    // Runs an edit in three stages: the column checks it on a copy, the store writes the copy, and
    // the row takes it over. A reason from either of the first two stops the rest and returns
    // false, so grid and database keep the same old value.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid() || role != Qt::EditRole) return false;
        // The column may write into the record it is given, so it gets a copy. After a refusal the
        // copy is simply dropped.
        Record edited = rows_[index.row()];
        QString why = columns_[index.column()].edit(edited, value);
        if (why.isEmpty()) {
            // A failing store may throw instead of returning a reason. The exception is caught
            // here and worded as a refusal, because it must not travel up through Qt's event
            // handling.
            try {
                why = store_(edited);
            } catch (const std::exception& e) {
                why = QStringLiteral("数据库拒绝了这个值（%1）").arg(QString::fromUtf8(e.what()));
            }
        }
        // An accepted edit reports an empty text, which wipes the refusal left by an earlier
        // attempt.
        report_(why.isEmpty() ? QString() : refusedText(why));
        if (!why.isEmpty()) return false;
        rows_[index.row()] = edited;
        emit dataChanged(index, index);
        return true;
    }
    const Record& record(int row) const { return rows_[row]; }
    // Gives the row of the record with this key, or -1 when no row has it; browseBank then falls
    // back to the first row.
    int rowOf(long long key) const {
        for (size_t k = 0; k < rows_.size(); ++k)
            if (rows_[k].key == key) return int(k);
        return -1;
    }

protected:
    // Open to the derived models, which look up column names and row keys when they decide on
    // flags and appearance.
    std::vector<Record> rows_;
    std::vector<Column<Record>> columns_;

private:
    Store store_;
    std::function<void(const QString&)> report_;
};

// ---- puzzle bank ----

std::vector<Column<PuzzleRecord>> bankColumns() {
    std::vector<Column<PuzzleRecord>> cols;
    cols.push_back(numberColumn("编号", &PuzzleRecord::编号, 0, kAny));
    cols.push_back(numberColumn("已知数", &PuzzleRecord::已知数, 0, 81));
    cols.push_back(numberColumn("完成数", &PuzzleRecord::完成数, 0, 81));
    cols.push_back(textColumn("难度", &PuzzleRecord::难度));
    cols.push_back(textColumn("技巧名称", &PuzzleRecord::技巧名称));
    cols.push_back(numberColumn("级别", &PuzzleRecord::级别, 0, kAny));
    // The mark 解 may become 1 only while all 81 x fields hold 1 to 9. The x columns below keep the
    // same rule from the other side, so the two checks belong together and should be changed
    // together.
    cols.push_back({QStringLiteral("解"), [](const PuzzleRecord& r) { return QVariant(r.解); },
                    [](PuzzleRecord& r, const QVariant& value) {
                        const auto v = wholeNumber(value);
                        if (!v || (*v != 0 && *v != 1)) return QStringLiteral("解 只能是 0 或 1");
                        if (*v == 1)
                            for (int d : r.x)
                                if (d < 1 || d > 9) return QStringLiteral("解 为 1 时 x11 到 x99 须都是 1 到 9");
                        r.解 = *v;
                        return QString();
                    }});
    // The program sets the mark when the browse closes.
    cols.push_back({QStringLiteral("aa1"), [](const PuzzleRecord& r) { return QVariant(QString::fromStdString(r.aa1)); },
                    [](PuzzleRecord&, const QVariant&) {
                        // The grid never opens an editor here, since BankModel::flags leaves the
                        // column read-only. This refusal covers a setData call that does not ask
                        // for the flags first.
                        return QStringLiteral("aa1 是当前题的标记，由程序在关闭列表时设置");
                    }});
    for (const char* family : {"xy", "x"}) {
        // Tells the families apart by their second character: "x" ends there, "xy" does not. The
        // loop thus adds 81 xy columns first and then 81 x columns.
        const bool solution = family[1] == '\0';
        for (int k = 0; k < 81; ++k) {
            const QString n = QString::fromStdString(cellField(family, idOfRecord(k)));
            cols.push_back({n,
                            [k, solution](const PuzzleRecord& r) { return QVariant(solution ? r.x[k] : r.xy[k]); },
                            [k, solution, n](PuzzleRecord& r, const QVariant& value) {
                                const auto v = wholeNumber(value);
                                if (!v || *v < 0 || *v > 9) return QStringLiteral("%1 只能是 0 到 9 的一位数字").arg(n);
                                // Clearing a solution digit would break the rule of the 解 column,
                                // so 解 has to be set to 0 first. The xy fields are not bound by
                                // this and take 0 at any time.
                                if (solution && r.解 == 1 && *v == 0)
                                    return QStringLiteral("解 为 1 时 %1 不能为 0").arg(n);
                                (solution ? r.x : r.xy)[k] = *v;
                                return QString();
                            }});
        }
    }
    return cols;
}

// The bank's grid. updatePuzzle reports nothing back, so a refusal by the database can reach the
// user only as an exception caught in setData. The store keeps a reference to db, which must
// outlive the model.
class BankModel : public RecordModel<PuzzleRecord> {
public:
    BankModel(Database& db, std::function<void(const QString&)> report)
        : RecordModel(
              db.puzzles(), bankColumns(),
              [&db](const PuzzleRecord& r) {
                  db.updatePuzzle(r);
                  return QString();
              },
              std::move(report)) {}

    // The mark is the program's: it is set when the browse closes.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        // Starts from Qt's own flags and not from RecordModel::flags, which would already have
        // made every column editable.
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (columns_[index.column()].name != "aa1") f |= Qt::ItemIsEditable;
        return f;
    }
};

// ---- technique table ----

std::vector<Column<TechniqueRow>> techniqueColumns() {
    std::vector<Column<TechniqueRow>> cols;
    // The order marker keeps 序 1, so no row may go before it.
    cols.push_back(numberColumn("序", &TechniqueRow::序, 1, kAny));
    cols.push_back(textColumn("技巧级别", &TechniqueRow::技巧级别));
    cols.push_back(textColumn("技巧名", &TechniqueRow::技巧名));
    cols.push_back(textColumn("英文名", &TechniqueRow::英文名));
    // 关 alone may be negative: its limits are the whole int range, so only text that is not a
    // whole number is refused.
    cols.push_back(numberColumn("关", &TechniqueRow::关, std::numeric_limits<int>::min(), kAny));
    cols.push_back(textColumn("用", &TechniqueRow::用));
    cols.push_back(numberColumn("页数", &TechniqueRow::页数, 0, kAny));
    cols.push_back(textColumn("难度", &TechniqueRow::难度));
    cols.push_back(textColumn("原文件名", &TechniqueRow::原文件名));
    cols.push_back(textColumn("原文件网址", &TechniqueRow::原文件网址));
    cols.push_back(numberColumn("使用数", &TechniqueRow::使用数, 0, 99999));
    return cols;
}

// The technique grid. Deleting is only a mark while the browse is open: the keys are collected in
// deleted_, the rows stay in place, and a marked row can still be edited. Keys are kept instead of
// row numbers because they name the record itself and still mean something to the caller
// afterwards.
class TechniqueModel : public RecordModel<TechniqueRow> {
public:
    TechniqueModel(Database& db, std::function<void(const QString&)> report)
        : RecordModel(
              db.techniqueRows(), techniqueColumns(),
              [&db](const TechniqueRow& r) {
                  // Here the database answers with false when it did not update the row, and that
                  // answer is turned into a reason for setData to show.
                  return db.updateTechnique(r) ? QString() : QStringLiteral("这一行已不在技巧表中");
              },
              std::move(report)) {}

    QVariant data(const QModelIndex& index, int role) const override {
        // Checked before the row is read, as the base class makes its own check only later.
        if (!index.isValid()) return {};
        const TechniqueRow& r = rows_[index.row()];
        // A marked row is drawn grey and struck out. Its values still come from the base class, so
        // the texts themselves do not change.
        if (role == Qt::ForegroundRole && deleted_.count(r.key)) return QColor(160, 160, 160);
        if (role == Qt::FontRole && deleted_.count(r.key)) {
            QFont f;
            f.setStrikeOut(true);
            return f;
        }
        return RecordModel::data(index, role);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role == Qt::DisplayRole && o == Qt::Vertical && deleted_.count(rows_[section].key))
            return QStringLiteral("删");
        return RecordModel::headerData(section, o, role);
    }
    // Marks the row for deletion at closing, or takes the mark back.
    void toggleDeleted(int row) {
        // Without a current cell the caller passes row -1, which ends here.
        if (row < 0 || row >= int(rows_.size())) return;
        const long long key = rows_[row].key;
        // erase returns how many keys it removed. A result of 0 means that the row was not marked,
        // so it is marked now; otherwise the mark has just been taken back.
        if (!deleted_.erase(key)) deleted_.insert(key);
        // The look of the whole row changes, so all its columns are announced. The row header is
        // not covered by dataChanged and needs its own signal to switch between the row number and
        // 删.
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        emit headerDataChanged(Qt::Vertical, row, row);
    }
    const std::set<long long>& deleted() const { return deleted_; }

private:
    std::set<long long> deleted_;
};

}  // namespace

// ---- BrowseDialog ----

BrowseDialog::BrowseDialog(QWidget* parent, const QString& name, const QString& title) : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(title);
    setModal(true);
    resize(960, 520);
    auto* layout = new QVBoxLayout(this);
    grid_ = new BrowseGrid(this);
    grid_->setObjectName("Grid");
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing starts an edit directly, as do a double click and the edit key; a single click only
    // moves the cursor.
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    layout->addWidget(grid_);
    status_ = new QLabel(this);
    status_->setObjectName("Status");
    QPalette p = status_->palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    status_->setPalette(p);
    layout->addWidget(status_);
    auto* buttons = new QHBoxLayout;
    // browseTechniques finds this layout by its name in order to add its own button, so the two
    // names must agree.
    buttons->setObjectName("Buttons");
    buttons->addStretch();
    close_ = new QPushButton(QStringLiteral("关  闭"), this);
    close_->setObjectName("Close");
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close_);
    layout->addLayout(buttons);
}

// Finds the editor through the current cell, lets it hand its value to the model as a normal edit
// would, and closes it without moving the cursor. Nothing happens when no cell is being edited. It
// needs protected members of the view, which is why the grid has a class of its own.
void BrowseGrid::commitOpenEditor() {
    const QModelIndex at = currentIndex();
    if (state() != EditingState || !at.isValid()) return;
    if (QWidget* editor = indexWidget(at)) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// The close button, Escape and the window's close command all end in this call, so an open edit
// needs handling only here. A refused edit does not keep the window open.
void BrowseDialog::done(int result) {
    // An edit still open in the grid is taken (or refused) before the browse closes.
    grid_->commitOpenEditor();
    QDialog::done(result);
}

// ---- the two browses ----

std::optional<long long> browseBank(QWidget* parent, Database& db, std::optional<long long> current) {
    // The dialog is declared before the model, so it is destroyed after it. The model's report
    // function holds a reference to the dialog and relies on that order.
    BrowseDialog dialog(parent, "BankBrowse", QStringLiteral("选择数独题：光标所在的题目在关闭后成为当前题"));
    BankModel model(db, [&](const QString& why) { dialog.status()->setText(why); });
    dialog.grid()->setModel(&model);
    dialog.grid()->horizontalHeader()->setDefaultSectionSize(56);
    // An empty bank is still shown, but there is no record whose key could be returned.
    if (model.rowCount() == 0) {
        dialog.exec();
        return std::nullopt;
    }
    int row = current ? model.rowOf(*current) : -1;
    if (row < 0) row = 0;
    // The cursor is set before the dialog opens, so closing it without a click returns this same
    // record.
    dialog.grid()->setCurrentIndex(model.index(row, 0));
    dialog.grid()->scrollTo(model.index(row, 0));
    dialog.exec();
    // Grid and model both live past exec, so the cursor can still be read after closing. Should
    // there be no current cell, the starting row counts.
    const QModelIndex at = dialog.grid()->currentIndex();
    return model.record(at.isValid() ? at.row() : row).key;
}

// Shows the technique table and returns the keys marked in it. The rows are not deleted here: that
// is left to the caller.
std::set<long long> browseTechniques(QWidget* parent, Database& db) {
    BrowseDialog dialog(parent, "TechniqueBrowse", QStringLiteral("技巧表：关闭后按“序”重新排序"));
    TechniqueModel model(db, [&](const QString& why) { dialog.status()->setText(why); });
    dialog.grid()->setModel(&model);
    dialog.grid()->horizontalHeader()->setStretchLastSection(true);
    auto* mark = new QPushButton(QStringLiteral("删除 / 恢复此行"), &dialog);
    mark->setObjectName("DeleteRow");
    // Keeps Enter from pressing this button as the dialog's default, which would mark a row
    // unasked.
    mark->setAutoDefault(false);
    QObject::connect(mark, &QPushButton::clicked, &dialog,
                     [&] { model.toggleDeleted(dialog.grid()->currentIndex().row()); });
    // Position 0 is in front of the stretch, so the button stands at the left edge and the close
    // button at the right.
    if (auto* buttons = dialog.findChild<QHBoxLayout*>("Buttons")) buttons->insertWidget(0, mark);
    // Gives the delete button a row to work on from the start.
    if (model.rowCount() > 0) dialog.grid()->setCurrentIndex(model.index(0, 0));
    dialog.exec();
    return model.deleted();
}
