#include <QApplication>
#include <QMessageBox>

#include "ui/start_up.h"

namespace {

void showError(const std::string& text) { QMessageBox::critical(nullptr, "数独教学", QString::fromStdString(text)); }

// Every handler catches its own failures; this one stops any that would still leave an
// event handler, so none ends the program.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            showError(std::string("操作未完成：") + e.what() + "\n已保存的数据没有丢失；可以继续使用，或退出后重新启动。");
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    Application app(argc, argv);
    useChineseFont();
    std::optional<Started> started = startUp(Database::kFileName, showError);
    if (!started) return 1;
    started->window->show();
    return app.exec();
}
