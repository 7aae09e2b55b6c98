#pragma once

#include "Widgets/Page.h"

class AppBar;
class QVBoxLayout;
class SectionList;
class SectionRow;

// The sections of an exam category's area or sectional tests, on phones.
class TestSeriesScreen : public Page {
    Q_OBJECT
public:
    explicit TestSeriesScreen(const QString& title);

    const QString title;

    AppBar* appBar() const { return m_appBar; }
    QList<SectionRow*> rows() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();

    AppBar* m_appBar;
    SectionList* m_rows;
};
