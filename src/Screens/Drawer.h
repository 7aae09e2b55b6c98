#pragma once

#include <QIcon>
#include <QWidget>

class EdgeSlide;
class QLabel;
class QVBoxLayout;

// One row of the drawer's list: an icon, a title and, for a group, an arrow at the end.
class DrawerItem : public QWidget {
    Q_OBJECT
public:
    DrawerItem(const QIcon& icon, const QString& title, const QColor& titleColor,
               QWidget* parent = nullptr);

    QString title() const;
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    void setTrailingIcon(const QIcon& icon);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_title;
    QLabel* m_trailing = nullptr;
    bool m_highlighted = false;
};

// The side drawer of the phone home page: who is signed in, the way to every part of the client,
// Log Out, account deletion and the service's social pages. It lies over the page that carries it
// and is made anew at each opening, so the practice-test group always starts closed. A tap beside
// it closes it; a finger that drags it toward the left edge, on it or beside it, moves it, and
// closes it when let go past a third of its width.
class MainDrawer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 304;

    // Opens a new drawer over `host`.
    static MainDrawer* open(QWidget* host);

    bool isPracticeTestExpanded() const { return m_practiceExpanded; }
    // The row with this title, or none while it is not shown.
    DrawerItem* item(const QString& title) const;
    QWidget* panel() const { return m_panel; }
    QString initial() const;
    QList<QWidget*> socialLinks() const { return m_social; }

    void close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit MainDrawer(QWidget* host);

    DrawerItem* addItem(QVBoxLayout* list, const QIcon& icon, const QString& title,
                        void (MainDrawer::*action)(), const QColor& titleColor);
    void refresh();
    void placeOverHost();
    int panelWidth() const;

    void openHome();
    void togglePracticeTest();
    void openAnalysis();
    void openMyCourses();
    void openSupport();
    void logOut();
    void confirmDeletion();
    void openTests(int testType);

    QWidget* m_panel;
    EdgeSlide* m_slide;
    bool m_pressedBeside = false;
    QLabel* m_initial;
    QLabel* m_name;
    QLabel* m_email;
    QList<DrawerItem*> m_items;
    QList<DrawerItem*> m_testTypes;
    QList<QWidget*> m_social;
    bool m_practiceExpanded = false;
};
