/*
 * Drives the blog page inside the desktop frame against a scripted backend. Each test registers
 * JSON replies for the category and post endpoints, pushes a LayoutScreen, clicks the menu's Blogs
 * entry and waits for the app to settle, then reads the chips, the visible cards and the
 * BlogListProvider's list. posts builds pages of post rows, and pagesAsked turns the recorded post
 * requests into category:page pairs, so the order and content of requests can be compared as plain
 * strings.
 */
#include "support/Chips.h"
#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/BlogScreen.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/MenueScreen.h"
#include "Model/BlogListModel.h"
#include "MyApp.h"
#include "Provider/BlogListProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/Blogs/BlogSheet.h"
#include "Screens/Blogs/BlogWidgets.h"
#include "Session/Session.h"
#include "Widgets/CardGrid.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/Navigator.h"
#include "Widgets/SideSheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Three categories; the third has no id, which the chip test uses to check that an id-less chip
// sends no request.
const QByteArray kCategories =
    R"([{"id":1,"category_name":"Exam Strategy"},{"id":2,"category_name":"Success Stories"},
        {"category_name":"Unfiled"}])";

// Builds a compact JSON array of count posts with ids first through first+count-1, all in one
// category: posts(21, 4, 2) gives posts 21 to 24 in category 2, titled "Post 21" onward with
// matching slugs and image paths.
QByteArray posts(int first, int count, int category = 1)
{
    QJsonArray rows;
    // Every timestamp is late evening at a negative offset, so converting it to UTC would move it
    // to the next day; the card date check relies on this.
    for (int i = first; i < first + count; ++i)
        rows.append(QJsonObject{{"id", i},
                                {"category_id", category},
                                {"blog_title", QStringLiteral("Post %1").arg(i)},
                                {"blog_image", QStringLiteral("blogs/p%1.png").arg(i)},
                                {"slug", QStringLiteral("post-%1").arg(i)},
                                {"created_at", "2025-02-14T23:30:00-05:00"}});
    return QJsonDocument(rows).toJson(QJsonDocument::Compact);
}

// The replies are registered before the frame is pushed and the menu clicked, since the click is
// what sends the requests. A settle timeout only warns; the caller's own checks then fail on
// whatever did not load.
LayoutScreen* frameOnBlog(TestApp& app, const QByteArray& categories, const QByteArray& firstPage)
{
    app.backend().onJson("/blog_category", categories);
    app.backend().onJson("/blogs/", firstPage);
    auto* frame = new LayoutScreen;
    app.navigator().push(frame);
    QTest::mouseClick(frame->menu()->entry("Blogs"), Qt::LeftButton);
    if (!app.settle())
        qWarning("the blog page did not load");
    return frame;
}

BlogScreen* blogPage(LayoutScreen* frame)
{
    // Null when the frame's content is not a BlogScreen, which callers check with QVERIFY.
    return qobject_cast<BlogScreen*>(frame->content());
}

QList<BlogCard*> shownCards(BlogScreen* page)
{
    QList<BlogCard*> cards;
    // Only visible cards count, since the grid's made cards may include hidden ones.
    for (QWidget* w : page->cards()->madeCards()) {
        if (auto* card = qobject_cast<BlogCard*>(w); card && card->isVisible())
            cards << card;
    }
    return cards;
}

QStringList pagesAsked(TestApp& app)
{
    QStringList asked;
    // Kept in request order, each as its category_id and page fields, e.g. "2:1" for page 1 of
    // category 2.
    for (const RecordedRequest& r : app.backend().requests("/blogs/"))
        asked << r.field("category_id") + ":" + r.field("page");
    return asked;
}

} // namespace

class TestBlogScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void whatShowsForWhatIsLoaded_data()
    {
        QTest::addColumn<QByteArray>("categories");
        QTest::addColumn<QByteArray>("firstPage");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<int>("chips");
        QTest::addColumn<int>("cards");
        // With neither categories nor posts the empty view replaces the heading; with categories
        // but no posts the chips appear without cards, so View More stays hidden.
        QTest::newRow("nothing") << QByteArray("[]") << QByteArray("[]") << true << 0 << 0;
        QTest::newRow("categories only") << kCategories << QByteArray("[]") << false << 3 << 0;
        QTest::newRow("both") << kCategories << posts(1, 4) << false << 3 << 4;
    }
    void whatShowsForWhatIsLoaded()
    {
        QFETCH(QByteArray, categories);
        QFETCH(QByteArray, firstPage);
        QFETCH(bool, empty);
        QFETCH(int, chips);
        QFETCH(int, cards);
        TestApp app;
        // The 768 height sets the expected sizes below.
        app.root().resize(1366, 768);
        BlogScreen* page = blogPage(frameOnBlog(app, categories, firstPage));
        QVERIFY(page);
        QTRY_COMPARE(page->chips()->count(), chips);
        QTRY_COMPARE(shownCards(page).size(), cards);
        QCOMPARE(page->emptyView()->isVisible(), empty);
        QCOMPARE(page->heading()->isVisible(), !empty);
        QCOMPARE(page->viewMoreButton()->isVisible(), cards > 0);
        // The empty view is the window height over 1.1: 768 / 1.1 = 698.18, rounded to 698.
        if (empty)
            QCOMPARE(page->emptyView()->height(), qRound(768 / 1.1));
        for (BlogCard* card : shownCards(page)) {
            QCOMPARE(card->width(), BlogCard::kWidth);
            // Each picture is 30% of the window height: 768 * 0.3 = 230.4, rounded to 230.
            QCOMPARE(card->picture()->height(), qRound(768 * 0.3));
        }
        if (cards > 0) {
            BlogCard* first = shownCards(page).first();
            QCOMPARE(first->titleText(), QString("Post 1"));
            QCOMPARE(first->slugText(), QString("post-1"));
            // The day written in the reply, not that day moved to another zone.
            QCOMPARE(first->dateText(), QString("Feb 14, 2025"));
        }
    }

    void gapsFollowTheWindowWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("gap");
        // The section gap starts at a width of 600 and is 3% of the window height, 700 * 0.03 =
        // 21; one pixel narrower it is 0.
        QTest::newRow("599") << 599 << 0;
        QTest::newRow("600") << 600 << qRound(700 * 0.03);
    }
    void gapsFollowTheWindowWidth()
    {
        QFETCH(int, width);
        QFETCH(int, gap);
        TestApp app;
        app.root().resize(width, 700);
        BlogScreen* page = blogPage(frameOnBlog(app, kCategories, posts(1, 2)));
        QTRY_COMPARE(page->sectionGap(), gap);
        QTRY_COMPARE(shownCards(page).size(), 2);
        // At both widths the cards stay inside the grid, none placed left of its origin.
        for (BlogCard* card : shownCards(page))
            QVERIFY(card->x() >= 0);
    }

    // A chip, then "View More" twice: pages 1, 2 and 3 of that category, appended in order even
    // when a later page answers first; a tap while the list is being replaced by another
    // category's never mixes the two.
    void chipsAndFurtherPages()
    {
        TestApp app;
        app.root().resize(1366, 768);
        BlogScreen* page = blogPage(frameOnBlog(app, kCategories, posts(1, 4)));
        QTRY_COMPARE(page->chips()->count(), 3);
        // No chip is chosen after the first load, though a first page of posts is already shown.
        QCOMPARE(page->chips()->chosen(), -1);

        // Clearing the log leaves only the requests the chip and button taps make, for pagesAsked.
        app.backend().clearRequests();
        // The three replies are consumed in order; the second is held, so page 3 answers before
        // page 2.
        app.backend().once("/blogs/", ScriptedReply::json(posts(21, 4, 2)));
        app.backend().once("/blogs/", ScriptedReply::json(posts(25, 4, 2)).heldUntilReleased());
        app.backend().once("/blogs/", ScriptedReply::json(posts(29, 2, 2)));
        tapChip(page->chips(), 1);
        QCOMPARE(page->chips()->chosen(), 1);
        QTRY_COMPARE(shownCards(page).size(), 4);
        QTest::mouseClick(page->viewMoreButton(), Qt::LeftButton);
        QTest::mouseClick(page->viewMoreButton(), Qt::LeftButton);
        QVERIFY(app.backend().waitFor("/blogs/", 3));
        QCOMPARE(pagesAsked(app), QStringList({"2:1", "2:2", "2:3"}));
        // Settling returns with page 2 still held; page 3 has arrived yet the list keeps its 4
        // posts, so a later page waits for the earlier one instead of being appended first.
        QVERIFY(app.settle()); // the third page is in, before the second
        QCOMPARE(state<BlogListProvider>().blogList.size(), 4);
        QVERIFY(app.backend().release("/blogs/"));
        // 4 + 4 + 2 = 10 once page 2 is released.
        QTRY_COMPARE(state<BlogListProvider>().blogList.size(), 10);
        QStringList titles;
        for (const BlogListModel& post : state<BlogListProvider>().blogList)
            titles << *post.blog_title;
        QCOMPARE(titles.first(), QString("Post 21"));
        // Positions 4 and 5 hold the start of page 2, showing pages 1, 2 and 3 were appended in
        // that order.
        QCOMPARE(titles.mid(4, 2), QStringList({"Post 25", "Post 26"}));
        QCOMPARE(titles.last(), QString("Post 30"));

        // After the last page: the request goes, nothing is added, the button stays.
        app.backend().once("/blogs/", ScriptedReply::json("[]"));
        // This fourth page is answered with an empty array.
        QTest::mouseClick(page->viewMoreButton(), Qt::LeftButton);
        QVERIFY(app.backend().waitFor("/blogs/", 4));
        QVERIFY(app.settle());
        QCOMPARE(state<BlogListProvider>().blogList.size(), 10);
        QVERIFY(page->viewMoreButton()->isVisible());

        // A further page still on its way when the student picks the first chip is dropped.
        app.backend().clearRequests();
        // The held reply answers page 5, asked after the empty page 4, so the page number advanced
        // even though page 4 brought nothing.
        app.backend().once("/blogs/", ScriptedReply::json(posts(40, 4, 2)).heldUntilReleased());
        app.backend().once("/blogs/", ScriptedReply::json(posts(1, 3, 1)));
        QTest::mouseClick(page->viewMoreButton(), Qt::LeftButton);
        QVERIFY(app.backend().waitFor("/blogs/"));
        // Chip 0 is category 1, whose page 1 replaces the list while page 5 of category 2 is still
        // held.
        tapChip(page->chips(), 0);
        QTRY_COMPARE(state<BlogListProvider>().blogList.size(), 3);
        QVERIFY(app.backend().release("/blogs/"));
        QVERIFY(app.settle()); // the further page is in too
        // The released category 2 page is dropped rather than appended to the new list.
        QCOMPARE(state<BlogListProvider>().blogList.size(), 3);
        QCOMPARE(pagesAsked(app), QStringList({"2:5", "1:1"}));
        QTRY_COMPARE(shownCards(page).size(), 3);
        QCOMPARE(shownCards(page).first()->titleText(), QString("Post 1"));

        // A chip without an id does nothing.
        app.backend().clearRequests();
        // Chip 2 is the category without an id; tapping it sends nothing and the earlier choice
        // remains.
        tapChip(page->chips(), 2);
        QVERIFY(app.settle());
        QCOMPARE(app.backend().count("/blogs/"), 0);
        QCOMPARE(page->chips()->chosen(), 0);
    }

    void aPostOpensInTheSideSheetAsPlainText()
    {
        TestApp app;
        app.root().resize(1366, 768);
        // The title and description carry markup, a script tag, an entity and a link, which the
        // sheet must show literally.
        const QJsonObject post{
            {"id", 7},
            {"blog_title", "Pacing <b>a</b> mock"},
            {"blog_discription",
             "<script>x()</script> Three rounds &amp; a sweep: https://example.com"},
            {"blog_image", "blogs/pacing.png"},
            {"created_at", "2025-02-14T10:00:00Z"}};
        BlogScreen* page =
            blogPage(frameOnBlog(app, kCategories, QJsonDocument(QJsonArray{post}).toJson()));
        QTRY_COMPARE(shownCards(page).size(), 1);
        QTest::mouseClick(shownCards(page).first(), Qt::LeftButton);
        auto* sheet = app.navigator().topAs<SideSheet>();
        QVERIFY(sheet);
        // The side sheet takes half the window width: 1366 / 2 = 683.
        QCOMPARE(sheet->panelWidth(), 1366 / 2);
        auto* content = sheet->findChild<BlogSheetContent*>();
        QVERIFY(content);
        QCOMPARE(content->titleLabel()->text(), QString("Pacing <b>a</b> mock"));
        QCOMPARE(content->titleLabel()->textFormat(), Qt::PlainText);
        QCOMPARE(content->descriptionLabel()->text(),
                 QString("<script>x()</script> Three rounds &amp; a sweep: https://example.com"));
        QCOMPARE(content->descriptionLabel()->textFormat(), Qt::PlainText);
        // Links in the description are not clickable with the mouse.
        QVERIFY(
            !(content->descriptionLabel()->textInteractionFlags() & Qt::LinksAccessibleByMouse));
        QCOMPARE(content->dateLabel()->text(), QString("Feb 14, 2025"));
        QCOMPARE(content->picture()->height(), BlogSheetContent::kPictureHeight);
        // The picture address is the media base URL, a slash and the post's blog_image path.
        QCOMPARE(content->picture()->address(), QUrl(Session::mediaBaseUrl + "/blogs/pacing.png"));

        QTRY_VERIFY(content->backButton()->isVisible());
        QTest::mouseClick(content->backButton(), Qt::LeftButton);
        // The back button pops the side sheet off the navigator.
        QTRY_VERIFY(!app.navigator().topAs<SideSheet>());
    }

    void aPostWithoutTitleOrSlugShowsNull()
    {
        TestApp app;
        app.root().resize(1366, 768);
        // A post with only an id: the absent title and slug read "null", and the missing
        // created_at leaves the date empty.
        BlogScreen* page = blogPage(frameOnBlog(app, "[]", R"([{"id":3}])"));
        QTRY_COMPARE(shownCards(page).size(), 1);
        BlogCard* card = shownCards(page).first();
        QCOMPARE(card->titleText(), QString("null"));
        QCOMPARE(card->slugText(), QString("null"));
        QCOMPARE(card->dateText(), QString());
    }
};

QTEST_MAIN(TestBlogScreen)
#include "tst_blogscreen.moc"
