#include "Widgets/ChipStrip.h"

#include "Widgets/ElidedLabel.h"
#include "Widgets/FocusRing.h"
#include "Widgets/Theme.h"

#include <QAbstractListModel>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QtMath>

#include <algorithm>

namespace {
// Names measured for the width a strip asks for: past these it scrolls anyway.
constexpr int kMeasuredForHint = 100;

// The width a name needs, rounded up: elision goes by the name's exact width, which a rounded
// advance can fall short of by a fraction of a pixel.
int nameWidth(const QFont& font, const QString& name)
{
    return qCeil(QFontMetricsF(font).horizontalAdvance(name));
}

class ChipDelegate : public QStyledItemDelegate {
public:
    explicit ChipDelegate(ChipStrip* strip) : QStyledItemDelegate(strip), m_strip(strip) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return {m_strip->chipWidth(m_strip->name(index.row())), m_strip->lineHeight()};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const ChipStrip::Look& look = m_strip->look();
        const bool chosen = m_strip->isChosen(index.row());
        const QRectF chip(option.rect.left() + 0.5,
                          option.rect.top() + (option.rect.height() - look.chipHeight) / 2 + 0.5,
                          option.rect.width() - look.gap - 1, look.chipHeight - 1);
        const qreal radius = look.radius > 0 ? look.radius : look.chipHeight / 2.0;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(chosen ? QPen(Theme::brandNavy) : QPen(Theme::grey400));
        p->setBrush(chosen ? Theme::brandNavy : QColor(Qt::white));
        p->drawRoundedRect(chip, radius, radius);
        if ((option.state & QStyle::State_HasFocus) && FocusRing::marks(m_strip)) {
            // Where the keyboard is: a ring inside the chip, in the colour the chip is not.
            p->setPen(QPen(chosen ? QColor(Theme::analyseOrange) : Theme::brandNavy, 2));
            p->setBrush(Qt::NoBrush);
            p->drawRoundedRect(chip.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5, radius - 1.5);
        }
        const QString name = index.data(Qt::DisplayRole).toString();
        const QFont font = m_strip->fontFor(m_strip->name(index.row()));
        p->setFont(font);
        p->setPen(chosen ? QColor(Qt::white) : Theme::brandNavy);
        // The name has the room its chip was measured for; only a name beyond any real one ends
        // in "…".
        const QRect text = chip.toRect().adjusted(look.padding, 0, -look.padding, 0);
        p->drawText(text, Qt::AlignCenter | Qt::TextSingleLine,
                    nameWidth(font, name) <= text.width()
                        ? name
                        : QFontMetrics(font).elidedText(name, Qt::ElideRight, text.width()));
        p->restore();
    }

private:
    const ChipStrip* m_strip;
};
} // namespace

// The names of the chips: the beginning of each as the chip shows it, and the whole name in the
// tool tip of a chip that cuts it.
class ChipNames : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setNames(const QStringList& names)
    {
        beginResetModel();
        m_names = names;
        endResetModel();
    }
    const QStringList& names() const { return m_names; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_names.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_names.size())
            return {};
        const QString& name = m_names[index.row()];
        // A name is never laid out beyond what a chip can show.
        const QString shown = ElidedLabel::headOf(name);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return shown;
        case Qt::ToolTipRole:
            if (static_cast<const ChipStrip*>(QObject::parent())->cutsName(name))
                return ElidedLabel::toolTipFor(name);
            return {};
        default:
            return {};
        }
    }

private:
    QStringList m_names;
};

ChipStrip::ChipStrip(QWidget* parent) : QListView(parent), m_model(new ChipNames(this))
{
    m_look.font = Theme::font(16, QFont::Medium);
    setObjectName(QStringLiteral("chipStrip"));
    setAccessibleName(QStringLiteral("Sub-sections"));
    setModel(m_model);
    setItemDelegate(new ChipDelegate(this));
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Thousands of names are laid out a batch at a time, between events.
    setLayoutMode(QListView::Batched);
    setBatchSize(200);
    setFrameShape(QFrame::NoFrame);
    setFixedHeight(lineHeight());
    setCursor(Qt::PointingHandCursor);
    // The chip the keyboard is on carries the mark, not the strip.
    FocusRing::leaveOut(this);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    connect(this, &QListView::clicked, this,
            [this](const QModelIndex& index) { Q_EMIT chipChosen(index.row()); });
}

void ChipStrip::setLook(const Look& look)
{
    m_look = look;
    m_stripWidth = -1;
    if (!isWrapped())
        setFixedHeight(lineHeight());
    // The chips are measured again at the next layout.
    scheduleDelayedItemsLayout();
    updateGeometry();
    viewport()->update();
}

namespace {
// The room a chip's outline and padding take beside its name: the outline takes a pixel of the
// chip's width, which the name must not lose.
int chipFrame(const ChipStrip::Look& look)
{
    return 2 * look.padding + 2;
}
} // namespace

int ChipStrip::chipWidth(const QString& name, int lineWidth) const
{
    int chip = nameWidth(m_look.font, ElidedLabel::headOf(name)) + chipFrame(m_look);
    if (name.size() > ElidedLabel::kWholeCharacters)
        chip = std::min(chip, m_look.maximumWidth);
    if (isWrapped()) {
        // A chip wider than a line takes the line, its name drawn smaller.
        if (lineWidth < 0)
            lineWidth = viewport()->width();
        if (lineWidth > m_look.gap)
            chip = std::min(chip, lineWidth - m_look.gap);
    }
    return chip + m_look.gap;
}

