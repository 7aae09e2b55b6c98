#pragma once

#include "Widgets/Page.h"

#include <QList>
#include <QStringList>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class WrapRow;

// A fixed example of topics sorted by strength, with sample sections and mock tests to pick from;
// nothing on it is loaded, and a pick changes only what is marked.
class ABC_AnalysisDesktop : public Page {
    Q_OBJECT
public:
    ABC_AnalysisDesktop();

    const QStringList sectionNames = {QStringLiteral("LR"), QStringLiteral("VARC"),
                                      QStringLiteral("QA/DI"), QStringLiteral("Abstract")};
    QString selectedTab = QStringLiteral("Overall");
    QString selectedMockTitle = QStringLiteral("All");

    // "Overall" and then one chip per section.
    QList<QPushButton*> viewChips() const { return m_viewChips; }
    // "All" and then one entry per section.
    QList<QPushButton*> mockEntries() const { return m_mockEntries; }
    QWidget* mockStrip() const { return m_mockStrip; }
    WrapRow* columns() const { return m_columns; }
    int sideMargin() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void applyWidth();

    QVBoxLayout* m_column = nullptr;
    QList<QPushButton*> m_viewChips;
    QList<QPushButton*> m_mockEntries;
    QWidget* m_mockStrip = nullptr;
    QWidget* m_mockGap = nullptr;
    WrapRow* m_columns = nullptr;
};
