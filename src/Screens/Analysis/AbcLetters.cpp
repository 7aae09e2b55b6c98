/*
 * Builds the analysis page's three letter sections and fills them with topic names. For each
 * letter the constructor makes a flat header button that emits letterTapped with its letter, and a
 * hidden list holding a LazyColumn; on the desktop the three boxes go into a WrapRow, on phones
 * each is a shadowed card in the vertical layout. setTopics gives every LazyColumn a row count, a
 * row factory and a binder, and both setTopics and setSelectedLetter end in refreshLists, which
 * decides which list shows.
 */
#include "Screens/Analysis/AbcLetters.h"

#include "Screens/Analysis/WrapRow.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/ShadowCard.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kLetters[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
const quint32 kDesktopBoxColours[] = {0xFF4CAF50, 0xFF536DFE, 0xFFFF9800};
const QColor kClockRed = Theme::argb(0xFFF44336);
// Topic names: black at 87 %.
const QColor kNearBlack = Theme::argb(0xDD000000);
constexpr int kTopicPixels = 17;
// The desktop's coloured box of a letter's topics and the white cards in it.
constexpr int kTopicBoxRadius = 10;
constexpr int kTopicBoxSideMargin = 15;
constexpr int kTopicBoxEndMargin = 25;
constexpr int kTopicCardGap = 10;
constexpr int kTopicCardRadius = 15;
constexpr int kTopicCardMargin = 15;
constexpr int kTopicCardSymbol = 24;
constexpr int kTopicHeaderGap = 15;

// Letter 0's picture differs between the looks; letters 1 and 2 each use one picture in both
// looks, and any index other than 0 or 1 gets the third.
QString picture(AbcLetters::Look look, int letter)
{
    if (letter == 0)
        return look == AbcLetters::Look::Desktop ? QStringLiteral(":/assets/images/aim.png")
                                                 : QStringLiteral(":/assets/images/abc2.png");
    return letter == 1 ? QStringLiteral(":/assets/images/abc1.png")
                       : QStringLiteral(":/assets/images/abc3.png");
}

// A fixed square label showing the picture; adding it to a layout hands it to the layout's widget.
QLabel* pictureLabel(const SharpPicture& picture, int size)
{
    auto* label = new QLabel;
    showPicture(label, picture);
    label->setFixedSize(size, size);
    return label;
}
} // namespace

// A red disc inset by one pixel, with two round-capped white hands from the centre: one straight
// up, 0.3 of the side long, the other towards the lower right. The pen is a tenth of the side, so
// a 20-pixel clock has 2-pixel hands, the long one 6 pixels.
SharpPicture topicClock(int size)
{
    return SharpPicture::painted(QSize(size, size), [](QPainter& p, const QRectF& box) {
        const double side = box.width();
        p.setPen(Qt::NoPen);
        p.setBrush(kClockRed);
        p.drawEllipse(box.adjusted(1, 1, -1, -1));
        p.setPen(QPen(Qt::white, side / 10.0, Qt::SolidLine, Qt::RoundCap));
        const QPointF centre = box.center();
        p.drawLine(centre, centre + QPointF(0, -side * 0.3));
        p.drawLine(centre, centre + QPointF(side * 0.22, side * 0.1));
    });
}

AbcLetters::AbcLetters(Look look, QWidget* parent) : QWidget(parent), m_look(look)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(15);
    // Only the desktop look has a WrapRow; m_row stays null on phones, which setColumnWidth and
    // refreshLists check.
    if (look == Look::Desktop) {
        m_row = new WrapRow(15);
        layout->addWidget(m_row);
    }
    for (int i = 0; i < 3; ++i) {
        QWidget* box =
            look == Look::Mobile ? static_cast<QWidget*>(new ShadowCard(15)) : new QWidget;
        auto* column = new QVBoxLayout(box);
        // Phone cards pad their content 14 pixels at the sides; desktop boxes take none, as the
        // coloured list draws its own margins.
        column->setContentsMargins(look == Look::Mobile ? 14 : 0, 8, look == Look::Mobile ? 14 : 0,
                                   8);
        column->setSpacing(look == Look::Desktop ? kTopicHeaderGap : 8);
        auto* header = new QPushButton;
        header->setFlat(true);
        header->setCursor(Qt::PointingHandCursor);
        header->setAccessibleName(kLetters[i]);
        header->setText(kLetters[i]);
        // The desktop's first header uses a 24-pixel picture; every other header uses 30.
        const int pictureSize = look == Look::Desktop && i == 0 ? 24 : 30;
        // Loaded through the pixmap cache, so that every page made shows the one picture and Qt
        // keeps its drawn size once rather than once for every page.
        // Drawn from the bundled picture at each size and pixel ratio shown. An icon read from
        // the file itself would file each size it is drawn at in the pixmap cache under a picture
        // of its own, and every page made would leave its copies there.
        header->setIcon(paintedIcon(
            [file = picture(look, i)](QPainter& painter, const QRectF& box) {
                SharpPicture::fitted(file, box.size().toSize()).paint(painter, box);
            },
            QSize(pictureSize, pictureSize)));
        header->setIconSize(QSize(pictureSize, pictureSize));
        header->setFont(Theme::font(25, QFont::Medium));
        header->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; "
                                             "padding: 2px; color: black; }"));
        // The header only reports the tap; the chosen letter changes through setSelectedLetter.
        connect(header, &QPushButton::clicked, this,
                [this, i] { Q_EMIT letterTapped(kLetters[i]); });
        column->addWidget(header, 0, Qt::AlignLeft);
        auto* list = new QWidget;
        auto* entries = new QVBoxLayout(list);
        if (look == Look::Desktop) {
            list->setObjectName(QStringLiteral("topicList"));
            list->setAttribute(Qt::WA_StyledBackground);
            list->setStyleSheet(
                QStringLiteral("#topicList { background: %1; border-radius: %2px; }")
                    .arg(Theme::argb(kDesktopBoxColours[i]).name())
                    .arg(kTopicBoxRadius));
            entries->setContentsMargins(kTopicBoxSideMargin, kTopicBoxEndMargin,
                                        kTopicBoxSideMargin, kTopicBoxEndMargin);
        } else {
            entries->setContentsMargins(0, 0, 0, 0);
        }
        // The names come into being as they come into sight: a reply may sort thousands.
        auto* names = new LazyColumn;
        names->setSpacing(look == Look::Desktop ? kTopicCardGap : 6);
        names->setEstimatedRowHeight(look == Look::Desktop ? 54 : 24);
        entries->addWidget(names);
        column->addWidget(list);
        // Hidden until refreshLists finds its letter chosen and its names present.
        list->hide();
        m_boxes << box;
        m_headers << header;
        m_lists << list;
        m_names << names;
        // On the desktop the boxes are handed to the WrapRow below instead of the layout.
        if (look == Look::Mobile)
            layout->addWidget(box);
    }
    if (m_row)
        m_row->setItems(m_boxes);
}

