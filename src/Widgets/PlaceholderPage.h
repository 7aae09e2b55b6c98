#pragma once

#include "Widgets/Page.h"

#include <functional>

class ChangeNotifier;
class ProgressCircle;

// A page whose real content has not been built yet: a heading, and a progress circle while the
// state object it shows is busy.
class PlaceholderPage : public Page {
    Q_OBJECT
public:
    explicit PlaceholderPage(const QString& heading, QWidget* parent = nullptr);

    void showBusyOf(ChangeNotifier& object, std::function<bool()> isBusy);

private:
    ProgressCircle* m_progress;
};
