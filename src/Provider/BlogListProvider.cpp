#include "Provider/BlogListProvider.h"

#include "platform/Console.h"
#include "platform/Platform.h"

void BlogListProvider::loadBlogCategory()
{
    const int ticket = m_latestCategories.start();
    categoryList.clear();
    notifyListeners();
    Platform::current().http().post("/blog_category", Form{}, this,
                                    [this, ticket](const HttpResult& reply) {
                                        if (!m_latestCategories.isCurrent(ticket))
                                            return;
                                        auto read = reply.list<BlogCategoryModel>();
                                        if (!read)
                                            return;
                                        categoryList = std::move(*read);
                                        Console::write(QString::number(categoryList.size()));
                                        notifyListeners();
                                    });
}

void BlogListProvider::loadBlogDetails(int page, bool clear)
{
    if (clear) {
        m_postsTicket = m_latestPosts.start();
        clearData();
    }
    const int ticket = m_postsTicket;
    notifyListeners();
    const Form form{{"category_id", QString::number(categoryId)}, {"page", QString::number(page)}};
    Platform::current().http().post("/blogs/", form, this, [this, ticket](const HttpResult& reply) {
        if (!m_latestPosts.isCurrent(ticket))
            return;
        auto read = reply.list<BlogListModel>();
        if (!read)
            return;
        blogList.append(*read);
        Console::write(QString::number(blogList.size()));
        notifyListeners();
    });
}

void BlogListProvider::clearData()
{
    blogList.clear();
    notifyListeners();
}
