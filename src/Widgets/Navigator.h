#pragma once

#include "Widgets/Page.h"
#include "Widgets/Theme.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

class OverlayFrame;
class SnackBarHost;
class QVariantAnimation;

// The one navigation stack of the window. Every page change pushes a new page; back pops it.
// Dialogs are entries of the same stack, so a page can be pushed over an open dialog. It gives
// the window its keys: Escape and the back keys, and Return and Enter that press the focused
// button (ReturnKey).
class Navigator : public QWidget {
    Q_OBJECT
public:
    explicit Navigator(QWidget* parent = nullptr);
    ~Navigator() override;

    static Navigator& current();

    // Takes the page; it slides in over the current top.
    void push(Page* page);
    // The back action: pops the top page unless it refuses; returns whether it popped.
    bool maybePop();
    // The Escape key: the back action on the phone look; on the desktop it only closes dialogs.
    void backKey();
    // The desktop's own back (the mouse's back button, Alt+Left): what the phone's system back
    // does, on either look. A page that the Parts leave without any back is popped to the one
    // below; the signed-in frame and the login page refuse, so that back never uncovers what lies
    // beneath them.
    void systemBack() { maybePop(); }
    // Tells the navigator which look is showing, asked at each back key.
    void setDesktopLookQuery(std::function<bool()> isDesktopLook)
    {
        m_isDesktopLook = std::move(isDesktopLook);
    }
    // Pops the top page whatever it says (a dialog closing itself, a page leaving on its own).
    void pop();
    // Pops `page` when it is the top entry; used by entries that close themselves.
    void popIfTop(Page* page);
    // Shows each sheet and dialog where the page beneath it now asks for (Page::overlayFrame):
    // moved between the navigator and a frame, they keep their state.
    void reframeOverlays();

    Page* top() const;
    QList<Page*> pages() const;
    int depth() const { return int(m_pages.size()); }

    template <class T> T* topAs() const { return qobject_cast<T*>(top()); }
    // Nothing on the stack is sliding: the top page, and any sheet over it, stand where they stay.
    bool isSettled() const;

    // The snack bar of the convention: black text on light blue unless told otherwise.
    void showSnackBar(const QString& text, const QColor& background = Theme::snackBlue,
                      const QColor& textColor = Qt::black);
    SnackBarHost& snackBars() { return *m_snackBars; }

    // What a request the student started says when it could not reach the back end at all (no
    // connection, refused, timed out): one snack bar, the same wherever it was started.
    static constexpr auto kUnreachableText =
        "Could not reach the server. Check your connection and try again.";
    void showUnreachable() { showSnackBar(QString::fromLatin1(kUnreachableText)); }

Q_SIGNALS:
    void stackChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateVisibility();
    // The frame that the page nearest beneath the `index`th entry, and not an overlay, gives.
    OverlayFrame* frameBelow(qsizetype index) const;
    OverlayFrame* frameOf(const Page* page) const;
    // Shows `page` in `frame`, or over the whole navigator without one.
    void place(Page* page, OverlayFrame* frame);

    QList<QPointer<Page>> m_pages;
    // The overlays shown in a frame, and the frame.
    QList<std::pair<QPointer<Page>, OverlayFrame*>> m_framed;
    SnackBarHost* m_snackBars;
    QVariantAnimation* m_transition;
    std::function<bool()> m_isDesktopLook = [] { return false; };
};
