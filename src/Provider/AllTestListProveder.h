#pragma once

#include "Model/GetExamModelData.h"
#include "Model/SectionTestList.h"
#include "Provider/ChangeNotifier.h"

#include <QJsonArray>
#include <QList>
#include <QString>

#include <optional>

// The exam categories of the chosen test type, and the tests of one category or section.
class AllTestListProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    // Heading of the desktop test list: the title given to the last loadSectionTestList.
    QString listTitle;
    // The tests of a type 2, 4 or 5 list; empty for area tests.
    QList<SectionTestList> testList;
    // Area tests: entry i is the array of test objects of sub-section i.
    QJsonArray subsectionMocks;
    // The sub-sections of the last list; the chips show their "sub_section_name".
    QJsonArray subsections;
    int testType = 0;
    bool isLoading = false;
    QList<GetExamModelData> examCategories;
    // What a tap on an exam category opens.
    std::optional<int> chosenTestType;

    void loadGetExamData(int testType);
    // `section` is the section's id for area and sectional tests, 0 for mini and full mocks.
    void loadSectionTestList(int testType, const QString& title, std::optional<int> section,
                             std::optional<int> categoryId);

    void forgetStudentData() override;

private:
    LatestRequest m_examRequest;
    LatestRequest m_testsRequest;
};
