#pragma once

#include "Model/Mocks.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/ShadowCard.h"

#include <functional>

class ElidedLabel;

// One section of area or sectional tests: its name over its number of tests. A tap on either
// line opens the section. A row that scrolls away shows another section.
class SectionRow : public ShadowCard {
    Q_OBJECT
public:
    SectionRow(const Mocks& section, int radius, int padding, std::function<void()> onTap);

    void bind(const Mocks& section, std::function<void()> onTap);

    ElidedLabel* nameLabel() const { return m_name; }
    ElidedLabel* countLabel() const { return m_count; }

    // The most lines a section's name takes.
    static constexpr int kNameLines = 2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // From the keyboard the whole row is the control.
    void activate() override
    {
        if (m_onTap)
            m_onTap();
    }

private:
    ElidedLabel* m_name;
    ElidedLabel* m_count;
    std::function<void()> m_onTap;
};

// The sections of TestSeriesProveder, one row each, made as they come into sight and shown
// another section as the page scrolls or the sections change.
class SectionList : public LazyColumn {
    Q_OBJECT
public:
    // `open` runs with the section whose row was tapped.
    SectionList(int radius, int padding, std::function<void(const Mocks& section)> open);

    void refresh();
    QList<SectionRow*> rows() const;

private:
    int m_radius;
    int m_padding;
    std::function<void(const Mocks&)> m_open;
    bool m_rowsSet = false;
};

// Starts the test list of a section: area tests when the sections are area tests, sectional
// tests otherwise.
int sectionTestType();
