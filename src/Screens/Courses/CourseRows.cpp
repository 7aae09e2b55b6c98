/*
 * Builds and refills the three reusable course rows. Each constructor lays out its widgets once;
 * bind only swaps their contents, so a row that returns for another entry shows nothing of the
 * last one. applyWindowWidth changes the fonts at the 601 px threshold, and on the phone catalogue
 * row it also sets the text column's width. The phone course row is itself the tap target, while
 * the desktop row reacts only through its button, which reports the index the row was last bound
 * to.
 */
#include "Screens/Courses/CourseRows.h"

#include "Screens/Courses/CoursePicture.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/HtmlView.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// Phone texts grow on windows wider than this.
constexpr int kWideFrom = 601;
// The phone row's text column takes this share of the window: a 460 px window gives qRound(460 /
// 2.3) = 200 px.
constexpr double kPhoneTextShare = 1 / 2.3;
constexpr int kArrowSize = 24;
constexpr int kSubtitleLines = 2;

HtmlView* subtitleView()
{
    auto* view = new HtmlView;
    view->setMaximumLines(kSubtitleLines);
    return view;
}

// Hiding a missing subtitle and clearing its text both matter for reused rows, which would
// otherwise keep the previous entry's subtitle.
void setSubtitle(HtmlView* view, const std::optional<QString>& subtitle)
{
    view->setVisible(subtitle.has_value());
    view->setHtml(subtitle.value_or(QString()));
}
} // namespace

PhoneCourseRow::PhoneCourseRow(QWidget* parent)
    : TapCard(parent), m_picture(new CoursePicture), m_texts(new QWidget),
      m_name(Courses::plainLabel(16, QFont::Bold)), m_subtitle(subtitleView()),
      m_price(Courses::plainLabel(14, QFont::Bold))
{
    m_picture->setFixedSize(kPictureWidth, kPictureHeight);
    // The price stays hidden until setShowsPrice turns it on, so only the lists that ask for it
    // show it.
    m_price->hide();
    auto* texts = new QVBoxLayout(m_texts);
    texts->setContentsMargins(0, 4, 0, 4);
    texts->setSpacing(4);
    texts->addWidget(m_name);
    texts->addWidget(m_subtitle);
    texts->addWidget(m_price);
    texts->addStretch();
    auto* arrow = new QLabel;
    showIcon(arrow, outlineIcon(OutlineIcon::ChevronRight, Qt::black, kArrowSize), kArrowSize);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 8, 4);
    row->setSpacing(8);
    row->addWidget(m_picture, 0, Qt::AlignTop);
    row->addWidget(m_texts);
    // Because the text column has a fixed width, this stretch pushes the arrow to the right edge.
    row->addStretch();
    row->addWidget(arrow, 0, Qt::AlignVCenter);
}

void PhoneCourseRow::bind(int index, const CoursesListModel& course)
{
    // The index is stored so that the click handler, which reads index() when the row is tapped,
    // gets the entry the row shows now.
    m_index = index;
    m_picture->setStoredPath(course.image);
    m_name->setText(Courses::textOf(course.course_name));
    setAccessibleName(m_name->text());
    setSubtitle(m_subtitle, course.subtitle);
    m_price->setText(Courses::priceText(course.full_price));
}

void PhoneCourseRow::setShowsPrice(bool shows)
{
    m_price->setVisible(shows);
}

void PhoneCourseRow::applyWindowWidth(int windowWidth)
{
    const bool wide = windowWidth >= kWideFrom;
    m_texts->setFixedWidth(qRound(windowWidth * kPhoneTextShare));
    m_name->setFont(Theme::font(wide ? 22 : 16, QFont::Bold));
    m_subtitle->setFont(Theme::font(wide ? 20 : 14));
    m_price->setFont(Theme::font(wide ? 20 : 14, QFont::Bold));
}

