/*
 * The orders state that loadAllOrderList fills and forgetStudentData empties.
 */
#pragma once

#include "Model/MyOrdersCoursesModel.h"
#include "Provider/ChangeNotifier.h"

#include <QList>

// The student's orders ("My Courses").
class OrderListProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    QList<MyOrdersCoursesModel> orders;
    // True from a load's start until a reply reads whole or the student is forgotten.
    bool isLoading = false;

    void loadAllOrderList();
    void clearData();

    void forgetStudentData() override;

private:
    LatestRequest m_latest;
};
