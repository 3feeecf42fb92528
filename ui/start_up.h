#pragma once
// Start-up of the program: the session on the working folder's database and the main
// window over it. A failure on the way (folder in use, a refused or unwritable file, an
// error while the window is built) is reported once and leaves nothing open.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/session.h"
#include "ui/main_window.h"

struct Started {
    std::unique_ptr<Session> session;  // outlives the window
    std::unique_ptr<MainWindow> window;
};

std::optional<Started> startUp(const std::string& dbPath, const std::function<void(const std::string&)>& report);
