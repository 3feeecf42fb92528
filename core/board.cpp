/*
 * Shows and hides the message box Form2; both lines and their colour are set before the box
 * becomes visible.
 */
#include "core/board.h"

void showMessage(Board& board, std::string_view line1, std::string_view line2, Rgb colour) {
    board.setCaption("Form2.Label1", line1);
    board.setCaption("Form2.Label2", line2);
    board.setForeground("Form2.Label1", colour);
    board.setForeground("Form2.Label2", colour);
    board.setVisible("Form2", true);
}

void hideMessage(Board& board) { board.setVisible("Form2", false); }
