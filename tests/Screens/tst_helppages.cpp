/*
 * A Qt Test suite for the contact card shown by the desktop Support page and the phone Help page.
 * cardOfLook builds either page, with Session::deviceType and the window size set first, and
 * returns its ContactCard. Each test then checks a different part: that the entries lie inside the
 * window, that clicks record the expected addresses in order in app.links().opened, that the three
 * forms of the support number agree, the desktop margin breakpoint, and the phone back button.
 */
#include "support/TestApp.h"

#include "BuildSettings.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/DeskTopView/MenueScreen.h"
#include "DesktopScreen/DeskTopView/SupportScreen.h"
#include "MyApp.h"
#include "Screens/Help/ContactCard.h"
#include "Screens/HelpScreen.h"
#include "Session/Session.h"
#include "Widgets/AppBar.h"
#include "Widgets/Navigator.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

namespace {

// Sets the device before any page is built, because the route depends on it. "Windows" clicks the
// Support entry of a LayoutScreen's menu and returns the card, or nullptr if the content is not a
// SupportScreen. Any other device pushes a plain Page first, so the HelpScreen has a page beneath
// it for helpPageGoesBack to return to.
ContactCard* cardOfLook(TestApp& app, const QString& device, int width)
{
    Session::deviceType = device;
    app.root().resize(width, device == "Windows" ? 768 : 740);
    if (device == "Windows") {
        auto* frame = new LayoutScreen;
        app.navigator().push(frame);
        QTest::mouseClick(frame->menu()->entry("Support"), Qt::LeftButton);
        auto* page = qobject_cast<SupportScreen*>(frame->content());
        return page ? page->card() : nullptr;
    }
    app.navigator().push(new Page);
    auto* page = new HelpScreen;
    app.navigator().push(page);
    return page->card();
}

// Maps the widget's origin into its top-level window and requires the whole rectangle to fit. A
// widget still partly off to the right while its page slides in fails this check.
bool insideWindow(QWidget* widget)
{
    const QRect box(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    return widget->window()->rect().contains(box);
}

// BuildSettings values are C strings, so they are read as UTF-8 and wrapped in a QUrl to compare
// with the recorded opened URLs.
QUrl setting(const char* value)
{
    return QUrl(QString::fromUtf8(value));
}

} // namespace

class TestHelpPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyEntryOpensItsAddress_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("width");
        // One desktop width and two phone widths, so the card's layout is checked in both looks.
        QTest::newRow("desktop 1366") << "Windows" << 1366;
        QTest::newRow("phone 360") << "Android" << 360;
        QTest::newRow("phone 412") << "Android" << 412;
    }
    void everyEntryOpensItsAddress()
    {
        QFETCH(QString, device);
        QFETCH(int, width);
        TestApp app;
        ContactCard* card = cardOfLook(app, device, width);
        QVERIFY(card);
        QVERIFY(QTest::qWaitForWindowExposed(app.root().window()));

        QList<QWidget*> entries = {card->addressRow(), card->emailRow(), card->phoneRow()};
        for (QAbstractButton* link : card->followLinks() + card->inquiryLinks())
            entries << link;
        QTRY_VERIFY(insideWindow(card)); // once the page has slid in
        for (QWidget* entry : entries)
            QVERIFY2(insideWindow(entry), qPrintable(entry->objectName()));

        QTest::mouseClick(card->addressRow(), Qt::LeftButton);
        // The address row opens nothing, so nothing may have been recorded after clicking it.
        QVERIFY(app.links().opened.isEmpty());
        // The click lands 4 pixels from the row's right end rather than at its centre, so the
        // whole row, not only its text, must open mail.
        QTest::mouseClick(card->emailRow(), Qt::LeftButton, {},
                          QPoint(card->emailRow()->width() - 4, 8));
        QTest::mouseClick(card->phoneRow(), Qt::LeftButton);
        for (QAbstractButton* link : card->followLinks())
            QTest::mouseClick(link, Qt::LeftButton);
        for (QAbstractButton* link : card->inquiryLinks())
            QTest::mouseClick(link, Qt::LeftButton);
        // Click order fixes the list: email, then phone, then the three follow links, then the two
        // inquiry links. The phone URL appears twice because the phone row and an inquiry link
        // both open it.
        QCOMPARE(app.links().opened, (QList<QUrl>{QUrl("mailto:" + ContactCard::supportEmail()),
                                                  setting(BuildSettings::supportPhoneUrl),
                                                  setting(BuildSettings::socialProfileUrl),
                                                  setting(BuildSettings::videoChannelUrl),
                                                  setting(BuildSettings::photoPageUrl),
                                                  setting(BuildSettings::supportPhoneUrl),
                                                  setting(BuildSettings::supportChatUrl)}));
        for (QAbstractButton* link : card->followLinks() + card->inquiryLinks())
            QVERIFY(!link->accessibleName().isEmpty());
    }

    // One number in three forms: shown with blanks, called with a plus sign, and the chat opened
    // with it in international form without the plus sign.
    void theChatOpensWithTheTelephoneNumber()
    {
        const QString phoneLink = QString::fromUtf8(BuildSettings::supportPhoneUrl);
        QVERIFY(phoneLink.startsWith("tel:+"));
        // Skips "tel:" (4 characters) plus the "+". For example, "tel:+4412" gives "4412".
        const QString number = phoneLink.mid(4 + 1);
        QVERIFY(QRegularExpression("^[0-9]+$").match(number).hasMatch());
        // Removing every non-digit from the shown text must leave exactly the dialled digits.
        QCOMPARE(
            QString::fromUtf8(BuildSettings::supportPhoneText).remove(QRegularExpression("[^0-9]")),
            number);
        const QUrl chat(QString::fromUtf8(BuildSettings::supportChatUrl));
        QCOMPARE(chat.scheme(), QString("https"));
        QCOMPARE(chat.path(), "/" + number);
    }

    void supportMarginsFollowTheWindow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("margin");
        // At 850 the margin is 10 and at 851 it is 30, which places the breakpoint between these
        // two widths.
        QTest::newRow("850") << 850 << 10;
        QTest::newRow("851") << 851 << 30;
    }
    void supportMarginsFollowTheWindow()
    {
        QFETCH(int, width);
        QFETCH(int, margin);
        TestApp app;
        ContactCard* card = cardOfLook(app, "Windows", width);
        auto* page = qobject_cast<SupportScreen*>(card->window()->findChild<SupportScreen*>());
        QVERIFY(page);
        QCOMPARE(page->heading()->text(), QString("Contact Us"));
        QTRY_COMPARE(page->sideMargin(), margin);
        // The card's left offset within the page must equal the side margin itself.
        QTRY_COMPARE(card->mapTo(page, QPoint(0, 0)).x(), margin);
    }

    void helpPageGoesBack()
    {
        TestApp app;
        ContactCard* card = cardOfLook(app, "Android", 360);
        auto* help = app.navigator().topAs<HelpScreen>();
        QVERIFY(help && help->card() == card);
        QCOMPARE(help->appBar()->title(), QString("Contact Us"));
        // This is the plain Page that cardOfLook pushed under the HelpScreen. QTRY allows for the
        // pop to finish before it is on top.
        Page* below = app.navigator().pages().at(app.navigator().depth() - 2);
        QTest::mouseClick(help->appBar()->backButton(), Qt::LeftButton);
        QTRY_COMPARE(app.navigator().top(), below);
    }
};

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
