/*
 * Builds the playback-speed rows and the two bottom sheets that offer them. open pushes a one-line
 * sheet. Each tap on its line builds a fresh list sheet of SpeedRows and pushes it on top.
 * Choosing a row hands the speed to the caller and pops both sheets. RowColumn and
 * ListSheetContent report the rows' full height, so the list sheet can size itself to them.
 */
#include "Screens/Lectures/SpeedSheet.h"

#include "Screens/Lectures/LectureIcons.h"
#include "Widgets/BottomSheet.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
const QColor kInForceLabel = Theme::argb(0xFF030303);
const QColor kOtherLabel = Theme::argb(0xFF616161);
const QColor kCheckGreen = Theme::argb(0xFF4CAF50);
constexpr int kCheckSize = 24;
constexpr int kSideMargin = 20;
constexpr int kLabelPixels = 16;

// A column that reports the height of its rows, so the sheet can be as tall as they need.
class RowColumn : public QWidget {
public:
    using QWidget::QWidget;
    bool hasHeightForWidth() const override { return true; }
    // The height is the rows' natural height whatever the width, since each row has a fixed
    // height.
    int heightForWidth(int) const override { return sizeHint().height(); }
};

class ListSheetContent : public QScrollArea {
public:
    explicit ListSheetContent(QWidget* rows) : m_rows(rows)
    {
        setWidget(rows);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    bool hasHeightForWidth() const override { return true; }
    // The scroll area reports its rows' whole height rather than a scrolled viewport's, so the
    // sheet can grow to fit them up to its height share.
    int heightForWidth(int) const override { return m_rows->sizeHint().height(); }

private:
    QWidget* m_rows;
};
} // namespace

QString speedLabel(double speed)
{
    if (speed == 1.0)
        return QStringLiteral("Normal");
    // The shortest form that reads back as the same number: 1.5 gives "1.5x", and 2 gives "2",
    // which becomes "2.0x".
    QString number = QString::number(speed, 'g', QLocale::FloatingPointShortest);
    if (!number.contains(QLatin1Char('.')))
        number += QStringLiteral(".0");
    return number + QLatin1Char('x');
}

SpeedRow::SpeedRow(double speed, bool inForce, QWidget* parent)
    : QAbstractButton(parent), m_speed(speed), m_inForce(inForce)
{
    setText(speedLabel(speed));
    setObjectName(text());
    setAccessibleName(text());
    setCheckable(true);
    setChecked(inForce);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFont(Theme::font(kLabelPixels));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QColor SpeedRow::labelColor() const
{
    return m_inForce ? kInForceLabel : kOtherLabel;
}

QSize SpeedRow::sizeHint() const
{
    // Side margins on both sides, the check mark, a 16-pixel gap and the label: 20·2 + 24 + 16 =
    // 80 pixels plus the text.
    return {kSideMargin * 2 + kCheckSize + 16 + fontMetrics().horizontalAdvance(text()), kHeight};
}

void SpeedRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A faint shade marks a row while it is pressed or hovered.
    if (isDown() || underMouse())
        p.fillRect(rect(), QColor(0, 0, 0, 0x0F));
    if (m_inForce)
        paintLectureIcon(p, LectureIcon::Check,
                         QRectF(kSideMargin, (height() - kCheckSize) / 2.0, kCheckSize, kCheckSize),
                         kCheckGreen);
    p.setPen(labelColor());
    p.setFont(font());
    // The label starts after the check mark's column whether or not the mark is drawn, so all
    // labels line up at x = 60.
    const int x = kSideMargin + kCheckSize + 16;
    p.drawText(QRect(x, 0, width() - x - kSideMargin, height()), Qt::AlignVCenter | Qt::AlignLeft,
               text());
}

BottomSheet* SpeedSheets::open(const QList<double>& speeds, double inForce,
                               std::function<void(double)> choose, bool touchStyle)
{
    auto* line = new QPushButton(QStringLiteral("Playback speed"));
    line->setObjectName(QStringLiteral("playbackSpeedLine"));
    line->setAccessibleName(line->text());
    line->setFlat(true);
    line->setCursor(Qt::PointingHandCursor);
    line->setFixedHeight(kFirstSheetHeight);
    line->setFont(Theme::font(kLabelPixels));
    // A flat button's text takes the button colour, white; on the white sheet the line is dark.
    line->setStyleSheet(QStringLiteral("text-align: left; padding-left: %1px; color: %2;")
                            .arg(kSideMargin)
                            .arg(kInForceLabel.name()));
    auto* first = new BottomSheet(line);
    first->setObjectName(QStringLiteral("playbackSpeedSheet"));
    // A guarded pointer becomes null if the sheet is deleted before a speed is chosen.
    QPointer<BottomSheet> firstSheet(first);

    QObject::connect(line, &QPushButton::clicked, first, [=] {
        // The list is rebuilt on each tap, from the speeds and the speed in force given to open.
        auto* rows = new RowColumn;
        auto* column = new QVBoxLayout(rows);
        column->setContentsMargins(0, 8, 0, 8);
        column->setSpacing(0);
        auto* list = new BottomSheet(new ListSheetContent(rows),
                                     touchStyle ? 1.0 : BottomSheet::kStandardHeightShare);
        list->setObjectName(QStringLiteral("speedListSheet"));
        QPointer<BottomSheet> listSheet(list);
        for (double speed : speeds) {
            // The speed in force is matched by exact equality, so it must be passed as one of the
            // listed values.
            auto* row = new SpeedRow(speed, speed == inForce);
            column->addWidget(row);
            QObject::connect(row, &SpeedRow::clicked, list, [=] {
                choose(speed);
                // Both sheets leave at once: the page beneath shows the new speed in force.
                Navigator& navigator = Navigator::current();
                // The list sheet was pushed over the first one, so it is popped first.
                navigator.popIfTop(listSheet);
                navigator.popIfTop(firstSheet);
            });
        }
        Navigator::current().push(list);
    });
    Navigator::current().push(first);
    return first;
}
