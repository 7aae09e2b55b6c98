/*
 * Keeps the state of a PDF text search and drives the viewer from it. PdfSearchResult holds a
 * one-based current match and a count and reports changes; its next and previous steps go through
 * its controller to scroll the page view. PdfViewerController starts searches on the viewer's
 * file, holds a text back until the file is ready, and turns the file's match and clear signals
 * into result updates and highlights.
 */
#include "Screens/Materials/PdfSearch.h"

#include "platform/PdfFile.h"
#include "Screens/Materials/PdfPageView.h"
#include "Screens/Materials/PdfViewer.h"

void PdfSearchResult::set(int current, int count)
{
    // Setting the same pair emits nothing, so listeners refresh only on a real change.
    if (current == m_current && count == m_count)
        return;
    m_current = current;
    m_count = count;
    Q_EMIT changed();
}

void PdfSearchResult::nextMatch()
{
    if (!hasMatches())
        return;
    set(m_current % m_count + 1, m_count);
    if (m_controller)
        m_controller->showCurrent();
}

void PdfSearchResult::previousMatch()
{
    if (!hasMatches())
        return;
    set(m_current <= 1 ? m_count : m_current - 1, m_count);
    if (m_controller)
        m_controller->showCurrent();
}

void PdfSearchResult::clear()
{
    if (m_controller)
        m_controller->clear();
    set(0, 0);
}

PdfViewerController::PdfViewerController(QObject* parent)
    : QObject(parent), m_result(new PdfSearchResult(this))
{
    // The result calls back into its controller to scroll and to clear; as the controller's child
    // it goes with it.
    m_result->m_controller = this;
}

PdfViewer* PdfViewerController::viewer() const
{
    return m_viewer;
}

void PdfViewerController::attach(PdfViewer* viewer)
{
    if (m_viewer == viewer)
        return;
    // Drops every connection from the old file to this controller, so its signals stop arriving
    // here.
    if (m_viewer)
        m_viewer->file().disconnect(this);
    m_viewer = viewer;
    // The viewer must not be null here, as its file is read at once.
    PdfFile& file = viewer->file();
    connect(&file, &PdfFile::matchesAdded, this, &PdfViewerController::matchesAdded);
    connect(&file, &PdfFile::searchCleared, this, &PdfViewerController::searchCleared);
    connect(&file, &PdfFile::statusChanged, this, &PdfViewerController::documentChanged);
}

PdfSearchResult* PdfViewerController::searchText(const QString& text)
{
    // Resets the result to 0 and drops any waiting text, so the returned result never mixes two
    // searches.
    clear();
    if (!m_viewer || m_viewer->file().status() != PdfFile::Status::Ready) {
        // Kept until documentChanged sees the file ready; a later search or clear replaces it.
        m_waitingText = text;
        return m_result;
    }
    m_viewer->file().search(text);
    return m_result;
}

void PdfViewerController::documentChanged()
{
    if (!m_viewer || m_viewer->file().status() != PdfFile::Status::Ready || m_waitingText.isEmpty())
        return;
    // Emptying the waiting text keeps a later status change from searching it again.
    const QString text = std::exchange(m_waitingText, QString());
    m_viewer->file().search(text);
}

void PdfViewerController::matchesAdded(int total)
{
    // The first match found becomes the current one; later pages only add to the count.
    const bool first = m_result->currentMatch() == 0;
    m_result->set(first ? 1 : m_result->currentMatch(), total);
    if (first)
        showCurrent();
    else if (m_viewer)
        m_viewer->pageView()->viewport()->update();
}

void PdfViewerController::searchCleared()
{
    m_result->set(0, 0);
    if (m_viewer)
        m_viewer->pageView()->setCurrentMatch(-1);
}

void PdfViewerController::showCurrent()
{
    // The one-based current match becomes the view's zero-based index, so 0 becomes -1, none.
    if (m_viewer)
        m_viewer->pageView()->setCurrentMatch(m_result->currentMatch() - 1, true);
}

void PdfViewerController::clear()
{
    m_waitingText.clear();
    if (m_viewer)
        m_viewer->file().clearSearch();
    m_result->set(0, 0);
}
