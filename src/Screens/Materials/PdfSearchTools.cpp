/*
 * Builds four icon buttons for a PDF page: search, clear, previous and next. It keeps them and a
 * title in step with a search result. At first it has a result of its own that has no matches;
 * after each search it follows the result the controller hands back. refresh shows the clear and
 * step buttons only while there are matches and passes the title to showTitle. The typed text
 * outlives each dialog, so the next one opens with it.
 */
#include "Screens/Materials/PdfSearchTools.h"

#include "Screens/Materials/PdfSearch.h"
#include "Screens/Materials/PdfSearchDialog.h"
#include "Widgets/Navigator.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/Theme.h"

#include <QToolButton>

namespace {
constexpr int kButton = 40;
constexpr int kIcon = 24;

// The name serves as object name, tooltip and accessible name, and the icon sits in a fixed square
// button.
QToolButton* iconButton(OutlineIcon icon, const QString& name)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(outlineIcon(icon, Theme::grey500, kIcon));
    button->setIconSize(QSize(kIcon, kIcon));
    button->setFixedSize(kButton, kButton);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setToolTip(name);
    button->setAccessibleName(name);
    return button;
}
} // namespace

PdfSearchTools::PdfSearchTools(PdfViewerController* controller,
                               std::function<void(const QString&)> showTitle, QObject* parent)
    : QObject(parent), m_controller(controller), m_showTitle(std::move(showTitle)),
      m_result(new PdfSearchResult(this)),
      m_search(iconButton(OutlineIcon::Search, QStringLiteral("Search"))),
      m_clear(iconButton(OutlineIcon::Close, QStringLiteral("Clear search"))),
      m_previous(iconButton(OutlineIcon::ArrowUp, QStringLiteral("Previous match"))),
      m_next(iconButton(OutlineIcon::ArrowDown, QStringLiteral("Next match")))
{
    connect(m_search, &QToolButton::clicked, this, &PdfSearchTools::openSearchDialog);
    connect(m_clear, &QToolButton::clicked, this, &PdfSearchTools::clear);
    connect(m_previous, &QToolButton::clicked, this, [this] { m_result->previousMatch(); });
    connect(m_next, &QToolButton::clicked, this, [this] { m_result->nextMatch(); });
    follow(m_result);
}

void PdfSearchTools::setName(const QString& name)
{
    m_name = name;
    refresh();
}

QString PdfSearchTools::title() const
{
    if (m_result->hasMatches())
        return QStringLiteral("%1/%2").arg(m_result->currentMatch()).arg(m_result->matchCount());
    return m_name;
}

void PdfSearchTools::openSearchDialog()
{
    // A new dialog each time, starting from the last typed text; every edit is kept, even when
    // "No" follows.
    Navigator::current().push(new PdfSearchDialog(
        m_searchText, [this](const QString& text) { m_searchText = text; },
        [this](const QString& text) { search(text); }));
}

void PdfSearchTools::search(const QString& text)
{
    m_searchText = text;
    // The controller hands back its one live result each time, so only the first search switches
    // pointers; later searches just refresh.
    follow(m_controller->searchText(text));
}

void PdfSearchTools::clear()
{
    // Once a search has run, clearing the followed result also clears the file's search through
    // its controller.
    m_result->clear();
    m_searchText.clear();
    refresh();
}

void PdfSearchTools::follow(PdfSearchResult* result)
{
    if (result != m_result) {
        // Only this object's connections to the old result are dropped.
        m_result->disconnect(this);
        m_result = result;
    }
    // Every change shows, including a new search that finds nothing: the title and the buttons
    // never speak of an earlier search.
    connect(m_result, &PdfSearchResult::changed, this, &PdfSearchTools::refresh,
            Qt::UniqueConnection);
    refresh();
}

void PdfSearchTools::refresh()
{
    const bool matches = m_result->hasMatches();
    // With no matches, only the search button stays in sight.
    m_clear->setVisible(matches);
    m_previous->setVisible(matches);
    m_next->setVisible(matches);
    if (m_showTitle)
        m_showTitle(title());
}
