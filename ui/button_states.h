#pragma once
// Which buttons of the main window each handler enables and disables, and which captions
// it sets. A row is a change: buttons it does not name keep their state.

#include <span>

enum class ButtonEvent {
    SaveAccepted,      // "保  存" with at least 17 givens
    ClearInput,        // "重新输入" / "清空输入"
    ManualSolving,     // "人工解题"
    Restart,           // "重新开始"
    ModifyOpen,        // "打开修改"
    ModifyClose,       // "关闭修改"
    Choose,            // "选择数独题"
    PreviousNext,      // "上 一  题", "下 一  题"
    EndgameSave,       // "残局保存" (the question)
    ShowSolution,      // "查询题解"
    DeleteConfirmed,   // the delete dialog's "删  除"
    EndgameConfirmed,  // the endgame dialog's "保  存"
};

struct ButtonCaption {
    int button;
    const char* caption;
};

struct ButtonRow {
    ButtonEvent event;
    std::span<const int> enable;
    std::span<const int> disable;
    std::span<const ButtonCaption> captions;
    // "查询题解" follows 解 of the record then current.
    bool solutionFollowsRecord;
};

const ButtonRow& buttonRow(ButtonEvent event);

// Enabled when the window opens; every other button starts disabled.
std::span<const int> buttonsEnabledAtStart();
// Buttons that act on the current puzzle: disabled whenever the bank has none.
std::span<const int> buttonsNeedingCurrentPuzzle();

// The button numbers of the main window (there is no 15).
std::span<const int> allButtons();
