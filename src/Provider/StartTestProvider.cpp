/*
 * Runs one timed test against the back end. accessTest checks whether a test card may be opened;
 * loadStartTestData fetches the test, result, question and answer rows, then starts the countdown
 * and the stopwatch; saveAnswerData posts one question's answer; leaveTest posts a pause or a
 * submit. Each reply first checks a ticket, m_session or the forgotten-student count, so a late
 * reply about an earlier test or student does nothing. The answer records in answerList drive the
 * palette lists through updatePaletteLists, while selectedAnswers holds what each save sends. Both
 * timers tick every m_tickMs, and the countdown submits once it reaches zero.
 */
#include "Provider/StartTestProvider.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "platform/Platform.h"
#include "Provider/CoursesDetailsProveder.h"
#include "Provider/LookPages.h"
#include "Provider/SingleTestAnalysisProveder.h"
#include "Provider/StateRegistry.h"
#include "Session/ForgetSignedInStudent.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"

#include <QHash>
#include <QPointer>
#include <QTimer>

// textChanged is emitted only when the text really differs, so setting the same text twice sends
// no signal.
void TextEditingController::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}

namespace {
// Only a JSON boolean true counts; a string "true" or the number 1 under "success" does not.
bool isTrue(const QJsonObject& reply)
{
    const QJsonValue v = reply.value(QStringLiteral("success"));
    return v.isBool() && v.toBool();
}

// Only a JSON boolean false counts, so a missing "success" key is neither true nor false and takes
// the other branch wherever these are used.
bool isFalse(const QJsonObject& reply)
{
    const QJsonValue v = reply.value(QStringLiteral("success"));
    return v.isBool() && !v.toBool();
}

QString text(const QJsonObject& reply, const QString& key)
{
    return jsonText(reply.value(key));
}

// Null and undefined become no value, so a saved null answer is stored as missing; every other
// value, including "" and 0, is kept as it is.
std::optional<QJsonValue> storedForm(const QJsonValue& value)
{
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    return value;
}

} // namespace

StartTestProveder::StartTestProveder(QObject* parent) : ChangeNotifier(parent) {}

StartTestProveder::~StartTestProveder() = default;

void StartTestProveder::showMessage(const QJsonObject& reply) const
{
    Navigator::current().showSnackBar(text(reply, QStringLiteral("message")));
}

// The first test row's id, or nothing while no test is loaded, as after clearData.
std::optional<int> StartTestProveder::testId() const
{
    return testList.isEmpty() ? std::nullopt : testList.first().id;
}

std::optional<int> StartTestProveder::resultId() const
{
    return resultList.isEmpty() ? std::nullopt : resultList.first().id;
}

// Any non-string value counts as given, so the number 0 or a boolean is an answer while the string
// "0" is not.
bool StartTestProveder::isGivenAnswer(const std::optional<QJsonValue>& answer)
{
    if (!answer || answer->isNull() || answer->isUndefined())
        return false;
    if (!answer->isString())
        return true;
    const QString s = answer->toString();
    return s != QLatin1String("0") && !s.isEmpty() && s != QLatin1String("Null") &&
           s != QLatin1String("null");
}

namespace {
// The order matches the lists array in updatePaletteLists, so each value is the index of its list.
enum PaletteList { NotViewed, Attempted, Answered, Marked, AnsweredMarked };

// The palette list a question belongs in by its answer record.
int paletteListOf(const StartTestProveder::AnswerListModel& r)
{
    // Only an explicit 0 means not shown yet; a missing value counts as shown.
    if (r.attempted == 0)
        return NotViewed;
    // For example, attempted 1, answerId "2" and bookmarked 1 gives AnsweredMarked.
    const bool given = StartTestProveder::isGivenAnswer(r.answerId);
    if (given && r.bookmarked == 1)
        return AnsweredMarked;
    if (given && r.bookmarked == 0)
        return Answered;
    // This is reached with bookmark 1 only when no answer is given; a given answer whose bookmark
    // is neither 0 nor 1 ends as Attempted.
    if (r.bookmarked == 1)
        return Marked;
    return Attempted;
}
} // namespace

