#pragma once

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// A test submitted in the demo, as the exam sessions hand it to the analysis: its analysis and
// its review then show the student's own answers.
struct DemoSubmission {
    struct Answer {
        QJsonValue answerId; // the option's number, the typed text, or null
        int timeTaken = 0;
        int bookmarked = 0;
    };
    int testId = 0;
    int timeTaken = 0;
    int timeLeft = 0;
    double percentile = 0;
    int rank = 0;
    QString when;               // the moment of the submit, ISO 8601
    QHash<int, Answer> answers; // by question id
};

void recordDemoSubmission(const DemoSubmission& submission);

// The figures of a finished test as the test lists carry them ("marks", "marks_per_minute",
// "percentile", "rank", "attempted_at"), worked out as its analysis works them out, so that
// every endpoint gives a test one set of figures. Empty for a test that is not finished.
QJsonObject demoTestFigures(int testId);
