#pragma once

#include <QLabel>
#include <QStringList>

// A plain-text label for a text the back end sends (a name, a title, a message). A text of a
// length that names, titles and messages have, up to kWholeCharacters, shows whole: it wraps at
// word boundaries onto the lines the width needs. Only a longer text, which no real name is (a
// hostile reply), is held to the label's maximum lines, the last one ending in "…". A place whose
// design gives it a number of lines ("one line, cut with an ellipsis") holds every text to them
// (setStrictLines). Hovering an elided label shows the text in a tool tip. The text is never read
// as HTML, whatever it holds. A pile of combining marks on one character or of tabs in a row
// shows only as much of it as any writing needs (TextRuns).
//
// However long the text (megabytes, thousands of lines), only the part that can show is laid
// out, once per width: a hostile reply costs what fits in the label, not what it sent. The label
// never asks for more than a few characters' width, so a long title cannot push its page wider
// than the window. text() stays the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // The lines a text longer than kWholeCharacters is cut to: one unless told otherwise.
    void setMaximumLines(int lines);
    int maximumLines() const { return m_maxLines; }
    // Holds every text to the maximum lines, however short.
    void setStrictLines(bool strict);
    bool hasStrictLines() const { return m_strict; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // The lines as they are painted at the label's present width.
    QStringList shownLines() const;
    // The same lines joined by line breaks.
    QString shownText() const;
    // Whether the present width leaves part of the text out.
    bool isElided() const;
    // What the tool tip shows: toolTipFor(text()), or nothing when nothing is left out.
    QString elisionToolTip() const;

    // A tool tip that shows a back-end text as it stands: escaped so that tags read as typed,
    // with its line breaks, and cut after kToolTipCharacters or kToolTipLines when it is too long
    // to read there.
    static QString toolTipFor(const QString& text);

    // The beginning of a back-end text for a place of one short line that is not a label (a
    // table cell, a drop-down item, a chip, a chart's axis): at most kHeadCharacters, ending in
    // "…" when it was cut, and without the piles of marks and tabs that TextRuns leaves out.
    // Such places lay out what they are given whole; the whole text belongs in their tool tip,
    // through toolTipFor.
    static QString headOf(const QString& text, qsizetype characters = kHeadCharacters);

    static constexpr int kToolTipCharacters = 2000;
    static constexpr int kToolTipLines = 30;
    // The longest text shown whole: names and titles are far shorter, a text beyond it comes
    // from a reply that is not meant to be read.
    static constexpr int kWholeCharacters = 200;
    static constexpr int kHeadCharacters = kWholeCharacters;
    // The most lines a text shown whole takes; more (line breaks, a narrow place) are cut.
    static constexpr int kWholeLines = 20;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Shape {
        int width = -1;
        QStringList lines;
        bool elided = false;
    };
    // The lines for a content width, from the cache when text, font and width are unchanged.
    const Shape& shapeFor(int contentWidth) const;
    void invalidateShapes() const;

    void updateSizePolicy();

    int m_maxLines = 1;
    bool m_strict = false;
    // The text the shapes were made for, and the shapes of the last two widths asked for (the
    // layout's and the painted one, which may differ by the margins).
    mutable QString m_shapedText;
    mutable Shape m_shapes[2];
    mutable int m_nextShape = 0;
};