// The lists are updated in place, not rebuilt: ids keep their order, and only ids whose placement
// changed are appended or removed.
void StartTestProveder::updatePaletteLists()
{
    // Pointers in PaletteList order, so a list is chosen by its index.
    QList<int>* lists[] = {&notViewedIds, &attemptedIds, &answeredIds, &markedIds,
                           &answeredMarkedIds};
    // Every refresh runs this, once a second at least, and mostly nothing has changed since the
    // last run: every question belongs where it did, and the lists are as that run left them.
    std::vector<std::pair<int, int>> placed;
    placed.reserve(answerList.size());
    for (const AnswerListModel& r : std::as_const(answerList))
        placed.emplace_back(r.questionId.value_or(0), paletteListOf(r));
    // The early return needs both the placements and all five lists to match the last run; a list
    // changed elsewhere since then, for example by clearData, forces the full pass.
    bool unchanged = placed == m_palettePlaced;
    for (int l = 0; l < kPaletteLists && unchanged; ++l)
        unchanged = std::equal(lists[l]->cbegin(), lists[l]->cend(), m_paletteLeft[l].cbegin(),
                               m_paletteLeft[l].cend());
    if (unchanged)
        return;

    // How often each id stands in each list, so that "does the list hold it" is no search.
    QHash<int, std::array<int, kPaletteLists>> held;
    // Counting copies lets a duplicated id be removed one copy at a time.
    held.reserve(answerList.size());
    for (int l = 0; l < kPaletteLists; ++l) {
        for (int id : std::as_const(*lists[l]))
            ++held[id][l];
    }
    // An id already in its target list needs nothing more.
    for (const auto& [id, target] : placed) {
        std::array<int, kPaletteLists>& counts = held[id];
        if (counts[target] > 0)
            continue;
        // Appending at the end keeps each list in the order its ids joined it.
        lists[target]->append(id);
        ++counts[target];
        // A question not shown yet joins "Not Viewed" and leaves no other list.
        if (target == NotViewed)
            continue;
        // One copy is then taken out of every other list; for example, question 7 moving from
        // Attempted to Answered joins answeredIds and leaves attemptedIds.
        for (int l = 0; l < kPaletteLists; ++l) {
            if (l != target && counts[l] > 0) {
                lists[l]->removeOne(id);
                --counts[l];
            }
        }
    }
    // Stores what this pass produced, for the next call's comparison.
    m_palettePlaced = std::move(placed);
    for (int l = 0; l < kPaletteLists; ++l)
        m_paletteLeft[l].assign(lists[l]->cbegin(), lists[l]->cend());
}

void StartTestProveder::openCourses()
{
    // A look without a course offer loads no courses either.
    if (!LookPages::offersCourses())
        return;
    // The courses of the session's exam category are requested before the offer page is pushed.
    state<CoursesDetailsProveder>().loadCoursesDetails(Session::examCategoryId);
    LookPages::current().pushCourseOffer();
}

