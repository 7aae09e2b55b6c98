#pragma once

#include "platform/TickClock.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>

class QVariantAnimation;

// The banners of the start pages, one at a time across the whole width. It slides on to the next
// banner by itself, and from the last back to the first, but only while it is on screen: a
// hidden window or a page pushed over it stops it, so nothing is fetched or painted for nobody.
// A tap on a banner does nothing.
class BannerCarousel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlideEveryMs = 3000;
    static constexpr int kSlideMs = 800;

    // Stretched pictures fill their box whatever their shape; covering ones are cropped instead.
    enum class Fit { Stretch, Cover };

    explicit BannerCarousel(Fit fit, QWidget* parent = nullptr);

    // The banners' stored paths in the media store, in the order they are shown. The same list
    // again keeps the banner on show; another starts at the first.
    void setBanners(const QList<std::optional<QString>>& storedPaths);
    int count() const { return int(m_addresses.size()); }
    int currentIndex() const { return m_current; }
    QUrl address(int index) const { return m_addresses.value(index); }
    bool isRunning() const { return m_timer.isActive(); }
    bool isSliding() const;

    // The height of a banner inside the carousel, centred in it; the whole height when unset.
    void setBannerHeight(int pixels);

    // Moves the slide timer to `clock`, for tests that step time by hand.
    void setClock(TickClock& clock);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void slideOn();
    void startOrStop();
    void paintBanner(QPainter& painter, int index, const QRect& box) const;

    Fit m_fit;
    QList<QUrl> m_addresses;
    QList<QImage> m_images;
    int m_current = 0;
    // How far the next banner has come in, from 0 to 1.
    double m_progress = 0.0;
    int m_bannerHeight = -1;
    PeriodicTimer m_timer;
    QVariantAnimation* m_slide;
};
