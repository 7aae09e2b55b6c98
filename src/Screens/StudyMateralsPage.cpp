/*
 * Shows the study materials held by StudyMateralsProveder as cards in a LazyColumn, and rebuilds
 * them whenever that state signals a change. While the list loads, the progress circle replaces
 * the scroll area and the list is emptied. The title size and each card's picture size switch when
 * the window crosses 600 pixels wide. A tapped card pushes a PDFViewPage for that material.
 */
#include "Screens/StudyMateralsPage.h"

#include "Provider/StateRegistry.h"
#include "Provider/StudyMateralsProveder.h"
#include "Screens/Materials/MaterialCard.h"
#include "Screens/PDFViewPage.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"
#include "Widgets/ProgressCircle.h"
#include "Widgets/Theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kWideWindow = 600;
// A card's height is its width divided by this, so a 440-wide card is 100 high.
constexpr double kRowWidthToHeight = 4.4;
constexpr int kSmallPicture = 40;
constexpr int kLargePicture = 80;
constexpr int kSmallTitle = 20;
constexpr int kLargeTitle = 24;
constexpr int kListMargin = 8;
constexpr int kRowGap = 6;
} // namespace

StudyMateralsPage::StudyMateralsPage(QWidget* parent)
    : Page(parent), m_appBar(new AppBar(QStringLiteral("Study Materials"))),
      m_progress(new ProgressCircle), m_scroll(new QScrollArea), m_list(new LazyColumn)
{
    setObjectName(QStringLiteral("StudyMateralsPage"));
    Theme::fillBackground(this, Theme::mobileBackground);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("materialsContent"));
    auto* listColumn = new QVBoxLayout(content);
    listColumn->setContentsMargins(kListMargin, kListMargin, kListMargin, kListMargin);
    listColumn->addWidget(m_list);
    listColumn->addStretch();
    m_list->setSpacing(kRowGap);
    m_scroll->setWidget(content);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Neither the viewport nor the content fills its background, so the page's own background
    // shows behind the cards.
    m_scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_appBar);
    // The progress circle and the scroll area both stretch, and refresh shows only one of them at
    // a time.
    column->addWidget(m_progress, 1, Qt::AlignCenter);
    column->addWidget(m_scroll, 1);

    connect(&state<StudyMateralsProveder>(), &ChangeNotifier::changed, this,
            &StudyMateralsPage::refresh);
    // applySizes runs first, so m_wide is set before refresh builds the first cards.
    applySizes();
    refresh();
}

void StudyMateralsPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // Sizes are reapplied only when the window crosses the 600 threshold; other resizes leave the
    // fonts and rows alone.
    const bool wide = window()->width() > kWideWindow;
    if (wide != m_wide)
        applySizes();
}

void StudyMateralsPage::applySizes()
{
    m_wide = window()->width() > kWideWindow;
    m_appBar->titleLabel()->setFont(Theme::font(m_wide ? kLargeTitle : kSmallTitle, QFont::Medium));
    // The rows are refreshed so the cards can take the picture size that m_wide now selects.
    m_list->refreshRows();
}

void StudyMateralsPage::refresh()
{
    const auto& materials = state<StudyMateralsProveder>();
    m_progress->setVisible(materials.isLoading);
    m_scroll->setVisible(!materials.isLoading);
    if (materials.isLoading) {
        m_list->clear();
        return;
    }
    m_list->setRows(
        int(materials.materialsList.size()),
        [this](int index) {
            auto* card = new MaterialCard;
            card->setWidthToHeight(kRowWidthToHeight);
            connect(card, &MaterialCard::opened, this, &StudyMateralsPage::open);
            const auto& list = state<StudyMateralsProveder>().materialsList;
            card->setMaterial(index, materialCardName(list[index].name));
            card->setPictureSize(m_wide ? kLargePicture : kSmallPicture);
            return card;
        },
        [this](QWidget* row, int index) {
            auto* card = static_cast<MaterialCard*>(row);
            const auto& list = state<StudyMateralsProveder>().materialsList;
            card->setMaterial(index, materialCardName(list[index].name));
            card->setPictureSize(m_wide ? kLargePicture : kSmallPicture);
        });
}

void StudyMateralsPage::open(int index)
{
    const auto& list = state<StudyMateralsProveder>().materialsList;
    // An index outside the current list opens nothing.
    if (index < 0 || index >= list.size())
        return;
    const auto& material = list[index];
    // A material without a file still opens, on an address that the viewer reports it cannot load.
    const QString url = Session::mediaUrl(material.materials.value_or(QStringLiteral("null")));
    // A material without a name opens with an empty title.
    Navigator::current().push(new PDFViewPage(url, material.name.value_or(QString())));
}
