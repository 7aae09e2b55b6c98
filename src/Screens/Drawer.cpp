/*
 * Builds the side menu that slides in over a host widget. MainDrawer covers the whole host and
 * dims it, and an EdgeSlide moves the panel through the offset callback. An event filter on the
 * host keeps the drawer covering the host after resizes, and a tap on the dimmed strip or a drag
 * toward the left edge closes it. refresh sets the header and each row's highlight and visibility
 * from the session values and MenusProveder, and runs again on each MenusProveder change. Each
 * DrawerItem emits clicked, which is connected to an action that updates provider state and pushes
 * a page.
 */
#include "Screens/Drawer.h"

#include "AccountDeletionDialog.h"
#include "BuildSettings.h"
#include "DesktopScreen/DeskTopView/GetExamScreen.h"
#include "LoginScreen/LoginScreen.h"
#include "platform/Console.h"
#include "platform/Platform.h"
#include "Provider/AllAnalysisProvider.h"
#include "Provider/AllTestListProveder.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/LookPages.h"
#include "Provider/MenusProveder.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/OrderListProvider.h"
#include "Provider/StateRegistry.h"
#include "Screens/AnalyzeScreen.h"
#include "Screens/HelpScreen.h"
#include "Screens/Home.h"
#include "Screens/OrderList.h"
#include "Session/ForgetSignedInStudent.h"
#include "Session/Session.h"
#include "Widgets/EdgeSlide.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/LinkPicture.h"
#include "Widgets/Navigator.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Tappable.h"
#include "Widgets/Theme.h"
#include "Widgets/TouchScroll.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace {
const QColor kHighlight = Theme::argb(0xFFEEEEEE);
const QColor kDeleteRed = Theme::argb(0xFFE53935);
// The avatar is a circle this many pixels across, holding a 45 px letter.
constexpr int kAvatar = 90;
constexpr int kItemIcon = 24;
constexpr int kSocialIcon = 26;

// Paints a navy circle with the letter in white at its centre; an empty letter leaves a plain
// circle.
SharpPicture avatar(const QString& initial)
{
    return SharpPicture::painted(QSize(kAvatar, kAvatar),
                                 [initial](QPainter& p, const QRectF& box) {
                                     p.setPen(Qt::NoPen);
                                     p.setBrush(Theme::brandNavy);
                                     p.drawEllipse(box);
                                     p.setPen(Qt::white);
                                     p.setFont(Theme::font(45, QFont::Bold));
                                     p.drawText(box, Qt::AlignCenter, initial);
                                 });
}

} // namespace

DrawerItem::DrawerItem(const QIcon& icon, const QString& title, const QColor& titleColor,
                       QWidget* parent)
    : QWidget(parent), m_title(new QLabel(title))
{
    // The object name limits the background rule in setHighlighted to the item itself, so the
    // labels inside keep their own backgrounds. WA_StyledBackground lets a plain QWidget paint
    // that rule.
    setObjectName(QStringLiteral("drawerItem"));
    setAttribute(Qt::WA_StyledBackground, true);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(52);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 4, 16, 4);
    row->setSpacing(28);
    auto* iconLabel = new QLabel;
    // The icon label keeps its size even without an icon, so rows made with an empty icon, such as
    // the test types, line up their titles with the others.
    iconLabel->setFixedSize(kItemIcon, kItemIcon);
    if (!icon.isNull())
        showIcon(iconLabel, icon, kItemIcon);
    row->addWidget(iconLabel);
    makeTappable(this, title, [this] { Q_EMIT clicked(); });
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(Theme::font(18));
    m_title->setStyleSheet(
        QStringLiteral("color: %1; background: transparent;").arg(titleColor.name()));
    row->addWidget(m_title, 1);
    // Sets the first white background through the same rule that highlighting changes.
    setHighlighted(false);
}

QString DrawerItem::title() const
{
    return m_title->text();
}

void DrawerItem::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    setStyleSheet(QStringLiteral("#drawerItem { background: %1; }")
                      .arg(highlighted ? kHighlight.name() : QStringLiteral("white")));
}

