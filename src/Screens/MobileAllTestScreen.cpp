/*
 * Lays out an app bar over a progress circle and a scrolling column of test cards, and switches
 * between them on the list provider's loading flag. refresh runs once at construction and again on
 * every change of the provider, and the cards are rebuilt only when the list is not loading. A
 * resize sets the app bar's sizes and passes the window size to the list body.
 */
#include "Screens/MobileAllTestScreen.h"

#include "Provider/AllTestListProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Catalogue/TestListBody.h"
#include "Widgets/AppBar.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/Theme.h"
#include "Widgets/WindowSize.h"

#include <QScrollArea>
#include <QVBoxLayout>

MobileAllTestScreen::MobileAllTestScreen(const QString& titleText)
    : title(titleText), m_appBar(AppBar::white(titleText)), m_progress(new ProgressCircle),
      m_body(new TestListBody(TestCard::Look::Mobile))
{
    Theme::fillBackground(this, Theme::mobileBackground);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(13, 13, 13, 13);
    column->addWidget(m_body);
    column->addStretch();
    m_scroll = scrollBody(content, Theme::mobileBackground);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_appBar);
    // The circle and the scroll area both take stretch 1, and refresh keeps exactly one of them
    // visible.
    outer->addWidget(m_progress, 1, Qt::AlignCenter);
    outer->addWidget(m_scroll, 1);

    connect(&state<AllTestListProveder>(), &ChangeNotifier::changed, this,
            &MobileAllTestScreen::refresh);
    refresh();
}

void MobileAllTestScreen::refresh()
{
    const bool loading = state<AllTestListProveder>().isLoading;
    m_progress->setVisible(loading);
    m_scroll->setVisible(!loading);
    // While loading, the body keeps its old cards hidden instead of rebuilding from a list that is
    // still coming.
    if (!loading)
        m_body->refresh();
}

void MobileAllTestScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    const int w = WindowSize::width(this);
    // Above 600 pixels of window width the app bar gets 25 instead of 18 as its first size; 40
    // stays for both.
    m_appBar->setSizes(w > 600 ? 25 : 18, 40);
    m_body->applyWindowSize(w, WindowSize::height(this));
}
