/*
 * Drives the course catalogue screens from end to end: the phone CoursesScreen, the desktop
 * CoursesListScreen shown inside LayoutScreen, and the two detail pages they open.
 * CoursesDetailsProveder feeds the screens from a scripted /get-courses reply and a served course
 * picture. The helpers set the device type and window size, start the load and open the page, so
 * each page first shows its empty view and then its rows. The tests check texts, fonts and sizes
 * on both sides of width thresholds, clipping, where taps and keys lead, the enroll link, and that
 * a long list builds only the rows in view.
 */
#include "support/Clipping.h"
#include "support/TestApp.h"

#include "BuildSettings.h"
#include "DesktopScreen/DeskTopView/CoursesListDetails.h"
#include "DesktopScreen/DeskTopView/CoursesListScreen.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "MyApp.h"
#include "Provider/CoursesDetailsProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/CourseDetails.h"
#include "Screens/Courses/CoursePicture.h"
#include "Screens/Courses/CourseRows.h"
#include "Screens/Courses/CourseWidgets.h"
#include "Screens/CoursesScreen.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/HtmlView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"
#include "Widgets/SnackBarHost.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

namespace {
// The catalogue loaded as the links that lead to it load it, with its pictures on offer.
void loadCatalogue(TestApp& app, const QByteArray& reply)
{
    app.backend().onJson("/get-courses", reply);
    // A picture generated by png() is served at the first course's media path, so its card can
    // load an image.
    app.backend().on("/media/courses/bank-po.png", ScriptedReply::json(png(40, 30, Qt::darkBlue)));
    state<CoursesDetailsProveder>().loadCoursesDetails(1);
}

CoursesScreen* openPhoneCatalogue(TestApp& app, int width, const QByteArray& reply)
{
    Session::deviceType = "Android";
    app.root().resize(width, 800);
    loadCatalogue(app, reply);
    // On the phone the page is created after the load has already started.
    auto* page = new CoursesScreen(QString());
    app.navigator().push(page);
    return page;
}

CoursesListScreen* openDesktopCatalogue(TestApp& app, int width, const QByteArray& reply)
{
    Session::deviceType = "Windows";
    app.root().resize(width, 768);
    // The desktop catalogue lives inside the LayoutScreen frame. The menu provider switches the
    // frame's content to the course list, and only after that does the load start.
    auto* frame = new LayoutScreen;
    app.navigator().push(frame);
    state<MenueProveder>().updateScreen(QStringLiteral("CourseList"));
    loadCatalogue(app, reply);
    // content() is the frame's current page; the cast gives null if that page is not a
    // CoursesListScreen, which the desktop test checks.
    return qobject_cast<CoursesListScreen*>(frame->content());
}

QByteArray manyCourses(int count)
{
    QJsonArray courses;
    for (int i = 0; i < count; ++i) {
        // Every course gets the same subtitle and price and the name Course i, so a row can be
        // identified by its name alone.
        courses.append(QJsonObject{{"id", i},
                                   {"course_name", QString("Course %1").arg(i)},
                                   {"subtitle", "<p>Tests and lectures</p>"},
                                   {"full_price", "999"}});
    }
    return QJsonDocument(courses).toJson();
}

template <class Row> Row* row(LazyColumn* list, int index)
{
    // The cast returns null when the row at that index is a different row class.
    return qobject_cast<Row*>(list->scrollToRow(index));
}

void click(QWidget* w)
{
    // The click lands at the bottom centre, 6 pixels above the lower edge, rather than at the
    // widget's centre.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() - 6));
}
} // namespace

