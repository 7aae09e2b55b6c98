#pragma once

#include "Model/CoursesListModel.h"
#include "Provider/ChangeNotifier.h"

#include <QList>

// The course catalogue of one exam category. There is no busy flag: the pages show their empty
// view until the courses arrive.
class CoursesDetailsProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    QList<CoursesListModel> courses;

    void loadCoursesDetails(int categoryId);
    void clearData();

private:
    LatestRequest m_latest;
};
