#pragma once

#include "Widgets/Page.h"

class AppBar;
class PdfSearchTools;
class PdfViewer;
class PdfViewerController;

// The phones' page of one PDF document: the app bar with the back arrow, the title (the name, or
// the current match and the count while a search has matches) and the search, clear, previous and
// next buttons; the document below.
class PDFViewPage : public Page {
    Q_OBJECT
public:
    PDFViewPage(const QString& url, const QString& name, QWidget* parent = nullptr);

    const QString& url() const { return m_url; }
    const QString& name() const { return m_name; }
    AppBar* appBar() const { return m_appBar; }
    PdfViewer* viewer() const { return m_viewer; }
    PdfSearchTools* searchTools() const { return m_searchTools; }
    PdfViewerController* pdfViewerController() const { return m_pdfViewerController; }

private:
    QString m_url;
    QString m_name;
    PdfViewerController* m_pdfViewerController;
    AppBar* m_appBar;
    PdfViewer* m_viewer;
    PdfSearchTools* m_searchTools;
};