PhoneOrderRow::PhoneOrderRow(QWidget* parent)
    : QWidget(parent), m_card(new ShadowCard(TapCard::kRadius)), m_picture(new CoursePicture),
      m_name(new ElidedLabel), m_subtitle(subtitleView())
{
    m_picture->setFixedSize(PhoneCourseRow::kPictureWidth, PhoneCourseRow::kPictureHeight);
    // The order card's course name stands on one line, cut with an ellipsis.
    m_name->setStrictLines(true);
    m_name->setFont(Theme::font(16, QFont::Bold));
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 4, 0, 4);
    texts->setSpacing(4);
    texts->addWidget(m_name);
    texts->addWidget(m_subtitle);
    texts->addStretch();
    auto* row = new QHBoxLayout(m_card);
    row->setContentsMargins(4, 4, 8, 4);
    row->setSpacing(8);
    row->addWidget(m_picture, 0, Qt::AlignTop);
    row->addLayout(texts, 1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_card);
}

void PhoneOrderRow::bind(const MyOrdersCoursesModel& order)
{
    // An order without a course has nothing to show: no card, and no room taken.
    m_card->setVisible(order.course.has_value());
    if (!order.course)
        return;
    m_picture->setStoredPath(order.course->image);
    m_name->setText(Courses::textOf(order.course->course_name));
    m_name->setToolTip(m_name->text());
    setSubtitle(m_subtitle, order.course->subtitle);
}

// Unlike the course row, the order row leaves its text column's width to the layout and changes
// only the fonts.
void PhoneOrderRow::applyWindowWidth(int windowWidth)
{
    const bool wide = windowWidth >= kWideFrom;
    m_name->setFont(Theme::font(wide ? 22 : 16, QFont::Bold));
    m_subtitle->setFont(Theme::font(wide ? 20 : 14));
}

DesktopListRow::DesktopListRow(QWidget* parent)
    : ShadowCard(TapCard::kRadius, parent), m_picture(new CoursePicture), m_name(new ElidedLabel),
      m_subtitle(subtitleView()), m_amount(Courses::plainLabel(16, QFont::Bold)),
      m_details(Courses::outlinedButton(QStringLiteral("View Details")))
{
    m_picture->setFixedSize(kPictureSize, kPictureSize);
    // The desktop course and order cards give the course name one line, cut with an ellipsis.
    m_name->setStrictLines(true);
    m_name->setFont(Theme::font(18, QFont::Bold));
    m_subtitle->setFont(Theme::font(14));
    m_amount->setWordWrap(false);
    m_amount->setTextInteractionFlags(Qt::NoTextInteraction);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_amount);
    bottom->addStretch();
    bottom->addWidget(m_details);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(m_name);
    texts->addWidget(m_subtitle);
    texts->addLayout(bottom);
    texts->addStretch();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(12);
    row->addWidget(m_picture, 0, Qt::AlignTop);
    row->addLayout(texts, 1);

    // m_index is read when the button is pressed, not when it is connected, so a row rebound to
    // another entry reports that entry.
    connect(m_details, &QPushButton::clicked, this, [this] { Q_EMIT detailsPressed(m_index); });
}

void DesktopListRow::bind(int index, const CoursesListModel& course)
{
    m_index = index;
    // Courses arrive with their price as back-end text and go through priceText; orders below pass
    // a number through amountText.
    fill(course.image, course.course_name, course.subtitle, Courses::priceText(course.full_price));
}

void DesktopListRow::bind(int index, const MyOrdersCoursesModel& order)
{
    m_index = index;
    const auto& course = order.course;
    // An order without a course fills the row with no picture, an empty name and a hidden
    // subtitle, but it still shows the order's amount.
    fill(course ? course->image : std::nullopt, course ? course->course_name : std::nullopt,
         course ? course->subtitle : std::nullopt, Courses::amountText(order.total_price));
}

void DesktopListRow::fill(const std::optional<QString>& picture, const std::optional<QString>& name,
                          const std::optional<QString>& subtitle, const QString& amount)
{
    m_picture->setStoredPath(picture);
    m_name->setText(Courses::textOf(name));
    m_name->setToolTip(m_name->text());
    setSubtitle(m_subtitle, subtitle);
    m_amount->setText(amount);
    // The button's accessible description carries the course name, since the button on every row
    // reads "View Details".
    m_details->setAccessibleDescription(m_name->text());
}
