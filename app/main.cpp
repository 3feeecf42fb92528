#include <QApplication>
#include <QMessageBox>

#include "app/session.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    useChineseFont();
    std::unique_ptr<Session> session;
    try {
        session = std::make_unique<Session>(Database::kFileName);
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "数独教学", QString::fromUtf8(e.what()));
        return 1;
    }
    MainWindow window(*session);
    window.show();
    return app.exec();
}
