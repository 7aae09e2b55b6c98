/*
 * Lays out the shared phone course list page and tells its rows when the window's width has
 * changed.
 */
#include "Screens/Courses/PhoneCourseListPage.h"

#include "Widgets/AppBar.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/Theme.h"
#include "Widgets/WindowSize.h"

#include <QScrollArea>
#include <QVBoxLayout>

PhoneCourseListPage::PhoneCourseListPage(const QString& heading)
    : m_appBar(AppBar::white(heading)), m_empty(emptyContaner2(0)), m_list(new LazyColumn)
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
    outer->addWidget(scrollBody(content, Theme::mobileBackground), 1);
}

void PhoneCourseListPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    const int w = WindowSize::width(this);
    // The threshold is written here as > 600, which is the same cut as 601 elsewhere.
    m_appBar->setSizes(w > 600 ? 25 : 18, 40);
    m_empty->setAvailableHeight(WindowSize::height(this));
    // Rows are refreshed only when the width changes; a resize that changes only the height
    // reaches just the empty view. m_windowWidth is stored first, so rows bound during the refresh
    // read the new width.
    if (w != m_windowWidth) {
        m_windowWidth = w;
        m_list->refreshRows();
    }
}
