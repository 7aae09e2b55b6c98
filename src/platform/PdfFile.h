#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class QPdfDocument;
class QTimer;
class PageSearchModel;

// One match of a text search: its page and the boxes it covers there, in points from the page's
// top left corner.
struct PdfMatch {
    int page = 0;
    QList<QRectF> rects;
};

// A PDF document held in memory, and the search of its text. The search goes through the pages
// in order in short slices on the event loop, so the window keeps answering while a long document
// is searched; the matches of each page are added as soon as that page has been searched.
class PdfFile : public QObject {
    Q_OBJECT
public:
    enum class Status { Empty, Ready, Failed };

    explicit PdfFile(QObject* parent = nullptr);
    ~PdfFile() override;

    // Replaces the document with the one in `bytes`; the status tells whether it could be read.
    void load(const QByteArray& bytes);
    void close();
    Status status() const { return m_status; }
    QPdfDocument* document() const { return m_document; }
    int pageCount() const;
    QSizeF pagePointSize(int page) const;

    // Searches for `text`, ignoring letter case; drops the search before.
    void search(const QString& text);
    void clearSearch();
    const QString& searchText() const { return m_searchText; }
    bool isSearching() const;
    // The matches found so far, in document order.
    const QList<PdfMatch>& matches() const { return m_matches; }
    // The first index into matches() of the matches on `page`, and how many there are; both 0
    // for a page not searched yet.
    int firstMatchOnPage(int page) const;
    int matchCountOnPage(int page) const;

    // How long one slice of the search may run before the event loop gets its turn.
    static constexpr int kSliceMs = 8;

Q_SIGNALS:
    void statusChanged();
    // Matches were added; `total` is the new number of matches.
    void matchesAdded(int total);
    void searchFinished();
    void searchCleared();

private:
    void searchSlice();
    void readStatus();

    QByteArray m_bytes;
    QBuffer m_buffer;
    QPdfDocument* m_document;
    PageSearchModel* m_model;
    QTimer* m_slices;
    Status m_status = Status::Empty;
    QString m_searchText;
    QList<PdfMatch> m_matches;
    std::vector<int> m_pageFirst;
    std::vector<int> m_pageCount;
    int m_nextPage = 0;
};