void AbcLetters::setColumnWidth(int width)
{
    if (m_row)
        m_row->setItemWidth(width);
}

// Missing names become the text null. When the three resulting lists equal those already held
// nothing is rebuilt, so a repeated reply keeps the columns' rows; otherwise each LazyColumn gets
// a new row count, a factory for its rows and the binder.
void AbcLetters::setTopics(const TopicNames& strong, const TopicNames& moderate,
                           const TopicNames& weak)
{
    const TopicNames* lists[] = {&strong, &moderate, &weak};
    QList<QStringList> topics;
    for (const TopicNames* names : lists) {
        QStringList texts;
        for (const std::optional<QString>& name : *names)
            texts << name.value_or(QStringLiteral("null"));
        topics << texts;
    }
    if (topics == m_topics)
        return;
    m_topics = topics;
    const bool desktop = m_look == Look::Desktop;
    for (int i = 0; i < 3; ++i) {
        // Reads m_topics when called, so a reused row shows the current name; value() gives an
        // empty text for an index past the end.
        auto bind = [this, i](QWidget* entry, int index) {
            entry->findChild<ElidedLabel*>()->setText(m_topics[i].value(index));
        };
        m_names[i]->setRows(
            int(m_topics[i].size()),
            [this, i, desktop, bind](int index) {
                auto* entry = new QWidget;
                auto* line = new QHBoxLayout(entry);
                line->setSpacing(5);
                if (desktop) {
                    entry->setObjectName(QStringLiteral("topicEntry"));
                    entry->setAttribute(Qt::WA_StyledBackground);
                    entry->setStyleSheet(
                        QStringLiteral("#topicEntry { background: white; border-radius: %1px; }")
                            .arg(kTopicCardRadius));
                    line->setContentsMargins(kTopicCardMargin, kTopicCardMargin, kTopicCardMargin,
                                             kTopicCardMargin);
                } else {
                    line->setContentsMargins(0, 0, 0, 0);
                }
                const int symbol = desktop ? kTopicCardSymbol : 20;
                // Phones mark every topic with the red clock; the desktop marks only strong topics
                // with it and the other two letters with letter 0's desktop picture.
                if (!desktop || i == 0)
                    line->addWidget(pictureLabel(topicClock(symbol), symbol), 0, Qt::AlignTop);
                else
                    line->addWidget(pictureLabel(SharpPicture::fitted(picture(Look::Desktop, 0),
                                                                      QSize(symbol, symbol)),
                                                 symbol),
                                    0, Qt::AlignTop);
                auto* text = new ElidedLabel;
                text->setMaximumLines(kTopicLines);
                text->setMinimumWidth(0);
                text->setFont(Theme::font(kTopicPixels, QFont::Bold));
                Theme::setTextColour(text, kNearBlack);
                line->addWidget(text, 1);
                bind(entry, index);
                return entry;
            },
            bind);
    }
    refreshLists();
}

void AbcLetters::setSelectedLetter(const QString& letter)
{
    m_selected = letter;
    refreshLists();
}

// An index outside 0 to 2 finds no list and gets an empty result.
QStringList AbcLetters::shownTopics(int letter) const
{
    return m_lists.value(letter) && !m_lists[letter]->isHidden() ? m_topics.value(letter)
                                                                 : QStringList();
}

// A list shows only when its letter equals the selection and it holds a name, so choosing a letter
// with no topics closes every list. The WrapRow recomputes its geometry because a box's height
// changes as its list opens or closes.
void AbcLetters::refreshLists()
{
    for (int i = 0; i < 3; ++i)
        m_lists[i]->setVisible(kLetters[i] == m_selected && !m_topics[i].isEmpty());
    if (m_row)
        m_row->updateGeometry();
}
