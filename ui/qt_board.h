#pragma once
// The board interface over the real windows: controls are found by their object name,
// per window ("Form2.Label1" is Label1 of the message box, a plain name is a control of
// the main window, "Form2" is the message box itself).

#include <QColor>
#include <QHash>
#include <QString>
#include <map>
#include <vector>

#include "core/board.h"

class MainWindow;
class QWidget;

QColor toQColor(Rgb c);
Rgb toRgb(const QColor& c);

class QtBoard : public Board {
public:
    explicit QtBoard(MainWindow& window);

    std::string caption(std::string_view control) const override;
    void setCaption(std::string_view control, std::string_view text) override;
    Rgb foreground(std::string_view control) const override;
    void setForeground(std::string_view control, Rgb colour) override;
    Rgb background(std::string_view control) const override;
    void setBackground(std::string_view control, Rgb colour) override;
    bool visible(std::string_view control) const override;
    void setVisible(std::string_view control, bool on) override;
    bool enabled(std::string_view control) const override;
    void setEnabled(std::string_view control, bool on) override;
    void setOpaque(std::string_view control, bool on) override;
    bool mouseInputMode() const override;
    void setMouseInputMode(bool on) override;
    void lockKeyboardCellsToBank() override;
    void flush() override;

    // The control of that name, or nullptr.
    QWidget* find(std::string_view control) const;
    QWidget* find(const QString& control) const;
    QWidget* find(const char* control) const { return find(std::string_view(control)); }
    // Names asked for that no window has (kept for diagnosis; such calls do nothing).
    const std::vector<std::string>& unknownNames() const { return unknown_; }

private:
    QWidget* require(std::string_view control) const;

    MainWindow& window_;
    QHash<QString, QWidget*> main_;
    std::map<QString, std::pair<QWidget*, QHash<QString, QWidget*>>> forms_;
    mutable std::vector<std::string> unknown_;
};
