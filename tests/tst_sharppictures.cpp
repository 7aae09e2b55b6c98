#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/LogoBar.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "LoginScreen/LoginScreen.h"
#include "MyApp.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/LectureProveder.h"
#include "Provider/SingleTestAnalysisProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Analysis/ScoreCards.h"
#include "Screens/AnalyzeScreen.h"
#include "Screens/Drawer.h"
#include "Screens/Home.h"
#include "Screens/LearnScreen.h"
#include "Screens/SingleTestAnalyze.h"
#include "Screens/Start/StartWidgets.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/LazyColumn.h"
#include "Widgets/Navigator.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/Theme.h"

#include <QAbstractButton>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <functional>

// The bundled pictures and the painted icons show all the detail their source has on a screen of
// any device pixel ratio. The program runs twice: at the ratio of the test server (1), where each
// picture is its source drawn at its size, and with QT_SCALE_FACTOR=2, where the grab of each
// picture is its source drawn at twice its size, with the detail that the picture at ratio 1,
// blown up, does not have.

namespace {

// The ratio this run's windows have.
qreal expectedRatio()
{
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

// A picture drawn from its source for the widget that shows it on a screen of `ratio`,
// transparent around what it draws.
using Drawn = std::function<QImage(const QWidget* widget, qreal ratio)>;

QImage blank(const QSize& size, qreal ratio)
{
    QImage image(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);
    return image;
}

// A bundled picture stretched to `size`.
Drawn file(const QString& name, const QSize& size)
{
    return [name, size](const QWidget*, qreal ratio) {
        const QPixmap source(name);
        const QSize pixels(qRound(size.width() * ratio), qRound(size.height() * ratio));
        QImage image = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        return image;
    };
}

// A bundled picture as small as covers the widget, cut at its right and bottom.
Drawn covering(const QString& name)
{
    return [name](const QWidget* widget, qreal ratio) {
        QImageReader reader(name);
        const QSize size = widget->size();
        const QSize pixels(qRound(size.width() * ratio), qRound(size.height() * ratio));
        reader.setScaledSize(reader.size().scaled(pixels, Qt::KeepAspectRatioByExpanding));
        QImage image = reader.read()
                           .copy(QRect(QPoint(0, 0), pixels))
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        return image;
    };
}

// A home tile's picture: its bundled picture drawn straight into the tile's picture box by a
// smooth painter, as the tiles drew it before pictures were made for the screen's ratio, on the
// whole pixels around the box (the box lies between two pixels in a tile of an odd width).
Drawn tilePicture(const QString& name)
{
    return [name](const QWidget* widget, qreal ratio) {
        const QRectF box = static_cast<const HomeTile*>(widget)->pictureBox();
        const QRect place = box.toAlignedRect();
        QImage image = blank(place.size(), ratio);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap source(name);
        painter.drawPixmap(box.translated(-place.topLeft()), source, QRectF(source.rect()));
        return image;
    };
}

Drawn icon(OutlineIcon kind, const QColor& colour, int size)
{
    return [=](const QWidget*, qreal ratio) {
        QImage image = blank(QSize(size, size), ratio);
        QPainter painter(&image);
        paintOutlineIcon(painter, kind, QRectF(0, 0, size, size), colour);
        return image;
    };
}

// Where a widget paints its picture of `size`, in its own coordinates.
using Place = std::function<QRect(QWidget* widget, const QSize& size)>;

// A label's picture, as the label aligns it.
QRect inLabel(QWidget* widget, const QSize& size)
{
    auto* label = static_cast<QLabel*>(widget);
    const Qt::LayoutDirection direction = label->layoutDirection();
    return QStyle::alignedRect(direction, QStyle::visualAlignment(direction, label->alignment()),
                               size, label->contentsRect());
}

// An icon, or a picture, in the middle of its button.
QRect centred(QWidget* widget, const QSize& size)
{
    return {QPoint((widget->width() - size.width()) / 2, (widget->height() - size.height()) / 2),
            size};
}

QRect inTile(QWidget* widget, const QSize&)
{
    return static_cast<HomeTile*>(widget)->pictureBox().toAlignedRect();
}

struct Picture {
    QString name;
    std::function<QWidget*(QWidget* page)> widget;
    Place place;
    Drawn drawn;
    // Whether the source holds more detail than the picture shows at ratio 1.
    bool detailed = true;
    // For a picture that the project draws itself at the size it needs: the stored file, which
    // holds every device pixel the picture shows on a screen of 3x. A picture blown up from fewer
    // pixels shows their steps along its slanted edges.
    QString madeFor3x = {};
};

// The mean difference, per channel of the premultiplied colours, between two pictures of one
// size; 255 when their sizes differ.
double difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            sum += std::abs(qRed(p[column]) - qRed(q[column])) +
                   std::abs(qGreen(p[column]) - qGreen(q[column])) +
                   std::abs(qBlue(p[column]) - qBlue(q[column])) +
                   std::abs(qAlpha(p[column]) - qAlpha(q[column]));
        }
    }
    return sum / (4.0 * x.width() * x.height());
}

