#pragma once

#include "platform/TickClock.h"
#include "Widgets/PagedArea.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The banners of the start pages, one at a time across the whole width, going round endlessly. It
// slides on to the next banner by itself, and from the last on to the first, but only while it is
// on screen: a hidden window or a page pushed over it stops it, so nothing is fetched or painted
// for nobody. A finger drags it to the next or the previous banner (the last comes before the
// first), and it slides on by itself a full while after that. A tap on a banner does nothing.
class BannerCarousel : public PagedArea {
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
    // The banner in sight; while the banners move, the one they move from.
    int currentIndex() const;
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
    // Where banner `index` stands among the pages: with more than one banner the pages hold a copy
    // of the last banner before the first and a copy of the first after the last, so that a
    // slide or a drag past either end goes round.
    int pageOf(int index) const;
    int bannerOf(int page) const;
    void slideOn();
    void settled(int page);
    void startOrStop();
    void paintBanner(QPainter& painter, int index, const QRect& box) const;

    Fit m_fit;
    QList<QUrl> m_addresses;
    QList<QImage> m_images;
    int m_bannerHeight = -1;
    PeriodicTimer m_timer;
};
