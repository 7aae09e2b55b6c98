// Which area a finger's gesture goes to, as on a phone: a sideways strip takes a drag that is
// mostly sideways and a list one that goes up or down, a stroke that arcs is followed once it
// turns, an area at its end hands the rest of a drag on, and every tap acts once. Touches go
// through the window as a touch screen's do.
#include "support/Finger.h"
#include "support/TestApp.h"
#include "support/TestLists.h"

#include "../../bench/ExamFixture.h"
#include "MyApp.h"
#include "Provider/StartTestProvider.h"
#include "Screens/Exam/QuestionView.h"
#include "Screens/TestQuestions.h"
#include "Widgets/ChipStrip.h"
#include "Widgets/Page.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {
// Two areas that scroll the same way, one inside the other, on a page of their own: the inner
// one kInnerRoom short of its end, the outer one with room to spare.
struct Nested {
    static constexpr int kInnerRoom = 80;
    QAbstractScrollArea* outer = nullptr;
    QAbstractScrollArea* inner = nullptr;
};

Nested nestedAreas(TestApp& app, Qt::Orientation orientation)
{
    const bool sideways = orientation == Qt::Horizontal;
    auto* page = new Page;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    Nested nested;
    const auto area = [](QWidget* content) {
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(content);
        return scroll;
    };
    auto* outerContent = new QWidget;
    outerContent->setFixedSize(sideways ? QSize(1200, 400) : QSize(360, 1600));
    auto* scroll = area(outerContent);
    nested.outer = scroll;
    column->addWidget(scroll);
    // Toward the right or the bottom, so that the finger has room to go left or up.
    const QRect innerAt = sideways ? QRect(200, 100, 150, 120) : QRect(40, 300, 240, 300);
    auto* innerContent = new QWidget;
    innerContent->setFixedSize(sideways ? QSize(innerAt.width() + Nested::kInnerRoom, 100)
                                        : QSize(200, innerAt.height() + Nested::kInnerRoom));
    QScrollArea* inner = area(innerContent);
    inner->setParent(outerContent);
    inner->setGeometry(innerAt);
    nested.inner = inner;
    app.navigator().push(page);
    return nested;
}
} // namespace

