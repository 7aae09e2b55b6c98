#include "Screens/Catalogue/ChipStrip.h"

#include "Widgets/ElidedLabel.h"
#include "Widgets/Theme.h"

#include <QAbstractListModel>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QtMath>

namespace {
constexpr int kChipHeight = ChipStrip::kHeight - 4;
constexpr int kChipGap = 8;
constexpr int kChipPadding = 16;
const QColor kChipBorder(0xBD, 0xBD, 0xBD);
// A name is never laid out beyond what a chip can show.
constexpr int kMaximumNameCharacters = 200;

QFont chipFont()
{
    return Theme::font(16, QFont::Medium);
}

// The width the name needs, rounded up: elision goes by the name's exact width, which a rounded
// advance can fall short of by a fraction of a pixel.
int nameWidth(const QString& name)
{
    return qCeil(QFontMetricsF(chipFont()).horizontalAdvance(name));
}

int chipWidth(const QString& shownName)
{
    return std::min(nameWidth(shownName) + 2 * kChipPadding, ChipStrip::kMaximumChipWidth);
}

class ChipDelegate : public QStyledItemDelegate {
public:
    explicit ChipDelegate(ChipStrip* strip) : QStyledItemDelegate(strip), m_strip(strip) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return {chipWidth(index.data(Qt::DisplayRole).toString()) + kChipGap, ChipStrip::kHeight};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const bool chosen = index.row() == m_strip->chosen();
        const QRectF chip(option.rect.left() + 0.5,
                          option.rect.top() + (option.rect.height() - kChipHeight) / 2 + 0.5,
                          option.rect.width() - kChipGap - 1, kChipHeight - 1);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(chosen ? QPen(Theme::brandNavy) : QPen(kChipBorder));
        p->setBrush(chosen ? Theme::brandNavy : QColor(Qt::white));
        p->drawRoundedRect(chip, kChipHeight / 2.0, kChipHeight / 2.0);
        if (option.state & QStyle::State_HasFocus) {
            // Where the keyboard is: a ring outside the chip, in the colour the chip is not.
            p->setPen(QPen(chosen ? QColor(Theme::analyseOrange) : Theme::brandNavy, 2));
            p->setBrush(Qt::NoBrush);
            p->drawRoundedRect(chip.adjusted(1.5, 1.5, -1.5, -1.5), kChipHeight / 2.0 - 1.5,
                               kChipHeight / 2.0 - 1.5);
        }
        p->setFont(chipFont());
        p->setPen(chosen ? QColor(Qt::white) : Theme::brandNavy);
        // The name has the room its chip was measured for; only a name beyond the widest chip
        // ends in "…".
        const QRect text(option.rect.left() + kChipPadding, option.rect.top(),
                         option.rect.width() - kChipGap - 2 * kChipPadding, option.rect.height());
        const QString name = index.data(Qt::DisplayRole).toString();
        p->drawText(text, Qt::AlignCenter | Qt::TextSingleLine,
                    nameWidth(name) <= text.width()
                        ? name
                        : QFontMetrics(chipFont()).elidedText(name, Qt::ElideRight, text.width()));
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
        const QString shown = name.left(kMaximumNameCharacters);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return shown;
        case Qt::ToolTipRole:
            if (shown.size() < name.size() || chipWidth(shown) >= ChipStrip::kMaximumChipWidth)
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
    setFixedHeight(kHeight);
    setCursor(Qt::PointingHandCursor);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    connect(this, &QListView::clicked, this,
            [this](const QModelIndex& index) { Q_EMIT chipChosen(index.row()); });
}

void ChipStrip::setNames(const QStringList& names)
{
    if (names == m_model->names())
        return;
    m_model->setNames(names);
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
    if (index == m_chosen)
        return;
    m_chosen = index;
    viewport()->update();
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
    // The strip has no height to scroll: an ordinary wheel turn moves it sideways, so that chips
    // past the right edge can be reached with a mouse.
    const QPoint delta = event->angleDelta();
    const int steps = qAbs(delta.y()) > qAbs(delta.x()) ? delta.y() : delta.x();
    QScrollBar* bar = horizontalScrollBar();
    bar->setValue(bar->value() - steps * bar->singleStep() / 40);
    event->accept();
}
