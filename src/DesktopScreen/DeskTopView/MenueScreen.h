#pragma once

#include "Widgets/OutlineIcons.h"

#include <QAbstractButton>
#include <QList>
#include <QScrollArea>

#include <functional>
#include <optional>

class QSpacerItem;
class QVBoxLayout;

// One entry of the side menu: an icon, a gap and the label; the Test entry also carries an
// arrow at its right end. The test-type entries of the Test group have no icon.
class MenueEntry : public QAbstractButton {
    Q_OBJECT
public:
    MenueEntry(const QString& label, std::optional<OutlineIcon> icon, int iconSize,
               QWidget* parent = nullptr);

    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    // Up or down; none for entries without an arrow.
    void setArrow(std::optional<OutlineIcon> arrow);
    std::optional<OutlineIcon> arrow() const { return m_arrow; }
    void setIconGap(int gap);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<OutlineIcon> m_icon;
    int m_iconSize;
    int m_iconGap = 0;
    bool m_highlighted = false;
    std::optional<OutlineIcon> m_arrow;
};

// The desktop side menu: a scrolling white column of entries that change the frame's content page
// through the navigation state and start the loads of the page they open.
class MenueScreen : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kWidth = 250;

    explicit MenueScreen(QWidget* parent = nullptr);

    // The window's measures, which the gaps between the entries and beside the icons follow.
    void setWindowSize(const QSize& size);

    MenueEntry* entry(const QString& label) const;

    // A new sign-in lands on the page the navigation state holds. After a Log Out that page's
    // lists went with the last student. Called before the new frame is made: a page that nothing
    // but a tap fills again gives way to its start (the dashboard for the drills and a test's
    // analysis, the lecture list for the lecture video), and the page that shows then starts the
    // loads its entry starts. The home page's data is loaded by the sign-in itself. A sign-in
    // with no student forgotten before it changes nothing.
    static void reopenForNewStudent();

private:
    struct Row {
        MenueEntry* entry;
        QSpacerItem* gapAfter; // null after the last entry
        double gapShare;       // of the window height
        bool inTestGroup;
    };

    void addEntry(const QString& label, std::optional<OutlineIcon> icon, int iconSize,
                  std::function<void()> onTap, bool inTestGroup = false);
    void refresh();
    void relayout();
    void openTestType(const QString& label, int testType);
    static void logOut();

    QVBoxLayout* m_column;
    QSpacerItem* m_topGap;
    QList<Row> m_rows;
    QSize m_windowSize;
};
