/*
 * Opens the two daily drills and builds the cards that start them. openDailyDrill picks the
 * speed-math or vocabulary provider, reads that drill's stored score and total from preferences,
 * writes them to the console, and opens the drill with a question count that depends on the home
 * model's purchase list. DrillCard keeps its drill kind and picture file so that a tap can open
 * the drill and setSizes can redraw the picture at a new height. DailyTestBlock puts a heading
 * over the two cards and passes its sizes down to both.
 */
#include "Screens/Start/DailyDrills.h"

#include "platform/Console.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/SpeedMathTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Provider/VocabularyTestProvider.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kWithPurchases = 6;
constexpr int kWithoutPurchases = 2;
} // namespace

void openDailyDrill(DrillKind drill)
{
    const bool speedMath = drill == DrillKind::SpeedMath;
    // The cast gives both branches the shared provider type, so the rest of the function serves
    // either drill.
    DrillTestProvider& provider =
        speedMath ? static_cast<DrillTestProvider&>(state<SpeedMathTestProvider>())
                  : state<VocabularyTestProvider>();
    const DrillSettings& settings = provider.settings();
    const PreferenceStore& store = Platform::current().preferences();
    int score = 0;
    int total = 0;
    // Score and total are read only when the score key is stored; otherwise both stay 0, and a
    // missing total reads as 0 as well.
    if (store.contains(settings.scoreKey)) {
        score = store.value(settings.scoreKey, 0).toInt();
        total = store.value(settings.totalKey, 0).toInt();
    }
    // Only known purchases earn the long run: a reply without the list gets the short one.
    const auto& purchase = state<HomeScreenProvider>().homeModel.purchase;
    // No purchase list, or an empty one, gives the short run of 2; any listed purchase gives 6.
    const int count = purchase && !purchase->isEmpty() ? kWithPurchases : kWithoutPurchases;
    Console::write(settings.scoreKey + QStringLiteral(": ") + QString::number(score));
    // Speed math logs only its score; vocabulary also logs its total and the question count.
    if (!speedMath) {
        Console::write(QStringLiteral("Total: ") + QString::number(total));
        Console::write(QStringLiteral("TestCount: ") + QString::number(count));
    }
    provider.open(count);
}

DrillCard::DrillCard(DrillKind drill, QWidget* parent)
    : ShadowCard(8, parent), m_drill(drill),
      m_file(drill == DrillKind::SpeedMath ? QStringLiteral(":/assets/images/math.png")
                                           : QStringLiteral(":/assets/images/v2.png")),
      m_picture(new QLabel), m_name(new QLabel)
{
    const QString name =
        drill == DrillKind::SpeedMath ? QStringLiteral("Speed Math") : QStringLiteral("Vocabulary");
    setObjectName(drill == DrillKind::SpeedMath ? QStringLiteral("speedMathCard")
                                                : QStringLiteral("vocabularyCard"));
    m_name->setText(name);
    m_name->setAlignment(Qt::AlignCenter);
    m_picture->setAlignment(Qt::AlignCenter);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    column->addStretch();
    column->addWidget(m_picture);
    column->addWidget(m_name);
    column->addStretch();
    makeAction(name);
    // Every tap goes through openDailyDrill, so a card opens the drill exactly as any other start
    // page would.
    connect(this, &ShadowCard::clicked, this, [this] { openDailyDrill(m_drill); });
    // These are the starting sizes; the owning block may call setSizes again for another width.
    setSizes(100, 50, 16);
}

void DrillCard::setSizes(int cardHeight, int pictureHeight, int textPixels)
{
    setFixedHeight(cardHeight);
    // The picture is rendered again from its file at each new height, which is why the card keeps
    // the file path.
    showPicture(m_picture, SharpPicture::toHeight(m_file, pictureHeight));
    m_name->setFont(Theme::font(textPixels, QFont::Bold));
}

DailyTestBlock::DailyTestBlock(QWidget* parent)
    : QWidget(parent), m_heading(new QLabel(QStringLiteral("Daily Test"))),
      m_speedMath(new DrillCard(DrillKind::SpeedMath)),
      m_vocabulary(new DrillCard(DrillKind::Vocabulary))
{
    m_heading->setObjectName(QStringLiteral("dailyTestHeading"));
    auto* cards = new QHBoxLayout;
    cards->setSpacing(12);
    // Equal stretch factors give the two cards the same width whatever the block's width.
    cards->addWidget(m_speedMath, 1);
    cards->addWidget(m_vocabulary, 1);
    auto* column = new QVBoxLayout(this);
    // No margins of its own: the page around the block sets its spacing from the edges.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(m_heading);
    column->addLayout(cards);
}

DrillCard* DailyTestBlock::card(DrillKind drill) const
{
    return drill == DrillKind::SpeedMath ? m_speedMath : m_vocabulary;
}

void DailyTestBlock::setSizes(int headingPixels, int cardHeight, int pictureHeight, int textPixels)
{
    m_heading->setFont(Theme::font(headingPixels, QFont::Bold));
    m_speedMath->setSizes(cardHeight, pictureHeight, textPixels);
    m_vocabulary->setSizes(cardHeight, pictureHeight, textPixels);
}
