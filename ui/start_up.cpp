/*
 * Builds the session, then the window that refers to it; on an exception the window goes first,
 * and both are gone before report runs.
 */
#include "ui/start_up.h"

std::optional<Started> startUp(const std::string& dbPath, const std::function<void(const std::string&)>& report) {
    Started started;
    try {
        started.session = std::make_unique<Session>(dbPath);
        started.window = std::make_unique<MainWindow>(*started.session);
    } catch (const std::exception& e) {
        started.window.reset();
        started.session.reset();
        report(e.what());
        return std::nullopt;
    }
    return started;
}
