#pragma once

// What the HTML view's tests look at in what a text became: how deep its tables and lists stand,
// how many pictures it holds, what it cost to show and whether a word of it is painted.
#include "support/HostileReplies.h"

#include "Widgets/HtmlView.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>

namespace HtmlChecks {
inline constexpr int kWidth = 600;

// How many frames (tables) stand inside one another at the deepest.
inline int tableDepth(const QTextFrame* frame)
{
    int deepest = 0;
    for (const QTextFrame* child : frame->childFrames())
        deepest = std::max(deepest, 1 + tableDepth(child));
    return deepest;
}

// How deep the deepest list stands, as it is laid out.
inline int listDepth(const QTextDocument& document)
{
    int deepest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (const QTextList* list = block.textList())
            deepest = std::max(deepest, list->format().indent());
    }
    return deepest;
}

// The pictures the document holds.
inline int pictureCount(const QTextDocument& document)
{
    int pictures = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            pictures += it.fragment().charFormat().isImageFormat() ? it.fragment().length() : 0;
    }
    return pictures;
}

// Shows `html` in `view` and lays it out at the width a page gives it; returns the processor
// time that took, all of it without a return to the event loop.
inline qint64 show(HtmlView& view, const QString& html)
{
    const qint64 start = Hostile::threadCpuMs();
    view.setHtml(html);
    view.heightForWidth(kWidth);
    return Hostile::threadCpuMs() - start;
}

// Whether the view, laid out at its width, paints ink on the line that holds `word`.
inline bool paintsWord(HtmlView& view, const QString& word)
{
    const QTextDocument& document = view.document();
    const QTextCursor found = document.find(word);
    if (found.isNull())
        return false;
    const QTextBlock block = found.block();
    const QTextLayout* lines = block.layout();
    const QTextLine line = lines->lineForTextPosition(found.selectionStart() - block.position());
    const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft() -
                           lines->boundingRect().topLeft();
    view.resize(kWidth, view.heightForWidth(kWidth));
    const QRect where = line.rect().translated(origin).toAlignedRect() & view.rect();
    const QImage painted = view.grab(where).toImage();
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            if (qGray(painted.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

// Runs `work` once and checks the time it took.
#define VERIFY_QUICK(work)                                                                         \
    do {                                                                                           \
        const qint64 ms = (work);                                                                  \
        QVERIFY2(ms < Hostile::stallBoundMs(), qPrintable(QStringLiteral("took %1 ms").arg(ms)));  \
    } while (false)

} // namespace HtmlChecks