class TestTouchGestures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A strip that scrolls sideways inside a page that scrolls down: a drag up on the strip moves
    // the page, and leaves the strip where it was.
    void aDragUpOnAStripMovesThePage()
    {
        TestApp app;
        Session::deviceType = "Android";
        app.root().resize(360, 500);
        TestListBody* body = openList(app, 1, areaReply(16));
        QVERIFY(app.waitForRest());
        ChipStrip* strip = body->chipStrip();
        QAbstractScrollArea* page = areaAround(strip->parentWidget());
        QVERIFY(page && page->verticalScrollBar()->maximum() > 100);
        const QPoint onStrip =
            strip->viewport()->mapTo(&app.root(), strip->viewport()->rect().center());
        Finger(&app.root()).drag(onStrip, QPoint(0, -80), 40);
        QTRY_COMPARE(page->verticalScrollBar()->value(), 80);
        QCOMPARE(strip->horizontalScrollBar()->value(), 0);
        QVERIFY(app.settle());
        QCOMPARE(strip->chosen(), 0);
    }

    // A thumb's stroke arcs: a swipe that leans more sideways than up, or that goes sideways
    // first and then up, moves a list that scrolls down as far as the finger went up.
    void arcingStrokesMoveAList_data()
    {
        QTest::addColumn<QList<QPoint>>("stroke");
        QTest::addColumn<int>("up");
        QTest::newRow("more sideways than up") << QList<QPoint>{{0, 0}, {120, -100}} << 100;
        QTest::newRow("sideways first, then up")
            << QList<QPoint>{{0, 0}, {18, 0}, {18, -256}} << 256;
    }
    void arcingStrokesMoveAList()
    {
        QFETCH(QList<QPoint>, stroke);
        QFETCH(int, up);
        TestApp app;
        Session::deviceType = "Android";
        app.root().resize(360, 780);
        TestListBody* body = openList(app, 5, testListReply(40));
        QVERIFY(app.waitForRest());
        QScrollBar* bar = areaAround(body)->verticalScrollBar();
        QVERIFY(bar->maximum() > up + 50);
        QList<QPoint> path;
        for (const QPoint& p : stroke)
            path << QPoint(100, 600) + p;
        Finger(&app.root()).stroke(path, 40, 16);
        QVERIFY(QTest::qWaitFor([&] { return isStill(areaAround(body)); }));
        QVERIFY2(std::abs(bar->value() - up) <= QApplication::startDragDistance(),
                 qPrintable(QString("moved %1 for %2").arg(bar->value()).arg(up)));
        QVERIFY(app.settle());
        QCOMPARE(app.backend().count("/access_test"), 0);
    }

    // An area that reaches its end hands the rest of the finger's travel on to the area around
    // it that scrolls the same way.
    void theRestOfADragMovesTheAreaAround_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::newRow("a strip in a strip") << Qt::Horizontal;
        QTest::newRow("a list in a list") << Qt::Vertical;
    }
    void theRestOfADragMovesTheAreaAround()
    {
        QFETCH(Qt::Orientation, orientation);
        TestApp app;
        Session::deviceType = "Android";
        app.root().resize(360, 780);
        const Nested nested = nestedAreas(app, orientation);
        QVERIFY(app.waitForRest());
        const auto bar = [orientation](QAbstractScrollArea* area) {
            return orientation == Qt::Horizontal ? area->horizontalScrollBar()
                                                 : area->verticalScrollBar();
        };
        QCOMPARE(bar(nested.inner)->maximum(), Nested::kInnerRoom);
        constexpr int kTravel = 240;
        const QWidget* onInner = nested.inner->viewport();
        const QPoint from = onInner->mapTo(&app.root(), onInner->rect().center());
        const QPoint by = orientation == Qt::Horizontal ? QPoint(-kTravel, 0) : QPoint(0, -kTravel);
        Finger(&app.root()).drag(from, by, 40, 16);
        QVERIFY(QTest::qWaitFor([&] { return isStill(nested.inner) && isStill(nested.outer); }));
        QCOMPARE(bar(nested.inner)->value(), Nested::kInnerRoom);
        const int outer = bar(nested.outer)->value();
        QVERIFY2(std::abs(outer - (kTravel - Nested::kInnerRoom)) <= 2,
                 qPrintable(QString("the outer area moved %1").arg(outer)));
    }

    // A touch screen that gives every touch the same id makes Qt report every second tap as a
    // double click: the second tap acts as the first did, no more and no otherwise.
    void aSecondTapActsAsTheFirst_data()
    {
        QTest::addColumn<QString>("control");
        // What two taps have done: a chip chosen twice, no word of an answer selected.
        QTest::addColumn<int>("afterTwo");
        QTest::newRow("a chip") << "chip" << 2;
        QTest::newRow("a typed answer") << "answer" << 0;
    }
    void aSecondTapActsAsTheFirst()
    {
        QFETCH(QString, control);
        QFETCH(int, afterTwo);
        TestApp app;
        Session::deviceType = "Android";
        QPoint at;
        std::function<int()> effect;
        if (control == "chip") {
            app.root().resize(360, 780);
            ChipStrip* strip = openList(app, 1, areaReply(16))->chipStrip();
            QVERIFY(app.waitForRest());
            at = strip->viewport()->mapTo(&app.root(), strip->chipRect(1).center());
            auto chosen = std::make_shared<int>(0);
            connect(strip, &ChipStrip::chipChosen, this, [chosen] { ++*chosen; });
            effect = [chosen] { return *chosen; };
        } else {
            app.root().resize(360, 640);
            StartTestProveder& session = state<StartTestProveder>();
            session.setTickInterval(3600 * 1000);
            ExamFixture::fillRunningTest(session, 3);
            session.questionList[0].questionType = QStringLiteral("oneliner");
            auto* page = new QuestionsPage;
            app.navigator().push(page);
            QVERIFY(app.waitForRest());
            const QString typed = QStringLiteral("forty two apples");
            session.answerController.setText(typed);
            AnswerField* field = page->questionView()->answerField();
            QVERIFY(field->isVisible());
            QCOMPARE(field->toPlainText(), typed);
            // In the middle of "apples".
            QTextCursor onWord(field->document());
            onWord.setPosition(int(typed.indexOf(QStringLiteral("apples"))) + 3);
            at = field->viewport()->mapTo(&app.root(), field->cursorRect(onWord).center());
            effect = [field] { return int(field->textCursor().selectedText().size()); };
        }
        Finger finger(&app.root());
        finger.tap(at);
        QVERIFY(app.settle());
        finger.tap(at);
        QVERIFY(app.settle());
        QCOMPARE(effect(), afterTwo);
    }
};

QTEST_MAIN(TestTouchGestures)
#include "tst_touchgestures.moc"
