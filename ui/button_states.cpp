/*
 * Keeps, as constant tables, which numbered buttons each handler switches on or off and which
 * captions it changes. buttonRow finds the row of an event, and the main window applies it to its
 * buttons. The results are spans over static arrays, so they stay valid for the whole run and
 * nobody has to free them.
 */
#include "ui/button_states.h"

#include <array>
#include <stdexcept>

namespace {

// An empty span means that the row changes nothing of that kind.
constexpr std::span<const int> kNone{};
constexpr std::span<const ButtonCaption> kNoCaptions{};

// enable, disable and captions per handler
constexpr int kSaveOn[] = {5, 6, 12, 13, 14, 19};
constexpr int kSaveOff[] = {1, 7, 20};
constexpr ButtonCaption kSaveCaptions[] = {{3, "清空输入"}};

constexpr int kClearOn[] = {1, 7};
constexpr int kClearOff[] = {5, 6, 8, 9, 10, 12, 13, 14, 16, 19};
constexpr ButtonCaption kClearCaptions[] = {{3, "重新输入"}};

constexpr int kManualOff[] = {6, 8, 9, 12, 13, 14, 19};

constexpr int kRestartOn[] = {3, 5, 6, 10, 11, 12, 13, 14, 19};
constexpr int kRestartOff[] = {1, 9};

// An open modification also shuts every command that would work on the old cell table.
constexpr int kOpenOff[] = {3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19, 20};
constexpr ButtonCaption kOpenCaptions[] = {{10, "关闭修改"}};

constexpr int kCloseOn[] = {7, 17, 18};
constexpr int kCloseOff[] = {3, 5, 6, 8, 11, 12, 13, 14, 16, 19};
// The main window reads this caption on button 10 to tell whether a modification is open, so its
// text must match the one compared there.
constexpr ButtonCaption kCloseCaptions[] = {{10, "打开修改"}};

constexpr int kChooseOn[] = {5, 12, 13, 14, 19};
constexpr int kChooseOff[] = {1, 7, 8, 10};
constexpr ButtonCaption kChooseCaptions[] = {{3, "清空输入"}};

constexpr int kStepOn[] = {5, 19};
constexpr int kStepOff[] = {7, 8, 9};

constexpr int kEndgameOff[] = {16};

constexpr int kSolutionOn[] = {3, 7};
constexpr int kSolutionOff[] = {1, 5, 6, 8, 9, 10, 16, 17, 18, 19};

constexpr int kDeleteOn[] = {5, 19};
constexpr int kDeleteOff[] = {7, 16};

constexpr int kEndgameSavedOn[] = {5};
constexpr int kEndgameSavedOff[] = {7, 20};

// No number stands in both lists of a row. Rows ending in true leave button 20 out of both,
// because the current record decides about it afterwards.
const ButtonRow kRows[] = {
    {ButtonEvent::SaveAccepted, kSaveOn, kSaveOff, kSaveCaptions, false},
    {ButtonEvent::ClearInput, kClearOn, kClearOff, kClearCaptions, false},
    {ButtonEvent::ManualSolving, kNone, kManualOff, kNoCaptions, false},
    {ButtonEvent::Restart, kRestartOn, kRestartOff, kNoCaptions, true},
    {ButtonEvent::ModifyOpen, kNone, kOpenOff, kOpenCaptions, false},
    {ButtonEvent::ModifyClose, kCloseOn, kCloseOff, kCloseCaptions, false},
    {ButtonEvent::Choose, kChooseOn, kChooseOff, kChooseCaptions, true},
    {ButtonEvent::PreviousNext, kStepOn, kStepOff, kNoCaptions, true},
    {ButtonEvent::EndgameSave, kNone, kEndgameOff, kNoCaptions, false},
    {ButtonEvent::ShowSolution, kSolutionOn, kSolutionOff, kNoCaptions, false},
    {ButtonEvent::DeleteConfirmed, kDeleteOn, kDeleteOff, kNoCaptions, true},
    {ButtonEvent::EndgameConfirmed, kEndgameSavedOn, kEndgameSavedOff, kNoCaptions, false},
};

constexpr int kStart[] = {1, 2, 3, 4, 7, 11, 17, 18};
// The window checks this list after each handler. Without a current puzzle, button 5 is off again
// even if a row has just enabled it.
constexpr int kNeedCurrent[] = {5, 6, 10, 12, 13, 14, 16, 19, 20};
// The numbers serve as indexes into the window's buttons_, so each needs a button made there.
constexpr int kAll[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20};

}  // namespace

const ButtonRow& buttonRow(ButtonEvent event) {
    for (const ButtonRow& row : kRows)
        if (row.event == event) return row;
    // Every event has a row now; a new one without a row is reported here instead of silently
    // changing nothing.
    throw std::logic_error("no button row for this handler");
}

std::span<const int> buttonsEnabledAtStart() { return kStart; }
std::span<const int> buttonsNeedingCurrentPuzzle() { return kNeedCurrent; }
std::span<const int> allButtons() { return kAll; }
