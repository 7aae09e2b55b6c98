#pragma once

#include <QObject>
#include <QString>

#include <optional>

// The brightness of the screen's backlight, changed for a while and given back, as a phone lets
// an application brighten or dim its screen and brings its own brightness back when the
// application lets go.
//
// On Linux the backlight is a device of the system's backlight class; the brightness is read
// from the device and set through the login manager's session, which lets the user of the active
// session change it without further rights. Nothing waits for the login manager, except that the
// brightness is given back before the application ends. Without a backlight, a system bus or a
// login manager nothing changes and nothing is said: a screen that stays as it was is no reason to
// trouble a student. Elsewhere nothing changes yet.
class ScreenBrightness : public QObject {
    Q_OBJECT
public:
    // Where the backlight devices are listed (a folder of one folder per device) and the bus of
    // the login manager (its address; empty for the system bus).
    struct Source {
        QString backlightClass;
        QString busAddress;
    };
    // The system's own: /sys/class/backlight and the system bus.
    static Source systemSource();
    // Where adapters made from now on look; with nothing, the system's own again. Tests point
    // them at a fake backlight and a login manager on a bus of their own.
    static void setDefaultSource(std::optional<Source> source);

    explicit ScreenBrightness(QObject* parent = nullptr);
    ScreenBrightness(Source source, QObject* parent = nullptr);
    // Gives the brightness back.
    ~ScreenBrightness() override;

    // The brightness now, from 0 (darkest) to 1 (brightest) of the device's range, as the device
    // reports it; nothing without a backlight.
    std::optional<double> level() const;
    // Asks for a brightness from 0 to 1 (kept within), remembering the one from before the first
    // change. The lowest setting keeps the backlight lit: 0 turns many screens dark.
    void setLevel(double level);
    // The brightness from before the first change comes back.
    void restore();

private:
    struct Device {
        QString name;
        int maximum = 0;
    };
    std::optional<Device> device() const;
    void send(int brightness, bool waitBriefly);

    Source m_source;
    mutable std::optional<std::optional<Device>> m_device; // found on first use
    std::optional<int> m_before;                           // the brightness before the first change
    int m_asked = -1;                                      // the brightness asked for last
};