void DrawerItem::setTrailingIcon(const QIcon& icon)
{
    // The trailing label is made on first use and added after the title, whose stretch factor of 1
    // pushes the label to the right end.
    if (!m_trailing) {
        m_trailing = new QLabel;
        layout()->addWidget(m_trailing);
    }
    showIcon(m_trailing, icon, kItemIcon);
}

void DrawerItem::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the item, after the press was dragged off it, emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

MainDrawer* MainDrawer::open(QWidget* host)
{
    // The drawer is parented to the host, and raise puts it above the host's other children.
    auto* drawer = new MainDrawer(host);
    drawer->show();
    drawer->raise();
    return drawer;
}

MainDrawer::MainDrawer(QWidget* host)
    : QWidget(host), m_panel(new QWidget(this)),
      m_slide(new EdgeSlide(
          [this](int offset) { m_panel->setGeometry(-offset, 0, panelWidth(), height()); },
          [this] { return panelWidth(); }, this)),
      m_initial(new QLabel), m_name(new ElidedLabel), m_email(new ElidedLabel)
{
    setObjectName(QStringLiteral("mainDrawer"));
    m_panel->setObjectName(QStringLiteral("drawerPanel"));
    m_panel->setAttribute(Qt::WA_StyledBackground, true);
    m_panel->setStyleSheet(QStringLiteral("#drawerPanel, #drawerList { background: white; }"));
    // The drawer watches the host's events so that it can follow the host's size; see eventFilter.
    host->installEventFilter(this);
    connect(m_slide, &EdgeSlide::closed, this, &MainDrawer::close);
    // Dragged toward the left edge, by the panel or by the dimmed page beside it.
    TouchScroll::makeDragAway(
        this, Qt::LeftEdge, [this](int offset) { m_slide->dragTo(offset); },
        [this] { m_slide->endDrag(); });

    auto* column = new QVBoxLayout(m_panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(50);
    column->addWidget(m_initial, 0, Qt::AlignHCenter);
    column->addSpacing(5);
    // A name or an address wider than the drawer ends in an ellipsis rather than being cut off
    // at both edges.
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setFont(Theme::font(18, QFont::Bold));
    m_name->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::grey900.name()));
    m_email->setAlignment(Qt::AlignCenter);
    m_email->setStyleSheet(QStringLiteral("color: grey;"));
    m_email->setFont(Theme::font(14));
    column->addWidget(m_name, 0, Qt::AlignHCenter);
    column->addWidget(m_email, 0, Qt::AlignHCenter);

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* listWidget = new QWidget;
    listWidget->setObjectName(QStringLiteral("drawerList"));
    auto* list = new QVBoxLayout(listWidget);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    scroll->setWidget(listWidget);
    column->addWidget(scroll, 1);

    const auto icon = [](OutlineIcon kind) { return outlineIcon(kind, Theme::grey600); };
    addItem(list, icon(OutlineIcon::Home), QStringLiteral("Home"), &MainDrawer::openHome,
            Theme::grey900);
    addItem(list, icon(OutlineIcon::Document), QStringLiteral("Practice Test"),
            &MainDrawer::togglePracticeTest, Theme::grey900)
        ->setTrailingIcon(icon(OutlineIcon::ArrowDown));
    // Each title is paired with the number that openTests hands to loadGetExamData.
    const QList<std::pair<QString, int>> testTypes = {{QStringLiteral("Area Mocks"), 1},
                                                      {QStringLiteral("Sectional Mocks"), 2},
                                                      {QStringLiteral("Mini Mocks"), 4},
                                                      {QStringLiteral("Full Mocks"), 5}};
    for (const auto& [title, testType] : testTypes) {
        auto* row = new DrawerItem(QIcon(), title, Theme::grey600);
        connect(row, &DrawerItem::clicked, this,
                [this, testType = testType] { openTests(testType); });
        list->addWidget(row);
        m_items << row;
        // Test rows go into both lists: m_items lets item() and the highlight loop find them, and
        // m_testTypes lets refresh show or hide them together.
        m_testTypes << row;
    }
    addItem(list, icon(OutlineIcon::Analytics), QStringLiteral("Analyse"),
            &MainDrawer::openAnalysis, Theme::grey900);
    addItem(list, icon(OutlineIcon::List), QStringLiteral("My Courses"), &MainDrawer::openMyCourses,
            Theme::grey900);
    addItem(list, icon(OutlineIcon::Help), QStringLiteral("Support"), &MainDrawer::openSupport,
            Theme::grey900);
    addItem(list, icon(OutlineIcon::Logout), QStringLiteral("Log Out"), &MainDrawer::logOut,
            Theme::grey900);
    addItem(list, outlineIcon(OutlineIcon::Delete, kDeleteRed), QStringLiteral("Delete Account"),
            &MainDrawer::confirmDeletion, kDeleteRed);
    list->addStretch();

    column->addSpacing(20);
    auto* follow = new QHBoxLayout;
    follow->setSpacing(15);
    follow->addStretch();
    auto* followLabel = new QLabel(QStringLiteral("Follow us on : -"));
    followLabel->setFont(Theme::font(18, QFont::Bold));
    follow->addWidget(followLabel);
    const auto picture = [](const QString& name) {
        return SharpPicture::fitted(name, QSize(kSocialIcon, kSocialIcon));
    };
    m_social = {new LinkPicture(socialProfileSymbol(kSocialIcon),
                                QString::fromUtf8(BuildSettings::socialProfileUrl),
                                QStringLiteral("Social network page")),
                new LinkPicture(picture(QStringLiteral(":/assets/images/f2.png")),
                                QString::fromUtf8(BuildSettings::videoChannelUrl),
                                QStringLiteral("Video channel")),
                new LinkPicture(picture(QStringLiteral(":/assets/images/f3.png")),
                                QString::fromUtf8(BuildSettings::photoPageUrl),
                                QStringLiteral("Photo page"))};
    for (QWidget* link : m_social)
        follow->addWidget(link);
    follow->addStretch();
    column->addLayout(follow);
    column->addSpacing(10);

    // The signal is connected before the first refresh, so the header and rows are set now and
    // again on each later change.
    connect(&state<MenusProveder>(), &ChangeNotifier::changed, this, &MainDrawer::refresh);
    refresh();
    // Sizes the drawer to the host now; later host resizes arrive through eventFilter.
    placeOverHost();
}

