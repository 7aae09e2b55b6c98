#include "Screens/CoursesScreen.h"

#include "Provider/CoursesDetailsProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Catalogue/CatalogueWidgets.h"
#include "Screens/CourseDetails.h"
#include "Screens/Courses/CourseRows.h"
#include "Widgets/AppBar.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QScrollArea>
#include <QVBoxLayout>

CoursesScreen::CoursesScreen(const QString& titleText)
    : title(titleText), m_appBar(Catalogue::whiteAppBar(titleText + QStringLiteral(" Courses"))),
      m_empty(emptyContaner2(0)), m_list(new LazyColumn)
{
    Theme::fillBackground(this, Theme::mobileBackground);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 4, 0, 8);
    column->setSpacing(0);
    column->addWidget(m_empty);
    column->addWidget(m_list);
    column->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_appBar);
    outer->addWidget(Catalogue::scrollBody(content, Theme::mobileBackground), 1);

    connect(&state<CoursesDetailsProveder>(), &ChangeNotifier::changed, this,
            &CoursesScreen::refresh);
    refresh();
}

void CoursesScreen::refresh()
{
    const auto& courses = state<CoursesDetailsProveder>().courses;
    m_empty->setVisible(courses.isEmpty());
    auto bind = [this](QWidget* row, int index) {
        auto* card = static_cast<PhoneCourseRow*>(row);
        card->applyWindowWidth(m_windowWidth);
        card->bind(index, state<CoursesDetailsProveder>().courses.at(index));
    };
    auto make = [this, bind](int index) -> QWidget* {
        auto* card = new PhoneCourseRow;
        connect(card, &QAbstractButton::clicked, this, [this, card] { openCourse(card->index()); });
        bind(card, index);
        return card;
    };
    m_list->setRows(int(courses.size()), make, bind);
}

void CoursesScreen::openCourse(int index)
{
    const auto& courses = state<CoursesDetailsProveder>().courses;
    if (index < 0 || index >= courses.size())
        return;
    const CoursesListModel& course = courses.at(index);
    Navigator::current().push(new CourseDetails(course.course_name, course));
}

void CoursesScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    const int w = Catalogue::windowWidth(this);
    Catalogue::sizeAppBar(m_appBar, w > 600 ? 25 : 18, 40);
    m_empty->setAvailableHeight(Catalogue::windowHeight(this));
    if (w != m_windowWidth) {
        m_windowWidth = w;
        m_list->refreshRows();
    }
}
