#pragma once
// What the solving core sees of the window: controls addressed by their computed names
// ("Label55", "Label557", "Command5", "Form2", "Form2.Label1", ...) with caption,
// colours, visibility and enabled state, plus the few window actions the core needs.
// The main window implements it with widgets; tests use a recording fake.

#include <string>
#include <string_view>

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

class Board {
public:
    virtual ~Board() = default;

    virtual std::string caption(std::string_view control) const = 0;
    virtual void setCaption(std::string_view control, std::string_view text) = 0;
    virtual Rgb foreground(std::string_view control) const = 0;
    virtual void setForeground(std::string_view control, Rgb colour) = 0;
    virtual Rgb background(std::string_view control) const = 0;
    virtual void setBackground(std::string_view control, Rgb colour) = 0;
    virtual bool visible(std::string_view control) const = 0;
    virtual void setVisible(std::string_view control, bool on) = 0;
    virtual bool enabled(std::string_view control) const = 0;
    virtual void setEnabled(std::string_view control, bool on) = 0;
    // A label drawn with its background (cell labels are opaque once drawn).
    virtual void setOpaque(std::string_view control, bool on) = 0;

    // Mouse-input mode: the eight frame lines solid (on) or transparent (off).
    virtual bool mouseInputMode() const = 0;
    virtual void setMouseInputMode(bool on) = 0;
    // Every keyboard cell read-only, disabled and bound to its given in the puzzle bank.
    virtual void lockKeyboardCellsToBank() = 0;
    // Paints what has changed now (the please-wait text before a slow row runs).
    virtual void flush() = 0;
};

// A board that shows nothing (headless solving): reads are empty, writes are dropped.
class NullBoard : public Board {
public:
    std::string caption(std::string_view) const override { return {}; }
    void setCaption(std::string_view, std::string_view) override {}
    Rgb foreground(std::string_view) const override { return {}; }
    void setForeground(std::string_view, Rgb) override {}
    Rgb background(std::string_view) const override { return {255, 255, 255}; }
    void setBackground(std::string_view, Rgb) override {}
    bool visible(std::string_view) const override { return false; }
    void setVisible(std::string_view, bool) override {}
    bool enabled(std::string_view) const override { return true; }
    void setEnabled(std::string_view, bool) override {}
    void setOpaque(std::string_view, bool) override {}
    bool mouseInputMode() const override { return false; }
    void setMouseInputMode(bool) override {}
    void lockKeyboardCellsToBank() override {}
    void flush() override {}
};

// Control names built from a cell id (and digit), written in place: the display builds
// hundreds per step.
inline void appendNumber(std::string& s, int n) {
    if (n < 0 || n > 99) {
        s += std::to_string(n);
        return;
    }
    if (n > 9) s += static_cast<char>('0' + n / 10);
    s += static_cast<char>('0' + n % 10);
}
inline std::string cellLabel(int id) {
    std::string s = "Label";
    appendNumber(s, id);
    return s;
}
inline std::string candidateLabel(int id, int d) {
    std::string s = "Label";
    appendNumber(s, id);
    appendNumber(s, d);
    return s;
}
inline std::string keyboardCell(int id) {
    std::string s = "Text";
    appendNumber(s, id);
    return s;
}

// Colour roles of the board and the message box.
namespace colour {
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb blue{0, 0, 255};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb liveCandidate = blue;               // on white
inline constexpr Rgb solvedDigit = black;
inline constexpr Rgb givenShade{192, 192, 192};
inline constexpr Rgb placedDigit{255, 0, 255};           // on white
inline constexpr Rgb relatedCell = blue;
inline constexpr Rgb relatedCandidateShade{0, 255, 255};
inline constexpr Rgb eliminatedText{255, 128, 64};
inline constexpr Rgb eliminatedBack{255, 255, 0};
inline constexpr Rgb wrongText{255, 0, 0};
inline constexpr Rgb wrongBack{255, 128, 64};
inline constexpr Rgb linkedText{255, 0, 0};
inline constexpr Rgb linkedBack{255, 128, 255};
inline constexpr Rgb patternShade{128, 255, 128};
inline constexpr Rgb routeText{255, 0, 0};               // on white
inline constexpr Rgb unitMark{255, 255, 0};
inline constexpr Rgb deadCellMark{255, 255, 0};
inline constexpr Rgb knownDigit{0, 128, 255};            // on relatedCandidateShade
inline constexpr Rgb clearedShade{244, 244, 244};
inline constexpr Rgb clearedIndicator{240, 240, 240};
inline constexpr Rgb hint{0, 128, 0};                    // candidates of a give-up hint
inline constexpr Rgb messageInfo = blue;
inline constexpr Rgb messageError{255, 0, 128};
inline constexpr Rgb messageStop{128, 0, 128};
}  // namespace colour

// The message box Form2: two lines in one colour, shown modeless.
void showMessage(Board& board, std::string_view line1, std::string_view line2, Rgb colour);
void hideMessage(Board& board);
