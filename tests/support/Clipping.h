#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <algorithm>

// Which widgets of a page on show are cut off: a widget whose right edge lies beyond the window,
// a label, button or text view given less room than its content asks for. Labels that end in an
// ellipsis by design are only held to the window's edge. Empty when everything shows whole.
// `strips` are areas that scroll sideways by design (a chip strip): what they hold may run past
// the window's edge, the areas themselves may not.
inline QStringList clippedWidgets(QWidget* page, const QList<const QWidget*>& strips = {})
{
    QStringList faults;
    QWidget* window = page->window();
    const int windowWidth = window->width();
    // Edges are measured on the navigation entry that holds the page, so that a page still
    // sliding into place is measured where it comes to rest.
    QWidget* entry = page;
    for (QWidget* w = page; w && w != window; w = w->parentWidget()) {
        if (w->inherits("Page"))
            entry = w;
    }
    auto name = [](const QWidget* w) {
        QString text;
        if (auto* label = qobject_cast<const QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<const QAbstractButton*>(w))
            text = button->text();
        return QStringLiteral("%1 \"%2\" %3x%4")
            .arg(QString::fromLatin1(w->metaObject()->className()), text.left(40))
            .arg(w->width())
            .arg(w->height());
    };
    const QList<QWidget*> all = page->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!w->isVisible() || w->window() != window || qobject_cast<QScrollBar*>(w))
            continue;
        const bool inStrip = std::any_of(strips.begin(), strips.end(), [w](const QWidget* strip) {
            return strip != w && strip->isAncestorOf(w);
        });
        const int right = w->mapTo(entry, QPoint(w->width(), 0)).x();
        if (right > windowWidth && !inStrip)
            faults << name(w) + QStringLiteral(" ends at %1").arg(right);
        if (w->inherits("ElidedLabel"))
            continue;
        if (w->inherits("HtmlView") ||
            (qobject_cast<QLabel*>(w) && static_cast<QLabel*>(w)->wordWrap())) {
            if (w->height() < w->heightForWidth(w->width()))
                faults << name(w) + QStringLiteral(" needs %1").arg(w->heightForWidth(w->width()));
        } else if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) {
            // Cards are buttons too: they are held to the window's edge only.
            if (w->inherits("TapCard"))
                continue;
            QSize wanted = w->sizeHint();
            // A card whose texts wrap needs less height the wider it is.
            if (w->hasHeightForWidth() && w->width() >= wanted.width())
                wanted.setHeight(w->heightForWidth(w->width()));
            if (w->width() < wanted.width() || w->height() < wanted.height())
                faults
                    << name(w) +
                           QStringLiteral(" wants %1x%2").arg(wanted.width()).arg(wanted.height());
        }
    }
    return faults;
}

// The window sizes a page's rendering test runs at, as data rows of "device", "width" and
// "height": the desktop at 1366x768 and three phones.
inline void addWindowSizeRows()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("desktop 1366") << "Windows" << 1366 << 768;
    QTest::newRow("phone 360") << "Android" << 360 << 780;
    QTest::newRow("phone 390") << "Android" << 390 << 844;
    QTest::newRow("phone 412") << "Android" << 412 << 892;
}
