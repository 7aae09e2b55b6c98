#pragma once

#include "Model/BlogCategoryModel.h"
#include "Model/BlogListModel.h"
#include "Provider/ChangeNotifier.h"

#include <QList>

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
    // `clear` starts the list afresh (page 1 of a category); otherwise the page is appended.
    void loadBlogDetails(int page, bool clear);
    void clearData();

private:
    LatestRequest m_latestCategories;
    // The pages appended after a clearing load belong to it; a newer clearing load drops them.
    LatestRequest m_latestPosts;
    int m_postsTicket = 0;
};
