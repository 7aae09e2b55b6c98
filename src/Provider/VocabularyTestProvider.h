#pragma once

#include "Model/VocabularyTestModel.h"
#include "Provider/DrillTestProvider.h"

// The vocabulary drill: the meaning of a word at a time, 20 seconds each, the word to pick among
// wrong ones in an order shuffled anew for every question.
class VocabularyTestProvider : public DrillTestProvider {
    Q_OBJECT
public:
    explicit VocabularyTestProvider(QObject* parent = nullptr);
    ~VocabularyTestProvider() override;

    VocabularyTestModel testModel;

    // What the home pages' drill card calls with the run's question count.
    void loadVocabularyScore(int count) { open(count); }
    void loadVocabularyQuations(bool first, int correct, int attempted, int done, int count)
    {
        loadQuestion(first, correct, attempted, done, count);
    }
    void saveVocabularyScore(int isCorrect) { postAnswer(isCorrect); }

    // The word asked for and its meaning; empty until a question has arrived.
    const RandomRecord* record() const;
    QString rightOption() const override;

    // Stops the timers without telling anyone and lets every listener go.
    void dispose();

protected:
    bool takeQuestion(const QJsonObject& reply) override;
    void clearQuestion() override { testModel = {}; }
};
