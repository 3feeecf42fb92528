// The technique order: the switch among the stored orders, the technique-table browse
// and its re-sort, and the rows reported for wrong arguments.
#include <QLabel>
#include <QPushButton>

#include "command_support.h"
#include "core/board.h"

namespace {

class TechniqueOrder : public CommandTest {
public:
    struct Row {
        long long key;
        int 序, 序1, 序2, 序3;
        std::string 程序名, 用;
        int 使用数;
    };
    // 表4 in table order, by SQL.
    std::vector<Row> table() {
        std::vector<Row> out;
        rows("SELECT 键, 序, 序1, 序2, 序3, 程序名, 用, 使用数 FROM 表4 ORDER BY ord, 键", [&](sqlite3_stmt* st) {
            auto text = [&](int c) {
                const unsigned char* t = sqlite3_column_text(st, c);
                return std::string(t ? reinterpret_cast<const char*>(t) : "");
            };
            out.push_back({sqlite3_column_int64(st, 0), sqlite3_column_int(st, 1), sqlite3_column_int(st, 2),
                           sqlite3_column_int(st, 3), sqlite3_column_int(st, 4), text(5), text(6),
                           sqlite3_column_int(st, 7)});
        });
        return out;
    }
    std::vector<long long> keys() {
        std::vector<long long> out;
        for (const Row& r : table()) out.push_back(r.key);
        return out;
    }
    // 序 runs 1..n in table order.
    void expectRenumbered() {
        const auto t = table();
        for (size_t k = 0; k < t.size(); ++k) ASSERT_EQ(t[k].序, int(k + 1)) << "row " << k;
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const Row& r : table()) out.push_back(r.程序名);
        return out;
    }
};

// Three clicks from the marker "排序1" go round the stored orders; a restart of the program
// shows the same captions after each.
TEST_F(TechniqueOrder, SwitchCyclesThroughTheStoredOrders) {
    EXPECT_EQ(caption(18) + "/" + caption(17), "排序（2）/教学排序");
    struct Click {
        const char *c18, *c17, *marker;
        int Row::*stored;
    };
    const Click clicks[] = {{"排序（3）", "解题排序", "排序2", &Row::序2},
                            {"排序（1）", "教程排序", "排序3", &Row::序3},
                            {"排序（2）", "教学排序", "排序1", &Row::序1}};
    const std::set<int> on = enabledButtons();
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.marker);
        showMessage(board(), "提示", "", colour::messageInfo);
        clickButton(18);
        EXPECT_FALSE(board().visible("Form2"));
        EXPECT_EQ(caption(18) + "/" + caption(17), std::string(c.c18) + "/" + c.c17);
        EXPECT_EQ(enabledButtons(), on);
        const auto t = table();
        EXPECT_EQ(t.front().程序名, c.marker);
        expectRenumbered();
        for (size_t k = 1; k < t.size(); ++k) EXPECT_LE(t[k - 1].*c.stored, t[k].*c.stored) << k;
        reopen();
        w().splash()->hide();
        EXPECT_EQ(caption(18) + "/" + caption(17), std::string(c.c18) + "/" + c.c17);
    }
}

// The design caption names no stored order: the click only sorts and renumbers.
TEST_F(TechniqueOrder, DesignCaptionOnlyRenumbers) {
    const auto before = keys();
    sqlExec("UPDATE 表4 SET 序 = 500 WHERE ord = 5");
    reopen();
    w().splash()->hide();
    board().setCaption("Command18", "排序(2)");
    clickButton(18);
    EXPECT_EQ(caption(18) + "/" + caption(17), "排序(2)/教学排序");
    std::vector<long long> expected = before;
    expected.erase(expected.begin() + 4);
    expected.push_back(before[4]);
    EXPECT_EQ(keys(), expected);
    expectRenumbered();
    EXPECT_EQ(table().front().程序名, "排序1");
}

