/*
 * Puts together one PDF page: a controller owned by the page, the viewer that the controller
 * searches, and the search tools, which write their title into the app bar through a callback. The
 * four search buttons go into the app bar, and the tab order is chained from the back arrow
 * through them to the page view. The document fetch starts last.
 */
#include "Screens/PDFViewPage.h"

#include "Screens/Materials/PdfPageView.h"
#include "Screens/Materials/PdfSearch.h"
#include "Screens/Materials/PdfSearchTools.h"
#include "Screens/Materials/PdfViewer.h"
#include "Widgets/AppBar.h"
#include "Widgets/Theme.h"

#include <QToolButton>
#include <QVBoxLayout>

// Members are built in declaration order: the controller exists before the viewer and the tools
// that take it, and the app bar exists before the title callback that writes to it.
PDFViewPage::PDFViewPage(const QString& url, const QString& name, QWidget* parent)
    : Page(parent), m_url(url), m_name(name), m_pdfViewerController(new PdfViewerController(this)),
      m_appBar(new AppBar(name)), m_viewer(new PdfViewer(m_pdfViewerController)),
      m_searchTools(new PdfSearchTools(
          m_pdfViewerController, [this](const QString& title) { m_appBar->setTitle(title); }, this))
{
    setObjectName(QStringLiteral("PDFViewPage"));
    Theme::fillBackground(this, Theme::mobileBackground);

    // Actions go in from the right: next, previous, clear, then search at their left.
    m_appBar->addAction(m_searchTools->nextButton());
    m_appBar->addAction(m_searchTools->previousButton());
    m_appBar->addAction(m_searchTools->clearButton());
    m_appBar->addAction(m_searchTools->searchButton());
    // Sets the name the title falls back to when there are no matches; it starts as the same name
    // that was given to the app bar.
    m_searchTools->setName(name);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_appBar);
    column->addWidget(m_viewer, 1);
    // Reading order: the back arrow, the search controls, then the document.
    QWidget::setTabOrder(m_appBar->backButton(), m_searchTools->searchButton());
    QWidget::setTabOrder(m_searchTools->searchButton(), m_searchTools->clearButton());
    QWidget::setTabOrder(m_searchTools->clearButton(), m_searchTools->previousButton());
    QWidget::setTabOrder(m_searchTools->previousButton(), m_searchTools->nextButton());
    QWidget::setTabOrder(m_searchTools->nextButton(), m_viewer->pageView());
    // Started after the layout is built, so the loading view is already in place when the viewer
    // changes state.
    m_viewer->open(url);
}
