#include "support/Clipping.h"
#include "support/TextRecorder.h"

#include "Widgets/ElidedLabel.h"
#include "Widgets/HtmlView.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QFocusFrame>
#include <QFontMetricsF>
#include <QGraphicsView>
#include <QHash>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QtMath>
#include <QToolButton>

#include <array>
#include <cmath>
#include <typeinfo>

namespace {

// As wide as a strip that scrolls sideways lets a text be.
constexpr int kUnbounded = 1 << 24;
// The contrast a text's ink must have with what is painted behind it.
constexpr double kInkContrast = 3.0;
// A drop-down's hint stands where nothing is chosen yet, and is drawn fainter than a choice, as
// hints are; it must still stand out clearly (the usual hint grey on white gives 2.7:1). Only the
// hint itself is held to this: the drop-down's chosen entry, like every other text, to 3:1.
constexpr double kHintContrast = 2.5;
// The most rows and columns of a list or table looked at: what is in sight is far less.
constexpr int kMostCells = 4000;

// One text the student is meant to read: the widget that shows it, the text, and where it is in
// `host`'s coordinates (the widget itself, or the viewport of a list or table for an item).
struct ShownText {
    QWidget* widget = nullptr;
    QWidget* host = nullptr;
    QString text;
    QRect rect;
    bool enabled = true;
    // An item of a list or table, with the size its delegate asks for.
    bool item = false;
    QSize itemHint;
    // What is painted of it, ellipsis included, and where, in `host`'s coordinates.
    QString painted;
    QList<QRect> ink;
    // A widget that paints a text of its own rather than a label's or button's.
    bool ownPainting = false;
    // A button that draws its text smaller than its font, so that it fits.
    bool shrunk = false;
    // A drop-down's hint, shown while nothing is chosen.
    bool hint = false;
};

bool isEntry(const QWidget* w)
{
    return w->inherits("Page");
}

// The navigation entry that holds `page`: the page in front of the window's navigation stack.
QWidget* entryOf(QWidget* page)
{
    QWidget* entry = page;
    for (QWidget* w = page; w && !w->isWindow(); w = w->parentWidget()) {
        if (isEntry(w))
            entry = w;
    }
    return entry;
}

QAbstractScrollArea* areaOfContent(const QWidget* w)
{
    QWidget* viewport = w->parentWidget();
    auto* area = viewport ? qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
    return area && area->viewport() == viewport ? area : nullptr;
}

// A strip that scrolls sideways by design: with its scroll bar, or a one-line strip wider than
// its view.
bool scrollsSideways(const QAbstractScrollArea* area)
{
    auto* scroll = qobject_cast<const QScrollArea*>(area);
    return area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
           (scroll && !scroll->widgetResizable()) ||
           (area->verticalScrollBar()->maximum() == 0 &&
            area->horizontalScrollBar()->maximum() > 0);
}

// What a text is measured in: the content of the scroll area it lies in (which may scroll it out
// of sight), else the entry.
QWidget* rootOf(QWidget* host, QWidget* entry)
{
    for (QWidget* w = host; w && w != entry; w = w->parentWidget()) {
        if (areaOfContent(w))
            return w;
    }
    return entry;
}

QRect rectIn(QWidget* w, QWidget* root)
{
    return {w->mapTo(root, QPoint(0, 0)), w->size()};
}

QString describe(const ShownText& t)
{
    const QString name = t.widget->objectName().isEmpty()
                             ? QString::fromLatin1(t.widget->metaObject()->className())
                             : t.widget->objectName();
    QString text = t.text.left(60);
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QStringLiteral("%1 \"%2\"").arg(name, text);
}

QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

bool isContainer(const QWidget* w)
{
    // Widgets that only hold others and paint nothing of their own.
    const std::type_info& type = typeid(*w);
    return type == typeid(QWidget) || type == typeid(QFrame) || type == typeid(QStackedWidget) ||
           type == typeid(QScrollArea);
}

QString joined(const QList<TextRecorder::Run>& runs)
{
    QStringList texts;
    for (const TextRecorder::Run& run : runs)
        texts << run.text;
    return texts.join(QLatin1Char(' ')).simplified();
}

constexpr QChar kEllipsis(0x2026);

bool elides(const QString& painted, const QString& text)
{
    return painted.contains(kEllipsis) && !text.contains(kEllipsis);
}

// Widgets whose painting is not looked at: fields the student types in, the frames of scroll
// areas (their content is looked at), and drawing surfaces of their own.
bool paintsNoText(const QWidget* w)
{
    return isContainer(w) || qobject_cast<const QScrollBar*>(w) ||
           qobject_cast<const QLineEdit*>(w) ||
           (qobject_cast<const QAbstractScrollArea*>(w) &&
            !qobject_cast<const QAbstractItemView*>(w) && !qobject_cast<const QGraphicsView*>(w)) ||
           w->inherits("QOpenGLWidget") || w->inherits("QTextEdit") ||
           w->inherits("QPlainTextEdit") || qobject_cast<const QFocusFrame*>(w);
}

void collectItems(QAbstractItemView* view, QList<ShownText>& out)
{
    QAbstractItemModel* model = view->model();
    if (!model)
        return;
    const QRect port = view->viewport()->rect();
    const QModelIndex root = view->rootIndex();
    const int rows = model->rowCount(root);
    const int columns = model->columnCount(root);
    auto* table = qobject_cast<QTableView*>(view);
    auto* list = qobject_cast<QListView*>(view);
    const bool wraps = (table && table->wordWrap()) || (list && list->wordWrap());
    const QList<TextRecorder::Run> runs = paintedRuns(view->viewport());
    for (int r = 0; r < rows && r * columns < kMostCells; ++r) {
        if ((table && table->isRowHidden(r)) || (list && list->isRowHidden(r)))
            continue;
        for (int c = 0; c < columns; ++c) {
            if (table && table->isColumnHidden(c))
                continue;
            const QModelIndex index = model->index(r, c, root);
            QRect cell = view->visualRect(index);
            if (!cell.intersects(port) || view->indexWidget(index))
                continue;
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty())
                continue;
            QStringList painted;
            QList<QRect> ink;
            for (const TextRecorder::Run& run : runs) {
                if (cell.contains(run.at.toPoint() + QPoint(1, -1))) {
                    painted << run.text;
                    ink << run.box.toAlignedRect();
                }
            }
            // A table draws its grid inside the cell's right and bottom edge.
            if (table && table->showGrid())
                cell.adjust(0, 0, -1, -1);
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.rect = cell;
            option.font = view->font();
            option.widget = view;
            option.decorationSize =
                view->iconSize().isValid()
                    ? view->iconSize()
                    : QSize(view->style()->pixelMetric(QStyle::PM_SmallIconSize),
                            view->style()->pixelMetric(QStyle::PM_SmallIconSize));
            if (wraps)
                option.features |= QStyleOptionViewItem::WrapText;
            ShownText t;
            t.widget = view;
            t.host = view->viewport();
            t.text = text;
            t.painted = painted.join(QLatin1Char(' '));
            t.ink = ink;
            t.rect = cell;
            t.enabled = view->isEnabled() && (index.flags() & Qt::ItemIsEnabled);
            t.item = true;
            t.itemHint = view->itemDelegateForIndex(index)->sizeHint(option, index);
            out << t;
        }
    }
}

