// Commands that act on the board and the current puzzle without moving to another one:
// modification of the current bank record, the stored solution, manual solving and the
// notes viewer.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPushButton>
#include <QTextBrowser>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "app/session.h"
#include "core/board.h"
#include "core/driver_common.h"
#include "core/placement.h"
#include "core/step_display.h"
#include "ui/main_window.h"
#include "ui/puzzle_load.h"
#include "ui/qt_board.h"

void MainWindow::toggleModification() {
    if (buttons_[10]->text() == QStringLiteral("打开修改"))
        openModification();
    else
        closeModification();
}

void MainWindow::openModification() {
    Database& db = session_.db();
    const auto current = db.currentPuzzle();
    if (!current) return;  // nothing to modify
    db.clearSolution();
    // The questions of the two dialogs would act on the record being modified.
    showForm(form3_, false);
    showForm(form4_, false);
    deleteKey_.reset();
    // Input goes into this record, and only while it stays current.
    switchMouseInputOn({InputTarget::Kind::Bank, current->key});
    makeKeyboardCellsEditable();
    applyButtonRow(ButtonEvent::ModifyOpen);
}

void MainWindow::closeModification() {
    setMouseInputMode(false);
    // The edited givens, without the givens mark and without propagation.
    load::buildCellTable(*this, load::currentRecord(*this));
    for (const Cell& cell : session_.engine().表13.rec) {
        const std::string label = ::cellLabel(cell.a0);
        if (cell.c0 > 0) {
            board_->setCaption(label, std::to_string(cell.c0));
            board_->setBackground(label, colour::givenShade);
            board_->setForeground(label, colour::black);
        } else {
            board_->setCaption(label, " ");
            board_->setBackground(label, colour::white);
        }
    }
    lockKeyboardCells();
    applyButtonRow(ButtonEvent::ModifyClose);
}

void MainWindow::showSolution() {
    SharedVars& vars = session_.vars();
    vars.resetForNewSolve();
    load::hideMessageBox(*this);
    const auto record = load::currentRecord(*this);
    load::showPuzzleInfo(*this, record);
    if (record) {
        for (int k = 0; k < 81; ++k) {
            if (record->x[k] <= 0) continue;
            const int id = idOfRecord(k);
            const std::string label = ::cellLabel(id);
            board_->setCaption(label, std::to_string(record->x[k]));
            board_->setForeground(label, colour::black);
            board_->setBackground(label, colour::white);
            board_->setOpaque(label, true);
            keyboard_[id]->bindTo(KeyboardCell::Source::Bank);
            hideCandidatesOf(id);
        }
        for (int k = 0; k < 81; ++k)
            if (record->xy[k] > 0) board_->setBackground(::cellLabel(idOfRecord(k)), colour::givenShade);
    }
    for (int k = 0; k < 81; ++k) hideCandidatesOf(idOfRecord(k));
    board_->setCaption("Label30", twoCharacters(vars.zc17));
    applyButtonRow(ButtonEvent::ShowSolution);
}

void MainWindow::manualSolving() {
    load::hideMessageBox(*this);
    switchMouseInputOn(inputTableTarget());
    parkFrames();
    CellTable& table = session_.engine().表13;
    for (const Cell& cell : table.rec) {
        if (cell.c0 != 0) continue;
        for (int d = 1; d <= 9; ++d) {
            const std::string name = ::candidateLabel(cell.a0, d);
            if (cell.a[d] == 1) board_->setVisible(name, false);
            board_->setBackground(name, colour::white);
        }
    }
    // The first pending placement in table order is propagated and shown as such.
    for (Cell& cell : table.rec) {
        if (cell.c0 == 0 || cell.b[1] != 1) continue;
        程序11(table, cell);
        cell.b[1] = 3;
        hidePeers(cell.c2, cell.c3, cell.c0);
        break;
    }
    applyButtonRow(ButtonEvent::ManualSolving);
}

namespace {

constexpr off_t kNotesMaxBytes = 4 << 20;

// The notes document, read only when it is a regular file of sane size (a FIFO or a
// device there would hang the window or fill the memory). Nothing for a missing file;
// the reason as two message lines for one that is refused.
struct Notes {
    QString html;
    std::optional<std::pair<std::string, std::string>> refusal;
};

Notes readNotes(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    // A new start writes the shipped document where nothing is.
    auto refuse = [&](const std::string& why) {
        Notes n;
        n.refusal = std::make_pair("备注说明 " + name + " " + why + "，", std::string("未打开；请删除或改名后重新启动。"));
        return n;
    };
    // Non-blocking: opening a FIFO does not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        return refuse("无法读取");
    }
    struct stat st {};
    Notes notes;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        notes = refuse("不是普通文件");
    } else if (st.st_size > kNotesMaxBytes) {
        notes = refuse("超过 4 MB");
    } else {
        QByteArray bytes(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
            if (n <= 0) break;
            done += n;
        }
        bytes.truncate(done);
        notes.html = QString::fromUtf8(bytes);
    }
    ::close(fd);
    return notes;
}

}  // namespace

void MainWindow::showNotes() {
    auto* viewer = form5_->findChild<QTextBrowser*>("Olecontrol1");
    const Notes notes = readNotes(session_.notesPath());
    if (notes.refusal) {
        showMessage(*board_, notes.refusal->first, notes.refusal->second, colour::messageError);
        return;
    }
    // A missing document gives an empty viewer.
    if (notes.html.isEmpty())
        viewer->clear();
    else
        viewer->setHtml(notes.html);
    showForm(form5_, true);
}

void MainWindow::hideNotes() { showForm(form5_, false); }
