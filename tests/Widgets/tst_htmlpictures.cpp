// The pictures of HTML texts: kept at the size they show at, within the room of one text, and
// asked for only while their text is shown.
#include "support/HostileReplies.h"
#include "support/TestApp.h"

#include "platform/Platform.h"
#include "Widgets/HtmlView.h"

#include <QBuffer>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <functional>

using Hostile::StallWatch;

namespace {

const SafeTextDocument& pictures(const HtmlView& view)
{
    return *qobject_cast<const SafeTextDocument*>(&view.document());
}

QSize pixelsOf(const QSize& logical, qreal ratio)
{
    return (QSizeF(logical) * ratio).toSize();
}

// The pixels the pictures of one text may keep together, as the view on `view`'s screen gives.
qint64 room(const QWidget& view)
{
    const QSize screen = view.screen()->size() * view.devicePixelRatioF();
    return qint64(HtmlView::kPictureScreens) * screen.width() * screen.height();
}

// Serves `count` addresses under "/media/<name><i>" with `bytes`, and gives the text of `count`
// pictures, each `tag` with "{src}" for its address.
QString servedPictures(TestApp& app, const QString& name, int count, const QByteArray& bytes,
                       const QString& tag)
{
    QString html = QStringLiteral("<p>Look at these:</p>");
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("/media/%1%2").arg(name).arg(i);
        app.backend().on(path, ScriptedReply::json(bytes));
        html += QString(tag).replace(QLatin1String("{src}"), app.backend().url(path));
    }
    return html;
}

QList<QImage> keptPictures(TestApp& app, const HtmlView& view, const QString& name, int count)
{
    QList<QImage> kept;
    for (int i = 0; i < count; ++i)
        kept << pictures(view).keptPicture(
            QUrl(app.backend().url(QStringLiteral("/media/%1%2").arg(name).arg(i))));
    return kept;
}

int pixelsOfColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            n += qAbs(qRed(line[x]) - qRed(colour)) + qAbs(qGreen(line[x]) - qGreen(colour)) +
                     qAbs(qBlue(line[x]) - qBlue(colour)) <
                 30;
    }
    return n;
}

} // namespace

class TestHtmlPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { (void)Hostile::stallBoundMs(); }

    // A picture stored far larger than it shows is kept at the size it shows at, in pixels of
    // the screen, and no wider than the page; decoding it holds the window's thread at no time,
    // and the painted text shows it whole.
    void picturesAreKeptAtTheSizeTheyShowAt_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("12 pictures 40 wide of a 5790 pixel PNG")
            << png(5790, 5790, Qt::red) << "<img width=40 src=\"{src}\">" << 12 << 1366
            << QSize(40, 40) << QColor(Qt::red).rgb();
        QTest::newRow("a 4000x3000 photo on a phone")
            << jpeg(4000, 3000) << "<p><img src=\"{src}\"></p>" << 1 << 360 << QSize(360, 270)
            << QColor(Qt::darkGreen).rgb();
    }
    void picturesAreKeptAtTheSizeTheyShowAt()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, tag);
        QFETCH(int, count);
        QFETCH(int, width);
        QFETCH(QSize, shown);
        QFETCH(QRgb, colour);
        TestApp app;
        HtmlView view;
        view.resize(width, 800);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QString html = servedPictures(app, "picture", count, stored, tag);
        {
            StallWatch watch;
            view.setHtml(html);
            view.heightForWidth(width);
            QVERIFY(app.settle(60000));
            // Laid out as a text whose pictures are all at hand from the start.
            HtmlView arrived;
            arrived.setHtml(html);
            QTRY_COMPARE(view.heightForWidth(width), arrived.heightForWidth(width));
            VERIFY_NO_STALL(watch, "while the pictures arrived");
        }
        const QSize pixels = pixelsOf(shown, view.devicePixelRatioF());
        for (const QImage& kept : keptPictures(app, view, "picture", count))
            QCOMPARE(kept.size(), pixels);
        QVERIFY(pictures(view).keptPixels() <= room(view));

        view.resize(width, view.heightForWidth(width));
        const QImage painted = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int area = pixels.width() * pixels.height();
        const int seen = pixelsOfColour(painted, colour);
        QVERIFY2(seen >= count * area * 9 / 10,
                 qPrintable(QStringLiteral("%1 of %2 pixels").arg(seen).arg(count * area)));
    }

    // A picture that a wider page shows larger is kept larger, from the bytes already fetched.
    void aPictureShownWiderIsKeptWider()
    {
        TestApp app;
        HtmlView view;
        view.resize(360, 600);
        view.show();
        view.setHtml(servedPictures(app, "photo", 1, jpeg(4000, 3000), "<img src=\"{src}\">"));
        view.heightForWidth(360);
        const qreal ratio = view.devicePixelRatioF();
        QTRY_COMPARE(keptPictures(app, view, "photo", 1).first().size(),
                     pixelsOf(QSize(360, 270), ratio));
        view.resize(800, 600);
        view.heightForWidth(800);
        QTRY_COMPARE(keptPictures(app, view, "photo", 1).first().size(),
                     pixelsOf(QSize(800, 600), ratio));
        QCOMPARE(app.backend().count("/media/photo0"), 1);
    }

    // The pictures of one text keep no more pixels than its room, however many it holds: those
    // past it show as the place they take before they arrive, and are not asked for again.
    void picturesPastTheRoomOfTheTextAreLeftOut()
    {
        TestApp app;
        HtmlView view;
        view.resize(1366, 768);
        view.show();
        const int count = 20;
        view.setHtml(
            servedPictures(app, "photo", count, jpeg(4000, 3000), "<p><img src=\"{src}\"></p>"));
        view.heightForWidth(1366);
        QVERIFY(app.settle(60000));
        // Laid out again with what arrived, which asks for nothing more.
        view.heightForWidth(1000);
        QVERIFY(app.settle());
        int kept = 0;
        qint64 one = 0;
        for (const QImage& picture : keptPictures(app, view, "photo", count)) {
            if (!picture.isNull()) {
                ++kept;
                one = qint64(picture.width()) * picture.height();
            }
        }
        const QSize photo = pixelsOf(QSize(1366, 1025), view.devicePixelRatioF());
        QCOMPARE(one, qint64(photo.width()) * photo.height());
        QCOMPARE(kept, int(room(view) / one));
        QVERIFY(pictures(view).keptPixels() <= room(view));
        QCOMPARE(app.backend().requests().size(), count);
    }

    // A text that is left for another before its pictures came gives their turns to the
    // pictures of the next text at once, and is handed none of its own.
    void theNextTextsPicturesComeFirst()
    {
        TestApp app;
        HtmlView view;
        view.resize(600, 400);
        view.show();
        const int count = WebFetcher::kMaxPicturesRunning;
        QString left;
        for (int i = 0; i < count; ++i) {
            const QString path = QStringLiteral("/media/left%1.png").arg(i);
            app.backend().on(path, ScriptedReply::json(png(30, 30, Qt::red)).heldUntilReleased());
            left += QStringLiteral("<img src=\"%1\">").arg(app.backend().url(path));
        }
        view.setHtml(left);
        view.heightForWidth(600);
        QTRY_COMPARE(app.backend().heldCount(), count);

        view.setHtml(
            servedPictures(app, "next", count, png(30, 30, Qt::blue), "<img src=\"{src}\">"));
        view.heightForWidth(600);
        QVERIFY(app.backend().waitFor(QStringLiteral("/media/next%1").arg(count - 1), 1, 10000));
        for (int i = 0; i < count; ++i)
            QVERIFY(app.backend().release(QStringLiteral("/media/left%1.png").arg(i)));
        QVERIFY(app.settle());
        for (const QImage& kept : keptPictures(app, view, "next", count))
            QCOMPARE(kept.size(), QSize(30, 30));
        for (int i = 0; i < count; ++i) {
            const QUrl address(app.backend().url(QStringLiteral("/media/left%1.png").arg(i)));
            QVERIFY(pictures(view).keptPicture(address).isNull());
        }
    }
};

QTEST_MAIN(TestHtmlPictures)
#include "tst_htmlpictures.moc"