QString comboText(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText();
}

// Every text in sight on the page: in the window, or in a scroll area that can bring it there.
QList<ShownText> shownTexts(QWidget* page)
{
    QList<ShownText> out;
    QList<QWidget*> all = page->findChildren<QWidget*>();
    all.prepend(page);
    for (QWidget* w : all) {
        if (!w->isVisible() || paintsNoText(w))
            continue;
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            collectItems(view, out);
            continue;
        }
        ShownText t;
        t.widget = w;
        t.host = w;
        if (auto* graphics = qobject_cast<QGraphicsView*>(w))
            t.host = graphics->viewport();
        t.rect = t.host->rect();
        t.enabled = w->isEnabled();
        const QList<TextRecorder::Run> runs = paintedRuns(t.host);
        t.painted = joined(runs);
        for (const TextRecorder::Run& run : runs)
            t.ink << run.box.toAlignedRect();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            t.text = label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text())
                         ? label->text()
                         : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
            t.rect = label->contentsRect();
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            t.text = comboText(combo);
            t.hint = combo->currentIndex() < 0;
        } else if (auto* html = qobject_cast<HtmlView*>(w)) {
            t.text = html->plainText();
        } else if (auto* tool = qobject_cast<QToolButton*>(w);
                   tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) {
            continue;
        } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                   button && !button->text().isEmpty()) {
            t.text = button->text();
            t.text.remove(QLatin1Char('&'));
            const qreal height = QFontMetricsF(button->font()).height();
            for (const TextRecorder::Run& run : runs)
                t.shrunk = t.shrunk || QFontMetricsF(run.font).height() < height - 0.5;
        } else {
            // A widget that paints a text of its own: what it paints is its text.
            t.text = t.painted;
            t.ownPainting = true;
        }
        if (!t.text.trimmed().isEmpty())
            out << t;
    }
    return out;
}

