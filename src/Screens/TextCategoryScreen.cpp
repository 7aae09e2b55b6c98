/*
 * Shows the phone "Choose Test" page: one card per test-type label, in a one-column grid under a
 * white app bar. Tapping a card maps its label to a numeric type, asks the test-list state for
 * that type's exam data and pushes the exam page. The top gap, picture size and name font follow
 * the window's size; they are set at construction and again on every resize. Back pops normally,
 * or, when backToHome is nonzero, pushes the home page and refuses the pop.
 */
#include "Screens/TextCategoryScreen.h"

#include "DesktopScreen/DeskTopView/GetExamScreen.h"
#include "platform/Console.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Home.h"
#include "Widgets/AppBar.h"
#include "Widgets/AspectGrid.h"
#include "Widgets/Navigator.h"
#include "Widgets/ScrollBody.h"
#include "Widgets/ShadowCard.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"
#include "Widgets/WindowSize.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

TextCategoryScreen::TextCategoryScreen(int backTo)
    : backToHome(backTo), m_appBar(AppBar::white(QStringLiteral("Choose Test"))),
      m_topGap(new QWidget), m_entries(new AspectGrid(1, 10, 4.4))
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_topGap);
    column->addWidget(m_entries);
    column->addStretch();

    // Tiles are built in label order, so tile i shows testTypeLabels[i]. The in-class initializer
    // fills that list before the constructor body runs.
    m_entries->setTiles(int(testTypeLabels.size()), [this](int i) { return makeEntry(i); });

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_appBar);
    outer->addWidget(scrollBody(content, Theme::mobileBackground));
    applyWidth();
}

QWidget* TextCategoryScreen::makeEntry(int i)
{
    const QString label = testTypeLabels[i];
    // Writes the one-based entry number, for example "1" for the first tile.
    Console::write(QString::number(i + 1));
    auto* card = new ShadowCard(5);
    card->setObjectName(QStringLiteral("testTypeEntry"));
    card->setCursor(Qt::PointingHandCursor);
    card->makeAction(label);
    auto* row = new QHBoxLayout(card);
    // The margins include the card's shadow, so the picture and the arrow sit 12 pixels inside the
    // visible card.
    row->setContentsMargins(ShadowCard::kShadow + 12, 0, ShadowCard::kShadow + 12, 0);
    row->setSpacing(0);
    auto* picture = new QLabel;
    picture->setObjectName(QStringLiteral("picture"));
    picture->setAlignment(Qt::AlignCenter);
    auto* name = new QLabel(label);
    name->setObjectName(QStringLiteral("label"));
    auto* arrow = new QLabel(QStringLiteral("→"));
    arrow->setFont(Theme::font(24));
    row->addWidget(picture);
    row->addSpacing(15);
    row->addWidget(name, 1);
    row->addWidget(arrow);
    // choose works from the label text, not from the index.
    connect(card, &ShadowCard::clicked, this, [this, label] { choose(label); });
    // Sizing here makes a new tile match the current width before the next resize.
    sizeEntry(card);
    return card;
}

void TextCategoryScreen::sizeEntry(QWidget* entry) const
{
    const int w = WindowSize::width(this);
    // A width of 700 gives 80-pixel pictures and 30-point names; a width of 400 gives 40 and 18.
    const int box = w > 600 ? 80 : 40;
    // The parts are found by the object names "picture" and "label" set in makeEntry, so both
    // places must keep the same names.
    auto* image = entry->findChild<QLabel*>(QStringLiteral("picture"));
    image->setFixedSize(box, box);
    // Scaled once for each size, whatever the number of entries and resize steps.
    showPicture(image,
                SharpPicture::fitted(QStringLiteral(":/assets/images/test1.png"), QSize(box, box)));
    entry->findChild<QLabel*>(QStringLiteral("label"))
        ->setFont(Theme::font(w > 600 ? 30 : 18, QFont::Medium));
}

bool TextCategoryScreen::canPop()
{
    // Back from here leads home when the page below is the analysis or a paused runner.
    if (backToHome != 0) {
        Navigator::current().push(new Home);
        return false;
    }
    return true;
}

void TextCategoryScreen::choose(const QString& label)
{
    // Any other label keeps type 2, which is what "Sectional Mocks" gets. For example, "Full
    // Mocks" loads type 5.
    int type = 2;
    if (label == QLatin1String("Mini Mocks"))
        type = 4;
    else if (label == QLatin1String("Full Mocks"))
        type = 5;
    else if (label == QLatin1String("Area Mocks"))
        type = 1;
    state<AllTestListProveder>().loadGetExamData(type);
    Navigator::current().push(new GetExamScreen(GetExamScreen::Place::OwnPage));
}

void TextCategoryScreen::applyWidth()
{
    const int w = WindowSize::width(this);
    m_appBar->setSizes(w > 600 ? 25 : 18, 40);
    // The top gap is one percent of the window height, for example 8 pixels for 800.
    m_topGap->setFixedHeight(WindowSize::height(this) / 100);
    // Tiles made earlier would otherwise keep their old picture size and font.
    for (QWidget* tile : m_entries->tiles())
        sizeEntry(tile);
}

void TextCategoryScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    applyWidth();
}