void StartTestProveder::accessTest(std::optional<int> testId, const QObject* caller,
                                   std::function<void(std::optional<QString>)> done)
{
    notifyListeners();
    const Form form = {{QStringLiteral("student_id"), QString::number(Session::customerId)},
                       // The back end expects this key with its trailing blank.
                       {QStringLiteral("test_id "), jsonText(testId)},
                       {QStringLiteral("device_id"), Session::deviceId},
                       {QStringLiteral("api_token"), Session::apiToken}};
    // The QPointer empties when caller is destroyed, so finish then drops the callback; a null
    // caller means no guard at all.
    QPointer<const QObject> guard(caller);
    const bool guarded = caller != nullptr;
    auto finish = [guard, guarded, done = std::move(done)](const std::optional<QString>& result) {
        if (done && (!guarded || guard))
            done(result);
    };
    // A snapshot of the forget counter, which a Log Out before the reply changes.
    const int forgotten = forgottenStudents();
    Platform::current().http().post(
        QStringLiteral("/access_test"), form, this,
        [this, finish, forgotten](const HttpResult& reply) {
            // After Log Out the answer opens nothing: not over the login page, nor for the next
            // student.
            if (forgotten != forgottenStudents()) {
                finish(std::nullopt);
                return;
            }
            // After the unreachable notice the reply is still read; without a JSON object, done
            // gets nothing.
            if (reply.isTransportFailure())
                Navigator::current().showUnreachable();
            const auto object = reply.object();
            if (!object) {
                finish(std::nullopt);
                return;
            }
            // This stays empty unless the reply is a refusal with a string type.
            QString result;
            // Type "1" sends the student to the course offer, "2" shows the reply's message, and
            // any other string is only passed on to done.
            if (isFalse(*object)) {
                const QJsonValue type = object->value(QStringLiteral("type"));
                if (!type.isString()) {
                    finish(std::nullopt);
                    return;
                }
                result = type.toString();
                notifyListeners();
                if (result == QLatin1String("1")) {
                    isLoading = false;
                    notifyListeners();
                    openCourses();
                } else if (result == QLatin1String("2")) {
                    showMessage(*object);
                }
            } else {
                // Shown whenever "success" is not the boolean false, success included; done then
                // gets "".
                Navigator::current().showSnackBar(QStringLiteral("Error"));
            }
            notifyListeners();
            finish(result);
        });
}

void StartTestProveder::loadStartTestData(std::optional<int> testId)
{
    // Whatever ran before stops here, so that two countdowns never run at once.
    stopTimers();
    // Bumping the session makes any pending save, pause or submit reply for the previous test drop
    // itself.
    ++m_session;
    // The old test's in-flight flags are cleared so that a request left pending cannot block the
    // new test.
    m_saving = false;
    m_pausing = false;
    m_submitting = false;
    clearData();
    currentIndex = 0;
    // Only a leftover countdown above 30 seconds is zeroed; 30 or less stays until the reply sets
    // the real value.
    if (secondsLeft > 30)
        secondsLeft = 0;
    isLoading = true;
    m_starting = true;
    notifyListeners();

    const Form form = {{QStringLiteral("student_id"), QString::number(Session::studentId)},
                       {QStringLiteral("test_id"), jsonText(testId)}};
    // The ticket ties the reply to this request; a later start, or forgetStudentData, takes a
    // newer one, and this reply is then ignored.
    const int ticket = m_startRequest.start();
    Platform::current().http().post(
        QStringLiteral("/start-test"), form, this, [this, ticket](const HttpResult& reply) {
            if (!m_startRequest.isCurrent(ticket))
                return;
            m_starting = false;
            if (reply.isTransportFailure()) {
                // Nothing started: "Start Test" is the student's again.
                isLoading = false;
                notifyListeners();
                Navigator::current().showUnreachable();
                return;
            }
            const auto object = reply.object();
            // On this and the following early returns isLoading stays true and the runner is not
            // opened.
            if (!object)
                return;
            if (isTrue(*object)) {
                const QJsonValue tests = object->value(QStringLiteral("test"));
                const QJsonValue results = object->value(QStringLiteral("result"));
                const QJsonValue questions = object->value(QStringLiteral("questions"));
                const QJsonValue answers = object->value(QStringLiteral("answers"));
                // All four parts must be arrays, or nothing is appended.
                if (!tests.isArray() || !results.isArray() || !questions.isArray() ||
                    !answers.isArray())
                    return;
                notifyListeners();
                // Rows are appended to the lists clearData emptied; a row that fails to read stops
                // here.
                if (!JsonReader::appendRows(testList, tests.toArray()) ||
                    !JsonReader::appendRows(resultList, results.toArray()) ||
                    !JsonReader::appendRows(questionList, questions.toArray()))
                    return;
                const qsizetype firstAnswer = answerList.size();
                const bool answersRead = JsonReader::appendRows(answerList, answers.toArray());
                // selectedAnswers gets one entry for each answer record that was read, even when
                // reading fails midway, so both lists share indexes; a missing answerId becomes a
                // JSON null.
                for (qsizetype i = firstAnswer; i < answerList.size(); ++i)
                    selectedAnswers.append(answerList[i].answerId.value_or(QJsonValue()));
                if (!answersRead)
                    return;
                // A result without timeLeft starts no test.
                if (resultList.isEmpty() || !resultList.first().timeLeft)
                    return;
                secondsLeft = *resultList.first().timeLeft;
                timeLeft = secondsLeft;
                // The first question counts as seen as soon as the test opens, so it leaves Not
                // Viewed.
                if (!answerList.isEmpty())
                    answerList.first().attempted = 1;
                // calculate fills the field for question 0 before the timers start; startTimer
                // counts down from secondsLeft and endTimer restarts the stopwatch at zero.
                calculate();
                startTimer();
                endTimer();
                isLoading = false;
                LookPages::current().pushExamRunner();
                notifyListeners();
            } else if (object->value(QStringLiteral("type")) == QJsonValue(QStringLiteral("1"))) {
                isLoading = false;
                notifyListeners();
                openCourses();
            } else {
                showMessage(*object);
            }
        });
}

