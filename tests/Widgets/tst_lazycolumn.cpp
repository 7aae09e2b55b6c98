#include "Widgets/LazyColumn.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {
// A page as the list pages build it: a heading, then the column, in a scroll area.
struct Page {
    QScrollArea area;
    QWidget* content = new QWidget;
    LazyColumn* column = new LazyColumn;
    int made = 0;

    Page()
    {
        auto* layout = new QVBoxLayout(content);
        layout->addWidget(new QLabel(QStringLiteral("Heading")));
        layout->addWidget(column);
        layout->addStretch();
        area.setWidgetResizable(true);
        area.setWidget(content);
        area.resize(400, 600);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
    }

    // Rows of `height(i)` pixels whose label names the row.
    void fill(int count, std::function<int(int)> height, bool reuse)
    {
        auto make = [this, height](int i) {
            auto* label = new QLabel(QStringLiteral("row %1").arg(i));
            label->setFixedHeight(height(i));
            ++made;
            return label;
        };
        LazyColumn::Bind bind;
        if (reuse) {
            bind = [height](QWidget* row, int i) {
                auto* label = static_cast<QLabel*>(row);
                label->setText(QStringLiteral("row %1").arg(i));
                label->setFixedHeight(height(i));
            };
        }
        column->setRows(count, make, bind);
        settle();
    }

    // Lets the layouts above the column follow its height, as a running event loop would. One
    // pass of processEvents() is not enough on a loaded machine: the window system's events come
    // in between, and each resize posts the next layout request.
    void settle()
    {
        for (int pass = 0; pass < 5; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
    }

    QString textOf(int index) const
    {
        auto* label = qobject_cast<QLabel*>(column->rowWidget(index));
        return label ? label->text() : QString();
    }

    // Every row that exists lies inside the column, below the one before it, without overlap.
    void verifyStacked() const
    {
        const QList<QWidget*> rows = column->madeRows();
        for (int i = 1; i < rows.size(); ++i)
            QVERIFY(rows[i]->geometry().top() >= rows[i - 1]->geometry().bottom());
    }
};
} // namespace

