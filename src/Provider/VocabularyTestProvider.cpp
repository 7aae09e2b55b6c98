#include "Provider/VocabularyTestProvider.h"

#include "platform/JsonReader.h"

#include <QRandomGenerator>

#include <algorithm>

VocabularyTestProvider::VocabularyTestProvider(QObject* parent)
    : DrillTestProvider({DrillKind::Vocabulary, QStringLiteral("/vocabulary-score"),
                         QStringLiteral("/vocabulary-questions"),
                         QStringLiteral("/save-vocabulary-score"),
                         QStringLiteral("vocabulary_score"), QStringLiteral("vocabulary_total"),
                         QStringLiteral("checkList"), QStringLiteral("Vocabulary"), 20, 0.005},
                        parent)
{
}

VocabularyTestProvider::~VocabularyTestProvider()
{
    dispose();
}

void VocabularyTestProvider::dispose()
{
    stopQuietly();
    disconnect(this, &ChangeNotifier::changed, nullptr, nullptr);
}

const RandomRecord* VocabularyTestProvider::record() const
{
    if (!testModel.randomRecord || testModel.randomRecord->isEmpty())
        return nullptr;
    return &testModel.randomRecord->first();
}

QString VocabularyTestProvider::rightOption() const
{
    const RandomRecord* r = record();
    return r ? r->word.value_or(QString()) : QString();
}

bool VocabularyTestProvider::takeQuestion(const QJsonObject& reply)
{
    auto question = VocabularyTestModel::fromJson(reply);
    // A question needs its word and the list of wrong options, an empty one included; without
    // them the one on show stays.
    if (!question || !question->randomRecord || question->randomRecord->isEmpty() ||
        !question->randomRecord->first().word || !question->options)
        return false;
    QStringList words{*question->randomRecord->first().word};
    for (const Options& o : std::as_const(*question->options))
        words << jsonText(o.word);
    // A fresh random source for every question, so that a word that comes again is shuffled anew.
    QRandomGenerator random = QRandomGenerator::securelySeeded();
    std::shuffle(words.begin(), words.end(), random);
    testModel = std::move(*question);
    options = words;
    return true;
}