QFont ChipStrip::fontFor(const QString& name) const
{
    QFont font = m_look.font;
    if (!isWrapped() || font.pixelSize() <= 0)
        return font;
    const QString shown = ElidedLabel::headOf(name);
    const int room = chipWidth(name) - m_look.gap - chipFrame(m_look);
    const int wanted = nameWidth(font, shown);
    if (wanted <= room || room <= 0)
        return font;
    int pixels = std::max<int>(kSmallestPixels, font.pixelSize() * room / wanted);
    for (font.setPixelSize(pixels); pixels > kSmallestPixels && nameWidth(font, shown) > room;
         font.setPixelSize(--pixels)) {
    }
    return font;
}

bool ChipStrip::cutsName(const QString& name) const
{
    const QString shown = ElidedLabel::headOf(name);
    return shown.size() < name.size() ||
           nameWidth(fontFor(name), shown) > chipWidth(name) - m_look.gap - chipFrame(m_look);
}

void ChipStrip::setWrapped(int maximumLines)
{
    m_maximumLines = std::max(1, maximumLines);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setMinimumHeight(lineHeight());
    setMaximumHeight(QWIDGETSIZE_MAX);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    fitHeight();
}

void ChipStrip::setNames(const QStringList& names)
{
    if (names == m_model->names())
        return;
    m_model->setNames(names);
    m_stripWidth = -1;
    if (!m_chosenName.isNull())
        m_chosen = int(names.indexOf(m_chosenName));
    fitHeight();
}

int ChipStrip::linesAt(int width) const
{
    const QStringList& names = m_model->names();
    int lines = names.isEmpty() ? 0 : 1;
    int used = 0;
    for (qsizetype i = 0; i < names.size() && lines <= m_maximumLines; ++i) {
        const int chip = chipWidth(names[i], width);
        if (used > 0 && used + chip > width) {
            ++lines;
            used = 0;
        }
        used += chip;
    }
    return lines;
}

int ChipStrip::heightForWidth(int width) const
{
    if (!isWrapped())
        return lineHeight();
    const int lines = linesAt(width - 2 * frameWidth());
    return std::clamp(lines, 1, m_maximumLines) * lineHeight() + 2 * frameWidth();
}

QSize ChipStrip::sizeHint() const
{
    if (isWrapped()) {
        const int w = width() > 0 ? width() : 600;
        return {w, heightForWidth(w)};
    }
    // As wide as the first chips; a strip with more than fit scrolls.
    const QStringList& names = m_model->names();
    int w = 0;
    for (qsizetype i = 0; i < names.size() && i < kMeasuredForHint; ++i)
        w += chipWidth(names[i]);
    return {w + 2 * frameWidth(), lineHeight()};
}

int ChipStrip::stripWidth() const
{
    if (m_stripWidth < 0) {
        qint64 width = 2 * frameWidth();
        for (const QString& name : m_model->names())
            width += chipWidth(name);
        // A reply beyond any real one is cut at half the widest a widget may be, which leaves
        // room for what stands beside the chips.
        m_stripWidth = int(std::min<qint64>(width, QWIDGETSIZE_MAX / 2));
    }
    return m_stripWidth;
}

QSize ChipStrip::minimumSizeHint() const
{
    return {0, lineHeight()};
}

void ChipStrip::fitHeight()
{
    if (isWrapped())
        updateGeometry();
}

int ChipStrip::count() const
{
    return m_model->rowCount();
}

QString ChipStrip::name(int index) const
{
    return index >= 0 && index < count() ? m_model->names().at(index) : QString();
}

void ChipStrip::setChosen(int index)
{
    if (index == m_chosen && m_chosenName.isNull())
        return;
    m_chosen = index;
    m_chosenName.clear();
    viewport()->update();
}

void ChipStrip::setChosenName(const QString& name)
{
    const int first = name.isNull() ? -1 : int(m_model->names().indexOf(name));
    if (name == m_chosenName && name.isNull() == m_chosenName.isNull() && first == m_chosen)
        return;
    m_chosenName = name;
    m_chosen = first;
    viewport()->update();
}

bool ChipStrip::isChosen(int index) const
{
    if (m_chosenName.isNull())
        return index >= 0 && index == m_chosen;
    return index >= 0 && index < count() && m_model->names().at(index) == m_chosenName;
}

QRect ChipStrip::chipRect(int index) const
{
    return visualRect(m_model->index(index));
}

void ChipStrip::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                              event->key() == Qt::Key_Enter)) {
        Q_EMIT chipChosen(current.row());
        return;
    }
    QListView::keyPressEvent(event);
}

void ChipStrip::wheelEvent(QWheelEvent* event)
{
    if (isWrapped())
        return QListView::wheelEvent(event);
    turnSideways(horizontalScrollBar(), event);
}

void ChipStrip::turnSideways(QScrollBar* bar, QWheelEvent* event)
{
    // A strip has no height to scroll: an ordinary wheel turn moves it sideways, so that what
    // lies past the right edge can be reached with a mouse. At its end the turn goes on to what
    // holds the strip, as a scroll bar's would.
    const QPoint delta = event->angleDelta();
    const int steps = qAbs(delta.y()) > qAbs(delta.x()) ? delta.y() : delta.x();
    const int before = bar->value();
    bar->setValue(before - steps * bar->singleStep() / 40);
    event->setAccepted(bar->value() != before);
}
