#pragma once

#include "Widgets/Page.h"

class AppBar;
class ContactCard;

// The phones' "Contact Us" page: an app bar with the back arrow, then the contact card.
class HelpScreen : public Page {
    Q_OBJECT
public:
    explicit HelpScreen(QWidget* parent = nullptr);

    AppBar* appBar() const { return m_appBar; }
    ContactCard* card() const { return m_card; }

private:
    AppBar* m_appBar;
    ContactCard* m_card;
};
