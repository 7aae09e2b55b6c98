#pragma once

#include "Widgets/Page.h"

#include <functional>

class ProgressCircle;

class AppBar;

// A page whose real content has not been built yet: a heading, and a progress circle while the
// state object it shows is busy. Pushed as a page of its own, it has a bar with a back arrow, so
// that it is never a dead end; shown inside the desktop frame, it has none.
class PlaceholderPage : public Page {
    Q_OBJECT
public:
    explicit PlaceholderPage(const QString& heading, QWidget* parent = nullptr);

    // The back bar while the page is an entry of the navigation stack; off for a page that has a
    // way out of its own (the phone home page's drawer).
    void setBackBarAllowed(bool allowed);
    AppBar* backBar() const { return m_backBar; }

    // Shows the progress circle while `isBusy` holds, asked again on each `changed` of `object`.
    template <class Notifier> void showBusyOf(Notifier& object, std::function<bool()> isBusy)
    {
        auto refresh = [this, isBusy] { setBusy(isBusy()); };
        connect(&object, &Notifier::changed, this, refresh);
        refresh();
    }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setBusy(bool busy);
    void placeBackBar();

    AppBar* m_backBar;
    ProgressCircle* m_progress;
    bool m_backBarAllowed = true;
};
