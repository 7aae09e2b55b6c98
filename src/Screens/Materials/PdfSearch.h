#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class PdfViewer;
class PdfViewerController;

// Where a text search stands: the current match (the first is 1, 0 when there is none), the
// number of matches and whether there are any. Notifies whenever one of them changes.
class PdfSearchResult : public QObject {
    Q_OBJECT
public:
    explicit PdfSearchResult(QObject* parent = nullptr) : QObject(parent) {}

    int currentMatch() const { return m_current; }
    int matchCount() const { return m_count; }
    bool hasMatches() const { return m_count > 0; }

    // Move to the next match, from the last back to the first, or the other way; the viewer
    // scrolls to it. Nothing happens without matches.
    void nextMatch();
    void previousMatch();
    // Highlights removed, no matches.
    void clear();

Q_SIGNALS:
    void changed();

private:
    friend class PdfViewerController;
    void set(int current, int count);

    PdfViewerController* m_controller = nullptr;
    int m_current = 0;
    int m_count = 0;
};

// How a page asks its PDF viewer to search. It keeps one live result and hands back that same
// result on every search; a new search first clears the one before. A text searched before the
// document has arrived is searched once it is there.
class PdfViewerController : public QObject {
    Q_OBJECT
public:
    explicit PdfViewerController(QObject* parent = nullptr);

    PdfSearchResult* searchText(const QString& text);
    PdfSearchResult* result() const { return m_result; }
    PdfViewer* viewer() const;

private:
    friend class PdfSearchResult;
    friend class PdfViewer;
    // The viewer the controller was given to.
    void attach(PdfViewer* viewer);
    void documentChanged();
    void matchesAdded(int total);
    void searchCleared();
    void showCurrent();
    void clear();

    QPointer<PdfViewer> m_viewer;
    PdfSearchResult* m_result;
    QString m_waitingText;
};