// The colour a widget paints under its picture: the one most often painted where the picture
// leaves the place empty. Transparent where the picture covers its place.
QColor background(const QImage& painted, const QImage& picture)
{
    QHash<QRgb, int> seen;
    const QImage place = painted.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage drawn = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < drawn.height() && row < place.height(); ++row) {
        for (int column = 0; column < drawn.width() && column < place.width(); ++column) {
            if (qAlpha(drawn.pixel(column, row)) == 0)
                ++seen[place.pixel(column, row)];
        }
    }
    QRgb most = qRgba(0, 0, 0, 0);
    int count = 0;
    for (auto it = seen.constBegin(); it != seen.constEnd(); ++it) {
        if (it.value() > count) {
            most = it.key();
            count = it.value();
        }
    }
    return QColor::fromRgba(most);
}

// `picture` painted over `colour`, as a widget that fills its background paints it.
QImage over(const QImage& picture, const QColor& colour)
{
    QImage out(picture.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(picture.devicePixelRatio());
    out.fill(colour);
    QPainter painter(&out);
    painter.drawImage(QPoint(0, 0), picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return out;
}

// The first label in `in` that shows a picture.
QWidget* pictureLabel(QWidget* in)
{
    if (!in)
        return nullptr;
    for (QLabel* label : in->findChildren<QLabel*>()) {
        if (!label->pixmap().isNull() && label->isVisible())
            return label;
    }
    return nullptr;
}

void signIn(const QString& deviceType)
{
    Session::deviceType = deviceType;
    Session::studentId = Session::customerId = 42;
    Session::apiToken = "tok-42";
    Session::userName = "Asha";
    Session::userEmail = "asha@example.com";
    Session::examCategoryId = 1;
    Session::currentTestType = 5;
}

// Opens a page as the student comes to it and returns it once it shows what the row looks at.
using Open = std::function<QWidget*(TestApp& app)>;

Open page(std::function<Page*()> make)
{
    return [make](TestApp& app) -> QWidget* {
        app.navigator().push(make());
        return app.navigator().top();
    };
}

QWidget* openHome(TestApp& app)
{
    app.backend().onJson("/index", testData("index-start-pages.json"));
    app.backend().onJson("/app-update", R"({"status":"success"})");
    auto& home = state<HomeScreenProvider>();
    home.loadHomeScreenDetails();
    if (!QTest::qWaitFor([&home] { return !home.isLoading; }, 10000))
        return nullptr;
    auto* page = new Home;
    app.navigator().push(page);
    return QTest::qWaitFor([page] { return !page->showsProgress(); }, 10000) ? page : nullptr;
}

// The Learn page on its subjects, the cards of a phone wider than 600 holding the largest book.
QWidget* openSubjects(TestApp& app)
{
    app.backend().onJson("/get-subjects", R"([{"id":1,"section_name":"Quantitative Aptitude"}])");
    app.backend().onJson("/live_lectures", R"({"data":[]})");
    Session::learnInitialTab = 1;
    auto& lectures = state<LectureProveder>();
    lectures.loadLiveLecturesData();
    lectures.loadSubjectData();
    auto* page = new LearnScreen;
    app.navigator().push(page);
    return QTest::qWaitFor([page] { return page->subjectList()->count() == 1; }, 10000) ? page
                                                                                        : nullptr;
}

QWidget* openTestAnalysis(TestApp& app)
{
    app.backend().onJson("/exam-analysis", testData("exam-analysis.json"));
    auto& single = state<SingleTestAnalysisProveder>();
    single.loadData(503);
    app.navigator().push(new SingleTestAnalyze(0));
    return QTest::qWaitFor([&single] { return !single.isLoading; }, 10000) ? app.navigator().top()
                                                                           : nullptr;
}

QWidget* scoreCardPicture(QWidget* page, const QString& label)
{
    for (ScoreCard* card : page->findChildren<ScoreCard*>()) {
        if (card->label() == label && card->isVisible())
            return pictureLabel(card);
    }
    return nullptr;
}

const QString kLogo = QStringLiteral(":/assets/images/logo2.png");
const QColor kNearBlack = Theme::argb(0xDD000000);
// Pictures drawn the same way differ by rounding only (a grab of a picture drawn from its source
// at the screen's ratio differs by nothing at all).
constexpr double kSame = 0.5;
// What each picture looked at here loses, at least, when drawn at ratio 1 and blown up to 2
// (1.4 for the back arrow's thin strokes, up to 5 for the drills' pictures): twice what rounding
// may add, so that a blown-up picture never passes for a sharp one.
constexpr double kDetail = 1.0;

} // namespace

Q_DECLARE_METATYPE(Open)
Q_DECLARE_METATYPE(QList<Picture>)

class TestSharpPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Theme::apply(*qApp); }

    void picturesShowTheirSourceAtTheScreenRatio_data()
    {
        QTest::addColumn<QString>("look");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<Open>("open");
        QTest::addColumn<QList<Picture>>("pictures");

        QTest::newRow("desktop frame, logo")
            << "Windows" << QSize(1366, 768) << page([] { return new LayoutScreen; })
            << QList<Picture>{
                   {"logo",
                    [](QWidget* p) { return p->findChild<LogoBar*>()->findChild<QLabel*>("logo"); },
                    inLabel, file(kLogo, QSize(260, 70))}};
        QTest::newRow("desktop login, logo and side picture")
            << "Windows" << QSize(1366, 768) << page([] { return new NewLoginScreen; })
            << QList<Picture>{{"logo", [](QWidget* p) { return p->findChild<QLabel*>("logo"); },
                               inLabel, file(kLogo, QSize(260, 70))},
                              // The picture fills the room beside the form.
                              {"side picture",
                               [](QWidget* p) { return p->findChild<QLabel*>("sidePicture"); },
                               inLabel, covering(":/assets/images/bg3.jpg"),
                               // Stored 900 by 1000: little more than the room it fills at ratio 1.
                               false}};
        QTest::newRow("phone login, logo")
            << "Android" << QSize(360, 780) << page([] { return new LoginScreen; })
            << QList<Picture>{{"logo", [](QWidget* p) { return p->findChild<QLabel*>("picture"); },
                               inLabel, file(kLogo, QSize(280, 75))}};
        QTest::newRow("phone home, daily tests and queries")
            << "Android" << QSize(412, 900) << Open(openHome)
            << QList<Picture>{
                   {"Speed Math",
                    [](QWidget* p) {
                        return pictureLabel(p->findChild<QWidget*>("speedMathCard"));
                    },
                    inLabel, file(":/assets/images/math.png", QSize(48, 48))},
                   {"Vocabulary",
                    [](QWidget* p) {
                        return pictureLabel(p->findChild<QWidget*>("vocabularyCard"));
                    },
                    inLabel, file(":/assets/images/v2.png", QSize(48, 48))},
                   // A third of the window, 412 / 3.5.
                   {"Have Queries! books",
                    [](QWidget* p) { return pictureLabel(p->findChild<QWidget*>("queriesBox")); },
                    inLabel, file(":/assets/images/book2.png", QSize(118, 118))}};
        // The tiles of a phone 360 wide: "Test" and "Analyse" are 81 wide, their cards' middles
        // between two pixels; "Learn" and "Notes" 82.
        const auto tile = [](const char* name) {
            return [name](QWidget* p) { return static_cast<Home*>(p)->tile(name); };
        };
        QTest::newRow("phone home, tiles")
            << "Android" << QSize(360, 780) << Open(openHome)
            << QList<Picture>{
                   {"Learn", tile("Learn"), inTile, tilePicture(":/assets/images/c9.png")},
                   {"Test", tile("Test"), inTile, tilePicture(":/assets/images/c6.png")},
                   {"Notes", tile("Notes"), inTile, tilePicture(":/assets/images/c5.png")},
                   {"Analyse", tile("Analyse"), inTile, tilePicture(":/assets/images/c7.png")}};
        QTest::newRow("phone Learn page, subject book")
            << "Android" << QSize(601, 900) << Open(openSubjects)
            << QList<Picture>{{"book",
                               [](QWidget* p) {
                                   return pictureLabel(
                                       static_cast<LearnScreen*>(p)->subjectList()->rowWidget(0));
                               },
                               inLabel, file(":/assets/images/book12.png", QSize(90, 90)), true,
                               ":/assets/images/book12.png"}};
        QTest::newRow("phone drawer, video channel link")
            << "Android" << QSize(360, 780) << Open([](TestApp& app) -> QWidget* {
                   QWidget* home = openHome(app);
                   if (!home)
                       return nullptr;
                   home->findChild<QToolButton*>("drawerButton")->click();
                   return home->findChild<MainDrawer*>();
               })
            << QList<Picture>{{"video channel",
                               [](QWidget* p) -> QWidget* {
                                   for (auto* link : p->findChildren<QAbstractButton*>()) {
                                       if (link->accessibleName() == "Video channel")
                                           return link;
                                   }
                                   return nullptr;
                               },
                               centred, file(":/assets/images/f2.png", QSize(26, 26))}};
        QTest::newRow("phone test analysis, score cards and back arrow")
            << "Android" << QSize(360, 780) << Open(openTestAnalysis)
            << QList<Picture>{
                   {"Score", [](QWidget* p) { return scoreCardPicture(p, "Score"); }, inLabel,
                    file(":/assets/images/p5.png", QSize(50, 50))},
                   {"Rank", [](QWidget* p) { return scoreCardPicture(p, "Rank"); }, inLabel,
                    file(":/assets/images/p4.png", QSize(50, 50))},
                   {"MPM", [](QWidget* p) { return scoreCardPicture(p, "MPM"); }, inLabel,
                    file(":/assets/images/mpm.png", QSize(50, 50))},
                   // A left-pointing arrow icon, 40 pixels, near-black.
                   {"back arrow",
                    [](QWidget* p) { return static_cast<SingleTestAnalyze*>(p)->backButton(); },
                    centred, icon(OutlineIcon::BackArrow, kNearBlack, 40)}};
        QTest::newRow("phone overall analysis, back arrow")
            << "Android" << QSize(360, 780) << page([] { return new AnalyzeScreen; })
            << QList<Picture>{// The keyboard-backspace icon, 40 pixels, in the bar's black.
                              {"back arrow",
                               [](QWidget* p) {
                                   return static_cast<AnalyzeScreen*>(p)->appBar()->backButton();
                               },
                               centred, icon(OutlineIcon::BackArrow, Qt::black, 40)}};
    }

    void picturesShowTheirSourceAtTheScreenRatio()
    {
        QFETCH(QString, look);
        QFETCH(QSize, window);
        QFETCH(Open, open);
        QFETCH(QList<Picture>, pictures);
        TestApp app;
        signIn(look);
        app.root().resize(window);
        QWidget* shown = open(app);
        QVERIFY2(shown, "the page did not open");
        QVERIFY(app.waitForRest());
        const qreal ratio = expectedRatio();
        for (const Picture& picture : pictures) {
            QWidget* widget = nullptr;
            QVERIFY2(QTest::qWaitFor(
                         [&] {
                             widget = picture.widget(shown);
                             return widget && widget->isVisible();
                         },
                         kRestMs),
                     qPrintable(picture.name + " is not in sight"));
            QCOMPARE(widget->devicePixelRatioF(), ratio);
            const QImage sharp = picture.drawn(widget, ratio);
            const QImage plain = picture.drawn(widget, 1.0);
            const QSize size = plain.size();
            const QRect place = picture.place(widget, size);
            QVERIFY2(widget->rect().contains(place), qPrintable(picture.name + " is cut"));
            if (!picture.madeFor3x.isEmpty()) {
                const QSize stored = QImageReader(picture.madeFor3x).size();
                QVERIFY2(stored.width() >= 3 * size.width() && stored.height() >= 3 * size.height(),
                         qPrintable(picture.name + " is stored smaller than it shows at 3x"));
            }
            // What the widget paints, in device pixels; around the picture it paints nothing.
            const QImage grab = widget->grab().toImage();
            QCOMPARE(grab.devicePixelRatio(), ratio);
            const QImage painted = grab.copy(QRect(place.topLeft() * ratio, sharp.size()));
            const QColor under = background(painted, sharp);
            const double fromSource = difference(painted, over(sharp, under));
            QVERIFY2(fromSource <= kSame,
                     qPrintable(QStringLiteral("%1 differs from its source at ratio %2 by %3")
                                    .arg(picture.name)
                                    .arg(ratio)
                                    .arg(fromSource)));
            if (ratio > 1 && picture.detailed) {
                // The row is worth its name: the picture at ratio 1, blown up, misses detail.
                const QImage blownUp =
                    plain.scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                QVERIFY2(difference(over(sharp, under), over(blownUp, under)) >= kDetail,
                         qPrintable(picture.name + QStringLiteral(" has no detail to lose")));
            }
        }
    }
};

QTEST_MAIN(TestSharpPictures)
#include "tst_sharppictures.moc"