// The item of `layout` (or of a layout inside it) that holds `w`.
QPair<QLayout*, int> holderOf(QLayout* layout, const QLayoutItem* wanted)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item == wanted || (item->widget() && item->widget() == wanted->widget()))
            return {layout, i};
        if (QLayout* inner = item->layout()) {
            const auto found = holderOf(inner, wanted);
            if (found.first)
                return found;
        }
    }
    return {nullptr, -1};
}

QPair<QLayout*, int> holderOf(QWidget* w)
{
    QWidget* parent = w->parentWidget();
    if (!parent || !parent->layout())
        return {nullptr, -1};
    QWidgetItem probe(w);
    return holderOf(parent->layout(), &probe);
}

int widthRoom(QWidget* w, QWidget* entry, bool ownLimit = true);

int horizontalMargins(const QMargins& m)
{
    return m.left() + m.right();
}

// What is left of `room` for item `index` of a row once the row's other items have the least
// they need; a column gives each item the whole room.
int besideOthers(QLayout* layout, int index, int room)
{
    auto* box = qobject_cast<QBoxLayout*>(layout);
    if (!box || (box->direction() != QBoxLayout::LeftToRight &&
                 box->direction() != QBoxLayout::RightToLeft))
        return room;
    for (int i = 0; i < box->count(); ++i) {
        QLayoutItem* other = box->itemAt(i);
        if (i == index || other->isEmpty())
            continue;
        room -= other->minimumSize().width();
        if (!other->spacerItem())
            room -= std::max(0, box->spacing());
    }
    return room;
}

// The width `layout` could have: what its owner could give it.
int layoutRoom(QLayout* layout, QWidget* entry)
{
    const int margins = horizontalMargins(layout->contentsMargins());
    if (auto* outer = qobject_cast<QLayout*>(layout->parent())) {
        const int index = outer->indexOf(layout);
        if (index >= 0) {
            // The width the outer layout could give this item, as for a widget in it.
            return besideOthers(outer, index, layoutRoom(outer, entry)) - margins;
        }
    }
    QWidget* owner = layout->parentWidget();
    return owner ? widthRoom(owner, entry) - margins - horizontalMargins(owner->contentsMargins())
                 : kUnbounded;
}

// The width the layouts around `w` could give it, whatever its own size asks: the room of its
// layout less what the other items of its row need at least. Sizes the pages fix on the widgets
// around it are kept; a scroll area that scrolls sideways gives any width.
int widthRoom(QWidget* w, QWidget* entry, bool ownLimit)
{
    if (w == entry || w->isWindow())
        return w->width();
    if (QAbstractScrollArea* area = areaOfContent(w))
        return scrollsSideways(area) ? kUnbounded : std::max(w->width(), area->viewport()->width());
    const auto [layout, index] = holderOf(w);
    if (!layout)
        return w->width();
    int room = layoutRoom(layout, entry);
    if (ownLimit)
        room = std::min(room, w->maximumWidth());
    return besideOthers(layout, index, room);
}

// The room the layouts around a text's widget could give it; its own fixed or maximum width is
// what is being judged, so it does not count.
int roomForText(QWidget* w, QWidget* entry)
{
    // A widget placed by hand (a table's cell widget, a wrapping row's item) has the room it was
    // given.
    if (!holderOf(w).first)
        return w->width();
    return widthRoom(w, entry, false);
}

// Whether an elided label's whole text would fit its lines at `width`, as the label itself lays
// it out.
bool wholeTextFits(const ElidedLabel* label, int width)
{
    if (width <= 0)
        return false;
    ElidedLabel probe(label->text());
    probe.setFont(label->font());
    probe.setMaximumLines(label->maximumLines());
    probe.setStrictLines(label->hasStrictLines());
    probe.setContentsMargins(0, 0, 0, 0);
    probe.resize(width, probe.heightForWidth(width));
    return !probe.isElided();
}