DrawerItem* MainDrawer::addItem(QVBoxLayout* list, const QIcon& icon, const QString& title,
                                void (MainDrawer::*action)(), const QColor& titleColor)
{
    auto* row = new DrawerItem(icon, title, titleColor);
    // The action is a member function pointer, so each row calls its own MainDrawer method.
    connect(row, &DrawerItem::clicked, this, action);
    list->addWidget(row);
    m_items << row;
    return row;
}

DrawerItem* MainDrawer::item(const QString& title) const
{
    // Returns the first visible row with exactly this title, or nullptr. Hidden rows, such as
    // collapsed test types, are skipped.
    for (DrawerItem* row : m_items) {
        if (row->title() == title && !row->isHidden())
            return row;
    }
    return nullptr;
}

QString MainDrawer::initial() const
{
    // The letter is kept as a property because the label shows the avatar picture, not the letter
    // as text.
    return m_initial->property("initial").toString();
}

void MainDrawer::refresh()
{
    // The header follows the session values, which nobody announces, so it is read anew here.
    const QString name = Session::userName;
    // No name, no letter: the circle stays empty.
    const QString letter = name.isEmpty() ? QString() : QString(name.at(0));
    m_initial->setProperty("initial", letter);
    showPicture(m_initial, avatar(letter));
    m_name->setText(name);
    m_email->setText(Session::userEmail);

    const QString selected = state<MenusProveder>().selectedMenu;
    for (DrawerItem* row : m_items) {
        // Only these three rows can be highlighted. If selectedMenu is "Practice Test", that row
        // turns light grey, while any other title highlights nothing.
        const bool highlightable = row->title() == QLatin1String("Home") ||
                                   row->title() == QLatin1String("Practice Test") ||
                                   row->title() == QLatin1String("My Courses");
        row->setHighlighted(highlightable && row->title() == selected);
    }
    // The test-type rows follow m_practiceExpanded only here, so a change to the flag shows once
    // refresh runs.
    for (DrawerItem* row : m_testTypes)
        row->setVisible(m_practiceExpanded);
    for (DrawerItem* row : m_items) {
        // My Courses is shown only while LookPages::offersCourses() is true, which is checked anew
        // on each refresh.
        if (row->title() == QLatin1String("My Courses"))
            row->setVisible(LookPages::offersCourses());
    }
}

