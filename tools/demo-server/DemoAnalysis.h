#pragma once

#include <QHash>
#include <QJsonValue>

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
    QHash<int, Answer> answers; // by question id
};

void recordDemoSubmission(const DemoSubmission& submission);
