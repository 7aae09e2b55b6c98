#pragma once

#include "Widgets/Page.h"

class BannerCarousel;
class DailyTestBlock;
class ElevatedButtonWidget;
class LazyColumn;
class ProgressCircle;
class QBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

// The desktop frame's first page: the banners, the daily drills beside the latest notices, the
// upcoming lectures and the popular courses for a student without purchases. It shows what
// HomeScreenProvider holds and loads nothing when it opens; its sizes follow the whole window.
class Dashboard : public Page {
    Q_OBJECT
public:
    // Below this window width the gaps above the sections close.
    static constexpr int kGapsFrom = 600;
    // Above this window width the side margins widen.
    static constexpr int kWideMarginAbove = 800;
    // From this window width the drills and the notices stand side by side.
    static constexpr int kSideBySideFrom = 1250;

    Dashboard();

    bool showsProgress() const;
    BannerCarousel* carousel() const { return m_carousel; }
    DailyTestBlock* dailyTest() const { return m_dailyTest; }
    QWidget* notificationsCard() const { return m_notificationsCard; }
    LazyColumn* notificationList() const { return m_notifications; }
    QPushButton* viewAllNotifications() const { return m_viewAll; }
    QWidget* lectureBlock() const { return m_lectureBlock; }
    LazyColumn* lectureList() const { return m_lectures; }
    ElevatedButtonWidget* lecturesMore() const { return m_lecturesMore; }
    QWidget* courseBlock() const { return m_courseBlock; }
    LazyColumn* courseList() const { return m_courses; }
    ElevatedButtonWidget* coursesMore() const { return m_coursesMore; }
    bool drillsBesideNotices() const;
    int sideMargin() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void applySizes();
    void fillNotifications();
    void fillLectures();
    void fillCourses();
    void openCourse(int index);

    QStackedWidget* m_body;
    ProgressCircle* m_progress;
    QVBoxLayout* m_column;
    QList<QWidget*> m_gaps;
    QWidget* m_finalGap;
    QWidget* m_carouselRow;
    BannerCarousel* m_carousel;
    QBoxLayout* m_pair;
    DailyTestBlock* m_dailyTest;
    QWidget* m_notificationsCard;
    LazyColumn* m_notifications;
    QPushButton* m_viewAll;
    QWidget* m_lectureBlock;
    QWidget* m_lectureGap;
    LazyColumn* m_lectures;
    ElevatedButtonWidget* m_lecturesMore;
    QWidget* m_courseBlock;
    LazyColumn* m_courses;
    ElevatedButtonWidget* m_coursesMore;
    QSize m_sizedFor;
};
