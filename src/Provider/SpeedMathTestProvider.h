#pragma once

#include "Model/SpeedMathTestModel.h"
#include "Provider/DrillTestProvider.h"

// The speed-math drill: an equation at a time, 90 seconds each, options shown as the back end
// sends them.
class SpeedMathTestProvider : public DrillTestProvider {
    Q_OBJECT
public:
    explicit SpeedMathTestProvider(QObject* parent = nullptr);

    SpeedMathTestModel testModel;

    // What the home pages' drill card calls with the run's question count.
    void loadSpeedmathScore(int count) { open(count); }
    void loadSpeedMethQuations(bool first, int correct, int attempted, int done, int count)
    {
        loadQuestion(first, correct, attempted, done, count);
    }
    void saveSpeedmathScore(int isCorrect) { postAnswer(isCorrect); }

    QString rightOption() const override { return testModel.answer.value_or(QString()); }

protected:
    bool takeQuestion(const QJsonObject& reply) override;
    void clearQuestion() override { testModel = {}; }
};