QString shows(const ShownText& t)
{
    return QStringLiteral("shows \"%1\"").arg(t.painted.left(60));
}

// A text as long as names, titles and messages are, which a bound for hostile sizes must never
// cut.
bool realisticLength(const QString& text)
{
    return text.size() <= kRealisticTextLength + kRealisticTextAround;
}

QString cutsRealistic(const ShownText& t)
{
    return QStringLiteral("cuts a text of %1 characters: ").arg(t.text.size()) + shows(t);
}

// Why the widget's text does not show whole, beyond what clippedWidgets() says; empty when it does.
QString cutOf(const ShownText& t, QWidget* entry)
{
    // What a widget paints of its own is all that is known of its text: an ellipsis in it is a cut.
    const bool elided = t.ownPainting ? t.painted.contains(kEllipsis) : elides(t.painted, t.text);
    if (t.item) {
        if (elided)
            return shows(t) + QStringLiteral(" in its cell of %1 px").arg(t.rect.width());
        if (t.itemHint.width() > t.rect.width() || t.itemHint.height() > t.rect.height())
            return QStringLiteral("is cut in its cell: %1x%2 of %3x%4")
                .arg(t.rect.width())
                .arg(t.rect.height())
                .arg(t.itemHint.width())
                .arg(t.itemHint.height());
        return {};
    }
    QWidget* w = t.widget;
    if (auto* label = qobject_cast<ElidedLabel*>(w)) {
        const int wanted = label->hasHeightForWidth() ? label->heightForWidth(label->width())
                                                      : label->sizeHint().height();
        if (label->height() < wanted)
            return QStringLiteral("has its lines cut: %1 high of %2")
                .arg(label->height())
                .arg(wanted);
        if (label->isElided()) {
            // Only a place whose design gives it its lines holds a text of a real length to them.
            if (!label->hasStrictLines() && realisticLength(t.text))
                return cutsRealistic(t);
            const int room = roomForText(w, entry) - horizontalMargins(label->contentsMargins());
            if (wholeTextFits(label, room))
                return QStringLiteral("is elided at %1 px although its row has %2")
                    .arg(label->contentsRect().width())
                    .arg(room);
        }
        return {};
    }
    // A rich text view's line limit ends it in an ellipsis by design.
    if (!(elided || t.shrunk) || qobject_cast<HtmlView*>(w))
        return {};
    if (elided && !t.ownPainting && realisticLength(t.text))
        return cutsRealistic(t);
    int wanted = w->sizeHint().width();
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.currentText = t.text;
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        wanted = combo->fontMetrics().horizontalAdvance(t.text) + combo->width() - field.width();
    }
    const int room = roomForText(w, entry);
    if (t.shrunk && wanted <= room)
        return QStringLiteral("is drawn smaller than its font at %1 px although its row has %2 for "
                              "the %3 it asks")
            .arg(w->width())
            .arg(room)
            .arg(wanted);
    if (!w->sizeHint().isValid() || wanted <= room)
        return shows(t) + QStringLiteral(" at %1 px although its row has %2 for the %3 it asks")
                              .arg(w->width())
                              .arg(room)
                              .arg(wanted);
    return {};
}

// The part of the text's rectangle in sight, in its root's coordinates, and the widget around it
// that cuts it off (null when none does).
QRect rectInSight(const ShownText& t, QWidget* root, QWidget** cutBy)
{
    QRect rect(t.host->mapTo(root, t.rect.topLeft()), t.rect.size());
    *cutBy = nullptr;
    QWidget* from = t.host;
    if (t.item) {
        // An item partly scrolled out of its list is the list's to scroll, not a cut.
        rect &= rectIn(t.host, root);
        from = t.host->parentWidget();
    }
    for (QWidget* a = from; a; a = a->parentWidget()) {
        const QRect clipped = rect & rectIn(a, root);
        if (clipped != rect && !*cutBy)
            *cutBy = a;
        rect = clipped;
        if (a == root)
            break;
    }
    return rect;
}

double linear(int channel)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            values[size_t(i)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table[size_t(channel)];
}

