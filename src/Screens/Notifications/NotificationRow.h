#pragma once

#include "Widgets/CardButton.h"

#include <optional>

class ElidedLabel;
struct NotificationsModel;
class QLabel;

// One notice as a card: a bell, the message, and the date line under it. The phone look has a
// solid bell, a bold message and the date alone; the desktop look an outlined grey bell, a
// medium message and a calendar icon before the date. A notice with an address opens it when
// tapped; one without ignores taps.
class NotificationRow : public CardButton {
    Q_OBJECT
public:
    // The message wraps up to this many lines; a longer one ends in "…" and shows whole in the
    // row's tool tip.
    static constexpr int kMessageLines = 8;

    NotificationRow(bool desktopLook, QWidget* parent = nullptr);

    void setNotice(int index, const NotificationsModel& notice);
    // A row that only shows its notice (the dashboard's card) ignores taps, address or not.
    void setOpensOnTap(bool opens);
    int index() const { return m_index; }
    bool opensAddress() const { return m_opensOnTap && m_address.has_value(); }
    QString messageText() const;
    QString dateText() const;

Q_SIGNALS:
    void opened(int index);

private:
    int m_index = -1;
    std::optional<QString> m_address;
    bool m_opensOnTap = true;
    ElidedLabel* m_message;
    QLabel* m_date;
};
