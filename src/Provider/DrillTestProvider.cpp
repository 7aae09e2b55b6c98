/*
 * Runs a timed drill against the endpoints and keys of its DrillSettings. open asks for the
 * student's running score, then resumes the run, starts it afresh or opens the score page. Each
 * question is fetched and counted down by the question timer, then answered by a tap or by
 * time-out and posted. A short pause follows, after which the next question loads or the score
 * page opens, with the score and the status list saved to the preferences. Replies are checked
 * against LatestRequest tickets, the run counter m_run and the forgottenStudents() count, so none
 * acts after a stop or a sign-out.
 */
#include "Provider/DrillTestProvider.h"

#include "platform/Console.h"
#include "platform/HttpTransport.h"
#include "platform/JsonReader.h"
#include "platform/Platform.h"
#include "Session/ForgetSignedInStudent.h"
#include "Session/Session.h"
#include "Widgets/Navigator.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {
// The pause counts 2, 1, 0 and moves on at the next tick, so it lasts three ticks of kPauseTickMs.
constexpr int kPauseTicks = 2;

struct RunningScore {
    int attempted = 0;
    int correct = 0;
};

// The running score of a "success" reply: nothing for an empty list, the first row otherwise.
// False when the list or its first row cannot be read.
bool readRunningScore(const QJsonObject& reply, std::optional<RunningScore>& score)
{
    const QJsonValue rows = reply.value(QStringLiteral("score"));
    if (!rows.isArray())
        return false;
    // The score is emptied first, so an empty list reports no score and a failed read leaves none
    // behind.
    score.reset();
    if (rows.toArray().isEmpty())
        return true;
    JsonReader row(rows.toArray().first());
    RunningScore s;
    s.attempted = row.integer(QStringLiteral("attempted_questions")).value_or(0);
    s.correct = row.integer(QStringLiteral("correct_answers")).value_or(0);
    // Missing fields default to 0, but the read still fails when the reader reports an error for
    // the row.
    if (!row.ok())
        return false;
    score = s;
    return true;
}

Form studentForm()
{
    return {{QStringLiteral("student_id"), QString::number(Session::studentId)}};
}
} // namespace

DrillTestProvider::DrillTestProvider(DrillSettings settings, QObject* parent)
    : ChangeNotifier(parent), questionTimer([this] { tickQuestion(); }),
      pauseTimer([this] { tickPause(); }), m_settings(std::move(settings))
{
}

DrillTestProvider::~DrillTestProvider()
{
    stopQuietly();
}

void DrillTestProvider::setClock(TickClock& clock)
{
    questionTimer.setClock(clock);
    pauseTimer.setClock(clock);
}

bool DrillTestProvider::tellUnreachable(const HttpResult& reply) const
{
    // Only a transport failure shows the notice; any other unreadable reply returns false without
    // one.
    if (!reply.isTransportFailure())
        return false;
    Navigator::current().showUnreachable();
    return true;
}

void DrillTestProvider::open(int count)
{
    isLoading = true;
    notifyListeners();
    const int ticket = m_scoreRequest.start();
    // The count of forgotten students is captured so the reply can tell whether a sign-out
    // happened while it travelled.
    const int forgotten = forgottenStudents();
    Platform::current().http().post(m_settings.scoreEndpoint, studentForm(), this,
                                    [this, count, ticket, forgotten](const HttpResult& reply) {
                                        // After Log Out the answer opens nothing, neither over the
                                        // login page nor for the next student.
                                        if (m_scoreRequest.isCurrent(ticket) &&
                                            forgotten == forgottenStudents())
                                            takeScore(reply, count);
                                    });
}

void DrillTestProvider::takeScore(const HttpResult& reply, int count)
{
    const auto object = reply.object();
    if (!object) {
        tellUnreachable(reply);
        return;
    }
    isLoading = false;
    std::optional<RunningScore> score;
    // With count 10, no score row gives startRun(0, 0, 10), attempted 3 and correct 2 resume with
    // startRun(2, 3, 10), and attempted 10 opens the score page at 2 of 10.
    if (object->value(QStringLiteral("status")).toString() == QLatin1String("success") &&
        readRunningScore(*object, score)) {
        Console::write(QStringLiteral("score"));
        if (!score)
            startRun(0, 0, count);
        else if (score->attempted < count)
            startRun(score->correct, score->attempted, count);
        else
            openScorePage(score->correct, count);
        notifyListeners();
    }
    notifyListeners();
}