double luminance(QRgb c)
{
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

// How many pixels of `rect` contrast by `contrast` with the colour most of it is painted in.
int inkPixels(const QImage& image, const QRect& rect, double contrast)
{
    const QRect area = rect & image.rect();
    if (area.isEmpty())
        return 0;
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); x += 2)
            ++counts[line[x] | 0xFF000000];
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    const double behind = luminance(background) + 0.05;
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const double here = luminance(line[x]) + 0.05;
            if (std::max(here, behind) / std::min(here, behind) >= contrast)
                ++ink;
        }
    }
    return ink;
}

// Where each widget lies in the stacking order: its path of child positions from the entry.
QList<int> stackPath(const QWidget* w, const QWidget* entry)
{
    QList<int> path;
    for (; w && w != entry; w = w->parentWidget())
        path.prepend(int(w->parentWidget()->children().indexOf(const_cast<QWidget*>(w))));
    return path;
}

bool paintsOver(const QWidget* w)
{
    if (!w->isVisible() || qobject_cast<const QFocusFrame*>(w))
        return false;
    if (w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent))
        return true;
    if (auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    if (qobject_cast<const QAbstractScrollArea*>(w))
        return false;
    return !isContainer(w);
}

bool excused(const QList<TextException>& exceptions, const ShownText& t, TextException::Rule rule)
{
    for (const TextException& e : exceptions) {
        if (e.rule == rule &&
            (e.where == t.widget->objectName() || e.where == t.text || e.where == describe(t)))
            return true;
    }
    return false;
}

} // namespace

