#pragma once
// The widgets the board is made of: painted labels (cell labels, candidate labels and
// the window's other labels), lines, and the keyboard cells. Board members take every
// constant they need from their object name.

#include <QColor>
#include <QLineEdit>
#include <QWidget>

class KeyboardCell;

// What the board's members report to the window that owns them.
class BoardInput {
public:
    virtual ~BoardInput() = default;
    virtual void cellLabelMoved(int r, int c) = 0;
    virtual void candidateMoved(int r, int c, int d) = 0;
    virtual void candidateClicked(int r, int c, int d) = 0;
    virtual void keyboardFocusGained(KeyboardCell& cell) = 0;
    virtual void keyboardFocusLost(KeyboardCell& cell) = 0;
    // Whether a typed key may change the cell now.
    virtual bool keyboardEditable(const KeyboardCell& cell) const = 0;
    // The cell holds one character: pass the focus on.
    virtual void keyboardCellFilled(KeyboardCell& cell) = 0;
};

// A label with a caption, text and background colours and an opaque or transparent
// background, painted by hand (there are 900 of them).
class BoardLabel : public QWidget {
public:
    BoardLabel(const QString& name, QWidget* parent, const QString& caption = QString());

    QString caption() const { return caption_; }
    void setCaption(const QString& text);
    QColor foreground() const { return fg_; }
    void setForeground(const QColor& c);
    QColor background() const { return bg_; }
    void setBackground(const QColor& c);
    bool opaque() const { return opaque_; }
    void setOpaque(bool on);
    void setAlignment(Qt::Alignment a) { align_ = a; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
    QColor fg_{0, 0, 0};
    QColor bg_{255, 255, 255};
    bool opaque_ = false;
    Qt::Alignment align_ = Qt::AlignLeft | Qt::AlignVCenter;
};

// Cell label Label<rc>: the cell's big digit. Mouse moves frame the cell.
class CellLabel : public BoardLabel {
public:
    CellLabel(const QString& name, QWidget* parent, BoardInput* input);
    int row() const { return r_; }
    int column() const { return c_; }
    // No more events reach the window (it is going away).
    void detach() { input_ = nullptr; }

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    BoardInput* input_;
    int r_, c_;
};

// Candidate label Label<rc><d>: one small digit of a cell. A click places the digit,
// a mouse move frames the cell and the candidate.
class CandidateLabel : public BoardLabel {
public:
    CandidateLabel(const QString& name, QWidget* parent, BoardInput* input);
    int row() const { return r_; }
    int column() const { return c_; }
    int digit() const { return d_; }
    void detach() { input_ = nullptr; }

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    BoardInput* input_;
    int r_, c_, d_;
    bool pressed_ = false;
};

// A straight line placed by its left (or upper) end; drawn solid or transparent, never
// in the way of the mouse.
class BoardLine : public QWidget {
public:
    BoardLine(const QString& name, QWidget* parent, Qt::Orientation orientation, int length, int width,
              const QColor& colour = Qt::black);
    int top() const { return top_; }
    int left() const { return left_; }
    int lineWidth() const { return width_; }
    Qt::Orientation orientation() const { return orientation_; }
    void place(int top, int left);
    bool solid() const { return solid_; }
    void setSolid(bool on);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Qt::Orientation orientation_;
    int length_, width_;
    QColor colour_;
    int top_ = 0, left_ = 0;
    bool solid_ = true;
};

// Keyboard cell Text<rc>: one digit 0-9 (empty is 0). It shows a field of the input
// table or of the current bank record, or a fixed digit bound to nothing.
class KeyboardCell : public QLineEdit {
public:
    enum class Source { InputTable, Bank, Fixed };

    KeyboardCell(const QString& name, QWidget* parent, BoardInput* input);
    int id() const { return 10 * r_ + c_; }
    int row() const { return r_; }
    int column() const { return c_; }
    void detach() { input_ = nullptr; }

    Source source() const { return source_; }
    int fixedValue() const { return fixed_; }
    void bindTo(Source source) { source_ = source; }
    void showFixed(int value);
    // The value as typed: empty is 0.
    int value() const;
    void showValue(int value);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    BoardInput* input_;
    int r_, c_;
    Source source_ = Source::InputTable;
    int fixed_ = 0;
};

// Digits of a board member's name after its prefix ("Label573" -> "573").
QString nameDigits(const QString& name, const QString& prefix);