void DrillTestProvider::startRun(int correct, int attempted, int count)
{
    // The page comes first: on the desktop, showing it changes the frame's page, which stops both
    // drills, and that must not stop the question this run is about to ask for.
    LookPages::current().showDrillPage(m_settings.kind);
    loadQuestion(true, correct, attempted, attempted, count);
}

void DrillTestProvider::openScorePage(int correct, int total)
{
    LookPages::current().pushDrillScorePage(correct, total, m_settings.title);
}

void DrillTestProvider::loadQuestion(bool first, int correct, int attempted, int done, int count)
{
    selectedAnswer.clear();
    rightAnswer.clear();
    if (first) {
        // A first load stops any question or pause, drops a question in flight and raises m_run,
        // so answer replies of the earlier run cannot end this run's busy state.
        stopQuietly();
        ++m_run;
        statusList.clear();
        // Resumed questions are known only by their count, so each done one shows as Right: done 3
        // of count 5 gives Right, Right, Right, NotDone, NotDone.
        for (int i = 0; i < count; ++i) {
            const bool isDone = i < done;
            statusList.append(isDone ? Right : NotDone);
            Console::write(isDone ? QStringLiteral("newData")
                                  : QStringLiteral("newDataNotUpdated"));
        }
        totalQuestions = count;
        isLoading = true;
        correctAnswers = correct;
        attemptedQuestions = attempted;
        Console::write(QStringLiteral("count: ") + QString::number(correctAnswers));
        Console::write(QStringLiteral("Total: ") + QString::number(attemptedQuestions));
        notifyListeners();
    }
    // Later loads from tickPause pass zeros, which go unused because the counts are set only on a
    // first load.
    notifyListeners();

    // stopQuietly also starts this ticket, so a stop between the post and its reply drops the
    // question.
    const int ticket = m_questionRequest.start();
    const int forgotten = forgottenStudents();
    Platform::current().http().post(
        m_settings.questionEndpoint, {}, this, [this, ticket, forgotten](const HttpResult& reply) {
            // A question that arrives after the drill was stopped (the student left the page or
            // signed out while it loaded) is never shown, so no timer runs on a hidden page and
            // no time-out is posted for a question nobody saw.
            if (!m_questionRequest.isCurrent(ticket) || forgotten != forgottenStudents())
                return;
            const auto object = reply.object();
            if (!object) {
                tellUnreachable(reply);
                return;
            }
            if (!takeQuestion(*object))
                return;
            Console::write(QStringLiteral("[") + options.join(QStringLiteral(", ")) +
                           QStringLiteral("]"));
            startDecrement();
            isLoading = false;
            notifyListeners();
        });
}

void DrillTestProvider::startDecrement()
{
    remainingFraction = 1.0;
    notifyListeners();
    // Stopping first keeps a single countdown running, and m_questionOpen lets selectOption accept
    // one tap for this question.
    questionTimer.stop();
    m_questionOpen = true;
    questionTimer.start(kQuestionTickMs);
}

void DrillTestProvider::tickQuestion()
{
    // Each tick takes tickStep off, clamped to 0..1. With a step of 0.25 the fraction goes 0.75,
    // 0.5, 0.25, 0 over four ticks, and the fifth tick times the question out.
    if (remainingFraction > 0) {
        remainingFraction = std::clamp(remainingFraction - m_settings.tickStep, 0.0, 1.0);
        notifyListeners();
        return;
    }
    questionTimer.stop();
    m_questionOpen = false;
    // The timed-out question's slot is the attempted count before it is raised; the bounds check
    // skips slots outside the list.
    const int k = attemptedQuestions;
    ++attemptedQuestions;
    if (k >= 0 && k < statusList.size())
        statusList[k] = NotDone;
    // A time-out posts a wrong answer without the unreachable notice, since no tap started it.
    sendAnswer(0, false);
    startTimer(attemptedQuestions, correctAnswers);
}

