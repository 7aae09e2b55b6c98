#include "Provider/BlogListProvider.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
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
                                        // The categories read before a bad one stay; the
                                        // page sees them at its next rebuild.
                                        const auto rows = reply.array();
                                        if (!rows || !JsonReader::appendRows(categoryList, *rows))
                                            return;
                                        Console::write(QString::number(categoryList.size()));
                                        notifyListeners();
                                    });
}

void BlogListProvider::loadBlogDetails(int page, bool clear)
{
    if (clear) {
        m_postsTicket = m_latestPosts.start();
        m_askedPages.clear();
        m_waiting.clear();
        m_lastPage = 0;
        clearData();
    }
    notifyListeners();
    // A second tap, or a page asked for again while its reply is on the way, would put the same
    // posts into the list twice.
    if (m_askedPages.contains(page))
        return;
    m_askedPages.insert(page);
    m_lastPage = qMax(m_lastPage, page);
    m_waiting.append(WaitingPage{page, false, false, {}});

    const int ticket = m_postsTicket;
    const Form form{{"category_id", QString::number(categoryId)}, {"page", QString::number(page)}};
    Platform::current().http().post(
        "/blogs/", form, this, [this, ticket, page](const HttpResult& reply) {
            if (!m_latestPosts.isCurrent(ticket))
                return;
            for (WaitingPage& waiting : m_waiting) {
                if (waiting.page != page)
                    continue;
                const auto rows = reply.array();
                waiting.arrived = true;
                waiting.read = rows && JsonReader::appendRows(waiting.rows, *rows);
                break;
            }
            appendArrivedPages();
        });
}

void BlogListProvider::appendArrivedPages()
{
    bool appended = false;
    while (!m_waiting.isEmpty() && m_waiting.first().arrived) {
        WaitingPage page = m_waiting.takeFirst();
        // A page that failed keeps the posts read before its bad one, and says nothing: the page
        // shows them at its next rebuild. The pages after it still come.
        blogList.append(page.rows);
        appended = appended || page.read;
    }
    if (!appended)
        return;
    Console::write(QString::number(blogList.size()));
    notifyListeners();
}

void BlogListProvider::loadNextBlogPage()
{
    loadBlogDetails(m_lastPage + 1, false);
}

void BlogListProvider::clearData()
{
    blogList.clear();
    notifyListeners();
}
