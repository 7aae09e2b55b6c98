/*
 * Lists the courses held by CoursesDetailsProveder as DesktopListRow cards in a lazily built
 * column, under a "Courses" heading, inside a white scrolling body. The provider's change signal
 * reruns refresh(), which shows the empty view for an empty list and hands the row count to the
 * column. A card's "details" signal carries its index to openCourse(), which pushes a
 * CoursesListDetails page for that course.
 */
#include "DesktopScreen/DeskTopView/CoursesListScreen.h"

#include "DesktopScreen/DeskTopView/CoursesListDetails.h"
#include "Provider/CoursesDetailsProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Courses/CourseRows.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/Theme.h"
#include "Widgets/WindowSize.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kMargin = 20;
constexpr int kCardGap = 10;
} // namespace

CoursesListScreen::CoursesListScreen()
    : m_heading(new QLabel(QStringLiteral("Courses"))), m_empty(emptyContaner(0)),
      m_list(new LazyColumn)
{
    setObjectName(QStringLiteral("CoursesListScreen"));
    m_heading->setFont(Theme::font(25, QFont::Bold));
    m_heading->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::brandNavy.name()));
    m_list->setSpacing(kCardGap);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kCardGap);
    column->addWidget(m_heading);
    column->addWidget(m_empty);
    column->addWidget(m_list);
    column->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scrollBody(content, Qt::white));

    connect(&state<CoursesDetailsProveder>(), &ChangeNotifier::changed, this,
            &CoursesListScreen::refresh);
    refresh();
}

void CoursesListScreen::refresh()
{
    const auto& courses = state<CoursesDetailsProveder>().courses;
    m_empty->setVisible(courses.isEmpty());
    // Binding reads the provider's list at each call, not a copy captured here, so rows rebound
    // after a change show the current courses.
    auto bind = [](QWidget* row, int index) {
        static_cast<DesktopListRow*>(row)->bind(index,
                                                state<CoursesDetailsProveder>().courses.at(index));
    };
    // Rows made here are connected to openCourse and bound at once. Later reuse of a row goes
    // through bind alone.
    auto make = [this, bind](int index) -> QWidget* {
        auto* card = new DesktopListRow;
        connect(card, &DesktopListRow::detailsPressed, this, &CoursesListScreen::openCourse);
        bind(card, index);
        return card;
    };
    m_list->setRows(int(courses.size()), make, bind);
}

void CoursesListScreen::openCourse(int index)
{
    const auto& courses = state<CoursesDetailsProveder>().courses;
    // An index no longer inside the list opens nothing.
    if (index < 0 || index >= courses.size())
        return;
    const CoursesListModel& course = courses.at(index);
    // The details page keeps its own copy of the course in a value member, so later changes to the
    // provider's list don't alter the open page.
    Navigator::current().push(new CoursesListDetails(course.course_name, course));
}

void CoursesListScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // The empty view is told the window's height on every resize.
    m_empty->setAvailableHeight(WindowSize::height(this));
}
