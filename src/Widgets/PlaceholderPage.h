#pragma once

#include "Widgets/Page.h"

#include <functional>

class ProgressCircle;

// A page whose real content has not been built yet: a heading, and a progress circle while the
// state object it shows is busy.
class PlaceholderPage : public Page {
    Q_OBJECT
public:
    explicit PlaceholderPage(const QString& heading, QWidget* parent = nullptr);

    // Shows the progress circle while `isBusy` holds, asked again on each `changed` of `object`.
    template <class Notifier> void showBusyOf(Notifier& object, std::function<bool()> isBusy)
    {
        auto refresh = [this, isBusy] { setBusy(isBusy()); };
        connect(&object, &Notifier::changed, this, refresh);
        refresh();
    }

private:
    void setBusy(bool busy);

    ProgressCircle* m_progress;
};
