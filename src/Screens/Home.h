#pragma once

#include "Widgets/ElidedLabel.h"
#include "Widgets/Page.h"

#include <QPointer>

class AppBar;
class BannerCarousel;
class DailyTestBlock;
class HomeTile;
class LazyColumn;
class MainDrawer;
class NotificationBell;
class ProgressCircle;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QueriesBox;

// The phone look's first page: the greeting, the ways to lectures, tests, notes and analysis,
// the banners, the daily drills, the upcoming lectures, the course offers for a student without
// purchases and the call link. It shows what HomeScreenProvider holds; opening it asks the back
// end whether a newer client exists.
class Home : public Page {
    Q_OBJECT
public:
    // Tablet sizes above this window width.
    static constexpr int kTabletAbove = 600;

    Home();

    // Back closes an open drawer first; otherwise it asks whether to end the application. The
    // page itself never leaves.
    bool canPop() override;

    AppBar* appBar() const { return m_appBar; }
    NotificationBell* bell() const { return m_bell; }
    bool showsProgress() const;
    QLabel* greeting() const { return m_greeting; }
    HomeTile* tile(const QString& name) const;
    BannerCarousel* carousel() const { return m_carousel; }
    DailyTestBlock* dailyTest() const { return m_dailyTest; }
    QWidget* lectureBlock() const { return m_lectureBlock; }
    LazyColumn* lectureList() const { return m_lectures; }
    QPushButton* lecturesMore() const { return m_lecturesMore; }
    QWidget* courseBlock() const { return m_courseBlock; }
    LazyColumn* courseList() const { return m_courses; }
    QPushButton* coursesMore() const { return m_coursesMore; }
    QueriesBox* queries() const { return m_queries; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void applySizes();
    void fillLectures();
    void fillCourses();
    void openCourse(int index);

    AppBar* m_appBar;
    NotificationBell* m_bell;
    QStackedWidget* m_body;
    ProgressCircle* m_progress;
    QVBoxLayout* m_column;
    ElidedLabel* m_greeting;
    QLabel* m_lead;
    QList<HomeTile*> m_tiles;
    BannerCarousel* m_carousel;
    DailyTestBlock* m_dailyTest;
    QWidget* m_lectureBlock;
    QLabel* m_lecturesHeading;
    LazyColumn* m_lectures;
    QPushButton* m_lecturesMore;
    QWidget* m_courseBlock;
    QLabel* m_coursesHeading;
    LazyColumn* m_courses;
    QPushButton* m_coursesMore;
    QueriesBox* m_queries;
    QPointer<MainDrawer> m_drawer;
    int m_sizedFor = -1;
};
