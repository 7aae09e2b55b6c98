/*
 * Shows the study materials in one of three stacked pages: a loading circle, a scrolling card grid
 * with an empty view, or the chosen document in an inline viewer. refresh runs on every change of
 * the materials state and picks a page, loading first, then showPdf. The page switches only
 * through that state: a card's open sets showPdf, the URL and the name and notifies, and the back
 * button clears showPdf and notifies. A bar floats over the viewer's top left corner, and placeBar
 * keeps its position and the document's top margin in step with it.
 */
#include "DesktopScreen/DeskTopView/StudyMateralsDesktopPage.h"

#include "Provider/StateRegistry.h"
#include "Provider/StudyMateralsProveder.h"
#include "Screens/Materials/MaterialCard.h"
#include "Screens/Materials/PdfPageView.h"
#include "Screens/Materials/PdfSearch.h"
#include "Screens/Materials/PdfSearchTools.h"
#include "Screens/Materials/PdfViewer.h"
#include "Session/Session.h"
#include "Widgets/CardGrid.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/Theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kWideMarginWindow = 950;
constexpr int kWideMargin = 30;
constexpr int kNarrowMargin = 10;
constexpr int kOneCardWindow = 900;
// At 1400 px a card asks for int(1400 / 2.8) = 500 px.
constexpr double kCardShare = 2.8;
constexpr int kLineGap = 12;
constexpr int kBarIcon = 24;
constexpr int kBarButton = 40;
constexpr int kBarTitleMax = 420;
// Alpha 235 of 255 leaves the bar faintly see-through over pages scrolled under it.
const QColor kBarBackground = QColor(255, 255, 255, 235);
} // namespace

StudyMateralsDesktopPage::StudyMateralsDesktopPage(QWidget* parent)
    : Page(parent), m_pdfViewerController(new PdfViewerController(this)),
      m_stack(new QStackedLayout(this)), m_progress(new ProgressCircle),
      m_listArea(new QScrollArea), m_listColumn(nullptr), m_cards(new CardGrid),
      m_empty(emptyContaner(0))
{
    setObjectName(QStringLiteral("StudyMateralsDesktopPage"));

    // Added first, so the loading page is index 0, which refresh selects by number.
    QWidget* loading = ProgressCircle::centred(m_progress);

    auto* content = new QWidget;
    m_listColumn = new QVBoxLayout(content);
    m_listColumn->addWidget(m_cards);
    m_listColumn->addWidget(m_empty);
    m_listColumn->addStretch();
    m_cards->setLineSpacing(kLineGap);
    m_listArea->setWidget(content);
    // The content follows the viewport's width, and the horizontal bar is off, so the grid wraps
    // instead of scrolling sideways.
    m_listArea->setWidgetResizable(true);
    m_listArea->setFrameShape(QFrame::NoFrame);
    m_listArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_stack->addWidget(loading);
    m_stack->addWidget(m_listArea);
    m_stack->addWidget(buildInlineViewer());

    connect(&state<StudyMateralsProveder>(), &ChangeNotifier::changed, this,
            &StudyMateralsDesktopPage::refresh);
    refresh();
}

QWidget* StudyMateralsDesktopPage::buildInlineViewer()
{
    m_inline = new QWidget;
    m_inline->setObjectName(QStringLiteral("inlineViewer"));
    m_viewer = new PdfViewer(m_pdfViewerController);
    auto* fill = new QVBoxLayout(m_inline);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(m_viewer);

    // The bar is a child of the inline page but not in its layout, so it floats over the viewer
    // and placeBar places it by hand.
    m_bar = new QWidget(m_inline);
    m_bar->setObjectName(QStringLiteral("viewerBar"));
    // A plain QWidget paints a stylesheet background only with this attribute set.
    m_bar->setAttribute(Qt::WA_StyledBackground, true);
    m_bar->setStyleSheet(QStringLiteral("#viewerBar { background: %1; border-bottom-right-radius: "
                                        "8px; }")
                             .arg(kBarBackground.name(QColor::HexArgb)));
    m_back = new QToolButton;
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setIcon(outlineIcon(OutlineIcon::BackArrow, Theme::grey900, kBarIcon));
    m_back->setIconSize(QSize(kBarIcon, kBarIcon));
    m_back->setFixedSize(kBarButton, kBarButton);
    m_back->setAutoRaise(true);
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setAccessibleName(QStringLiteral("Back"));
    m_back->setToolTip(QStringLiteral("Back"));
    m_title = new ElidedLabel;
    m_title->setObjectName(QStringLiteral("viewerTitle"));
    m_title->setFont(Theme::font(18, QFont::Medium));
    m_title->setMaximumWidth(kBarTitleMax);
    // On a title change, the label gets the full title as tooltip since it may be elided, and the
    // bar is placed again because its width can change.
    m_searchTools = new PdfSearchTools(
        m_pdfViewerController,
        [this](const QString& title) {
            m_title->setText(title);
            m_title->setToolTip(title);
            placeBar();
        },
        this);

    auto* row = new QHBoxLayout(m_bar);
    row->setContentsMargins(4, 2, 8, 2);
    row->setSpacing(4);
    row->addWidget(m_back);
    row->addWidget(m_title);
    row->addSpacing(8);
    row->addWidget(m_searchTools->searchButton());
    row->addWidget(m_searchTools->clearButton());
    row->addWidget(m_searchTools->previousButton());
    row->addWidget(m_searchTools->nextButton());
    m_bar->raise();
    // The filter lets placeBar run each time the inline page resizes.
    m_inline->installEventFilter(this);
    connect(m_viewer, &PdfViewer::stateChanged, this, &StudyMateralsDesktopPage::placeBar);
    // The bar lies over the document and is read first.
    QWidget::setTabOrder(m_back, m_searchTools->searchButton());
    QWidget::setTabOrder(m_searchTools->searchButton(), m_searchTools->clearButton());
    QWidget::setTabOrder(m_searchTools->clearButton(), m_searchTools->previousButton());
    QWidget::setTabOrder(m_searchTools->previousButton(), m_searchTools->nextButton());
    QWidget::setTabOrder(m_searchTools->nextButton(), m_viewer->pageView());

    // Only the state changes here; the notification runs refresh, which switches back to the list.
    connect(m_back, &QToolButton::clicked, this, [] {
        auto& materials = state<StudyMateralsProveder>();
        materials.showPdf = false;
        materials.notifyListeners();
    });
    return m_inline;
}

