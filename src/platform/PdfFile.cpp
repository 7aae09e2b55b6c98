#include "platform/PdfFile.h"

#include <QElapsedTimer>
#include <QPdfDocument>
#include <QPdfLink>
#include <QPdfSearchModel>
#include <QTimer>
#include <QTimerEvent>

namespace {

QtMessageHandler g_forward = nullptr;

// The search model writes a warning for every match whose letter case differs from the searched
// text (it looks for the text in the match's surroundings with case), which is every other match
// of a search that ignores case. Those lines are held back while a page is searched; every other
// line goes on as before.
void holdBackCaseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("search string ")))
        return;
    if (g_forward)
        g_forward(type, context, text);
}

} // namespace

// The search model searches a page when asked for its results; left to itself it would also walk
// the pages on a slow timer of its own. The pages are walked here instead, so that timer is
// stopped the first time it fires.
class PageSearchModel : public QPdfSearchModel {
public:
    using QPdfSearchModel::QPdfSearchModel;

protected:
    void timerEvent(QTimerEvent* event) override { killTimer(event->timerId()); }
};

PdfFile::PdfFile(QObject* parent)
    : QObject(parent), m_document(new QPdfDocument(this)), m_model(new PageSearchModel(this)),
      m_slices(new QTimer(this))
{
    m_slices->setInterval(0);
    connect(m_slices, &QTimer::timeout, this, &PdfFile::searchSlice);
    connect(m_document, &QPdfDocument::statusChanged, this, &PdfFile::readStatus);
}

PdfFile::~PdfFile()
{
    // The model asks the document for pages; it goes first.
    delete m_model;
    m_document->close();
}

void PdfFile::load(const QByteArray& bytes)
{
    close();
    m_bytes = bytes;
    m_buffer.setData(m_bytes);
    m_buffer.open(QIODevice::ReadOnly);
    m_document->load(&m_buffer);
    readStatus();
}

void PdfFile::close()
{
    clearSearch();
    m_model->setDocument(nullptr);
    m_document->close();
    m_buffer.close();
    m_bytes.clear();
    if (m_status != Status::Empty) {
        m_status = Status::Empty;
        Q_EMIT statusChanged();
    }
}

void PdfFile::readStatus()
{
    Status status = Status::Empty;
    switch (m_document->status()) {
    case QPdfDocument::Status::Ready:
        status = m_document->pageCount() > 0 ? Status::Ready : Status::Failed;
        break;
    case QPdfDocument::Status::Error:
        status = Status::Failed;
        break;
    default:
        // Still loading, or closed: a status change follows.
        return;
    }
    if (status == m_status)
        return;
    m_status = status;
    if (m_status == Status::Ready)
        m_model->setDocument(m_document);
    Q_EMIT statusChanged();
}

int PdfFile::pageCount() const
{
    return m_status == Status::Ready ? m_document->pageCount() : 0;
}

QSizeF PdfFile::pagePointSize(int page) const
{
    return m_document->pagePointSize(page);
}

void PdfFile::search(const QString& text)
{
    clearSearch();
    if (text.isEmpty() || m_status != Status::Ready)
        return;
    m_searchText = text;
    const auto pages = size_t(pageCount());
    m_pageFirst.assign(pages, 0);
    m_pageCount.assign(pages, 0);
    m_nextPage = 0;
    m_model->setSearchString(text);
    // The first page is searched at once, so that a match near the start shows without a wait.
    searchSlice();
    if (isSearching())
        m_slices->start();
}

void PdfFile::clearSearch()
{
    const bool hadSearch = !m_searchText.isEmpty();
    m_slices->stop();
    m_searchText.clear();
    m_matches.clear();
    m_pageFirst.clear();
    m_pageCount.clear();
    m_nextPage = 0;
    // The model keeps a search string until told otherwise; the same text searched again must
    // start afresh.
    m_model->setSearchString(QString());
    if (hadSearch)
        Q_EMIT searchCleared();
}

bool PdfFile::isSearching() const
{
    return !m_searchText.isEmpty() && m_nextPage < int(m_pageFirst.size());
}

int PdfFile::firstMatchOnPage(int page) const
{
    return page >= 0 && page < int(m_pageFirst.size()) ? m_pageFirst[size_t(page)] : 0;
}

int PdfFile::matchCountOnPage(int page) const
{
    return page >= 0 && page < int(m_pageCount.size()) ? m_pageCount[size_t(page)] : 0;
}

void PdfFile::searchSlice()
{
    QElapsedTimer slice;
    slice.start();
    const int before = int(m_matches.size());
    const int pages = int(m_pageFirst.size());
    // At least one page per slice, so that even a slow page moves the search on.
    do {
        const int page = m_nextPage++;
        g_forward = qInstallMessageHandler(holdBackCaseWarnings);
        const QList<QPdfLink> found = m_model->resultsOnPage(page);
        qInstallMessageHandler(g_forward);
        m_pageFirst[size_t(page)] = int(m_matches.size());
        m_pageCount[size_t(page)] = int(found.size());
        for (const QPdfLink& link : found)
            m_matches.append({page, link.rectangles()});
    } while (m_nextPage < pages && slice.elapsed() < kSliceMs);

    if (int(m_matches.size()) > before)
        Q_EMIT matchesAdded(int(m_matches.size()));
    if (m_nextPage >= pages) {
        m_slices->stop();
        Q_EMIT searchFinished();
    }
}
