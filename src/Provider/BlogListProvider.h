#pragma once

#include "Model/BlogCategoryModel.h"
#include "Model/BlogListModel.h"
#include "Provider/ChangeNotifier.h"

#include <QList>
#include <QSet>

// The blog categories and the posts of the chosen category, page after page. No busy flag: the
// blog page shows its empty view while the lists load.
class BlogListProvider : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    QList<BlogListModel> blogList;
    int categoryId = 0;
    QList<BlogCategoryModel> categoryList;

    void loadBlogCategory();
    // `clear` starts the list afresh (page 1 of a category); otherwise the page is appended. A
    // page already asked for since the list was started is not asked for again.
    void loadBlogDetails(int page, bool clear);
    // "View More": the page after the last one asked for since the list was started.
    void loadNextBlogPage();
    int lastRequestedPage() const { return m_lastPage; }
    void clearData();

private:
    // A page asked for and not yet appended. Pages are appended in the order they were asked
    // for, whichever reply comes first.
    struct WaitingPage {
        int page = 0;
        bool arrived = false;
        // Every post of the reply read; otherwise `rows` holds those before the first bad one.
        bool read = false;
        QList<BlogListModel> rows;
    };
    void appendArrivedPages();

    LatestRequest m_latestCategories;
    // The pages appended after a clearing load belong to it; a newer clearing load drops them.
    LatestRequest m_latestPosts;
    int m_postsTicket = 0;
    int m_lastPage = 0;
    QSet<int> m_askedPages;
    QList<WaitingPage> m_waiting;
};
