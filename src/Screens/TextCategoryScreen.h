#pragma once

#include "Widgets/Page.h"

#include <QStringList>

class AppBar;
class AspectGrid;

// "Choose Test": the four test types, on phones. Back pops the page, or, when the page was opened
// from the analysis or after a pause, pushes the home page over it.
class TextCategoryScreen : public Page {
    Q_OBJECT
public:
    explicit TextCategoryScreen(int backToHome);

    const int backToHome;
    const QStringList testTypeLabels = {QStringLiteral("Area Mocks"),
                                        QStringLiteral("Sectional Mocks"),
                                        QStringLiteral("Mini Mocks"), QStringLiteral("Full Mocks")};

    bool canPop() override;

    AppBar* appBar() const { return m_appBar; }
    AspectGrid* entries() const { return m_entries; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void choose(const QString& label);
    void applyWidth();
    QWidget* makeEntry(int index);
    void sizeEntry(QWidget* entry) const;

    AppBar* m_appBar;
    QWidget* m_topGap;
    AspectGrid* m_entries;
};