class TestCoursePages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void phoneCatalogueShowsItsCourses_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("360") << 360;
        QTest::newRow("412") << 412;
    }
    void phoneCatalogueShowsItsCourses()
    {
        QFETCH(int, width);
        TestApp app;
        CoursesScreen* page = openPhoneCatalogue(app, width, testData("get-courses.json"));
        // The expected title starts with a space, and the comparison is exact.
        QCOMPARE(page->appBar()->title(), QString(" Courses"));
        // While the reply is awaited the catalogue is empty, and says so.
        QVERIFY(page->emptyView()->isVisible());
        QTRY_COMPARE(page->list()->count(), 3);
        QVERIFY(!page->emptyView()->isVisible());

        auto* first = row<PhoneCourseRow>(page->list(), 0);
        QCOMPARE(first->nameLabel()->text(), QString("Bank PO Complete"));
        QVERIFY(first->subtitle()->isVisible());
        QVERIFY(first->subtitle()->isElided());
        // The picture address is the media URL built from the course's image path.
        QCOMPARE(first->picture()->address(), QUrl(Session::mediaUrl("courses/bank-po.png")));
        QTRY_VERIFY(first->picture()->hasPicture());
        QCOMPARE(first->picture()->size(),
                 QSize(PhoneCourseRow::kPictureWidth, PhoneCourseRow::kPictureHeight));
        QCOMPARE(first->accessibleName(), QString("Bank PO Complete"));
        auto* second = row<PhoneCourseRow>(page->list(), 1);
        // The second course has no subtitle, so its subtitle label is hidden.
        QVERIFY(!second->subtitle()->isVisible());

        for (int i = 0; i < 3; ++i) {
            QWidget* card = page->list()->scrollToRow(i);
            // Each card is scrolled into view and must have no clipped children; the list of
            // clipped widgets is printed on failure.
            QVERIFY2(clippedWidgets(card).isEmpty(), qPrintable(clippedWidgets(card).join('\n')));
        }
    }

    void phoneTextsGrowAbove600_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("nameSize");
        QTest::addColumn<int>("subtitleSize");
        // At 600 the small sizes still apply; from 601 the name grows from 16 to 22 px and the
        // subtitle from 14 to 20.
        QTest::newRow("600") << 600 << 16 << 14;
        QTest::newRow("601") << 601 << 22 << 20;
    }
    void phoneTextsGrowAbove600()
    {
        QFETCH(int, width);
        QFETCH(int, nameSize);
        QFETCH(int, subtitleSize);
        TestApp app;
        CoursesScreen* page = openPhoneCatalogue(app, width, testData("get-courses.json"));
        QTRY_COMPARE(page->list()->count(), 3);
        // The test waits until the page has taken the window's width, so the fonts reflect that
        // width.
        QTRY_COMPARE(page->width(), width);
        auto* card = row<PhoneCourseRow>(page->list(), 0);
        QCOMPARE(card->nameLabel()->font().pixelSize(), nameSize);
        QCOMPARE(card->subtitle()->font().pixelSize(), subtitleSize);
    }

    void aCourseCardOpensItsDetails_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("withTexts");
        QTest::newRow("tap") << 0 << false << true;
        QTest::newRow("enter") << 0 << true << true;
        // Row 1 has no subtitle or features, so its detail page hides those blocks and its
        // description is empty.
        QTest::newRow("without subtitle or features") << 1 << false << false;
    }
    void aCourseCardOpensItsDetails()
    {
        QFETCH(int, index);
        QFETCH(bool, byKey);
        QFETCH(bool, withTexts);
        TestApp app;
        CoursesScreen* page = openPhoneCatalogue(app, 390, testData("get-courses.json"));
        QTRY_COMPARE(page->list()->count(), 3);
        auto* card = row<PhoneCourseRow>(page->list(), index);
        if (byKey) {
            card->setFocus();
            // Pressing Return on a focused card opens it the same way a tap does.
            QTest::keyClick(card, Qt::Key_Return);
        } else {
            click(card);
        }
        auto* details = app.navigator().topAs<CourseDetails>();
        QVERIFY(details);
        const CoursesListModel& course = state<CoursesDetailsProveder>().courses.at(index);
        QCOMPARE(details->appBar()->title(), *course.course_name);
        QCOMPARE(details->note()->text(),
                 QString("You can not enroll to the course in the app. please contact "
                         "administration for more information."));
        QCOMPARE(details->nameLabel()->text(), *course.course_name);
        QCOMPARE(details->subtitle()->isVisibleTo(details), withTexts);
        QCOMPARE(details->featuresHeading()->isVisibleTo(details), withTexts);
        QCOMPARE(details->features()->isVisibleTo(details), withTexts);
        QCOMPARE(details->description()->plainText(),
                 withTexts ? QString("Everything for the preliminary and main exams.") : QString());
        // Opening the details must not open any external link.
        QVERIFY(app.links().opened.isEmpty());

        details->appBar()->backButton()->click();
        // Back returns to the catalogue page itself.
        QCOMPARE(app.navigator().top(), static_cast<Page*>(page));
    }

    void desktopCatalogueShowsItsCourses()
    {
        TestApp app;
        CoursesListScreen* page = openDesktopCatalogue(app, 1366, testData("get-courses.json"));
        QVERIFY(page);
        QCOMPARE(page->heading()->text(), QString("Courses"));
        QVERIFY(page->emptyView()->isVisible());
        // The empty view's box is the window height divided by 1.1, so 768 / 1.1 = 698.18 rounds
        // to 698.
        QCOMPARE(page->emptyView()->boxHeight(), qRound(768 / 1.1));
        QTRY_COMPARE(page->list()->count(), 3);
        QVERIFY(!page->emptyView()->isVisible());
        QCOMPARE(row<DesktopListRow>(page->list(), 1)->amountLabel()->text(), QString("Rs. 499"));
        for (int i = 0; i < 3; ++i) {
            QWidget* card = page->list()->scrollToRow(i);
            QVERIFY2(clippedWidgets(card).isEmpty(), qPrintable(clippedWidgets(card).join('\n')));
        }
        auto* longOne = row<DesktopListRow>(page->list(), 2);
        // Amounts are prefixed with Rs. and keep their decimals, as row 2's 12999.50 shows.
        QCOMPARE(longOne->amountLabel()->text(), QString("Rs. 12999.50"));
        // The desktop card's course name is one line, cut with an ellipsis.
        QVERIFY(longOne->nameLabel()->shownText().endsWith(QStringLiteral("…")));
        QCOMPARE(longOne->nameLabel()->shownLines().size(), 1);
    }

    void viewDetailsCoversTheFrame()
    {
        TestApp app;
        CoursesListScreen* page = openDesktopCatalogue(app, 1366, testData("get-courses.json"));
        QTRY_COMPARE(page->list()->count(), 3);
        auto* frame = app.navigator().topAs<LayoutScreen>();
        // View details pushes CoursesListDetails over the whole frame and hides the frame; back
        // brings the frame back with the list still as its content.
        row<DesktopListRow>(page->list(), 0)->detailsButton()->click();
        auto* details = app.navigator().topAs<CoursesListDetails>();
        QVERIFY(details);
        QCOMPARE(details->appBar()->title(), QString("Bank PO Complete"));
        // On this page the price reads Rs., then the amount, then /-.
        QCOMPARE(details->priceLabel()->text(), QString("Rs. 4999/-"));
        QVERIFY(details->features()->isVisibleTo(details));
        QVERIFY(!frame->isVisible());
        QWidget* body = details->findChild<QScrollArea*>()->widget();
        QVERIFY2(clippedWidgets(body).isEmpty(), qPrintable(clippedWidgets(body).join('\n')));

        details->appBar()->backButton()->click();
        QCOMPARE(app.navigator().top(), static_cast<Page*>(frame));
        QCOMPARE(frame->content(), static_cast<Page*>(page));
    }

    void detailsWithoutPriceOrTexts()
    {
        TestApp app;
        Session::deviceType = "Windows";
        // A course with nothing set: no title and a default model.
        auto* details = new CoursesListDetails(std::nullopt, CoursesListModel());
        app.navigator().push(details);
        QCOMPARE(details->appBar()->title(), QString());
        QCOMPARE(details->nameLabel()->text(), QString());
        // With no price the label keeps only its prefix and suffix.
        QCOMPARE(details->priceLabel()->text(), QString("Rs. /-"));
        QVERIFY(!details->subtitle()->isVisibleTo(details));
        QVERIFY(!details->featuresHeading()->isVisibleTo(details));
        // Without an id there is no course page to open.
        QVERIFY(!details->enrollButton()->isEnabled());
        // A course without a picture path gets an empty address.
        QVERIFY(details->picture()->address().isEmpty());
    }

    void detailsBlocksFollowTheWindow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sideBySide");
        QTest::addColumn<int>("buttonWidth");
        // At 899 the blocks stack and the button is 449 wide, half of 899 rounded down; from 900
        // they sit side by side and the button is 225, a quarter of 900.
        QTest::newRow("899") << 899 << false << 449;
        QTest::newRow("900") << 900 << true << 225;
    }
    void detailsBlocksFollowTheWindow()
    {
        QFETCH(int, width);
        QFETCH(bool, sideBySide);
        QFETCH(int, buttonWidth);
        TestApp app;
        app.root().resize(width, 768);
        const auto course = CoursesListModel::fromJson(
            QJsonDocument::fromJson(R"({"id":12,"course_name":"Quant"})").object());
        auto* details = new CoursesListDetails(course->course_name, *course);
        app.navigator().push(details);
        QTRY_COMPARE(details->width(), width);
        QCOMPARE(details->blocks()->isSideBySide(), sideBySide);
        QCOMPARE(details->enrollButton()->width(), buttonWidth);
        QCOMPARE(details->enrollButton()->height(), 40);
        // The picture is two thirds of the window height, which is 512 for a height of 768.
        QCOMPARE(details->picture()->height(), qRound(768 * 2.0 / 3.0));
        const int pictureRight =
            details->picture()->mapTo(details, QPoint(0, 0)).x() + details->picture()->width();
        const int textsLeft = details->nameLabel()->mapTo(details, QPoint(0, 0)).x();
        // Side by side means the texts start at or to the right of the picture's right edge.
        QCOMPARE(textsLeft >= pictureRight, sideBySide);
    }

    void enrollNowOpensTheCoursePage()
    {
        TestApp app;
        const auto course = CoursesListModel::fromJson(
            QJsonDocument::fromJson(R"({"id":12,"course_name":"Quant"})").object());
        auto* details = new CoursesListDetails(course->course_name, *course);
        app.navigator().push(details);
        details->enrollButton()->click();
        // The expected link is the course page base address from the build settings, followed by
        // the course id.
        const QUrl expected(QString::fromUtf8(BuildSettings::coursePageBaseUrl) + "12");
        QCOMPARE(app.links().opened, QList<QUrl>{expected});
        QCOMPARE(expected.scheme(), QString("https"));
        QVERIFY(expected.path().endsWith("/course-details/12"));
        // Each press opens it again, and a refusal shows nothing.
        app.links().succeed = false;
        details->enrollButton()->click();
        QCOMPARE(app.links().opened.size(), 2);
        // The details page stays on top after the refused link.
        QCOMPARE(app.navigator().top(), static_cast<Page*>(details));
        QVERIFY(!app.navigator().snackBars().isShowing());
    }

    void aThousandCoursesMakeOnlyTheRowsInSight_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("desktop") << "Windows";
        QTest::newRow("phone") << "Android";
    }
    void aThousandCoursesMakeOnlyTheRowsInSight()
    {
        QFETCH(QString, device);
        TestApp app;
        LazyColumn* list = nullptr;
        if (device == "Windows")
            list = openDesktopCatalogue(app, 1366, manyCourses(1000))->list();
        else
            list = openPhoneCatalogue(app, 412, manyCourses(1000))->list();
        QTRY_COMPARE(list->count(), 1000);
        // All 1000 courses are counted, yet fewer than 40 rows are built at first.
        QVERIFY2(list->madeRows().size() < 40,
                 qPrintable(QString::number(list->madeRows().size())));
        auto* last = list->scrollToRow(999);
        QVERIFY(last);
        // After jumping to the last row, fewer than 60 rows exist, so the rows passed over are not
        // all built.
        QVERIFY(list->madeRows().size() < 60);
        // Each device's catalogue uses its own row class, so the cast is chosen by device.
        const QString name = device == "Windows"
                                 ? static_cast<DesktopListRow*>(last)->nameLabel()->text()
                                 : static_cast<PhoneCourseRow*>(last)->nameLabel()->text();
        QCOMPARE(name, QString("Course 999"));
    }
};

QTEST_MAIN(TestCoursePages)
#include "tst_coursepages.moc"