void StartTestProveder::startTimer()
{
    notifyListeners();
    // The timer is made and connected once, so a later start cannot add a second connection.
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &StartTestProveder::tickCountdown);
    }
    // start() on a running timer restarts it, so the next tick is a full interval away.
    timer->start(m_tickMs);
}

void StartTestProveder::endTimer()
{
    // Restarts the per-question stopwatch from zero, reusing its timer.
    questionSeconds = 0;
    notifyListeners();
    if (!_timer2) {
        _timer2 = new QTimer(this);
        connect(_timer2, &QTimer::timeout, this, &StartTestProveder::tickStopwatch);
    }
    _timer2->start(m_tickMs);
}

void StartTestProveder::stopTimers()
{
    if (_timer2)
        _timer2->stop();
    if (timer)
        timer->stop();
}

void StartTestProveder::tickCountdown()
{
    // The tick after secondsLeft reaches 0 stops the countdown and submits: from 2, the ticks go
    // to 1 and 0, and the third tick submits with timeLeft 0.
    if (secondsLeft < 1) {
        if (timer)
            timer->stop();
        // A test that is not loaded (a new one is starting) has nothing to submit.
        if (!testList.isEmpty() && !resultList.isEmpty())
            submitAnswerData(testId(), resultId(), timeLeft);
    } else {
        --secondsLeft;
        timeLeft = secondsLeft;
    }
    notifyListeners();
}

void StartTestProveder::tickStopwatch()
{
    // Counts upward without a limit; an accepted save and endTimer reset it.
    ++questionSeconds;
    notifyListeners();
}

void StartTestProveder::moveOn()
{
    if (questionList.isEmpty())
        return;
    // Wraps from the last question to the first: with 10 questions, index 9 goes to 0.
    currentIndex = currentIndex >= questionList.size() - 1 ? 0 : currentIndex + 1;
    // The question moved to counts as seen, unless it has no answer record.
    if (currentIndex < answerList.size())
        answerList[currentIndex].attempted = 1;
}

