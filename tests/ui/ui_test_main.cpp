// One QApplication for all window tests, on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/main_window.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useChineseFont();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
