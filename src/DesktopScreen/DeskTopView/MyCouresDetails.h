#pragma once

#include "Model/MyOrdersCoursesModel.h"
#include "Widgets/Page.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <optional>

class AppBar;
class ShadowCard;
class QLabel;
class TwoBlocks;

// One order in full on the desktop, pushed over the frame: its number and date, the student's
// contact lines with the order's address, the payment method, the course and the amounts.
class PopularCouresDetails : public Page {
    Q_OBJECT
public:
    PopularCouresDetails(const std::optional<int>& orderId, const MyOrdersCoursesModel& order);

    const std::optional<int> orderId;
    const MyOrdersCoursesModel order;

    AppBar* appBar() const { return m_appBar; }
    TwoBlocks* blocks() const { return m_blocks; }
    QLabel* numberLabel() const { return m_number; }
    QLabel* dateLabel() const { return m_date; }
    QStringList addressLines() const;
    QLabel* paymentLabel() const { return m_payment; }
    // The course box; null for an order without a course.
    ShadowCard* courseBox() const { return m_courseBox; }
    QLabel* courseNameLabel() const { return m_courseName; }
    QLabel* coursePriceLabel() const { return m_coursePrice; }
    // The amount rows in order, label and amount.
    QList<QPair<QString, QString>> amountRows() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeLeftBlock();
    QWidget* makeRightBlock();

    AppBar* m_appBar;
    QLabel* m_number = nullptr;
    QLabel* m_date = nullptr;
    QList<QLabel*> m_addressLines;
    QLabel* m_payment = nullptr;
    ShadowCard* m_courseBox = nullptr;
    QWidget* m_courseTexts = nullptr;
    QLabel* m_courseName = nullptr;
    QLabel* m_coursePrice = nullptr;
    QList<QPair<QLabel*, QLabel*>> m_amounts;
    TwoBlocks* m_blocks = nullptr;
};
