#pragma once

#include "StartUp.h"

#include <QPixmap>
#include <QWidget>

class QVariantAnimation;

// The splash screen: slides the logo in, sets the device type and then opens the first real page:
// the login page when no session was saved (or its token cannot be read, which a snack bar then
// tells), otherwise the signed-in first page of the look after starting the home and
// notification loads.
class ConstentSplashScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWaitMs = 2000;
    // The short pause between the restore and the loads it starts.
    static constexpr int kAfterRestoreMs = 2;

    explicit ConstentSplashScreen(int durationMs = 2000, OperatingSystem system = runningSystem(),
                                  QWidget* parent = nullptr);

    // The device type of a system. On Linux it follows the screen (its size in logical pixels):
    // a portrait screen narrower than kPhoneScreenBelow is a phone's and takes the phone look,
    // with the Android rows that Linux already identifies itself by; any other screen takes the
    // desktop look.
    static constexpr int kPhoneScreenBelow = 600;
    static QString getDeviceType(OperatingSystem system, const QSize& screen = {});

    bool isLoggedIn() const { return m_isLoggedIn; }
    // How far the logo stands from its resting place, in logo heights.
    double logoOffset() const { return m_offset; }
    QRect logoRect() const;

    // The box the logo rests in; the slide itself may pass over the margin around it.
    void setMargin(int margin);
    QRect contentRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void getPlatform(OperatingSystem system);
    void getUserName();

    QVariantAnimation* _controller;
    QPixmap m_logo;
    double m_offset;
    bool m_isLoggedIn = false;
    bool m_slideStarted = false;
    int m_margin = 0;
};