int StudyMateralsDesktopPage::sideMargin() const
{
    // Only a window wider than 950 px gets 30 px margins; 950 px itself gets 10.
    return window()->width() > kWideMarginWindow ? kWideMargin : kNarrowMargin;
}

void StudyMateralsDesktopPage::placeBar()
{
    // Returns while the bar does not exist yet.
    if (!m_bar)
        return;
    // The bar lies inside the viewer's frame, over its top margin, not over the frame or the
    // first page: the document starts under it, and only pages scrolled up pass beneath it.
    PdfPageView* pages = m_viewer->pageView();
    // The inset equals the viewer's frame width; with a 1 px frame the bar's corner sits at (1, 1)
    // inside the page view.
    const QPoint inside = pages->mapTo(m_inline, QPoint(pages->frameWidth(), pages->frameWidth()));
    m_bar->adjustSize();
    // On a narrow window the bar is cut to the inline width less both insets, so it stays inside
    // the frame.
    m_bar->resize(qMin(m_bar->sizeHint().width(), m_inline->width() - 2 * inside.x()),
                  m_bar->sizeHint().height());
    m_bar->move(inside);
    m_bar->raise();
    const QMargins margins = pages->documentMargins();
    // A 44 px bar with 12 px side margins gives a 56 px top margin, leaving under the bar the same
    // gap as at the sides.
    const int top = m_bar->height() + margins.left();
    // Set only when it differs, so a repeated call leaves the view's margins as they are.
    if (margins.top() != top)
        pages->setDocumentMargins(QMargins(margins.left(), top, margins.right(), margins.bottom()));
}

bool StudyMateralsDesktopPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_inline && event->type() == QEvent::Resize)
        placeBar();
    return Page::eventFilter(watched, event);
}

void StudyMateralsDesktopPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    applySizes();
}

void StudyMateralsDesktopPage::applySizes()
{
    // Sizes follow the window, not this page.
    const int w = window()->width();
    const int margin = sideMargin();
    m_listColumn->setContentsMargins(margin, kLineGap, margin, kLineGap);
    // Below the breakpoint a card asks for the window's width, which the grid cuts to its own.
    m_cards->setCardWidth(w < kOneCardWindow ? w : int(w / kCardShare));
    m_empty->setAvailableHeight(window()->height());
}

void StudyMateralsDesktopPage::refresh()
{
    auto& materials = state<StudyMateralsProveder>();
    // Loading outranks showPdf, so the circle shows even while a document is chosen.
    if (materials.isLoading) {
        m_stack->setCurrentIndex(0);
        return;
    }
    if (materials.showPdf) {
        // Each refresh while showPdf is set hands the viewer the stored URL and the search tools
        // the name.
        m_viewer->open(materials.pdfUrl);
        m_searchTools->setName(materials.pdfName);
        m_stack->setCurrentWidget(m_inline);
        // Placed once the inline page is current, so the bar is measured against the shown viewer.
        placeBar();
        return;
    }
    m_stack->setCurrentWidget(m_listArea);
    const int count = int(materials.materialsList.size());
    m_empty->setVisible(count == 0);
    m_cards->setVisible(count > 0);
    // Sizes are set before the cards are made, so new cards take the current width.
    applySizes();
    m_cards->setCards(
        count,
        [this] {
            auto* card = new MaterialCard;
            card->setFixedHeight(kCardHeight);
            connect(card, &MaterialCard::opened, this, &StudyMateralsDesktopPage::open);
            return card;
        },
        [](QWidget* widget, int index) {
            // The list is read at bind time, so cards show the state's current entries.
            const auto& list = state<StudyMateralsProveder>().materialsList;
            static_cast<MaterialCard*>(widget)->setMaterial(index,
                                                            materialCardName(list[index].name));
        });
}

void StudyMateralsDesktopPage::open(int index)
{
    auto& materials = state<StudyMateralsProveder>();
    // An index outside the current list is ignored.
    if (index < 0 || index >= materials.materialsList.size())
        return;
    const auto& material = materials.materialsList[index];
    materials.showPdf = true;
    // A material with no path passes the text "null" to mediaUrl.
    materials.pdfUrl = Session::mediaUrl(material.materials.value_or(QStringLiteral("null")));
    materials.pdfName = material.name.value_or(QString());
    materials.notifyListeners();
}
