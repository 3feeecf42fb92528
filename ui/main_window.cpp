#include "ui/main_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/session.h"

MainWindow::MainWindow(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName("Form1");
    setWindowTitle("数独教学");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("数独教学", this));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    session_.shutDown();
    event->accept();
}
