#pragma once

#include "Widgets/SharpPicture.h"

#include <QList>
#include <QWidget>

#include <optional>

// The result boxes of a finished test's card, and the line of differently weighted texts its
// counts and date are written in.

// A line of texts side by side, each in its own weight and colour, painted in one widget. A
// piece that comes from the back end is cut to TextPieces::kMaximumValueWidth. Where the widget is
// narrower than the line, the line goes on under itself after a piece that allows it.
class TextPieces : public QWidget {
public:
    // A value from the back end takes at most this much of its line; a longer one ends in "…".
    static constexpr int kMaximumValueWidth = 240;

    struct Piece {
        QString text;
        QFont::Weight weight = QFont::Normal;
        QColor colour = Qt::black;
        bool fromBackEnd = false;
        // The line may go on under itself after this piece.
        bool breakAfter = false;
    };

    explicit TextPieces(QWidget* parent = nullptr);

    void setPieces(QList<Piece> pieces);
    void setPixelSize(int pixels);
    QString text() const;

    QSize sizeHint() const override { return {m_width, m_height}; }
    // The widest stretch between two breaks, so that a narrow window scrolls sideways rather
    // than cutting it off; the whole line without breaks.
    QSize minimumSizeHint() const override { return {m_widestRun, m_height}; }
    bool hasHeightForWidth() const override { return m_breaks; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void reshape();
    // The first piece of each line at `width`.
    QList<int> lineStarts(int width) const;

    QList<Piece> m_pieces;
    QList<QPair<QString, int>> m_shown;
    int m_pixels = 14;
    int m_width = 0;
    int m_height = 0;
    int m_widestRun = 0;
    bool m_breaks = false;
};

// A card's date line with its action at the right end, or, where the card is too narrow for
// both (a phone 360 wide), the action on a line of its own under the date, still at the right
// end: neither is cut, and the card never asks for more than the wider of the two.
class DateAndAction : public QWidget {
public:
    // Room kept between the date and the action on one line, and between the two lines.
    static constexpr int kGap = 8;

    explicit DateAndAction(TextPieces* date, QWidget* parent = nullptr);

    // The action beside the date; null takes it away, for the card to put elsewhere.
    void setAction(QWidget* action);
    QWidget* action() const { return m_action; }
    // Places the date and the action again after the date changed or was shown or hidden.
    void refit();
    // Whether the action stands on the date's line at the present width.
    bool oneLine() const { return oneLine(width()); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize dateSize() const;
    QSize actionSize() const;
    bool oneLine(int width) const;
    void place();

    TextPieces* m_date;
    QWidget* m_action = nullptr;
};

// One result: a picture beside its value over its label on a light grey rounded box, painted in
// one widget. Tapping it does nothing.
class ResultBox : public QWidget {
public:
    static constexpr int kHeight = 80;

    explicit ResultBox(QWidget* parent = nullptr);

    void setContent(const QString& picture, int valuePixels, const QString& label);
    void setValue(const QString& value);

    QString label() const { return m_label; }
    QString value() const { return m_value; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SharpPicture m_picture;
    QFont m_valueFont;
    QString m_label;
    QString m_value;
};

// Two pairs of result boxes in a row spread to both ends, the second pair going below the first
// when both do not fit side by side.
class ResultPairs : public QWidget {
    Q_OBJECT
public:
    // Room between two boxes, and between the two pairs.
    static constexpr int kGap = 10;

    ResultPairs(QWidget* first, QWidget* second, QWidget* parent = nullptr);

    // Width of each pair; none for the full width.
    void setPairWidth(std::optional<int> width);
    bool sideBySide() const { return m_sideBySide; }
    QWidget* first() const { return m_first; }
    QWidget* second() const { return m_second; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();

    QWidget* m_first;
    QWidget* m_second;
    std::optional<int> m_pairWidth;
    bool m_sideBySide = false;
};