void MainDrawer::placeOverHost()
{
    // A drawer without a parent has nothing to cover and is left as it is.
    if (!parentWidget())
        return;
    setGeometry(parentWidget()->rect());
    // settle runs after the new geometry because panelWidth() reads this widget's width.
    m_slide->settle();
}

// For example, a 400 px wide drawer gives a 344 px panel, then capped at kMaxWidth; a drawer 56 px
// wide or narrower gives 0.
int MainDrawer::panelWidth() const
{
    // Leave a strip of the page in sight, as phones do, so a tap there closes the drawer.
    return qMin(kMaxWidth, qMax(0, width() - 56));
}

bool MainDrawer::eventFilter(QObject* watched, QEvent* event)
{
    // Host resizes are followed but not consumed: the base filter's answer is returned for every
    // event.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        placeOverHost();
    return QWidget::eventFilter(watched, event);
}

void MainDrawer::mousePressEvent(QMouseEvent* event)
{
    // Each press records whether it landed outside the panel, for the release to check.
    m_pressedBeside = !m_panel->geometry().contains(event->position().toPoint());
}

void MainDrawer::mouseReleaseEvent(QMouseEvent* event)
{
    // A tap beside the panel, pressed and let go there; the press that a finger's drag lets go is
    // let go far off the drawer.
    const QPoint at = event->position().toPoint();
    // std::exchange clears the flag on every release, so each tap needs its own press beside the
    // panel.
    if (std::exchange(m_pressedBeside, false) && rect().contains(at) &&
        !m_panel->geometry().contains(at))
        close();
}

void MainDrawer::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A translucent black covers the whole host; the panel paints its own white background on top.
    p.fillRect(rect(), QColor(0, 0, 0, 0x8A));
}

void MainDrawer::close()
{
    // The drawer is hidden at once and deleted when control returns to the event loop, so the
    // pointer that open returned must not be used afterwards.
    hide();
    deleteLater();
}

void MainDrawer::openHome()
{
    // The menu is marked and the home data requested before Home is pushed.
    state<MenusProveder>().showData(QStringLiteral("Home"));
    state<HomeScreenProvider>().loadHomeScreenDetails();
    state<NotificationsListProvider>().loadNotificationsList();
    Navigator::current().push(new Home);
}

void MainDrawer::togglePracticeTest()
{
    m_practiceExpanded = !m_practiceExpanded;
    Console::write(m_practiceExpanded ? QStringLiteral("true") : QStringLiteral("false"));
    state<MenusProveder>().showData(QStringLiteral("Practice Test"));
}

void MainDrawer::openTests(int testType)
{
    // The test list for this type is requested before its page is pushed.
    state<AllTestListProveder>().loadGetExamData(testType);
    Navigator::current().push(new GetExamScreen(GetExamScreen::Place::OwnPage));
}

void MainDrawer::openAnalysis()
{
    Navigator::current().push(new AnalyzeScreen);
    // Here the page is pushed first and the analysis data requested after.
    state<AllAnalysisProvider>().loadGetExamData();
}

void MainDrawer::openMyCourses()
{
    state<MenusProveder>().showData(QStringLiteral("My Courses"));
    state<OrderListProvider>().loadAllOrderList();
    Navigator::current().push(new OrderList);
}

void MainDrawer::openSupport()
{
    Navigator::current().push(new HelpScreen);
}

void MainDrawer::logOut()
{
    // The stored student is forgotten first; then the login page is pushed and the exam category
    // reset to 0.
    forgetSignedInStudent();
    Navigator::current().push(new LoginScreen);
    Session::examCategoryId = 0;
}

void MainDrawer::confirmDeletion()
{
    openAccountDeletionDialog();
}
