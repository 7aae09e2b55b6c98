#pragma once

#include "Screens/Catalogue/CatalogueWidgets.h"

#include <functional>

struct Mocks;
class QLabel;

// One section of area or sectional tests: its name over its number of tests. A tap on either
// line opens the section.
class SectionRow : public ShadowCard {
    Q_OBJECT
public:
    SectionRow(const Mocks& section, int radius, int padding, std::function<void()> onTap);

    QLabel* nameLabel() const { return m_name; }
    QLabel* countLabel() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // From the keyboard the whole row is the control.
    void activate() override
    {
        if (m_onTap)
            m_onTap();
    }

private:
    QLabel* m_name;
    QLabel* m_count;
    std::function<void()> m_onTap;
};

// Starts the test list of a section: area tests when the sections are area tests, sectional
// tests otherwise.
int sectionTestType();
