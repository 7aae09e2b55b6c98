/*
 * Shows the tests of one list under a navy heading of at most two lines, inside a white scrolling
 * body. The heading text comes from AllTestListProveder, and the body refreshes whenever that
 * provider signals a change. Each resize passes the window size on to the body, and sets the
 * margins and the heading's font size.
 */
#include "DesktopScreen/DeskTopView/AllTestScreen.h"

#include "Provider/AllTestListProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Catalogue/TestListBody.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/Theme.h"
#include "Widgets/WindowSize.h"

#include <QScrollArea>
#include <QVBoxLayout>

AllTestScreen::AllTestScreen()
    : m_heading(new ElidedLabel), m_body(new TestListBody(TestCard::Look::Desktop))
{
    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setSpacing(0);
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setMaximumLines(kHeadingLines);
    Theme::setTextColour(m_heading, Theme::brandNavy);
    m_column->addWidget(m_heading);
    m_column->addSpacing(20);
    m_column->addWidget(m_body);
    m_column->addStretch();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scrollBody(content, Qt::white));

    // The first refresh runs at once, so the page shows what the provider holds before any change
    // signal arrives.
    connect(&state<AllTestListProveder>(), &ChangeNotifier::changed, this, &AllTestScreen::refresh);
    refresh();
}

void AllTestScreen::refresh()
{
    m_heading->setText(state<AllTestListProveder>().listTitle);
    m_body->refresh();
}

void AllTestScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    const int w = WindowSize::width(this);
    // The side margin is 30 only when the window is wider than 800, and 10 otherwise.
    const int side = w > 800 ? 30 : 10;
    m_column->setContentsMargins(side, 15, side, 15);
    // The font is replaced only when the pixel size really changes, so most resizes leave the
    // heading's font alone.
    if (const int pixels = w > 600 ? 18 : 16; pixels != m_heading->font().pixelSize())
        m_heading->setFont(Theme::font(pixels, QFont::Bold));
    m_body->applyWindowSize(w, WindowSize::height(this));
}
