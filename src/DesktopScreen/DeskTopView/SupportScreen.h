#pragma once

#include "Widgets/Page.h"

class ContactCard;
class QLabel;
class QVBoxLayout;

// The desktop frame's "support" page: "Contact Us" in navy above the contact card; the whole
// page scrolls.
class SupportScreen : public Page {
    Q_OBJECT
public:
    static constexpr int kWideWindow = 850;
    static constexpr int kWideMargin = 30;
    static constexpr int kNarrowMargin = 10;

    explicit SupportScreen(QWidget* parent = nullptr);

    QLabel* heading() const { return m_heading; }
    ContactCard* card() const { return m_card; }
    int sideMargin() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_heading;
    ContactCard* m_card;
    QVBoxLayout* m_column;
};