QStringList unreadableTexts(QWidget* page, const QList<TextException>& exceptions)
{
    QWidget* entry = entryOf(page);
    QStringList faults;

    // The areas that scroll sideways by design may hold more than the window is wide.
    QList<const QWidget*> strips;
    for (QAbstractScrollArea* area : page->findChildren<QAbstractScrollArea*>()) {
        if (scrollsSideways(area))
            strips << area;
    }
    faults << clippedWidgets(page, strips);

    const QList<ShownText> texts = shownTexts(page);
    QHash<QWidget*, QImage> grabs;
    auto grabOf = [&grabs](QWidget* root) -> const QImage& {
        auto it = grabs.find(root);
        if (it == grabs.end())
            it = grabs.insert(root, root->grab().toImage().convertToFormat(QImage::Format_RGB32));
        return *it;
    };

    // What could lie over a text: widgets that paint, with where they are.
    struct Cover {
        QWidget* widget;
        QRect rect;
        QList<int> path;
    };
    QList<Cover> covers;
    const QList<QWidget*> all = entry->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!paintsOver(w))
            continue;
        QWidget* cutBy = nullptr;
        ShownText whole;
        whole.widget = whole.host = w;
        whole.rect = w->rect();
        covers.append({w, rectInSight(whole, entry, &cutBy), stackPath(w, entry)});
    }

    for (const ShownText& t : texts) {
        const QString what = describe(t);
        if (t.widget->width() <= 0 || t.widget->height() <= 0 || t.rect.isEmpty()) {
            if (!excused(exceptions, t, TextException::Rule::Hidden))
                faults << what + QStringLiteral(" has no size");
            continue;
        }
        QWidget* root = rootOf(t.host, entry);
        QWidget* cutBy = nullptr;
        const QRect inSight = rectInSight(t, root, &cutBy);
        const QRect whole(t.host->mapTo(root, t.rect.topLeft()), t.rect.size());
        if (inSight.isEmpty()) {
            if (!excused(exceptions, t, TextException::Rule::Hidden))
                faults << what + QStringLiteral(" is out of sight, hidden by %1")
                                     .arg(cutBy ? nameOf(cutBy) : QStringLiteral("the window"));
            continue;
        }
        if (cutBy && !t.item && inSight != whole &&
            !excused(exceptions, t, TextException::Rule::Cut))
            faults << what + QStringLiteral(" is cut off by %1: %2x%3 of %4x%5 show")
                                 .arg(nameOf(cutBy))
                                 .arg(inSight.width())
                                 .arg(inSight.height())
                                 .arg(whole.width())
                                 .arg(whole.height());

        const QString cut = cutOf(t, entry);
        if (!cut.isEmpty() && !excused(exceptions, t, TextException::Rule::Cut))
            faults << what + QLatin1Char(' ') + cut;

        if (t.ink.isEmpty()) {
            if (!excused(exceptions, t, TextException::Rule::Ink))
                faults << what + QStringLiteral(" paints none of its text");
            continue;
        }
        if (t.enabled && !excused(exceptions, t, TextException::Rule::Ink)) {
            // Only the boxes the glyphs stand in count: a frame or an icon beside the text is no
            // ink of it.
            const QImage& image = grabOf(root);
            const qreal ratio = image.devicePixelRatio();
            int ink = 0;
            qint64 glyphArea = 0;
            qint64 glyphAreaInSight = 0;
            for (const QRect& box : t.ink) {
                const QRect placed(t.host->mapTo(root, box.topLeft()), box.size());
                const QRect area = placed & inSight;
                glyphArea += qint64(placed.width()) * placed.height();
                if (!area.isEmpty()) {
                    glyphAreaInSight += qint64(area.width()) * area.height();
                    ink += inkPixels(
                        image,
                        QRect(QPoint(qFloor(area.left() * ratio), qFloor(area.top() * ratio)),
                              QSize(qCeil(area.width() * ratio), qCeil(area.height() * ratio))),
                        t.hint ? kHintContrast : kInkContrast);
                }
            }
            const int visible = int(t.text.size() - t.text.count(QLatin1Char(' ')));
            int wanted = std::clamp(2 * visible, 2, 12);
            // An item partly scrolled out of its list shows only part of its glyphs: the ink asked
            // of it is that part's share, none when only its padding is in sight.
            if (t.item && glyphArea > 0 && glyphAreaInSight < glyphArea)
                wanted = int(wanted * glyphAreaInSight / glyphArea);
            if (ink < wanted)
                faults << what + QStringLiteral(" has no ink: %1 pixels contrast %2:1 with what "
                                                "is painted behind it")
                                     .arg(ink)
                                     .arg(t.hint ? kHintContrast : kInkContrast);
        }

        if (excused(exceptions, t, TextException::Rule::Covered))
            continue;
        const QList<int> path = stackPath(t.widget, entry);
        // Where its glyphs stand, in sight, in the entry: each run apart, so that a widget that
        // paints texts far apart (a chart) is not taken to cover the room between them.
        QList<QRect> mine;
        for (const QRect& box : t.ink) {
            ShownText glyphs = t;
            glyphs.rect = box & t.rect;
            QWidget* unused = nullptr;
            const QRect inEntry = rectInSight(glyphs, entry, &unused);
            if (!inEntry.isEmpty())
                mine << inEntry;
        }
        for (const Cover& c : covers) {
            if (c.widget == t.widget || c.widget->isAncestorOf(t.widget) ||
                t.widget->isAncestorOf(c.widget))
                continue;
            QRect overlap;
            for (const QRect& glyphs : std::as_const(mine)) {
                const QRect part = glyphs & c.rect;
                if (part.width() >= 2 && part.height() >= 2)
                    overlap |= part;
            }
            if (overlap.isEmpty())
                continue;
            // Stacked above the text: later among the children of the widget both lie in.
            int i = 0;
            while (i < path.size() && i < c.path.size() && path[i] == c.path[i])
                ++i;
            if (i < path.size() && i < c.path.size() && c.path[i] > path[i]) {
                faults << what + QStringLiteral(" is covered by %1 over %2x%3")
                                     .arg(nameOf(c.widget))
                                     .arg(overlap.width())
                                     .arg(overlap.height());
                break;
            }
        }
    }
    return faults;
}

QStringList textsInSight(QWidget* page)
{
    QStringList out;
    for (const ShownText& t : shownTexts(page))
        out << t.text;
    return out;
}

namespace {

QAbstractScrollArea* areaOfBar(const QScrollBar* bar)
{
    for (QWidget* w = bar->parentWidget(); w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            return area;
    }
    return nullptr;
}

// The scroll area whose viewport `w` is.
QAbstractScrollArea* areaOfViewport(const QWidget* w)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w ? area : nullptr;
}

// Controls and cards whose outline the student sees around them.
bool drawsFrame(const QWidget* w)
{
    if (qobject_cast<const QComboBox*>(w) || w->inherits("ShadowCard"))
        return true;
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QComboBox*>(w->parentWidget());
    if (auto* button = qobject_cast<const QPushButton*>(w))
        return !button->isFlat() && !button->text().isEmpty();
    return false;
}

