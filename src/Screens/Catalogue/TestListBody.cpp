/*
 * The body of a test list stacks an optional strip of subsection chips, an empty-list view and a
 * lazy column of TestCards. refresh reads AllTestListProveder to choose between area tests
 * (testType 1, one list per chosen chip) and a plain list. It hands the column a maker and a
 * binder once and later passes only new counts. A card's buttons lead to start, which asks
 * StartTestProveder for access before opening the instructions, or to analyse, which loads the
 * test's analysis. applyWindowSize passes the width to every made card and keeps it for cards
 * bound later.
 */
#include "Screens/Catalogue/TestListBody.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/FramePages.h"
#include "Provider/MenueProveder.h"
#include "Provider/SingleTestAnalysisProveder.h"
#include "Provider/StartTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/InstructionScreen.h"
#include "Screens/SingleTestAnalyze.h"
#include "Session/Session.h"
#include "Widgets/ChipStrip.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"

#include <QVBoxLayout>

namespace {
constexpr int kChipGap = 10;
} // namespace

TestListBody::TestListBody(TestCard::Look look, QWidget* parent)
    : QWidget(parent), m_look(look), m_layout(new QVBoxLayout(this)), m_chipStrip(new ChipStrip),
      m_chipGap(new QWidget),
      m_empty(look == TestCard::Look::Desktop ? emptyContaner(800) : emptyContaner2(800)),
      m_column(new LazyColumn)
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_chipGap->setFixedHeight(kChipGap);
    m_layout->addWidget(m_chipStrip);
    m_layout->addWidget(m_chipGap);
    m_layout->addWidget(m_empty);
    m_layout->addWidget(m_column);
    // Room the cards leave stays below them: the chips and the cards keep their places when a
    // chip with fewer tests is chosen.
    m_layout->addStretch(1);
    m_chipStrip->hide();
    m_chipGap->hide();
    // The chosen chip's index is kept, and refresh rebuilds the list for it.
    connect(m_chipStrip, &ChipStrip::chipChosen, this, [this](int index) {
        selectedSubSection = index;
        refresh();
    });
}

void TestListBody::refresh()
{
    const auto& provider = state<AllTestListProveder>();
    const bool desktop = m_look == TestCard::Look::Desktop;
    int count = 0;
    int gap = desktop ? 20 : 10;

    // testType 1 shows area tests with chips; 5 adds Percentile and Rank to finished records;
    // other values give a plain list.
    m_areaTests = provider.testType == 1;
    m_chipStrip->setVisible(m_areaTests);
    m_chipGap->setVisible(m_areaTests);
    // In area mode the empty view stays hidden even when the chosen chip has no tests.
    if (m_areaTests) {
        m_empty->hide();
        QStringList names;
        names.reserve(provider.subsections.size());
        for (const QJsonValue& sub : provider.subsections)
            names << jsonText(sub.toObject().value(QStringLiteral("sub_section_name")));
        m_chipStrip->setNames(names);
        m_chipStrip->setChosen(selectedSubSection);
        // A chip without a list of tests shows nothing below the strip.
        m_areaList = selectedSubSection >= 0 && selectedSubSection < provider.subsectionMocks.size()
                         ? provider.subsectionMocks[selectedSubSection].toArray()
                         : QJsonArray();
        count = int(m_areaList.size());
        gap = 10;
    } else {
        m_areaList = {};
        m_percentileAndRank = provider.testType == 5;
        m_empty->setVisible(provider.testList.isEmpty());
        count = int(provider.testList.size());
    }

    // Each card's shadow lies inside its bounds, so both shadows are taken off the spacing and the
    // visible gap between cards equals gap.
    m_column->setSpacing(gap - 2 * ShadowCard::kShadow);
    // The column keeps these lambdas; later refreshes pass only the count, and bindCard reads
    // m_areaList or testList as they are then.
    if (!m_rowsSet) {
        m_rowsSet = true;
        m_column->setRows(
            count, [this](int index) { return makeCard(index); },
            [this](QWidget* card, int index) { bindCard(static_cast<TestCard*>(card), index); });
    } else {
        m_column->refreshRows(count);
    }
}