// Without a marker the captions still go round but no 程序名 changes, and the next start
// shows the design captions.
TEST_F(TechniqueOrder, NoMarker) {
    // The marker row deleted in the browse.
    onBrowse([](BrowseDialog& d) {
        d.grid()->setCurrentIndex(d.grid()->model()->index(0, 0));
        d.findChild<QPushButton*>("DeleteRow")->click();
    });
    clickButton(17);
    ASSERT_NE(table().front().程序名, "排序1");
    const auto namesBefore = names();
    clickButton(18);
    EXPECT_EQ(caption(18) + "/" + caption(17), "排序（3）/解题排序");
    EXPECT_EQ(names().size(), namesBefore.size());
    auto sorted = names(), old = namesBefore;
    std::sort(sorted.begin(), sorted.end());
    std::sort(old.begin(), old.end());
    EXPECT_EQ(sorted, old);
    const auto t = table();
    for (size_t k = 1; k < t.size(); ++k) EXPECT_LE(t[k - 1].序2, t[k].序2);
    reopen();
    w().splash()->hide();
    EXPECT_EQ(caption(18) + "/" + caption(17), "排序(2)/解题排序");
}

// The marker is the first row whose 程序名 begins with "排序", wherever it stands.
TEST_F(TechniqueOrder, MarkerBehindAnotherRow) {
    const auto start = table();
    sqlExec("UPDATE 表4 SET ord = 0 WHERE ord = 2");
    reopen();
    w().splash()->hide();
    board().setCaption("Command18", "排序（2）");
    clickButton(18);
    const auto after = table();
    EXPECT_EQ(after.front().key, start.front().key);
    EXPECT_EQ(after.front().程序名, "排序2");
    EXPECT_EQ(after[1].程序名, start[1].程序名);
}

// The browse shows its eleven fields; edits land at once and bad values are refused; on
// closing the rows are sorted by 序 (equal values keep their order), renumbered, and the
// rows marked for deletion are gone. Use marks and counts survive.
TEST_F(TechniqueOrder, BrowseEditsAndResort) {
    const auto before = table();
    const auto k = [&](int 序) { return before[序 - 1].key; };
    QStringList headers;
    std::vector<std::string> refusals;
    std::string midBrowse;
    bool messageInBrowse = true;
    onBrowse([&](BrowseDialog& d) {
        messageInBrowse = board().visible("Form2");
        QAbstractItemModel* m = d.grid()->model();
        for (int c = 0; c < m->columnCount(); ++c) headers << m->headerData(c, Qt::Horizontal).toString();
        auto at = [&](int 序, const char* field) { return m->index(序 - 1, int(headers.indexOf(field))); };
        struct Bad {
            const char* field;
            QVariant value;
        };
        for (const Bad& bad : {Bad{"序", "abc"}, Bad{"序", 0}, Bad{"使用数", 100000}, Bad{"关", "x"}}) {
            EXPECT_FALSE(m->setData(at(30, bad.field), bad.value)) << bad.field;
            refusals.push_back(d.status()->text().toStdString());
        }
        EXPECT_TRUE(m->setData(at(9, "序"), 5));  // behind the existing 5
        EXPECT_TRUE(m->setData(at(12, "序"), 20));
        EXPECT_TRUE(m->setData(at(13, "序"), 20));
        EXPECT_TRUE(m->setData(at(16, "用"), "**"));
        EXPECT_TRUE(m->setData(at(16, "使用数"), 42));
        EXPECT_TRUE(m->setData(at(18, "技巧名"), "改名"));
        auto* mark = d.findChild<QPushButton*>("DeleteRow");
        d.grid()->setCurrentIndex(at(15, "序"));
        mark->click();
        d.grid()->setCurrentIndex(at(17, "序"));
        mark->click();
        mark->click();  // and taken back
        midBrowse = sqlText("SELECT 序 FROM 表4 WHERE 键 = " + std::to_string(k(9)));
    });
    showMessage(board(), "提示", "", colour::messageInfo);
    clickButton(17);
    EXPECT_FALSE(messageInBrowse);  // hidden before the browse opens
    EXPECT_EQ(headers.join(","), "序,技巧级别,技巧名,英文名,关,用,页数,难度,原文件名,原文件网址,使用数");
    for (const std::string& r : refusals) EXPECT_NE(r.find("修改未保存"), std::string::npos) << r;
    EXPECT_EQ(midBrowse, "5");  // stored as made

    std::vector<long long> expected;
    for (int n : {1, 2, 3, 4, 5, 9, 6, 7, 8, 10, 11, 14, 16, 17, 18, 19, 12, 13}) expected.push_back(k(n));
    for (int n = 20; n <= int(before.size()); ++n) expected.push_back(k(n));
    EXPECT_EQ(keys(), expected);
    expectRenumbered();
    const auto t = table();
    for (const Row& r : t) {
        if (r.key == k(16)) {
            EXPECT_EQ(r.用, "**");
            EXPECT_EQ(r.使用数, 42);
        }
        for (const Row& o : before)
            if (o.key == r.key) {
                EXPECT_EQ(r.序1, o.序1);
                EXPECT_EQ(r.序3, o.序3);
            }
    }
    EXPECT_EQ(sqlText("SELECT 技巧名 FROM 表4 WHERE 键 = " + std::to_string(k(18))), "改名");
    EXPECT_EQ(sqlInt("SELECT 使用数 FROM 表4 WHERE 键 = " + std::to_string(k(30))), before[29].使用数);
    EXPECT_FALSE(board().visible("Form2"));
    reopen();
    EXPECT_EQ(keys(), expected);
}