// The controls whose outline is a box drawn the same on both sides: drop-downs and fields (a
// button's rounded ends, hovered or not, are left to the cut above).
bool drawsOutline(const QWidget* w)
{
    return drawsFrame(w) &&
           (qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w));
}

// Why `w` is cut off at a side by a widget around it; empty when nothing cuts it, or only a
// scroll area along the way it scrolls: a page scrolling down, or a strip scrolling sideways.
QString sideCut(QWidget* w, QWidget* entry)
{
    const QRect whole(w->mapTo(entry, QPoint(0, 0)), w->size());
    QRect shown = whole;
    for (QWidget* a = w->parentWidget(); a; a = a->parentWidget()) {
        const QRect box(a == entry ? QPoint(0, 0) : a->mapTo(entry, QPoint(0, 0)), a->size());
        const QRect clipped = shown & box;
        if (clipped != shown) {
            const bool sideways = shown.left() < box.left() || shown.right() > box.right();
            const bool downwards = shown.top() < box.top() || shown.bottom() > box.bottom();
            bool excused = false;
            if (QAbstractScrollArea* area = areaOfViewport(a)) {
                const bool scrollsDown = area->verticalScrollBar()->maximum() > 0;
                // Scrolled out of sight above or below: the page brings it back whole.
                if (scrollsDown && (shown.bottom() < box.top() || shown.top() > box.bottom()))
                    return {};
                const bool strip = !scrollsDown && area->horizontalScrollBar()->maximum() > 0;
                excused = (!sideways || strip) && (!downwards || scrollsDown);
            }
            if (!excused)
                return QStringLiteral("is cut off %1 by %2: %3x%4 of %5x%6 show")
                    .arg(sideways ? QStringLiteral("at its side")
                                  : QStringLiteral("above or below"),
                         nameOf(a))
                    .arg(clipped.width())
                    .arg(clipped.height())
                    .arg(whole.width())
                    .arg(whole.height());
            shown = clipped;
            if (shown.isEmpty())
                return {};
        }
        if (a == entry)
            break;
    }
    return {};
}

// The colour most of column `x` of `rect` is painted in, over the middle half of its height.
QRgb columnColour(const QImage& image, const QRect& rect, int x)
{
    QHash<QRgb, int> counts;
    for (int y = rect.top() + rect.height() / 4; y <= rect.top() + 3 * rect.height() / 4; ++y)
        ++counts[image.pixel(x, y) | 0xFF000000];
    QRgb most = 0;
    int times = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > times) {
            times = it.value();
            most = it.key();
        }
    }
    return most;
}

int colourDistance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// Why the outline of `w` differs on its right from its left in the grab `image` of `entry`;
// empty when its three outer columns on each side mirror each other.
QString lopsidedOutline(QWidget* w, QWidget* entry, const QImage& image)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect placed(w->mapTo(entry, QPoint(0, 0)), w->size());
    const QRect rect(QPoint(qFloor(placed.left() * ratio), qFloor(placed.top() * ratio)),
                     QSize(qFloor(placed.width() * ratio), qFloor(placed.height() * ratio)));
    if (rect.width() < 8 || rect.height() < 4 || !image.rect().contains(rect))
        return {};
    for (int i = 0; i < 3; ++i) {
        const QRgb left = columnColour(image, rect, rect.left() + i);
        const QRgb right = columnColour(image, rect, rect.right() - i);
        if (colourDistance(left, right) > 60)
            return QStringLiteral(
                       "draws its outline %1 px in from its left edge in %2 but from its "
                       "right edge in %3")
                .arg(i)
                .arg(QColor(left).name(), QColor(right).name());
    }
    return {};
}

bool excusedWidget(const QList<TextException>& exceptions, const QWidget* w,
                   TextException::Rule rule)
{
    return std::any_of(exceptions.begin(), exceptions.end(), [w, rule](const TextException& e) {
        return e.rule == rule && !w->objectName().isEmpty() && e.where == w->objectName();
    });
}

QString frameName(const QWidget* w)
{
    QString text;
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        text = comboText(combo);
    else if (auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text().remove(QLatin1Char('&'));
    else
        text = w->accessibleName();
    return QStringLiteral("%1 \"%2\"").arg(nameOf(w), text.left(40));
}

} // namespace