class TestLazyColumn : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aLongListMakesOnlyWhatIsInSight_data()
    {
        QTest::addColumn<bool>("reuse");
        QTest::newRow("made and deleted") << false;
        QTest::newRow("rebound") << true;
    }
    void aLongListMakesOnlyWhatIsInSight()
    {
        QFETCH(bool, reuse);
        Page page;
        page.fill(
            10000, [](int) { return 50; }, reuse);

        QVERIFY(page.column->madeRows().size() < 60);
        QCOMPARE(page.column->height(), 10000 * 50);
        QCOMPARE(page.textOf(0), QString("row 0"));

        // To the end and back: rows come and go, and a reused row shows its new index.
        QScrollBar* bar = page.area.verticalScrollBar();
        for (int step = 0; step <= 20; ++step) {
            bar->setValue(bar->maximum() * step / 20);
            QVERIFY(page.column->madeRows().size() < 60);
        }
        QCOMPARE(page.textOf(9999), QString("row 9999"));
        QVERIFY(!page.column->rowWidget(0));
        page.verifyStacked();
        if (reuse)
            QVERIFY2(page.made < 120, qPrintable(QString::number(page.made)));
    }

    void scrollingToARowMakesItAndBringsItIntoSight()
    {
        Page page;
        page.fill(
            5000, [](int i) { return 40 + (i % 3) * 20; }, true);
        QWidget* row = page.column->scrollToRow(3210);
        QVERIFY(row);
        QCOMPARE(page.textOf(3210), QString("row 3210"));
        const QRect inViewport(row->mapTo(page.area.viewport(), QPoint(0, 0)), row->size());
        QVERIFY(page.area.viewport()->rect().contains(inViewport));
        page.verifyStacked();
    }

    void rowsOfMeasuredHeightsStackWithoutGapsOrOverlap()
    {
        Page page;
        page.column->setSpacing(10);
        page.fill(
            30, [](int i) { return 20 + 7 * i; }, false);
        page.area.verticalScrollBar()->setValue(page.area.verticalScrollBar()->maximum());
        page.settle();
        int expected = 0;
        for (int i = 0; i < 30; ++i)
            expected += 20 + 7 * i + (i < 29 ? 10 : 0);
        QCOMPARE(page.column->height(), expected);
        const QList<int> made = page.column->madeIndexes();
        for (int i : made)
            QCOMPARE(page.column->rowWidget(i)->y(), page.column->rowTop(i));
        page.verifyStacked();
    }

    void refreshRebindsTheRowsInPlace()
    {
        Page page;
        QStringList names = {"a", "b", "c"};
        page.column->setRows(
            3, [&](int i) { return new QLabel(names[i]); },
            [&](QWidget* row, int i) { static_cast<QLabel*>(row)->setText(names[i]); });
        QWidget* first = page.column->rowWidget(0);
        names = {"x", "y", "z"};
        page.column->refreshRows();
        QCOMPARE(page.column->rowWidget(0), first);
        QCOMPARE(static_cast<QLabel*>(page.column->rowWidget(2))->text(), QString("z"));
    }

    void tabWalksTheRowsInOrderPastTheVisiblePart()
    {
        Page page;
        page.column->setRows(
            500, [](int i) { return new QPushButton(QStringLiteral("row %1").arg(i)); },
            [](QWidget* row, int i) {
                static_cast<QPushButton*>(row)->setText(QStringLiteral("row %1").arg(i));
            });
        page.settle();
        page.area.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page.area));
        page.column->rowWidget(0)->setFocus();
        for (int i = 0; i < 60; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QVERIFY(focused);
        QCOMPARE(focused->text(), QString("row 60"));
        const QRect shown(focused->mapTo(page.area.viewport(), QPoint(0, 0)), focused->size());
        QVERIFY(page.area.viewport()->rect().contains(shown));
    }

    // A row whose content changes after it was made (a longer text, a larger font) is measured
    // again, and the rows below it move down.
    void aRowThatGrowsPushesTheRowsBelowIt()
    {
        Page page;
        page.fill(
            20, [](int) { return 30; }, false);
        auto* first = static_cast<QLabel*>(page.column->rowWidget(0));
        first->setFixedHeight(90);
        QTRY_COMPARE(page.column->rowWidget(1)->y(), 90);
        QCOMPARE(page.column->rowTop(1), 90);
        page.verifyStacked();
    }

    // Rows are never squeezed below the width they need: the column asks for it, so the page
    // scrolls sideways in a narrow window instead of cutting the rows off.
    void theColumnIsAsWideAsItsWidestRowNeeds()
    {
        Page page;
        page.column->setRows(5, [](int i) {
            auto* row = new QLabel(QStringLiteral("row %1").arg(i));
            row->setMinimumWidth(300 + 10 * i);
            return row;
        });
        QCoreApplication::processEvents();
        QCOMPARE(page.column->minimumSizeHint().width(), 340);
        page.area.resize(200, 400);
        QTRY_VERIFY(page.column->width() >= 340);
    }

    // New data of another length binds the rows that exist instead of making them again.
    void refreshingWithANewCountReusesTheRows()
    {
        Page page;
        page.fill(
            100, [](int) { return 40; }, true);
        const int madeBefore = page.made;
        page.column->refreshRows(30);
        QCOMPARE(page.column->count(), 30);
        QCOMPARE(page.made, madeBefore);
        QCOMPARE(page.textOf(0), QString("row 0"));
        page.column->refreshRows(0);
        QTRY_COMPARE(page.column->height(), 0);
        page.column->refreshRows(1000);
        QCOMPARE(page.made, madeBefore);
        QVERIFY(page.column->madeRows().size() < 60);
        page.verifyStacked();
    }

    void anEmptyListTakesNoHeight()
    {
        Page page;
        page.fill(
            0, [](int) { return 50; }, false);
        QCOMPARE(page.column->height(), 0);
        QVERIFY(page.column->madeRows().isEmpty());
    }
};

QTEST_MAIN(TestLazyColumn)
#include "tst_lazycolumn.moc"
