#pragma once

#include <QObject>
#include <QString>

#include <functional>

class PdfSearchResult;
class PdfViewerController;
class QToolButton;

// The search controls that a PDF viewer's page carries, wherever it puts them: search, clear,
// previous and next, as grey icon buttons, and the title they drive: the current match and the
// count ("3/12") while the search has matches, the document's name otherwise. The last three
// buttons show only while there are matches.
class PdfSearchTools : public QObject {
    Q_OBJECT
public:
    // `showTitle` is called with the title whenever it changes.
    PdfSearchTools(PdfViewerController* controller, std::function<void(const QString&)> showTitle,
                   QObject* parent = nullptr);

    void setName(const QString& name);
    QString title() const;

    QToolButton* searchButton() const { return m_search; }
    QToolButton* clearButton() const { return m_clear; }
    QToolButton* previousButton() const { return m_previous; }
    QToolButton* nextButton() const { return m_next; }

    // The text of the search field, kept from one opening of the dialog to the next.
    const QString& searchText() const { return m_searchText; }

    void openSearchDialog();
    void search(const QString& text);
    void clear();

private:
    void follow(PdfSearchResult* result);
    void refresh();

    PdfViewerController* m_controller;
    std::function<void(const QString&)> m_showTitle;
    PdfSearchResult* m_result;
    QString m_searchText;
    QString m_name;
    QToolButton* m_search;
    QToolButton* m_clear;
    QToolButton* m_previous;
    QToolButton* m_next;
};
