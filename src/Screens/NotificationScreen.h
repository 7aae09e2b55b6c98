#pragma once

#include "Widgets/Page.h"

#include <functional>

class AppBar;
class ChangeNotifier;
class NotificationBell;
class EmptyListView;
class LazyColumn;
class ProgressCircle;
class QScrollArea;
class QVBoxLayout;

// The notices, one card each, under an app bar with the back arrow and "Notifications"; a progress
// circle while they load. Each build picks the look by the device type: the desktop look keeps
// margins at the sides and shows the empty-list view for no notices, the phone look an empty body.
class NotificationScreen : public Page {
    Q_OBJECT
public:
    static constexpr int kDesktopMargin = 50;

    explicit NotificationScreen(QWidget* parent = nullptr);

    // What a tap on a bell does: starts loading the notices, without waiting, and pushes this page.
    static void loadAndOpen();
    // A bell that shows `count()` of `source`, again each time `source` changes, and opens this
    // page when tapped.
    static NotificationBell* bell(ChangeNotifier& source, std::function<int()> count);

    AppBar* appBar() const { return m_appBar; }
    ProgressCircle* progress() const { return m_progress; }
    QScrollArea* scrollArea() const { return m_scroll; }
    LazyColumn* list() const { return m_list; }
    EmptyListView* emptyView() const { return m_empty; }
    bool desktopLook() const { return m_desktop; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void open(int index);

    AppBar* m_appBar;
    ProgressCircle* m_progress;
    QScrollArea* m_scroll;
    QVBoxLayout* m_listColumn;
    LazyColumn* m_list;
    EmptyListView* m_empty;
    bool m_desktop = false;
};