TestCard* TestListBody::makeCard(int index)
{
    auto* card = new TestCard(m_look);
    // facts() is read at click time, so a card reused for another test starts or analyses that
    // test.
    connect(card, &TestCard::startPressed, this, [this, card] { start(card->facts()); });
    connect(card, &TestCard::analysePressed, this, [this, card] { analyse(card->facts()); });
    bindCard(card, index);
    return card;
}

void TestListBody::bindCard(TestCard* card, int index)
{
    const bool desktop = m_look == TestCard::Look::Desktop;
    TestCard::Facts facts;
    if (m_areaTests) {
        facts = TestCard::factsOf(m_areaList.at(index).toObject());
        if (desktop)
            Console::write(QStringLiteral("NewEndData: ") + facts.isEnd);
    } else {
        const auto& tests = state<AllTestListProveder>().testList;
        // An index past the list leaves the card showing its earlier test.
        if (index >= tests.size())
            return;
        facts = TestCard::factsOf(tests[index]);
        if (desktop)
            Console::write(QStringLiteral("MyEndDate: ") + facts.isEnd);
    }
    // A card kept aside while the window changed size catches up as it is shown again.
    card->applyWindowWidth(m_windowWidth);
    card->bind(std::move(facts), !m_areaTests && m_percentileAndRank);
}

void TestListBody::applyWindowSize(int width, int height)
{
    m_windowWidth = width;
    // The empty view is told the height only when it changes.
    if (height != m_windowHeight) {
        m_windowHeight = height;
        m_empty->setAvailableHeight(height);
    }
    // Only cards already made are updated here; the others get the width in bindCard.
    for (QWidget* card : m_column->madeRows())
        static_cast<TestCard*>(card)->applyWindowWidth(width);
}

int TestListBody::cardCount() const
{
    return m_column->count();
}

QList<TestCard*> TestListBody::cards() const
{
    QList<TestCard*> out;
    for (QWidget* card : m_column->madeRows())
        out << static_cast<TestCard*>(card);
    return out;
}

TestCard* TestListBody::scrollToCard(int index)
{
    return static_cast<TestCard*>(m_column->scrollToRow(index));
}

void TestListBody::start(const TestCard::Facts& facts)
{
    std::optional<SectionTestList> record = facts.record;
    // An area test's record is built from its JSON object; if that fails, nothing starts.
    if (facts.areaTest) {
        record = SectionTestList::fromJson(facts.object);
        if (!record)
            return;
        Console::write(jsonText(record->id));
    }
    const QString key = jsonText(record->id);
    // While an access check for a test's id is pending, further taps on it are ignored; the id is
    // released when the answer comes.
    if (m_checking.contains(key))
        return;
    m_checking.insert(key);
    state<StartTestProveder>().accessTest(
        record->id, this, [this, key, record](const std::optional<QString>& answer) {
            m_checking.remove(key);
            // With no answer nothing happens; only the answer "0" opens the instructions.
            if (!answer)
                return;
            Console::write(QStringLiteral("MyNewCheck: ") + *answer);
            if (*answer == QLatin1String("0"))
                Navigator::current().push(new InstructionScreen(*record));
        });
}

void TestListBody::analyse(const TestCard::Facts& facts)
{
    Session::selectedTestTitle = facts.title.value_or(QString());
    // The list's own look decides, not the device: on "MacOS" a paused test leads on to the
    // phone's test pages, where no frame shows.
    auto& analysis = state<SingleTestAnalysisProveder>();
    // The desktop switches the menu's page and then loads; phones load and push a screen. Both
    // load only when the test has an id.
    if (m_look == TestCard::Look::Desktop) {
        state<MenueProveder>().updateScreen(PageName::SingleTestAnalyze);
        if (facts.id)
            analysis.loadData(*facts.id);
        return;
    }
    if (facts.id)
        analysis.loadData(*facts.id);
    Navigator::current().push(new SingleTestAnalyze(0));
}
