/*
 * Keeps what painting code sets in a map from control name to Control and gives it back through
 * the Board getters. Setters go through at, which creates a missing entry with the defaults;
 * getters go through get, which never inserts, so reading a name leaves controls unchanged.
 * Keyboard locks and flushes are only counted.
 */
#pragma once
// A board without widgets: every property set is remembered by control name, so tests
// can read back what a painter did. Unknown controls read as empty, black on white,
// visible and enabled.

#include <map>
#include <string>

#include "core/board.h"

class RecordingBoard : public Board {
public:
    struct Control {
        std::string caption;
        Rgb fg{0, 0, 0};
        Rgb bg{255, 255, 255};
        bool visible = true;
        bool enabled = true;
        // No override reads this back; a test gets it through get(c).opaque.
        bool opaque = false;
    };

    std::string caption(std::string_view c) const override { return get(c).caption; }
    void setCaption(std::string_view c, std::string_view t) override { at(c).caption = std::string(t); }
    Rgb foreground(std::string_view c) const override { return get(c).fg; }
    void setForeground(std::string_view c, Rgb v) override { at(c).fg = v; }
    Rgb background(std::string_view c) const override { return get(c).bg; }
    void setBackground(std::string_view c, Rgb v) override { at(c).bg = v; }
    bool visible(std::string_view c) const override { return get(c).visible; }
    void setVisible(std::string_view c, bool v) override { at(c).visible = v; }
    bool enabled(std::string_view c) const override { return get(c).enabled; }
    void setEnabled(std::string_view c, bool v) override { at(c).enabled = v; }
    void setOpaque(std::string_view c, bool v) override { at(c).opaque = v; }
    bool mouseInputMode() const override { return mouseMode; }
    void setMouseInputMode(bool on) override { mouseMode = on; }
    void lockKeyboardCellsToBank() override { ++keyboardLocks; }
    void flush() override { ++flushes; }

    const Control& get(std::string_view c) const {
        // Shared by all unknown names. A reference to it does not follow a later setter call, so
        // call get again after painting.
        static const Control blank;
        auto it = controls.find(std::string(c));
        return it == controls.end() ? blank : it->second;
    }
    Control& at(std::string_view c) { return controls[std::string(c)]; }

    std::map<std::string, Control> controls;
    bool mouseMode = true;
    // Clearing controls resets neither these counters nor mouseMode.
    int keyboardLocks = 0;
    int flushes = 0;
};
