/*
 * Paints the board's labels and frame lines and turns mouse and keyboard events into calls on a
 * BoardInput. The mouse labels and keyboard cells take their row, column and digit from their
 * object names, so a name is part of a widget's behaviour and must have the expected prefix and
 * digits. Moves, clicks, focus changes and typed digits go out through the input pointer, which is
 * tested for null before use. Setters that change the look repaint only on a real change.
 */
#include "ui/board_widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

// The prefix is checked only in builds with assertions; elsewhere the same number of characters is
// cut off whatever they are. "Label47" with "Label" gives "47".
QString nameDigits(const QString& name, const QString& prefix) {
    Q_ASSERT(name.startsWith(prefix));
    return name.mid(prefix.size());
}

namespace {
// The string must be longer than k; a character that is not a digit gives -1.
int digitAt(const QString& digits, int k) { return digits.at(k).digitValue(); }
}  // namespace

// ---- BoardLabel ----

BoardLabel::BoardLabel(const QString& name, QWidget* parent, const QString& caption)
    : QWidget(parent), caption_(caption) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

void BoardLabel::setCaption(const QString& text) {
    if (text == caption_) return;
    caption_ = text;
    update();
}

void BoardLabel::setForeground(const QColor& c) {
    if (c == fg_) return;
    fg_ = c;
    update();
}

void BoardLabel::setBackground(const QColor& c) {
    if (c == bg_) return;
    bg_ = c;
    update();
}

void BoardLabel::setOpaque(bool on) {
    if (on == opaque_) return;
    opaque_ = on;
    update();
}

void BoardLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Without the fill, whatever lies behind the label shows through around the text.
    if (opaque_) p.fillRect(rect(), bg_);
    if (caption_.isEmpty()) return;
    p.setPen(fg_);
    p.setFont(font());
    p.drawText(rect(), static_cast<int>(align_), caption_);
}

// ---- CellLabel ----

CellLabel::CellLabel(const QString& name, QWidget* parent, BoardInput* input)
    : BoardLabel(name, parent), input_(input) {
    const QString digits = nameDigits(name, "Label");
    r_ = digitAt(digits, 0);
    c_ = digitAt(digits, 1);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    setAlignment(Qt::AlignCenter);
}

namespace {
// A move reaches the label under the pointer. While a button is held every move goes to
// the label that was pressed, wherever the pointer is: it is passed on to the label under
// the pointer (nothing when that is no board label).
void boardMove(QWidget* self, QMouseEvent* e, BoardInput* input) {
    if (!input) return;
    QWidget* under = self;
    if (e->buttons() != Qt::NoButton) {
        QWidget* window = self->window();
        // childAt wants window coordinates and skips widgets transparent to the mouse, such as
        // BoardLine. Over no child it returns null, both casts then fail and nothing is reported.
        under = window->childAt(self->mapTo(window, e->position().toPoint()));
    }
    if (auto* candidate = dynamic_cast<CandidateLabel*>(under))
        input->candidateMoved(candidate->row(), candidate->column(), candidate->digit());
    else if (auto* cell = dynamic_cast<CellLabel*>(under))
        input->cellLabelMoved(cell->row(), cell->column());
}
}  // namespace

void CellLabel::mouseMoveEvent(QMouseEvent* e) { boardMove(this, e, input_); }

// Accepting keeps the press from travelling on to the parent widget.
void CellLabel::mousePressEvent(QMouseEvent* e) { e->accept(); }

// ---- CandidateLabel ----

CandidateLabel::CandidateLabel(const QString& name, QWidget* parent, BoardInput* input)
    : BoardLabel(name, parent), input_(input) {
    const QString digits = nameDigits(name, "Label");
    r_ = digitAt(digits, 0);
    c_ = digitAt(digits, 1);
    d_ = digitAt(digits, 2);
    setCaption(QString::number(d_));
    setMouseTracking(true);
    setAlignment(Qt::AlignCenter);
}

