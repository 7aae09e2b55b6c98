#include "Screens/Catalogue/TestListBody.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/MenueProveder.h"
#include "Provider/SingleTestAnalysisProveder.h"
#include "Provider/StartTestProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/InstructionScreen.h"
#include "Screens/SingleTestAnalyze.h"
#include "Session/Session.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
constexpr int kChipStripHeight = 40;

QString chipStyle(bool selected)
{
    return selected
               ? QStringLiteral("QPushButton { background: %1; color: white; border: 1px solid %1;"
                                " border-radius: 18px; padding: 0 16px; }")
                     .arg(Theme::brandNavy.name())
               : QStringLiteral("QPushButton { background: white; color: %1; border: 1px solid"
                                " #BDBDBD; border-radius: 18px; padding: 0 16px; }")
                     .arg(Theme::brandNavy.name());
}
} // namespace

TestListBody::TestListBody(TestCard::Look look, QWidget* parent)
    : QWidget(parent), m_look(look), m_layout(new QVBoxLayout(this)), m_chipStrip(new QScrollArea),
      m_chipRow(new QHBoxLayout),
      m_empty(look == TestCard::Look::Desktop ? emptyContaner(800) : emptyContaner2(800))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    auto* chips = new QWidget;
    chips->setAutoFillBackground(false);
    chips->setLayout(m_chipRow);
    m_chipRow->setContentsMargins(0, 0, 0, 0);
    m_chipRow->setSpacing(8);
    m_chipStrip->setObjectName(QStringLiteral("chipStrip"));
    m_chipStrip->setFrameShape(QFrame::NoFrame);
    m_chipStrip->setFixedHeight(kChipStripHeight);
    m_chipStrip->setWidgetResizable(true);
    m_chipStrip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_chipStrip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_chipStrip->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget"
                                              " { background: transparent; }"));
    m_chipStrip->setWidget(chips);
    m_chipStrip->viewport()->installEventFilter(this);
    m_layout->addWidget(m_chipStrip);
    m_layout->addWidget(m_empty);
}

bool TestListBody::eventFilter(QObject* watched, QEvent* event)
{
    // The strip has no scroll bar and no height to scroll: an ordinary wheel turn moves it
    // sideways, so that chips past the right edge can be reached with a mouse.
    if (watched == m_chipStrip->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        const int steps = qAbs(delta.y()) > qAbs(delta.x()) ? delta.y() : delta.x();
        QScrollBar* bar = m_chipStrip->horizontalScrollBar();
        bar->setValue(bar->value() - steps * bar->singleStep() / 40);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TestListBody::clear()
{
    for (TestCard* card : std::as_const(m_cards)) {
        card->hide();
        card->deleteLater();
    }
    m_cards.clear();
    for (QPushButton* chip : std::as_const(m_chips)) {
        chip->hide();
        chip->deleteLater();
    }
    m_chips.clear();
    // Spacers between the cards go with them.
    for (int i = m_layout->count() - 1; i >= 0; --i) {
        QLayoutItem* item = m_layout->itemAt(i);
        if (item->widget() != m_chipStrip && item->widget() != m_empty)
            delete m_layout->takeAt(i);
    }
    while (QLayoutItem* item = m_chipRow->takeAt(0))
        delete item;
}

void TestListBody::addCard(TestCard* card, int gapBefore)
{
    if (!m_cards.isEmpty())
        m_layout->addSpacing(gapBefore - 2 * ShadowCard::kShadow);
    m_layout->addWidget(card);
    card->applyWindowWidth(m_windowWidth);
    m_cards << card;
    connect(card, &TestCard::startPressed, this, [this, card] { start(card->facts()); });
    connect(card, &TestCard::analysePressed, this, [this, card] { analyse(card->facts()); });
}

void TestListBody::refresh()
{
    clear();
    const auto& provider = state<AllTestListProveder>();
    const bool desktop = m_look == TestCard::Look::Desktop;

    if (provider.testType == 1) {
        m_empty->hide();
        m_chipStrip->show();
        for (int i = 0; i < provider.subsections.size(); ++i) {
            const QString name = jsonText(
                provider.subsections[i].toObject().value(QStringLiteral("sub_section_name")));
            auto* chip = new QPushButton(name);
            chip->setObjectName(QStringLiteral("subSectionChip"));
            chip->setCursor(Qt::PointingHandCursor);
            chip->setFixedHeight(kChipStripHeight - 4);
            chip->setFont(Theme::font(16, QFont::Medium));
            chip->setStyleSheet(chipStyle(i == selectedSubSection));
            connect(chip, &QPushButton::clicked, this, [this, i] {
                selectedSubSection = i;
                refresh();
            });
            m_chipRow->addWidget(chip);
            m_chips << chip;
        }
        m_chipRow->addStretch();
        m_layout->addSpacing(10);
        // A chip without a list of tests shows nothing below the strip.
        const QJsonArray tests = selectedSubSection < provider.subsectionMocks.size()
                                     ? provider.subsectionMocks[selectedSubSection].toArray()
                                     : QJsonArray();
        for (const QJsonValue& test : tests) {
            TestCard::Facts facts = TestCard::factsOf(test.toObject());
            if (desktop)
                Console::write(QStringLiteral("NewEndData: ") + facts.isEnd);
            addCard(new TestCard(std::move(facts), m_look, false), 10);
        }
        m_layout->addStretch();
        return;
    }

    m_chipStrip->hide();
    m_empty->setVisible(provider.testList.isEmpty());
    for (const SectionTestList& test : provider.testList) {
        TestCard::Facts facts = TestCard::factsOf(test);
        if (desktop)
            Console::write(QStringLiteral("MyEndDate: ") + facts.isEnd);
        addCard(new TestCard(std::move(facts), m_look, provider.testType == 5), desktop ? 20 : 10);
    }
    m_layout->addStretch();
}

void TestListBody::applyWindowSize(int width, int height)
{
    m_windowWidth = width;
    m_empty->setAvailableHeight(height);
    for (TestCard* card : std::as_const(m_cards))
        card->applyWindowWidth(width);
}

void TestListBody::start(const TestCard::Facts& facts)
{
    std::optional<SectionTestList> record = facts.record;
    if (facts.areaTest) {
        record = SectionTestList::fromJson(facts.object);
        if (!record)
            return;
        Console::write(jsonText(record->id));
    }
    const QString key = jsonText(record->id);
    if (m_checking.contains(key))
        return;
    m_checking.insert(key);
    state<StartTestProveder>().accessTest(
        record->id, this, [this, key, record](const std::optional<QString>& answer) {
            m_checking.remove(key);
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
    const std::optional<int> id = facts.id;
    if (m_look == TestCard::Look::Desktop) {
        state<MenueProveder>().updateScreen(QStringLiteral("SingleTestAnalyze"));
        if (id)
            state<SingleTestAnalysisProveder>().loadData(*id);
        return;
    }
    if (id)
        state<SingleTestAnalysisProveder>().loadData(*id);
    Navigator::current().push(new SingleTestAnalyze(0));
}
