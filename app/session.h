#pragma once
// The application object: the store, the solving state and the shared run-time
// variables, with start-up and shut-down.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/folder_lock.h"
#include "core/engine.h"
#include "core/step_history.h"
#include "data/database.h"

// Captions of Command18 and Command17 for the order marker's 程序名 (compared in full,
// trailing blanks aside); nullopt keeps the design captions.
std::optional<std::pair<std::string, std::string>> orderButtonCaptions(const std::string& marker);

// What a click of Command18 does for its present caption: the stored order it applies and
// the new captions of Command18 and Command17; nullopt for any other caption (then the
// click only re-sorts).
struct OrderSwitch {
    int stored;
    std::string command18, command17;
};
std::optional<OrderSwitch> orderSwitchFor(const std::string& command18Caption);

class Session {
public:
    // Takes the working folder (the database's folder) for this program, opens (or
    // creates and seeds) the database at `path` and sets the start-up state. A folder
    // without the notes document gets the shipped one. Throws DbError with a message for
    // the user when the folder is in use or the database is refused; nothing is written
    // then.
    explicit Session(const std::string& path);

    static constexpr const char* kNotesFileName = "使用说明.html";
    // The lock file beside the database: the database's file name with ".lock".
    static std::string lockPathFor(const std::string& dbPath) { return dbPath + ".lock"; }
    // The notes document in the working folder (the database's folder).
    const std::string& notesPath() const { return notesPath_; }

    Database& db() { return *db_; }
    Engine& engine() { return engine_; }
    SharedVars& vars() { return engine_.vars; }
    StepHistory& history() { return history_; }

    // A new solve with an empty history: history and step counter, grade counters,
    // highest row tried and use marks go.
    void beginNewSolve();
    // Exit: blanks the input record; the database closes with the session.
    void shutDown();

private:
    FolderLock lock_;  // first taken, last released
    std::string notesPath_;
    std::unique_ptr<Database> db_;
    Engine engine_;
    StepHistory history_;
};
