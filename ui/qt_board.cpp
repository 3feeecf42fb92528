/*
 * Carries out the board's calls on real Qt widgets. The constructor indexes the widgets of the
 * main window and of forms 2 to 5 by object name; after that each call resolves its name through
 * require and then acts according to the kind of widget: BoardLabel has its own caption and
 * colours, while buttons and line edits use their text and palette. A name that is not found is
 * recorded, and the call then does nothing or returns a default.
 */
#include "ui/qt_board.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QtDebug>

#include "ui/board_widgets.h"
#include "ui/main_window.h"

QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
Rgb toRgb(const QColor& c) { return Rgb{c.red(), c.green(), c.blue()}; }

namespace {

// The length is passed along because a string_view need not end in a null character.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The search covers nested children as well, so parent must itself be a window for the test below
// to let them through. If two widgets share a name, the one found later replaces the earlier.
QHash<QString, QWidget*> childrenByName(QWidget* parent) {
    QHash<QString, QWidget*> map;
    for (QWidget* w : parent->findChildren<QWidget*>()) {
        // Controls of another window belong to that window.
        if (w->window() != parent || w->objectName().isEmpty()) continue;
        map.insert(w->objectName(), w);
    }
    return map;
}

QPalette::ColorRole textRole(QWidget* w) {
    if (qobject_cast<QAbstractButton*>(w)) return QPalette::ButtonText;
    if (qobject_cast<QLineEdit*>(w)) return QPalette::Text;
    return QPalette::WindowText;
}

// Must pair with textRole: buttons and line edits are painted from their own palette roles, so
// setting Window on them would not colour their face.
QPalette::ColorRole backRole(QWidget* w) {
    if (qobject_cast<QAbstractButton*>(w)) return QPalette::Button;
    if (qobject_cast<QLineEdit*>(w)) return QPalette::Base;
    return QPalette::Window;
}

}  // namespace

// The maps are filled once and hold plain pointers, so the widgets must exist and carry their
// names by now; one added or renamed later is not found under its new name.
QtBoard::QtBoard(MainWindow& window) : window_(window) {
    main_ = childrenByName(&window);
    main_.insert("Form1", &window);
    for (int n = 2; n <= 5; ++n) {
        QWidget* form = window.form(n);
        forms_[form->objectName()] = {form, childrenByName(form)};
    }
}

// Splits at the first dot: "Form2.Label1" gives form "Form2" and child "Label1". A plain name is
// looked up among the main window's controls before the forms, so a control there hides a form of
// the same name.
QWidget* QtBoard::find(const QString& name) const {
    const qsizetype dot = name.indexOf('.');
    if (dot < 0) {
        if (auto it = main_.find(name); it != main_.end()) return it.value();
        if (auto f = forms_.find(name); f != forms_.end()) return f->second.first;
        return nullptr;
    }
    const QString form = name.left(dot), child = name.mid(dot + 1);
    // Form1 is kept in main_, not in forms_, so its prefix needs this separate branch.
    if (form == "Form1") return main_.value(child, nullptr);
    auto f = forms_.find(form);
    if (f == forms_.end()) return nullptr;
    return f->second.second.value(child, nullptr);
}

QWidget* QtBoard::find(std::string_view control) const { return find(qs(control)); }

QWidget* QtBoard::require(std::string_view control) const {
    QWidget* w = find(control);
    if (!w) {
        // Each miss is appended, so a name asked for twice is listed twice. The list is mutable
        // because the const getters come through here as well.
        unknown_.emplace_back(control);
        qWarning("board: no control named %s", std::string(control).c_str());
    }
    return w;
}

// An unknown control needs no test of its own: casting a null pointer gives null in each branch,
// and the result is an empty string.
std::string QtBoard::caption(std::string_view control) const {
    QWidget* w = require(control);
    if (auto* l = dynamic_cast<BoardLabel*>(w)) return l->caption().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
    return {};
}

void QtBoard::setCaption(std::string_view control, std::string_view text) {
    QWidget* w = require(control);
    if (auto* l = dynamic_cast<BoardLabel*>(w))
        l->setCaption(qs(text));
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(qs(text));
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(qs(text));
}

Rgb QtBoard::foreground(std::string_view control) const {
    QWidget* w = require(control);
    if (!w) return colour::black;
    if (auto* l = dynamic_cast<BoardLabel*>(w)) return toRgb(l->foreground());
    return toRgb(w->palette().color(textRole(w)));
}

void QtBoard::setForeground(std::string_view control, Rgb c) {
    QWidget* w = require(control);
    if (!w) return;
    if (auto* l = dynamic_cast<BoardLabel*>(w)) {
        l->setForeground(toQColor(c));
        return;
    }
    // Works on a copy of the palette so that the other roles keep their colours.
    QPalette p = w->palette();
    p.setColor(textRole(w), toQColor(c));
    w->setPalette(p);
}

Rgb QtBoard::background(std::string_view control) const {
    QWidget* w = require(control);
    if (!w) return colour::white;
    if (auto* l = dynamic_cast<BoardLabel*>(w)) return toRgb(l->background());
    return toRgb(w->palette().color(backRole(w)));
}

void QtBoard::setBackground(std::string_view control, Rgb c) {
    QWidget* w = require(control);
    if (!w) return;
    if (auto* l = dynamic_cast<BoardLabel*>(w)) {
        l->setBackground(toQColor(c));
        return;
    }
    QPalette p = w->palette();
    p.setColor(backRole(w), toQColor(c));
    w->setPalette(p);
}

bool QtBoard::visible(std::string_view control) const {
    QWidget* w = require(control);
    // isHidden reports the control's own state, so a control that was not hidden itself counts as
    // visible even while its window is closed; isVisible would say false.
    return w && !w->isHidden();
}

void QtBoard::setVisible(std::string_view control, bool on) {
    QWidget* w = require(control);
    if (!w) return;
    // Forms are windows of their own and go through the main window's showForm; only controls
    // inside a window are switched directly.
    if (w->isWindow())
        window_.showForm(w, on);
    else
        w->setVisible(on);
}

bool QtBoard::enabled(std::string_view control) const {
    QWidget* w = require(control);
    return w && w->isEnabled();
}

void QtBoard::setEnabled(std::string_view control, bool on) {
    if (QWidget* w = require(control)) w->setEnabled(on);
}

void QtBoard::setOpaque(std::string_view control, bool on) {
    if (auto* l = dynamic_cast<BoardLabel*>(require(control))) l->setOpaque(on);
}

bool QtBoard::mouseInputMode() const { return window_.mouseInputMode(); }

void QtBoard::setMouseInputMode(bool on) { window_.setMouseInputMode(on); }

void QtBoard::lockKeyboardCellsToBank() {
    window_.bindKeyboardCellsToBank();
    window_.lockKeyboardCells();
}

void QtBoard::flush() { window_.paintNow(); }
