#pragma once

#include "platform/TickClock.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPair>
#include <QSet>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>
#include <QWidget>

// A text document for HTML that comes from the back end. Qt rich text runs no script; this
// document also reads no local file and no bundled resource, and fetches pictures over http and
// https only. It lays its pictures out itself, at the size HtmlBounds::pictureSize gives them,
// brought within the page's width: within bounds, whatever size the text or the picture has.
//
// A picture is kept at the size it shows at, in pixels of the screen (setPictureRoom), decoded
// so by the fetcher away from the window's thread, and asked for again at a larger size only when
// a later layout shows it larger. The pictures of one text together keep at most the pixels the
// room gives; one past them shows as the empty place it takes before it arrives. A picture that
// arrives is kept for the next layout, which whoever shows the document starts (HtmlView does so
// for all the pictures that arrived meanwhile at once). Reading another text lets go of the
// pictures of the last, and of its asks: a fetch that only that text waited for ends.
class SafeTextDocument : public QTextDocument, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    explicit SafeTextDocument(QObject* parent = nullptr);

    // Reads `html` as setHtml does. The pictures the reader asks for while it reads are the
    // style backgrounds of the text (background-image, a table's or cell's background), which are
    // dropped from the read document (HtmlBounds::boundFormats): nothing is fetched for them.
    void read(const QString& html);

    // The device pixel ratio pictures are kept at, and the pixels the pictures of one text may
    // keep together.
    void setPictureRoom(qreal ratio, qint64 pixels);
    // The picture kept for `address`; null while it has not arrived or has no room.
    QImage keptPicture(const QUrl& address) const { return m_kept.value(address); }
    qint64 keptPixels() const { return m_keptPixels; }

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

Q_SIGNALS:
    // A picture arrived; the layout has not changed yet.
    void pictureArrived();

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void ask(const QUrl& address, const QTextImageFormat& format);
    bool keep(const QUrl& address, const QImage& picture);

    // What the pictures of the text shown are asked for by: a text left behind is handed none.
    QObject* m_text = nullptr;
    QHash<QUrl, QImage> m_kept;
    // The size each kept picture is stored at: the size it shows at where the text gives none.
    QHash<QUrl, QSize> m_stored;
    // The largest size each picture was asked for at since it arrived, in pixels.
    QHash<QUrl, QSize> m_asked;
    QSet<QUrl> m_pending;
    // Pictures that found no room in the text.
    QSet<QUrl> m_refused;
    qint64 m_keptPixels = 0;
    qreal m_ratio = 1;
    qint64 m_roomPixels = 0;
    bool m_reading = false;
};

// Shows one HTML text at the width it is given, as high as the text needs. Links are shown but
// never followed; the text cannot be edited. The text is laid out once per width: the heights of
// the last few widths asked for are kept until the text, its font or a picture in it changes.
//
// Whatever the back end sends is read and laid out in bounded time, decided on the text as Qt's
// rich-text reader reads it (see HtmlBounds): a text whose reading and layout would cost more than
// kMaxWork shows its beginning and then says that the rest is too long; elements nested deeper
// than kMaxNesting lose their tags (reading costs time for every element above each one); tables
// nested deeper than kMaxTableDepth and lists deeper than kMaxListDepth are flattened, their cells
// and items running on as lines of the level above, where the layout would work for minutes or
// run out of stack. Format values are kept within the ranges a page uses (HtmlFormatRanges), and
// a text that could come out higher than kMaxHeight shows as plain lines. A text within these
// bounds reaches the document as it is.
//
// Pictures show as they arrive, all those that arrived since the last layout in one layout, and
// only while the view is shown: a text with hundreds of pictures is laid out a few times while
// they come, not once for each.
class HtmlView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxTableDepth = 6;
    static constexpr int kMaxListDepth = 16;
    static constexpr int kMaxNesting = 48;
    // About 0.4 s of reading a text and laying it out once, in microseconds of a busy desktop
    // machine (see HtmlWork): a question holding a table of 600 rows (60 KB) takes about three
    // quarters of it, a passage of 300 KB about three fifths.
    static constexpr int kMaxWork = 400000;
    // The highest a text may come out, in pixels, with every character on a line of its own: Qt's
    // layout never returns from a text laid out higher than 8,388,607 pixels (its height of a
    // page without end), and the rest is room for lines higher than their font's (a character
    // from a higher font). A 300 KB passage comes to about 5 million.
    static constexpr int kMaxHeight = 6000000;
    // What stands after the beginning of a text that is too long to show.
    static constexpr auto kTooLongText = "… The rest of this text is too long to show.";
    // The least time between two layouts for arriving pictures; after a layout that took long,
    // kPictureLayoutWait times as long, so that the window is free at least three quarters of the
    // time while pictures keep coming.
    static constexpr int kPictureLayoutGapMs = 250;
    static constexpr int kPictureLayoutWait = 3;
    // The pixels the pictures of one text keep at most, in screens full at the screen's pixel
    // ratio: a question with a few photographs keeps them all, a text of dozens of large pictures
    // no more than a page can show in a few scrolls.
    static constexpr int kPictureScreens = 4;

    explicit HtmlView(QWidget* parent = nullptr);

    // Moves the timer that lays arriving pictures out to `clock`.
    void setClock(TickClock& clock) { m_pictureLayout.setClock(clock); }

    // The text as the rich-text reader gets it: `html` itself when it is within the bounds above.
    static QString bounded(const QString& html);

    // Reads the text again only when it differs from the one shown.
    void setHtml(const QString& html);
    const QString& html() const { return m_html; }
    QString plainText() const;
    // The text as it is laid out.
    const QTextDocument& document() const { return *m_document; }

    // Shows at most `lines` lines of the text; when it goes on past them, the last line shown ends
    // in "…". 0, the default, shows the whole text.
    void setMaximumLines(int lines);
    int maximumLines() const { return m_maxLines; }
    // Whether text is left out at the present width.
    bool isElided() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static constexpr int kRememberedWidths = 4;

    // Where the lines shown end, for the document as it is laid out now.
    struct Cut {
        int height = 0;
        bool elided = false;
        QRectF lastLine;
        qreal lastLineEnd = 0;
        qreal baseline = 0;
    };

    void loadText();
    void layOutAt(int width) const;
    void layoutChanged();
    void pictureArrived();
    void layOutPictures();
    Cut cutOfLayout() const;
    const Cut& cutAtWidth() const;

    SafeTextDocument* m_document;
    QString m_html;
    // Pictures arrived since the document was last laid out whole.
    mutable bool m_picturesDue = false;
    // Runs once after pictures arrive: it is stopped at its tick.
    PeriodicTimer m_pictureLayout;
    int m_pictureLayoutGapMs = kPictureLayoutGapMs;
    int m_maxLines = 0;
    // The width the document is laid out at; -1 before the first layout of a text.
    mutable int m_laidOutWidth = -1;
    mutable QList<QPair<int, int>> m_heights;
    mutable int m_cutWidth = -1;
    mutable Cut m_cut;
};
