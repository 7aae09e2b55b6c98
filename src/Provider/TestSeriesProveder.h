#pragma once

#include "Model/Mocks.h"
#include "Provider/ChangeNotifier.h"

#include <QList>

#include <optional>

// The sections of one exam category's area or sectional tests.
class TestSeriesProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    QList<Mocks> sections;
    // 1 area tests, 2 sectional tests.
    std::optional<int> mockType;
    // The category whose sections these are; the section pages hand it on to the test list.
    std::optional<int> categoryId;

    void loadMockSectionsList(int mockType, std::optional<int> categoryId);

private:
    LatestRequest m_request;
};
