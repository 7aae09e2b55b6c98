/*
 * Shows one course's picture beside or above its texts, with an "Enroll Now" button, under an app
 * bar titled with the course name. The constructor fills every widget once from the course that
 * was passed in; no provider updates them later. The button opens the web address built by
 * enrolmentAddress(), and it is disabled when that address is empty. Each resize has TwoBlocks
 * arrange the two parts for the window's width, then sizes the picture and the button from that
 * arrangement.
 */
#include "DesktopScreen/DeskTopView/CoursesListDetails.h"

#include "BuildSettings.h"
#include "platform/Platform.h"
#include "Screens/Courses/CoursePicture.h"
#include "Screens/Courses/CourseWidgets.h"
#include "Widgets/AppBar.h"
#include "Widgets/HtmlView.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/Theme.h"
#include "Widgets/WindowSize.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kButtonHeight = 40;
// The picture is given two thirds of the window's height.
constexpr double kPictureShareOfHeight = 2.0 / 3.0;

// A plain one-pixel horizontal rule in light grey, placed under the course name.
QFrame* dividerLine()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: #DDDDDD;"));
    return line;
}

void colourNavy(QLabel* label)
{
    label->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::brandNavy.name()));
}
} // namespace

CoursesListDetails::CoursesListDetails(const std::optional<QString>& name,
                                       const CoursesListModel& shown)
    : courseName(name), course(shown), m_appBar(new AppBar(Courses::textOf(name))),
      m_picture(new CoursePicture), m_name(Courses::plainLabel(26, QFont::Bold)),
      m_price(Courses::plainLabel(22, QFont::Bold)), m_subtitle(new HtmlView),
      m_featuresHeading(Courses::plainLabel(20, QFont::Bold)), m_features(new HtmlView),
      m_description(new HtmlView), m_enroll(new QPushButton(QStringLiteral("Enroll Now"))),
      m_blocks(nullptr)
{
    setObjectName(QStringLiteral("CoursesListDetails"));
    Theme::fillBackground(this, Qt::white);

    m_picture->setStoredPath(course.image);
    m_name->setText(Courses::textOf(course.course_name));
    colourNavy(m_name);
    // The price text is followed by "/-", so a price shown as 500 reads "500/-".
    m_price->setText(Courses::priceText(course.full_price) + QStringLiteral("/-"));
    colourNavy(m_price);
    // The subtitle, and the features with their heading, are hidden when the course has no value
    // for them. Their HTML is still set from Courses::textOf.
    m_subtitle->setVisible(course.subtitle.has_value());
    m_subtitle->setHtml(Courses::textOf(course.subtitle));
    m_featuresHeading->setText(QStringLiteral("Features"));
    m_featuresHeading->setVisible(course.features.has_value());
    m_features->setVisible(course.features.has_value());
    m_features->setHtml(Courses::textOf(course.features));
    m_description->setHtml(Courses::textOf(course.description));
    for (HtmlView* html : {m_subtitle, m_features, m_description})
        html->setFont(Theme::font(16));

    m_enroll->setFixedHeight(kButtonHeight);
    m_enroll->setCursor(Qt::PointingHandCursor);
    m_enroll->setFont(Theme::font(16, QFont::Bold));
    m_enroll->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border: "
                                           "none; border-radius: 4px; }"
                                           "QPushButton:disabled { background: #9AA3BD; }")
                                .arg(Theme::brandNavy.name()));
    // A course with no id gives an empty address, so its button stays disabled and its click
    // lambda never runs.
    m_enroll->setEnabled(!enrolmentAddress().isEmpty());
    connect(m_enroll, &QPushButton::clicked, this, [this] { _launchURL(enrolmentAddress()); });

    auto* texts = new QWidget;
    auto* column = new QVBoxLayout(texts);
    column->setContentsMargins(16, 0, 16, 16);
    column->setSpacing(10);
    column->addWidget(m_name);
    column->addWidget(dividerLine());
    for (QWidget* w : std::initializer_list<QWidget*>{m_price, m_subtitle, m_featuresHeading,
                                                      m_features, m_description})
        column->addWidget(w);
    column->addSpacing(10);
    column->addWidget(m_enroll, 0, Qt::AlignHCenter);

    // TwoBlocks is built last, after the text column holds all its widgets. The block receives the
    // picture and the text column, and resizeEvent relies on m_blocks being set here.
    m_blocks = new TwoBlocks(m_picture, texts);
    auto* content = new QWidget;
    auto* page = new QVBoxLayout(content);
    page->setContentsMargins(16, 16, 16, 16);
    page->addWidget(m_blocks);
    page->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_appBar);
    outer->addWidget(scrollBody(content, Qt::white), 1);
}

QString CoursesListDetails::enrolmentAddress() const
{
    if (!course.id)
        return {};
    // The id is appended to BuildSettings::coursePageBaseUrl as decimal text, so id 42 gives that
    // base followed by "42".
    return QString::fromUtf8(BuildSettings::coursePageBaseUrl) + QString::number(*course.id);
}

void CoursesListDetails::_launchURL(const QString& url)
{
    // The link is opened through the current platform's link opener, tagged with
    // LinkOpener::Source::BackEnd.
    Platform::current().links().launch(url, LinkOpener::Source::BackEnd);
}

void CoursesListDetails::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    const int w = WindowSize::width(this);
    // arrange() must run first, because the button width below reads isSideBySide() for the new
    // width.
    m_blocks->arrange(w);
    m_picture->setFixedHeight(qRound(WindowSize::height(this) * kPictureShareOfHeight));
    // For a window 1200 wide, the button is 300 wide when the blocks sit side by side and 600 wide
    // when they are stacked.
    m_enroll->setFixedWidth(m_blocks->isSideBySide() ? w / 4 : w / 2);
}