void StartTestProveder::saveAnswerData(std::optional<int> testId, std::optional<int> questionId,
                                       int index, std::optional<int> resultId, int stopwatchSeconds,
                                       const QJsonValue& answer, int bookmarkFlag, int timeLeftNow,
                                       SaveMode mode)
{
    // One save at a time; an index without both an answer record and a selected answer sends
    // nothing.
    if (m_saving || index < 0 || index >= answerList.size() || index >= selectedAnswers.size())
        return;
    const std::optional<int> stored = answerList[index].timeTaken;
    // A record without a stored timeTaken is never saved.
    if (!stored)
        return;
    m_saving = true;
    notifyListeners();
    Console::write(QStringLiteral("answer: ") + jsonText(answer));

    // The record takes the answer and the mark only once the back end holds them, so that the
    // palette never shows a refused save as saved.
    const QJsonValue sent = selectedAnswers[index];
    // Time taken adds up: a stored 40 plus 15 stopwatch seconds sends 55, which becomes the stored
    // value once the save is accepted.
    const int timeTaken = stopwatchSeconds + *stored;
    // question_no carries the zero-based list index, not the question's id.
    const Form form = {{QStringLiteral("student_id"), QString::number(Session::studentId)},
                       {QStringLiteral("test_id"), jsonText(testId)},
                       {QStringLiteral("question_id"), jsonText(questionId)},
                       {QStringLiteral("question_no"), QString::number(index)},
                       {QStringLiteral("result_id"), jsonText(resultId)},
                       {QStringLiteral("time_taken"), QString::number(timeTaken)},
                       {QStringLiteral("answer"), jsonText(sent)},
                       {QStringLiteral("time_left"), QString::number(timeLeftNow)},
                       {QStringLiteral("is_bookmarked"), QString::number(bookmarkFlag)}};
    // Captured so that a reply arriving after a new start or a Log Out is dropped; m_saving was
    // already reset there.
    const int session = m_session;
    Platform::current().http().post(
        QStringLiteral("/save-answer"), form, this,
        [this, session, index, sent, timeTaken, bookmarkFlag, mode](const HttpResult& reply) {
            if (session != m_session)
                return;
            // Cleared first, so a failed or refused save lets the next press through.
            m_saving = false;
            if (reply.isTransportFailure())
                Navigator::current().showUnreachable();
            const auto object = reply.object();
            if (!object)
                return;
            if (isTrue(*object)) {
                if (index < answerList.size()) {
                    AnswerListModel& record = answerList[index];
                    record.timeTaken = timeTaken;
                    // The value sent is stored, with null becoming no answer; the answer argument
                    // plays no part here.
                    record.answerId = storedForm(sent);
                    // Only Mark for Review updates the stored bookmark; Save & Next and Clear
                    // Response keep it even though is_bookmarked was sent.
                    if (mode == MarkForReviewAndNext)
                        record.bookmarked = bookmarkFlag;
                }
                questionSeconds = 0;
                notifyListeners();
                // Clear Response stays on the question; the other modes move on, wrapping at the
                // end.
                if (mode != ClearResponse)
                    moveOn();
            } else {
                showMessage(*object);
            }
            isLoading = false;
            notifyListeners();
        });
}

void StartTestProveder::pauseTest(std::optional<int> testId, std::optional<int> resultId,
                                  int timeLeftNow)
{
    leaveTest(QStringLiteral("/pause-test"), m_pausing, testId, resultId, timeLeftNow,
              [] { LookPages::current().pushPausedTestExit(); });
}

void StartTestProveder::submitAnswerData(std::optional<int> testId, std::optional<int> resultId,
                                         int timeLeftNow)
{
    // The analysis that follows is headed with the test just taken, not the one last analysed
    // from a list.
    const QString title =
        testList.isEmpty() ? QString() : testList.first().mockTitle.value_or(QString());
    leaveTest(QStringLiteral("/end-test"), m_submitting, testId, resultId, timeLeftNow,
              [testId, title] {
                  // Set before loadData so that the analysis shows the title of this test.
                  Session::selectedTestTitle = title;
                  // Without a test id no analysis is loaded, yet the analysis page is still
                  // pushed.
                  if (testId)
                      state<SingleTestAnalysisProveder>().loadData(*testId);
                  LookPages::current().pushSubmittedTestAnalysis();
              });
}

