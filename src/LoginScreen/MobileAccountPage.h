#pragma once

#include "Widgets/Page.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

// The look of the phone account pages: one scrolling column with a picture, a bold title and the
// page's form; on windows wider than 600 the column keeps 150 clear on each side.
class MobileAccountPage : public Page {
    Q_OBJECT
public:
    static constexpr int kWideAbove = 600;
    static constexpr int kWideMargin = 150;

    int sideMargin() const;

protected:
    MobileAccountPage(const QString& picture, const QString& title, QWidget* parent = nullptr);

    QVBoxLayout* form() const { return m_form; }
    void resizeEvent(QResizeEvent* event) override;

private:
    QVBoxLayout* m_column;
    QVBoxLayout* m_form;
};
