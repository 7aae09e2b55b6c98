/*
 * Builds the rows of the lecture lists and the subject cards, and formats a lecture's date line. A
 * LectureRow is built once with its button label and border, then bound again in place to new
 * lecture data. The button's handler reads the callback held at the moment of the press.
 * setLectureRows turns one per-row bind function into the make and rebind callbacks of a
 * LazyColumn. A SubjectCard runs its tap action on a left click released inside it, or on Return,
 * Enter or Space, and paints its own rounded white frame.
 */
#include "Screens/Lectures/LectureRow.h"

#include "platform/DateFormat.h"
#include "Screens/Lectures/LectureIcons.h"
#include "Widgets/ElevatedButtonWidget.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTime>
#include <QVBoxLayout>

namespace {
constexpr int kIconPixels = 16;
} // namespace

QString lectureDateLine(const std::optional<QString>& date, const std::optional<QString>& startTime)
{
    const QString day = DateFormat::yMMMd(date);
    QString time;
    if (startTime) {
        // The start time must match "HH:mm:ss" exactly: "15:30" fails to parse and leaves the time
        // empty.
        const QTime t = QTime::fromString(*startTime, QStringLiteral("HH:mm:ss"));
        if (t.isValid())
            time = t.toString(QStringLiteral("h:mm AP"));
    }
    // When either part is empty, joining them gives the other part alone, so no dash is shown:
    // with an empty day and 15:30:00 the line reads "3:30 PM".
    if (day.isEmpty() || time.isEmpty())
        return day + time;
    return day + QLatin1Char('-') + time;
}

// The button's handler reads m_onPressed when it is pressed, so a later bind changes what it does
// without rebuilding the button.
LectureRow::LectureRow(const QString& buttonLabel, bool bordered, QWidget* parent)
    : QFrame(parent), m_title(new ElidedLabel), m_icon(new QLabel), m_date(new QLabel),
      m_button(new ElevatedButtonWidget(buttonLabel,
                                        [this] {
                                            // The action may rebind this row while it runs.
                                            const auto action = m_onPressed;
                                            if (action)
                                                action();
                                        })),
      m_label(buttonLabel)
{
    setObjectName(QStringLiteral("lectureRow"));
    // The selector matches this frame's object name only, so the border and white background do
    // not spread to the child labels.
    if (bordered)
        setStyleSheet(QStringLiteral("#lectureRow { border: 1px solid %1; border-radius: 6px; "
                                     "background: white; }")
                          .arg(Theme::grey300.name()));
    m_title->setObjectName(QStringLiteral("lectureTitle"));
    // Plain text shows titles containing markup characters exactly as written.
    m_title->setTextFormat(Qt::PlainText);
    m_date->setObjectName(QStringLiteral("lectureDate"));
    m_date->setTextFormat(Qt::PlainText);
    Theme::setTextColour(m_date, Theme::grey600);
    showIcon(m_icon, lectureIcon(LectureIcon::Calendar, Theme::grey600, kIconPixels), kIconPixels);

    auto* dateRow = new QHBoxLayout;
    dateRow->setSpacing(6);
    dateRow->addWidget(m_icon);
    // The date label takes the spare width, and the icon keeps its own size.
    dateRow->addWidget(m_date, 1);
    auto* text = new QVBoxLayout;
    text->setSpacing(6);
    text->addWidget(m_title);
    text->addLayout(dateRow);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(12);
    row->addLayout(text, 1);
    row->addWidget(m_button, 0, Qt::AlignVCenter);
    // This must come after the row layout is set on the frame, because setSizes sets its margins
    // through layout().
    setSizes(16, 13, 12);
}

void LectureRow::bind(const QString& title, const QString& dateLine,
                      std::function<void()> onPressed)
{
    m_title->setText(title);
    m_title->setToolTip(title);
    m_date->setText(dateLine);
    // Hiding the icon for an empty date line keeps an undated row from showing a lone calendar.
    m_icon->setVisible(!dateLine.isEmpty());
    m_onPressed = std::move(onPressed);
    // Many rows carry the same label: the name says which lecture the button acts on.
    m_button->setAccessibleName(title.isEmpty() ? m_label : m_label + QStringLiteral(": ") + title);
}

void LectureRow::setSizes(int titlePixels, int datePixels, int padding)
{
    m_title->setFont(Theme::font(titlePixels, QFont::Bold));
    m_date->setFont(Theme::font(datePixels));
    layout()->setContentsMargins(padding, padding, padding, padding);
}

QString LectureRow::title() const
{
    return m_title->text();
}

void setLectureRows(LazyColumn* list, int count, const QString& buttonLabel,
                    std::function<void(LectureRow* row, int index)> bind)
{
    // The list's callbacks deal in plain widgets. The cast relies on every row of this list coming
    // from the factory below, which only makes LectureRows.
    LazyColumn::Bind bindRow = [bind = std::move(bind)](QWidget* row, int index) {
        bind(static_cast<LectureRow*>(row), index);
    };
    list->setRows(
        count,
        [buttonLabel, bindRow](int index) {
            auto* row = new LectureRow(buttonLabel, true);
            // A new row is bound at once, so it shows its lecture before it first appears.
            bindRow(row, index);
            return row;
        },
        bindRow);
}

SubjectCard::SubjectCard(QWidget* parent)
    : QFrame(parent), m_picture(new QLabel), m_name(new ElidedLabel), m_arrow(new QLabel)
{
    setObjectName(QStringLiteral("subjectCard"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    m_name->setObjectName(QStringLiteral("subjectName"));
    m_name->setTextFormat(Qt::PlainText);
    m_picture->setAlignment(Qt::AlignCenter);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(15);
    row->addWidget(m_picture);
    row->addWidget(m_name, 1);
    row->addWidget(m_arrow);
    setSizes(50, 16);
}

void SubjectCard::bind(const QString& name, std::function<void()> onTap)
{
    m_name->setText(name);
    m_name->setToolTip(name);
    setAccessibleName(name);
    m_onTap = std::move(onTap);
}

void SubjectCard::setSizes(int pictureBox, int namePixels)
{
    // The picture and arrow are rebuilt only when the box changes; a repeated call with the same
    // box only sets the font.
    if (pictureBox != m_pictureBox) {
        m_pictureBox = pictureBox;
        m_picture->setFixedSize(pictureBox, pictureBox);
        showPicture(m_picture, SharpPicture::fitted(QStringLiteral(":/assets/images/book12.png"),
                                                    QSize(pictureBox, pictureBox)));
        // The arrow is a third of the box, but never below 20: a box of 50 gives 20, and a box of
        // 90 gives 30.
        const int arrow = qMax(20, pictureBox / 3);
        showIcon(m_arrow, lectureIcon(LectureIcon::Forward, Qt::black, arrow), arrow);
    }
    m_name->setFont(Theme::font(namePixels, QFont::Medium));
}

QString SubjectCard::name() const
{
    return m_name->text();
}

void SubjectCard::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    const auto action = m_onTap;
    // A press that is dragged off the card and released outside it does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && action)
        action();
}

void SubjectCard::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
         event->key() == Qt::Key_Space) &&
        m_onTap) {
        const auto action = m_onTap;
        action();
        return;
    }
    QFrame::keyPressEvent(event);
}

void SubjectCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Theme::grey300, 1));
    p.setBrush(Qt::white);
    // Insetting by half a pixel puts the 1-pixel pen on pixel centres, so the outline stays sharp.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}