QStringList idleScrollBars(QWidget* page)
{
    QStringList faults;
    for (QScrollBar* bar : page->findChildren<QScrollBar*>()) {
        if (!bar->isVisible() || bar->window() != page->window() ||
            bar->visibleRegion().isEmpty() || bar->maximum() > bar->minimum())
            continue;
        QAbstractScrollArea* area = areaOfBar(bar);
        faults << QStringLiteral("%1 shows a %2 scroll bar with nothing to scroll")
                      .arg(area ? nameOf(area) : QStringLiteral("a scroll area"),
                           bar->orientation() == Qt::Vertical ? QStringLiteral("vertical")
                                                              : QStringLiteral("horizontal"));
    }
    return faults;
}

QStringList pagesScrollingSideways(QWidget* page)
{
    QStringList faults;
    for (QAbstractScrollArea* area : page->findChildren<QAbstractScrollArea*>()) {
        if (!area->isVisible() || area->window() != page->window() ||
            area->visibleRegion().isEmpty())
            continue;
        const QScrollBar* down = area->verticalScrollBar();
        const QScrollBar* across = area->horizontalScrollBar();
        if (down->maximum() > down->minimum() && across->maximum() > across->minimum())
            faults << QStringLiteral("%1 scrolls down and %2 px sideways")
                          .arg(nameOf(area))
                          .arg(across->maximum() - across->minimum());
    }
    return faults;
}

QStringList cutFrames(QWidget* page, const QList<TextException>& exceptions)
{
    QStringList faults;
    QWidget* entry = entryOf(page);
    QImage image;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != page->window() || !drawsFrame(w) ||
            excusedWidget(exceptions, w, TextException::Rule::Cut))
            continue;
        const QString cut = sideCut(w, entry);
        if (!cut.isEmpty()) {
            faults << frameName(w) + QLatin1Char(' ') + cut;
            continue;
        }
        if (!drawsOutline(w) || w->visibleRegion().isEmpty())
            continue;
        if (image.isNull())
            image = entry->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString lopsided = lopsidedOutline(w, entry, image);
        if (!lopsided.isEmpty())
            faults << frameName(w) + QLatin1Char(' ') + lopsided;
    }
    return faults;
}

QStringList paintedOver(QWidget* page, const QList<TextException>& exceptions)
{
    QStringList faults;
    for (QWidget* above : page->findChildren<QWidget*>()) {
        QWidget* parent = above->parentWidget();
        // Only what is placed by hand lies over its neighbours: a layout sets its items apart.
        if (!above->isVisible() || above->isWindow() || isEntry(above) || !parent ||
            qobject_cast<QFocusFrame*>(above) || qobject_cast<QAbstractScrollArea*>(parent) ||
            areaOfContent(above) || holderOf(above).first)
            continue;
        if ((!paintsOver(above) && !above->testAttribute(Qt::WA_StyledBackground)) ||
            excusedWidget(exceptions, above, TextException::Rule::Covered))
            continue;
        const QObjectList& siblings = parent->children();
        const qsizetype place = siblings.indexOf(above);
        for (qsizetype i = 0; i < place; ++i) {
            auto* below = qobject_cast<QWidget*>(siblings[i]);
            if (!below || !below->isVisible() || below->isWindow() || !holderOf(below).first)
                continue;
            const QRect overlap = above->geometry() & below->geometry();
            if (overlap.width() < 2 || overlap.height() < 2)
                continue;
            // What the widget beneath paints there by itself: anything but an even ground.
            const QImage under = below->grab(overlap.translated(-below->pos()))
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            QHash<QRgb, int> counts;
            for (int y = 0; y < under.height(); ++y) {
                for (int x = 0; x < under.width(); ++x)
                    ++counts[under.pixel(x, y)];
            }
            QRgb ground = 0;
            int most = -1;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
                if (it.value() > most) {
                    most = it.value();
                    ground = it.key();
                }
            }
            int marks = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
                if (colourDistance(it.key(), ground) > 48)
                    marks += it.value();
            }
            if (marks >= 10)
                faults << QStringLiteral("%1 lies over %2 pixels that %3 paints beneath it")
                              .arg(nameOf(above))
                              .arg(marks)
                              .arg(nameOf(below));
        }
    }
    return faults;
}
