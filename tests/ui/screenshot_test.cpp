// Renders the main window in the situations a person should look at, as PNG files in
// the build folder's screenshots directory.
#include <QDir>
#include <QPixmap>

#include "window_fixture.h"

namespace {

void save(QWidget* w, const char* name) {
    QDir().mkpath(SCREENSHOT_DIR);
    const QString file = QString(SCREENSHOT_DIR) + "/" + name + ".png";
    ASSERT_TRUE(w->grab().save(file)) << file.toStdString();
}

class Screenshots : public WindowTest {};

TEST_F(Screenshots, StartUp) {
    w().splash()->hide();
    save(&w(), "a_start");
}

}  // namespace