void StartTestProveder::leaveTest(const QString& endpoint, bool& underWay,
                                  std::optional<int> testId, std::optional<int> resultId,
                                  int timeLeftNow, std::function<void()> whenAccepted)
{
    // A second "Yes" while the first is under way sends nothing.
    if (underWay)
        return;
    // underWay is m_pausing or m_submitting, so the pause and the submit each block only a repeat
    // of themselves.
    underWay = true;
    notifyListeners();
    const Form form = {{QStringLiteral("student_id"), QString::number(Session::studentId)},
                       {QStringLiteral("test_id"), jsonText(testId)},
                       {QStringLiteral("result_id"), jsonText(resultId)},
                       {QStringLiteral("time_left"), QString::number(timeLeftNow)}};
    const int session = m_session;
    Platform::current().http().post(
        endpoint, form, this,
        [this, session, &underWay,
         whenAccepted = std::move(whenAccepted)](const HttpResult& reply) {
            // A reply from an earlier session leaves the flag alone; loadStartTestData and
            // forgetStudentData have already reset it.
            if (session != m_session)
                return;
            underWay = false;
            if (reply.isTransportFailure())
                Navigator::current().showUnreachable();
            const auto object = reply.object();
            if (!object)
                return;
            // Only an accepted pause or submit stops the timers before the next page opens; after
            // a refusal the test keeps running.
            if (isTrue(*object)) {
                stopTimers();
                notifyListeners();
                showMessage(*object);
                whenAccepted();
            } else {
                showMessage(*object);
            }
            isLoading = false;
            notifyListeners();
        });
}

void StartTestProveder::calculate()
{
    notifyListeners();
    // The field is filled only when some one-liner question, matched with its answer record by
    // index, already has an answer.
    bool anyOneLinerAnswered = false;
    for (int i = 0; i < answerList.size() && i < questionList.size(); ++i) {
        if (questionList[i].isOneLiner() && answerList[i].answerId) {
            anyOneLinerAnswered = true;
            break;
        }
    }
    // currentIndex is range-checked because answerList may hold fewer records than that.
    if (anyOneLinerAnswered && currentIndex >= 0 && currentIndex < answerList.size()) {
        // A question without an answer shows an empty field, never the word null.
        const auto& stored = answerList[currentIndex].answerId;
        const QString shown = jsonText(stored);
        answerController.setText(
            shown == QLatin1String("null") || shown == QLatin1String("Null") ? QString() : shown);
    }
    notifyListeners();
}

void StartTestProveder::clearData()
{
    // m_palettePlaced and m_paletteLeft are left as they are; the next updatePaletteLists compares
    // against them.
    questionList.clear();
    testList.clear();
    resultList.clear();
    answerList.clear();
    attemptedIds.clear();
    notViewedIds.clear();
    answeredIds.clear();
    markedIds.clear();
    answeredMarkedIds.clear();
    selectedAnswers.clear();
    notifyListeners();
}

QString StartTestProveder::getTimerText() const
{
    // Splits secondsLeft into zero-padded hours, minutes and seconds: 3725 gives 01:02:05, and 100
    // hours or more prints three hour digits.
    const int hours = secondsLeft / 3600;
    const int minutes = secondsLeft % 3600 / 60;
    const int seconds = secondsLeft % 60;
    auto two = [](int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
    return two(hours) + QLatin1Char(':') + two(minutes) + QLatin1Char(':') + two(seconds);
}

void StartTestProveder::forgetStudentData()
{
    stopTimers();
    // Every pending reply goes stale: the session bump covers save, pause and submit, and a fresh
    // ticket covers the start reply.
    ++m_session;
    m_startRequest.start();
    // All in-flight flags drop so that nothing blocks the next student.
    m_starting = m_saving = m_pausing = m_submitting = false;
    answerController.setText(QString());
    isLoading = false;
    clearData();
}
