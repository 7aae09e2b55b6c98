#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QToolButton>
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
        const QString kind = w->objectName().isEmpty()
                                 ? QString::fromLatin1(w->metaObject()->className())
                                 : w->objectName();
        return QStringLiteral("%1 \"%2\" %3x%4")
            .arg(kind, text.left(40))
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
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // A button's text is cut when the button is narrower than the text and its icon; cards
            // are buttons without a text of their own, and the texts on them are looked at each on
            // its own.
            QString text = button->text();
            text.remove(QLatin1Char('&'));
            auto* tool = qobject_cast<QToolButton*>(w);
            if (text.isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
                continue;
            const QFontMetrics metrics(button->font());
            int wanted = metrics.horizontalAdvance(text);
            if (!button->icon().isNull())
                wanted += button->iconSize().width() + 4;
            if (w->width() < wanted || w->height() < metrics.height())
                faults << name(w) +
                              QStringLiteral(" wants %1x%2").arg(wanted).arg(metrics.height());
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            // A picture scaled to its label is fitted, not cut.
            if (label->hasScaledContents())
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

// The longest name or title of a realistic length. Such a text shows whole wherever it stands,
// with the few words a page puts around it (" - Solution"), whatever bounds a page keeps for
// hostile sizes.
constexpr int kRealisticTextLength = 150;
constexpr int kRealisticTextAround = 30;

// A cut, colour or overlap that a page's design prescribes for one text, excused by name where
// the check is called: the widget's object name, the text itself, or both as the faults name them
// (`name "text"`), the rule it is excused from, and the words that prescribe it.
struct TextException {
    enum class Rule { Hidden, Cut, Ink, Covered };
    QString where;
    Rule rule;
    QString because;
};

// Which texts of a page on show the student cannot read, one line per fault naming the widget
// and its text; empty when every text shows whole. A text is each non-empty text of a label,
// button, drop-down, item of a list or table in sight, rich text view, or of a widget that paints
// its own text and says it through its accessible name. Each must:
// - have room: not zero-sized, not cut off by a widget around it, not beyond the window;
// - show whole where it fits: no line cut by a height, no text cut or elided although the width
//   its layout could give it holds the whole text (lists that scroll sideways give any width);
// - show whole when it is of a realistic length (kRealisticTextLength), wherever it stands: only
//   a place whose design gives it its lines (an ElidedLabel with strict lines) or the rule
//   excused by name may cut it;
// - have ink: in a grab of what is painted, its rectangle holds pixels that contrast with the
//   colour painted behind it by 3:1 (disabled controls are exempt; a drop-down's hint, shown while
//   nothing is chosen, by 2.5:1);
// - not lie under another widget stacked above it.
// Everything cut by clippedWidgets() is a fault here too.
QStringList unreadableTexts(QWidget* page, const QList<TextException>& exceptions = {});

// The texts unreadableTexts() reads on a page, in sight or in a scroll area that brings them there.
QStringList textsInSight(QWidget* page);

// The scroll bars in sight on a page that have nothing to scroll, one line each naming the area
// they belong to: a bar shows only while what it scrolls does not fit.
QStringList idleScrollBars(QWidget* page);

// The areas in sight on a page that scroll down and sideways at once, one line each: a page
// that scrolls down fits its width (a table or a strip scrolls sideways in an area of its own).
QStringList pagesScrollingSideways(QWidget* page);

// The frames of a page that do not show whole, one line each: a control or card cut off at its
// side by a widget around it (a page that scrolls down cuts nothing off at its sides; only a
// strip that scrolls sideways may), or a drop-down or field whose outline on its right is not
// the one on its left (its arrow box drawn over its border). A Cut exception
// names a frame, by its object name, that its design cuts.
QStringList cutFrames(QWidget* page, const QList<TextException>& exceptions = {});

// Widgets placed by hand over others (a bar over a document) that lie over what the widget
// beneath them paints, one line each naming both. What lies over an empty margin hides nothing.
// A Covered exception names a widget, by its object name, that its design lays over another.
QStringList paintedOver(QWidget* page, const QList<TextException>& exceptions = {});