// A re-sort that fails half-way leaves the technique table as it was, and says so.
TEST_F(TechniqueOrder, FailedResortKeepsTheTable) {
    const std::string before = dump("表4");
    s().db().faultHook = [](const char* point) {
        if (std::string(point) == "resortTechniques") throw std::runtime_error("磁盘已满");
    };
    onBrowse([](BrowseDialog& d) {
        d.grid()->setCurrentIndex(d.grid()->model()->index(6, 0));
        d.findChild<QPushButton*>("DeleteRow")->click();
    });
    clickButton(17);
    s().db().faultHook = nullptr;
    EXPECT_EQ(dump("表4"), before);
    EXPECT_EQ(s().db().techniqueRows().size(), table().size());
    EXPECT_TRUE(board().visible("Form2"));
    EXPECT_EQ(board().caption("Form2.Label1"), "操作未完成，数据未改动：");
}

// Rows the walk would skip for wrong arguments are named at start-up and after the browse.
TEST_F(TechniqueOrder, RowsWithWrongArgumentsAreReported) {
    onBrowse([](BrowseDialog&) {});
    clickButton(17);
    EXPECT_FALSE(board().visible("Form2"));  // none in the shipped table

    sqlExec("UPDATE 表4 SET 附2 = 0 WHERE ord = 23");
    sqlExec("UPDATE 表4 SET 附1 = 90 WHERE ord = 25");
    reopen();
    EXPECT_TRUE(board().visible("Form2"));
    EXPECT_EQ(board().caption("Form2.Label1"), "技巧表中有 2 行参数有误，解题时跳过：");
    EXPECT_EQ(board().caption("Form2.Label2"), "序 23 程序73、序 25 程序73");
    EXPECT_EQ(board().foreground("Form2.Label1"), colour::messageError);
    w().splash()->hide();
    w().form(2)->findChild<QPushButton*>("Command1")->click();
    onBrowse([](BrowseDialog&) {});
    clickButton(17);
    EXPECT_TRUE(board().visible("Form2"));
    EXPECT_EQ(board().caption("Form2.Label2"), "序 23 程序73、序 25 程序73");
}

}  // namespace