void CandidateLabel::mouseMoveEvent(QMouseEvent* e) { boardMove(this, e, input_); }

void CandidateLabel::mousePressEvent(QMouseEvent* e) {
    // Pressing another button while the left one is held clears the flag, so that left release is
    // no longer a click.
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void CandidateLabel::mouseReleaseEvent(QMouseEvent* e) {
    // The release comes to the pressed label even when the pointer has left it, so dragging off
    // before letting go cancels the click.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click && input_) input_->candidateClicked(r_, c_, d_);
}

// ---- BoardLine ----

BoardLine::BoardLine(const QString& name, QWidget* parent, Qt::Orientation orientation, int length, int width,
                     const QColor& colour)
    : QWidget(parent), orientation_(orientation), length_(length), width_(width), colour_(colour) {
    setObjectName(name);
    // Lines lie across the labels and must let mouse events through to them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    place(0, 0);
}

void BoardLine::place(int top, int left) {
    top_ = top;
    left_ = left;
    // The stroke is centred on the line; it reaches half a width past both ends so that
    // frames close at their corners.
    const int half = width_ / 2;
    // A horizontal line of length 72 and width 3 placed at top 24, left 24 has half = 1 and covers
    // 75 by 3 pixels from (23, 23).
    if (orientation_ == Qt::Horizontal)
        setGeometry(left - half, top - half, length_ + width_, width_);
    else
        setGeometry(left - half, top - half, width_, length_ + width_);
}

void BoardLine::setSolid(bool on) {
    if (on == solid_) return;
    solid_ = on;
    update();
}

void BoardLine::paintEvent(QPaintEvent*) {
    if (!solid_) return;
    QPainter p(this);
    p.fillRect(rect(), colour_);
}

// ---- KeyboardCell ----

KeyboardCell::KeyboardCell(const QString& name, QWidget* parent, BoardInput* input)
    : QLineEdit(parent), input_(input) {
    setObjectName(name);
    const QString digits = nameDigits(name, "Text");
    r_ = digitAt(digits, 0);
    c_ = digitAt(digits, 1);
    setMaxLength(1);
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]?"), this));
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    showValue(0);
}

void KeyboardCell::showFixed(int value) {
    source_ = Source::Fixed;
    fixed_ = value;
    showValue(value);
}

// An empty cell and a cell showing 0 both read as 0.
int KeyboardCell::value() const {
    const QString t = text().trimmed();
    if (t.size() != 1 || !t.at(0).isDigit()) return 0;
    return t.at(0).digitValue();
}

void KeyboardCell::showValue(int value) {
    const QString t = QString::number(value);
    // setText drops the selection and the undo history, so an unchanged value is left alone.
    if (text() != t) setText(t);
}

void KeyboardCell::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (input_) input_->keyboardFocusGained(*this);
    // Selecting comes last because the callback may replace the text, which would lose the
    // selection.
    selectAll();
}

void KeyboardCell::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (input_) input_->keyboardFocusLost(*this);
}

void KeyboardCell::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    const bool digit = t.size() == 1 && t.at(0) >= '0' && t.at(0) <= '9';
    const bool erase = e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete;
    if (digit || erase) {
        e->accept();
        // The key is already accepted here, so a locked cell swallows it instead of passing it to
        // the parent.
        if (isReadOnly() || !input_ || !input_->keyboardEditable(*this)) return;
        // One character: a typed digit replaces whatever the cell held.
        setText(digit ? t : QString());
        // Typing 0 counts as filling the cell; erasing leaves it empty and reports nothing here.
        if (digit && input_) input_->keyboardCellFilled(*this);
        return;
    }
    // Arrow keys and bare modifiers carry no text and so reach the line edit's own handling.
    const bool navigation = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->text().isEmpty();
    if (navigation) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    e->accept();  // anything else is not a digit and is refused
}