void DrillTestProvider::selectOption(int index)
{
    // A tap counts only while the question is open and names an existing option, so a second tap,
    // or one after the time-out, does nothing.
    if (!m_questionOpen || index < 0 || index >= options.size())
        return;
    m_questionOpen = false;
    ++attemptedQuestions;
    Console::write(QStringLiteral("total_count: ") + QString::number(attemptedQuestions));
    selectedAnswer = options.at(index);
    rightAnswer = rightOption();
    const bool right = selectedAnswer == rightAnswer;
    if (right)
        ++correctAnswers;
    sendAnswer(right ? 1 : 0, true);
    // After the increment the answered question sits at attemptedQuestions - 1, so the first
    // answer goes to slot 0.
    const int k = attemptedQuestions - 1;
    if (k >= 0 && k < statusList.size())
        statusList[k] = right ? Right : Wrong;
    notifyListeners();
    // closeTimer also stops the pause timer, so it must run before startTimer starts the pause.
    closeTimer();
    startTimer(attemptedQuestions, correctAnswers);
}

void DrillTestProvider::startTimer(int attempted, int correct)
{
    pauseCount = kPauseTicks;
    // The counts are copied so the pause ends with the values of the answer that began it.
    m_pauseAttempted = attempted;
    m_pauseCorrect = correct;
    pauseTimer.start(kPauseTickMs);
}

void DrillTestProvider::tickPause()
{
    if (pauseCount != 0) {
        --pauseCount;
        notifyListeners();
        return;
    }
    pauseTimer.stop();
    const int a = m_pauseAttempted;
    const int c = m_pauseCorrect;
    // While questions remain, the next one loads and the attempted count is saved; after the last
    // one, the total is saved and the score page opens.
    if (a < totalQuestions) {
        loadQuestion(false, 0, 0, 0, 0);
        save(c, a);
        saveIntList(statusList);
    } else {
        save(c, totalQuestions);
        saveIntList(statusList);
        openScorePage(c, totalQuestions);
    }
}

void DrillTestProvider::postAnswer(int isCorrect)
{
    sendAnswer(isCorrect, false);
}

void DrillTestProvider::sendAnswer(int isCorrect, bool startedByTap)
{
    notifyListeners();
    Form form = studentForm();
    form.append(FormField{QStringLiteral("is_correct"), QString::number(isCorrect)});
    const int run = m_run;
    const int forgotten = forgottenStudents();
    Platform::current().http().post(m_settings.answerEndpoint, form, this,
                                    [this, run, forgotten, startedByTap](const HttpResult& reply) {
                                        if (forgotten != forgottenStudents())
                                            return;
                                        if (!reply.json()) {
                                            // The back end's running score misses this answer; the
                                            // student should know.
                                            if (startedByTap)
                                                tellUnreachable(reply);
                                            return;
                                        }
                                        // The reply says nothing the drill uses. One from an
                                        // earlier run must not end the busy state of the run now
                                        // loading.
                                        if (run != m_run)
                                            return;
                                        isLoading = false;
                                        notifyListeners();
                                    });
}

void DrillTestProvider::save(int score, int total)
{
    PreferenceStore& store = Platform::current().preferences();
    store.setValue(m_settings.scoreKey, score);
    store.setValue(m_settings.totalKey, total);
    notifyListeners();
}

void DrillTestProvider::saveIntList(const QList<int>& list)
{
    QJsonArray array;
    for (int v : list)
        array.append(v);
    // The status list is stored under statusListKey as the text of one compact JSON array.
    Platform::current().preferences().setValue(
        m_settings.statusListKey,
        QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

void DrillTestProvider::stopQuietly()
{
    questionTimer.stop();
    pauseTimer.stop();
    m_questionOpen = false;
    // No notice goes out here; starting a question ticket makes the reply of any question still
    // loading stale.
    m_questionRequest.start();
}

void DrillTestProvider::closeTimer()
{
    stopQuietly();
    notifyListeners();
}

void DrillTestProvider::forgetStudentData()
{
    stopQuietly();
    // Raising m_run also keeps answer replies of the ended run from clearing the busy state.
    ++m_run;
    clearQuestion();
    selectedAnswer.clear();
    rightAnswer.clear();
    options.clear();
    pauseCount = 0;
    statusList.clear();
    totalQuestions = 0;
    isLoading = false;
    correctAnswers = 0;
    attemptedQuestions = 0;
    remainingFraction = 0.0;
    notifyListeners();
}
