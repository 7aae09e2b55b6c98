/*
 * Checks how BlogListProvider fills its category and post lists from scripted back-end replies.
 * Each test builds a fresh TestApp, scripts the routes the provider calls, drives the provider
 * obtained from state<BlogListProvider>() and then waits on list sizes or on the transport's
 * callFinished count, because replies arrive asynchronously. Pages of posts are expected to append
 * to blogList until a load with the clearing flag set empties it. Replies that belong to an older
 * list, or that arrive before the page asked ahead of them, must not disturb the current list. The
 * recorded requests let the tests check which form fields were sent.
 */
#include "support/TestApp.h"

#include "platform/Platform.h"
#include "Provider/BlogListProvider.h"
#include "Provider/StateRegistry.h"

#include <QSignalSpy>
#include <QTest>

class TestBlogListProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsTheCategoriesWithoutFields()
    {
        TestApp app;
        // The second category has no category_name but still counts as a row, so two rows are
        // expected and only the first row's name is read.
        app.backend().onJson("/blog_category", R"([{"id":2,"category_name":"Strategy"},{"id":5}])");
        BlogListProvider& blogs = state<BlogListProvider>();
        blogs.loadBlogCategory();
        QTRY_COMPARE(blogs.categoryList.size(), 2);
        // The category request is expected to carry no form fields at all.
        QVERIFY(app.backend().last("/blog_category").fieldNames().isEmpty());
        QCOMPARE(*blogs.categoryList.at(0).category_name, QString("Strategy"));
    }

    void failedLoadsAddNothing()
    {
        TestApp app;
        // An object where an array is expected stands for a refused category load, and the posts
        // request is dropped so that it never reaches the back end.
        app.backend().onJson("/blog_category", R"({"status":"error"})");
        app.backend().on("/blogs/", ScriptedReply::dropped());
        QSignalSpy answered(&app.platform().http(), &HttpTransport::callFinished);
        BlogListProvider& blogs = state<BlogListProvider>();
        blogs.loadBlogCategory();
        blogs.loadBlogDetails(1, true);
        // Both calls must have finished before the lists are checked; without this wait, the empty
        // lists would pass before any reply had been handled.
        QTRY_COMPARE(answered.count(), 2);
        QVERIFY(blogs.categoryList.isEmpty() && blogs.blogList.isEmpty());
    }

    // One element of the wrong kind ends the reading there: the rows read before it stay.
    void aBadElementKeepsTheRowsBeforeIt_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("reply");
        // The third id is text, so reading stops there and the valid fourth row is lost along with
        // it.
        QTest::newRow("a category with a text id")
            << "/blog_category"
            << QByteArray(R"([{"id":1,"category_name":"Strategy"},{"id":2,"category_name":"Speed"},
                             {"id":"3","category_name":"Mocks"},{"id":4}])");
        QTest::newRow("a post with a numeric title")
            << "/blogs/"
            << QByteArray(R"([{"id":1,"blog_title":"Strategy"},{"id":2,"blog_title":"Speed"},
                             {"id":3,"blog_title":7},{"id":4,"blog_title":"Mocks"}])");
        // A bare string among the objects ends the reading in the same way as a bad field.
        QTest::newRow("a post that is no object")
            << "/blogs/"
            << QByteArray(R"([{"id":1,"blog_title":"Strategy"},{"id":2,"blog_title":"Speed"},
                             "Mocks",{"id":4,"blog_title":"Mocks"}])");
    }
    void aBadElementKeepsTheRowsBeforeIt()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, reply);
        TestApp app;
        // Both routes first answer with empty arrays, and then the row's own reply is registered
        // for its path, so only one of the two lists can receive rows.
        app.backend().onJson("/blog_category", "[]");
        app.backend().onJson("/blogs/", "[]");
        app.backend().onJson(path, reply);
        QSignalSpy answered(&app.platform().http(), &HttpTransport::callFinished);
        BlogListProvider& blogs = state<BlogListProvider>();
        blogs.loadBlogCategory();
        blogs.loadBlogDetails(1, true);
        QTRY_COMPARE(answered.count(), 2);
        // Category names and post titles are gathered into one list; because only one route
        // carries rows, Strategy and Speed are expected in either case.
        QStringList names;
        for (const BlogCategoryModel& c : blogs.categoryList)
            names << c.category_name.value_or("");
        for (const BlogListModel& p : blogs.blogList)
            names << p.blog_title.value_or("");
        QCOMPARE(names, QStringList({"Strategy", "Speed"}));

        // The next page of posts joins them.
        app.backend().onJson("/blogs/", R"([{"id":5,"blog_title":"Revision"}])");
        blogs.loadNextBlogPage();
        // With the bad reply on /blogs/, the two kept posts plus Revision give 3; otherwise the
        // first page of posts was empty and Revision stands alone.
        QTRY_COMPARE(blogs.blogList.size(), path == "/blogs/" ? 3 : 1);
    }

    void appendsPagesUntilAClearingLoad()
    {
        TestApp app;
        // Replies registered with once are served one per request, in this order.
        app.backend().once("/blogs/", ScriptedReply::json(R"([{"id":1,"blog_title":"One"}])"));
        app.backend().once("/blogs/", ScriptedReply::json(R"([{"id":2,"blog_title":"Two"}])"));
        app.backend().once("/blogs/", ScriptedReply::json(R"([{"id":3,"blog_title":"Three"}])"));
        BlogListProvider& blogs = state<BlogListProvider>();
        // categoryId is set directly and is expected to travel as the category_id field.
        blogs.categoryId = 4;
        blogs.loadBlogDetails(1, true);
        QTRY_COMPARE(blogs.blogList.size(), 1);
        blogs.loadBlogDetails(2, false);
        QTRY_COMPARE(blogs.blogList.size(), 2);
        // The page request carries exactly these two fields, in this order.
        QCOMPARE(app.backend().last("/blogs/").fieldNames(), QStringList({"category_id", "page"}));
        QCOMPARE(app.backend().last("/blogs/").field("category_id"), QString("4"));
        QCOMPARE(app.backend().last("/blogs/").field("page"), QString("2"));

        blogs.loadBlogDetails(1, true);
        // The clearing load empties the list at once, before its reply arrives, so this check runs
        // with no wait.
        QVERIFY(blogs.blogList.isEmpty());
        QTRY_COMPARE(blogs.blogList.size(), 1);
        // The third scripted reply is the one that fills the cleared list.
        QCOMPARE(*blogs.blogList.at(0).blog_title, QString("Three"));
    }

    // "View More" tapped again while a page is on its way asks for the next page, never the same
    // one twice; pages join the list in the order they were asked for, whichever answers first.
    void furtherPagesJoinOnceAndInOrder()
    {
        TestApp app;
        app.backend().once("/blogs/", ScriptedReply::json(R"([{"id":1,"blog_title":"One"}])"));
        // Page 2 is held back, so page 3 can answer first.
        app.backend().once(
            "/blogs/", ScriptedReply::json(R"([{"id":2,"blog_title":"Two"}])").heldUntilReleased());
        app.backend().once("/blogs/", ScriptedReply::json(R"([{"id":3,"blog_title":"Three"}])"));
        // Page 4 answers with an object instead of an array and counts as a failed page.
        app.backend().once("/blogs/", ScriptedReply::json(R"({"message":"Try later"})"));
        app.backend().once("/blogs/", ScriptedReply::json(R"([{"id":5,"blog_title":"Five"}])"));
        BlogListProvider& blogs = state<BlogListProvider>();
        blogs.categoryId = 2;
        blogs.loadBlogDetails(1, true);
        QTRY_COMPARE(blogs.blogList.size(), 1);
        blogs.loadNextBlogPage();
        blogs.loadNextBlogPage();
        // The two loadNextBlogPage calls have already asked for pages 2 and 3, so this request for
        // page 2 is a duplicate.
        blogs.loadBlogDetails(2, false); // already on its way: not asked again
        QVERIFY(app.backend().waitFor("/blogs/", 3));
        QVERIFY(app.settle());              // page 3 is in
        // Page 3 has been handled but is kept back until page 2, which comes before it, has
        // joined.
        QCOMPARE(blogs.blogList.size(), 1); // and waits for page 2
        QVERIFY(app.backend().release("/blogs/"));
        QTRY_COMPARE(blogs.blogList.size(), 3);
        QCOMPARE(*blogs.blogList.at(1).blog_title, QString("Two"));
        QCOMPARE(*blogs.blogList.at(2).blog_title, QString("Three"));

        // A page that fails adds nothing and holds up nothing after it.
        blogs.loadNextBlogPage();
        blogs.loadNextBlogPage();
        QTRY_COMPARE(blogs.blogList.size(), 4);
        QCOMPARE(*blogs.blogList.at(3).blog_title, QString("Five"));
        QStringList pages;
        for (const RecordedRequest& r : app.backend().requests("/blogs/"))
            pages << r.field("page");
        // Five requests and no repeat: the duplicate page 2 request never went out.
        QCOMPARE(pages, QStringList({"1", "2", "3", "4", "5"}));
        // The failed page 4 still advances the counter, so page 5 follows it.
        QCOMPARE(blogs.lastRequestedPage(), 5);
    }

    // A page still on its way when another category is chosen must not join the new list.
    void aClearingLoadDropsPagesOfTheListBefore()
    {
        TestApp app;
        app.backend().once(
            "/blogs/", ScriptedReply::json(R"([{"id":1,"blog_title":"Old"}])").heldUntilReleased());
        app.backend().once("/blogs/", ScriptedReply::json(R"([{"id":2,"blog_title":"New"}])"));
        BlogListProvider& blogs = state<BlogListProvider>();
        // A non-clearing load whose reply is held stands for a page of the list that is about to
        // be replaced.
        blogs.loadBlogDetails(2, false);
        QVERIFY(app.backend().waitFor("/blogs/"));
        // The clearing load is answered by the second scripted reply, "New".
        blogs.loadBlogDetails(1, true);
        QTRY_COMPARE(blogs.blogList.size(), 1);
        QVERIFY(app.backend().release("/blogs/"));
        QVERIFY(app.settle()); // the older page is in too
        QCOMPARE(blogs.blogList.size(), 1);
        QCOMPARE(*blogs.blogList.at(0).blog_title, QString("New"));
    }
};

QTEST_MAIN(TestBlogListProvider)
#include "tst_bloglistprovider.moc"
