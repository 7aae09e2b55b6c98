#pragma once

#include "Model/GetCartModel.h"
#include "Provider/ChangeNotifier.h"

#include <QList>

// The student's cart as the back end keeps it, with its totals. No page shows it yet.
class GetCartProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    QList<GetCartModel> cartList;
    double total = 0;
    double subtotal = 0;
    int taxPercent = 18;

    void loadCartDetails();
    // Recomputes the totals from the rows; false, with the totals untouched, when a row has no
    // course price that reads as a number.
    bool calculation_total();
    void clearData();

    void forgetStudentData() override;

private:
    LatestRequest m_latest;
};
