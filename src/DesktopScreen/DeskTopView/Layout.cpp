#include "DesktopScreen/DeskTopView/Layout.h"

#include "DesktopScreen/DeskTopView/ABC_AnalysisDesktop.h"
#include "DesktopScreen/DeskTopView/AllLectureScreen.h"
#include "DesktopScreen/DeskTopView/AllTestScreen.h"
#include "DesktopScreen/DeskTopView/BlogScreen.h"
#include "DesktopScreen/DeskTopView/CoursesListScreen.h"
#include "DesktopScreen/DeskTopView/Dashboard.h"
#include "DesktopScreen/DeskTopView/DesktopAnalyzeScreen.h"
#include "DesktopScreen/DeskTopView/GetExamScreen.h"
#include "DesktopScreen/DeskTopView/LectureVideoScreen.h"
#include "DesktopScreen/DeskTopView/LogoBar.h"
#include "DesktopScreen/DeskTopView/MenueScreen.h"
#include "DesktopScreen/DeskTopView/MyCouresScreen.h"
#include "DesktopScreen/DeskTopView/StudyMateralsDesktopPage.h"
#include "DesktopScreen/DeskTopView/SupportScreen.h"
#include "DesktopScreen/DeskTopView/TestScreen.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/SingleTestAnalyze.h"
#include "Screens/SpeedMathTestScreen.h"
#include "Screens/VocabularyTestScreen.h"
#include "Widgets/Theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr double kDividerShare = 1.0 / 5000;
constexpr double kGapShare = 1.0 / 100;
const QColor kDividerGrey = QColor(Qt::gray);

// A content page: its type, which tells whether the page on show may stay, and how to make one.
struct ContentChoice {
    std::type_index type;
    std::function<Page*()> make;
};

template <class T> ContentChoice contentPage()
{
    return {typeid(T), [] { return new T; }};
}

// The content page for the navigation state. Names are compared exactly, case and blanks
// included; a name the frame does not know shows the exam categories.
ContentChoice chooseContent(const MenueProveder& menu)
{
    const QString& name = menu.screenName;
    if (name == QLatin1String("Home"))
        return contentPage<Dashboard>();
    if (name == QLatin1String("Learn")) {
        return menu.videoScreenName == QLatin1String("play_video")
                   ? contentPage<LectureVideoScreen>()
                   : contentPage<AllLectureScreen>();
    }
    if (name == QLatin1String("Analysis"))
        return contentPage<DesktopAnalyzeScreen>();
    if (name == QLatin1String("ABCAnalyze"))
        return contentPage<ABC_AnalysisDesktop>();
    if (name == QLatin1String("SingleTestAnalyze"))
        return {typeid(SingleTestAnalyze), [] { return new SingleTestAnalyze(0); }};
    if (name == QLatin1String("Blog"))
        return contentPage<BlogScreen>();
    if (name == QLatin1String("My Course"))
        return contentPage<PopularCouresScreen>();
    if (name == QLatin1String("CourseList"))
        return contentPage<CoursesListScreen>();
    if (name == QLatin1String("speed-math"))
        return contentPage<SpeedMathTestScreen>();
    if (name == QLatin1String("vocabulary-questions"))
        return contentPage<VocabularyTestScreen>();
    if (name == QLatin1String("support"))
        return contentPage<SupportScreen>();
    if (name == QLatin1String("Notes"))
        return contentPage<StudyMateralsDesktopPage>();
    if (name == QLatin1String("Test")) {
        if (menu.testScreenName == QLatin1String("all_test_screen"))
            return contentPage<AllTestScreen>();
        if (menu.testScreenName == QLatin1String("all_test_screen1"))
            return contentPage<TestScreen>();
    }
    return contentPage<GetExamScreen>();
}

class Divider : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), kDividerGrey);
    }
};

} // namespace

LayoutScreen::LayoutScreen()
    : m_bar(new LogoBar), m_menu(new MenueScreen), m_divider(new Divider), m_gap(new QWidget),
      m_body(new QHBoxLayout), m_contentType(typeid(void))
{
    setObjectName(QStringLiteral("LayoutScreen"));
    Theme::fillBackground(this, Qt::white);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_bar);
    column->addLayout(m_body, 1);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(0);
    m_body->addWidget(m_menu);
    m_body->addWidget(m_divider);
    m_body->addWidget(m_gap);

    connect(&state<MenueProveder>(), &ChangeNotifier::changed, this, &LayoutScreen::rebuild);
    rebuild();
}

void LayoutScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    rebuild();
}

void LayoutScreen::rebuild()
{
    const auto& menu = state<MenueProveder>();
    const int w = width();
    const bool sideShown = !menu.isFullScreen && w > kMenuBreakpoint;
    m_bar->setVisible(!menu.isFullScreen);
    m_menu->setVisible(sideShown);
    m_divider->setVisible(sideShown);
    m_gap->setVisible(sideShown);
    m_menu->setWindowSize(size());
    // The line is a hair of the window's width; it stays one pixel so that it shows at all.
    m_divider->setFixedWidth(std::max(1, qRound(w * kDividerShare)));
    m_gap->setFixedWidth(qRound(w * kGapShare));
    showContent();
    // Tests and pages read geometry right after a change; lay out now rather than on the next
    // pass of the event loop.
    layout()->activate();
}

void LayoutScreen::showContent()
{
    ContentChoice choice = chooseContent(state<MenueProveder>());
    // The page on show stays, with all its state, while it remains the chosen one; the side menu
    // coming and going around it does not touch it.
    if (m_content && choice.type == m_contentType)
        return;
    // A control of the page going away (its Play, its back arrow) may hold the keyboard; the
    // keyboard then goes on in the new page, not wherever the focus chain would wrap to.
    const bool hadFocus = m_content && m_content->isAncestorOf(QApplication::focusWidget());
    if (m_content) {
        // A page may itself have asked for the change, so it is let go once its call returns.
        m_body->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = choice.make();
    m_contentType = choice.type;
    m_body->addWidget(m_content, 1);
    m_content->show();
    if (hadFocus)
        m_content->setFocus(Qt::OtherFocusReason);
}
