#pragma once

// Running tests for the benchmarks, filled straight into the exam session as a "/start-test"
// reply would fill it.
#include "Provider/StartTestProvider.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

namespace ExamFixture {

// A question holding a table of about `bytes` bytes of HTML: a year-by-year table of a library's
// lending, as data-interpretation questions carry them.
inline QString tableQuestion(int bytes)
{
    QString html = QStringLiteral("<p>Study the table and answer: in which year did the branch "
                                  "libraries lend the most books?</p>"
                                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">"
                                  "<tr><th>Year</th><th>Branch</th><th>Books lent</th>"
                                  "<th>New members</th><th>Share of the city</th></tr>");
    for (int row = 0; html.size() < bytes; ++row) {
        html += QStringLiteral("<tr><td>%1</td><td>Branch %2</td><td>%3</td><td>%4</td>"
                               "<td><b>%5 %</b></td></tr>")
                    .arg(1980 + row / 12)
                    .arg(row % 12 + 1)
                    .arg(12000 + row * 37 % 9000)
                    .arg(300 + row * 13 % 700)
                    .arg(double(row * 7 % 100) / 10, 0, 'f', 1);
    }
    return html + QStringLiteral("</table>");
}

// About `bytes` of HTML made of `paragraph` again and again, "%1" in it counting them from 1.
inline QString paragraphs(int bytes, const QString& paragraph)
{
    QString html;
    for (int i = 0; html.size() < bytes; ++i)
        html += paragraph.arg(i + 1);
    return html;
}

// A reading passage of about `bytes` of HTML, in paragraphs.
inline QString passage(int bytes)
{
    return paragraphs(bytes, QStringLiteral("<p>Paragraph %1 of the passage: the reading room of "
                                            "the city library lent <b>more</b> books in its second "
                                            "year than in its first, and its branch libraries grew "
                                            "with it.</p>"));
}

// A reading passage in Thai of about `bytes` of HTML, in paragraphs: words run on without a
// blank, and a blank ends a phrase.
inline QString thaiPassage(int bytes)
{
    return paragraphs(bytes,
                      QStringLiteral("<p>ย่อหน้าที่ %1 ของบทความ: ห้องอ่านหนังสือของห้องสมุดประชาชนประจำเมือง"
                                     "ให้ยืมหนังสือในปีที่สอง<b>มากกว่า</b>ปีแรก "
                                     "และห้องสมุดสาขาก็เติบโตไปพร้อมกัน "
                                     "นักเรียนจำนวนมากมาใช้บริการในช่วงก่อนสอบ</p>"));
}

// A reading passage in Hindi of about `bytes` of HTML, in paragraphs.
inline QString hindiPassage(int bytes)
{
    return paragraphs(bytes, QStringLiteral("<p>अनुच्छेद %1: शहर के पुस्तकालय के वाचनालय ने अपने दूसरे वर्ष "
                                            "में पहले वर्ष की तुलना में <b>अधिक</b> पुस्तकें उधार दीं, "
                                            "और उसकी शाखाएँ भी उसके साथ बढ़ीं। परीक्षा से पहले बहुत से "
                                            "विद्यार्थी यहाँ पढ़ने आते हैं।</p>"));
}

// A running test of `count` questions with HTML texts and four options each, a passage on every
// tenth, in every palette state: not viewed, attempted, answered, marked, and answered and
// marked. `tableAt` (when in range) holds a question with a 50 KB table instead.
inline void fillRunningTest(StartTestProveder& s, int count, int tableAt = -1)
{
    s.clearData();
    StartTestProveder::Test test;
    test.id = 1;
    test.mockTitle = QStringLiteral("Full Mock 1");
    test.calculator = 1;
    s.testList = {test};
    StartTestProveder::Result result;
    result.id = 1;
    result.timeLeft = 1 << 30;
    s.resultList = {result};
    for (int i = 0; i < count; ++i) {
        StartTestProveder::QuestionList q;
        q.id = 1000 + i;
        q.questionType = QStringLiteral("mcq");
        q.question = i == tableAt ? tableQuestion(50 * 1024)
                                  : QStringLiteral("<p>Question %1: how many books did the "
                                                   "library lend in its <b>second</b> year?</p>")
                                        .arg(i + 1);
        if (i % 10 == 0)
            q.paragraph =
                QStringLiteral("<p>The city library opened a reading room in 1998 and lent "
                               "<i>10 %</i> more books each year.</p>");
        // Texts differ from question to question, as they do in a real test.
        q.options =
            QString::fromUtf8(QJsonDocument(QJsonArray{QStringLiteral("<p>%1,000</p>").arg(12 + i),
                                                       QStringLiteral("<p>%1,600</p>").arg(12 + i),
                                                       QStringLiteral("<p>%1,200</p>").arg(13 + i),
                                                       QStringLiteral("<p>%1,400</p>").arg(14 + i)})
                                  .toJson(QJsonDocument::Compact));
        s.questionList.append(q);
        StartTestProveder::AnswerListModel a;
        a.id = i;
        a.questionId = 1000 + i;
        a.timeTaken = 0;
        a.attempted = i % 5 == 0 ? 0 : 1;
        a.bookmarked = i % 5 >= 3 ? 1 : 0;
        if (i % 5 == 2 || i % 5 == 4)
            a.answerId = QJsonValue(1 + i % 4);
        s.answerList.append(a);
        s.selectedAnswers.append(a.answerId.value_or(QJsonValue()));
    }
    s.secondsLeft = s.timeLeft = 1 << 30;
    s.currentIndex = 0;
    s.isLoading = false;
}

} // namespace ExamFixture
