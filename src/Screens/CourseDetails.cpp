/*
 * Builds the phone page for one course and keeps its text sizes in step with the window. The
 * constructor fills the picture and every label once from the course record it copied, hides the
 * subtitle, and the features with their heading, when the record lacks them, and stacks everything
 * in one card inside a scroll body under the app bar. resizeEvent then only swaps the fonts and
 * the app bar's sizes between a narrow and a wide set, so nothing is rebuilt when the window
 * changes.
 */
#include "Screens/CourseDetails.h"

#include "Screens/Courses/CoursePicture.h"
#include "Screens/Courses/CourseWidgets.h"
#include "Widgets/AppBar.h"
#include "Widgets/HtmlView.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/ShadowCard.h"
#include "Widgets/Theme.h"
#include "Widgets/WindowSize.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Texts grow on windows wider than this.
constexpr int kWideFrom = 601;
} // namespace

CourseDetails::CourseDetails(const std::optional<QString>& name, const CoursesListModel& shown)
    : courseName(name), course(shown), m_appBar(AppBar::white(Courses::textOf(name))),
      m_picture(new CoursePicture(CoursePicture::Fit::FullWidth)), m_note(Courses::plainLabel(13)),
      m_name(Courses::plainLabel(18, QFont::Bold)), m_subtitle(new HtmlView),
      m_featuresHeading(Courses::plainLabel(16, QFont::Bold)), m_features(new HtmlView),
      m_description(new HtmlView)
{
    Theme::fillBackground(this, Theme::mobileBackground);

    // A course without an image leaves the picture light grey at its 16:9 placeholder shape.
    m_picture->setStoredPath(course.image);
    m_note->setText(QString::fromLatin1(kNote));
    QFont italic = m_note->font();
    italic.setItalic(true);
    m_note->setFont(italic);
    m_note->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::grey600.name()));
    m_name->setText(Courses::textOf(course.course_name));
    m_name->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::brandNavy.name()));
    // A missing subtitle or features list takes no room: the view is hidden, and textOf turns the
    // absent value into an empty text.
    m_subtitle->setVisible(course.subtitle.has_value());
    m_subtitle->setHtml(Courses::textOf(course.subtitle));
    m_featuresHeading->setText(QStringLiteral("Features"));
    m_featuresHeading->setVisible(course.features.has_value());
    m_features->setVisible(course.features.has_value());
    m_features->setHtml(Courses::textOf(course.features));
    m_description->setHtml(Courses::textOf(course.description));

    // The card shades under a press and does nothing more.
    auto* card = new ShadowCard(TapCard::kRadius);
    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(12, 12, 12, 12);
    texts->setSpacing(10);
    for (QWidget* w : std::initializer_list<QWidget*>{m_note, m_name, m_subtitle, m_featuresHeading,
                                                      m_features, m_description})
        texts->addWidget(w);
    auto* inCard = new QVBoxLayout(card);
    inCard->setContentsMargins(0, 0, 0, 0);
    inCard->setSpacing(0);
    inCard->addWidget(m_picture);
    inCard->addLayout(texts);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(card);
    // The stretch keeps the card at its natural height at the top when the page is taller than the
    // card.
    column->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_appBar);
    outer->addWidget(scrollBody(content, Theme::mobileBackground), 1);
}

void CourseDetails::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // With kWideFrom at 601, a 600 px window keeps the small set (an 18 px name) and a 601 px
    // window takes the large set (a 26 px name).
    const bool wide = WindowSize::width(this) >= kWideFrom;
    m_appBar->setSizes(wide ? 25 : 18, 40);
    QFont italic = Theme::font(wide ? 18 : 13);
    italic.setItalic(true);
    m_note->setFont(italic);
    m_name->setFont(Theme::font(wide ? 26 : 18, QFont::Bold));
    m_featuresHeading->setFont(Theme::font(wide ? 22 : 16, QFont::Bold));
    for (HtmlView* html : {m_subtitle, m_features, m_description})
        html->setFont(Theme::font(wide ? 18 : 14));
}
