/*
 * Tests for the desktop sign-up page, each starting from a fresh TestApp whose scripted backend
 * answers the register request. Each test pushes a NewSignUpScreen onto the app's navigator and
 * drives its fields and buttons through the AccountTest helpers. It then checks what the page
 * shows, the request the backend recorded, and the Session statics and saved preferences a
 * successful sign-up leaves behind. The tests cover per-field validation, the side picture's
 * layout while scrolled, the mobile length limit, acceptance, refusal and the login link.
 */
#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/Layout.h"
#include "DesktopScreen/NewLoginScreen.h"
#include "DesktopScreen/NewSignUpScreen.h"
#include "MyApp.h"
#include "platform/Platform.h"
#include "Provider/HomeScreenProvider.h"
#include "Provider/NotificationsListProvider.h"
#include "Provider/StateRegistry.h"
#include "Session/Session.h"
#include "support/AccountTestHelpers.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

using namespace AccountTest;

// Holds no state between test slots; every slot builds its own TestApp, page and backend replies.
class TestNewSignUpScreen : public QObject {
    Q_OBJECT

    static void fill(NewSignUpScreen* page, const QStringList& texts)
    {
        // The order here must match the order of texts and of expected errors in the data rows.
        // texts.value(i) yields an empty string past the end of the list, and type clears a field
        // before typing, so a shorter list leaves the remaining fields empty.
        const QList<TextFormField*> fields = {page->firstNameField(), page->lastNameField(),
                                              page->emailField(), page->passwordField(),
                                              page->mobileField()};
        for (int i = 0; i < fields.size(); ++i)
            type(fields[i], texts.value(i));
    }

private Q_SLOTS:
    // Each row gives the five typed texts and the five expected error texts in field order; an
    // empty expected error means that field passes. The last row pins down that whitespace-only
    // names and ten letters as a mobile number raise no error.
    void validatesEveryField_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("all empty")
            << QStringList{"", "", "", "", ""}
            << QStringList{"Please enter First Name", "Please enter Last Name", "Email is required",
                           "Please enter Password", "Please enter Number"};
        // A five-character password misses the six-character minimum, and nine digits miss the
        // ten-digit rule, while the names and email pass.
        QTest::newRow("short password, nine digits")
            << QStringList{"Asha", "Rao", "asha@zentrova.example", "12345", "987654321"}
            << QStringList{"", "", "", "Password should be atleast 6 characters",
                           "Please enter your 10 digit mobile number"};
        QTest::newRow("bad address") << QStringList{"Asha", "Rao", "asha@", "123456", "9876543210"}
                                     << QStringList{"", "", "Enter valid email id", "", ""};
        QTest::newRow("blank names, ten letters")
            << QStringList{"  ", " ", "asha@zentrova.example", "123456", "abcdefghij"}
            << QStringList{"", "", "", "", ""};
    }
    void validatesEveryField()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, errors);
        TestApp app;
        // A refusal is scripted so a valid row only starts the request and the page stays on top
        // to be inspected.
        app.backend().onJson("/register", R"({"success":false,"message":"No"})");
        auto* page = new NewSignUpScreen;
        app.navigator().push(page);
        fill(page, texts);
        press(page->signUpButton());
        QCOMPARE(
            (QStringList{page->firstNameField()->errorText(), page->lastNameField()->errorText(),
                         page->emailField()->errorText(), page->passwordField()->errorText(),
                         page->mobileField()->errorText()}),
            errors);
        // A row counts as valid only when all five expected errors are empty. Only then must the
        // button be busy, because a request is in flight.
        const bool valid = errors.join("").isEmpty();
        QCOMPARE(page->signUpButton()->isBusy(), valid);
        if (valid) {
            // The typed text reaches the request unchanged. For the last row, first_name is "  "
            // and mobile is "abcdefghij".
            QVERIFY(app.backend().waitFor("/register"));
            QCOMPARE(app.backend().last("/register").field("first_name"), texts[0]);
            QCOMPARE(app.backend().last("/register").field("mobile"), texts[4]);
        }
    }

    // Scrolled to its foot, the page has its picture beside the form down to the window's
    // bottom edge, also once the form has grown by its messages.
    void pictureReachesTheFootOfTheForm()
    {
        TestApp app;
        // At 1366x768 the form is taller than the viewport, which the scroll bar's positive
        // maximum below relies on.
        app.root().resize(1366, 768);
        auto* page = new NewSignUpScreen;
        app.navigator().push(page);
        auto* picture = page->findChild<QLabel*>("sidePicture");
        auto* area = page->findChild<QScrollArea*>();
        QVERIFY(picture && area);
        // Round 0 checks the bare form. The press at its end adds the five field messages, so
        // round 1 checks the taller form. The press ending round 1 is not checked.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(app.waitForRest());
            QScrollBar* bar = area->verticalScrollBar();
            QVERIFY(bar->maximum() > 0);
            bar->setValue(bar->maximum());
            QVERIFY(picture->isVisible());
            // This maps the picture's bottom-left corner into viewport coordinates. Once scrolled
            // to the maximum, that y must be at or below the viewport's height, so no gap opens
            // under the picture.
            const int bottom = picture->mapTo(area->viewport(), QPoint(0, picture->height())).y();
            QVERIFY2(bottom >= area->viewport()->height(),
                     qPrintable(QString("the picture ends at %1 of %2")
                                    .arg(bottom)
                                    .arg(area->viewport()->height())));
            // The pixmap is exactly as tall as the label, so the label adds no empty band above or
            // below the image.
            QCOMPARE(picture->pixmap().height(), picture->height());
            // Beside it, the scroll bar takes its room from the picture: the picture ends at the
            // edge of what shows, not under the bar.
            QTRY_COMPARE(picture->mapTo(area->viewport(), QPoint(picture->width(), 0)).x(),
                         area->viewport()->width());
            // The five messages under the fields make the form longer.
            press(page->signUpButton());
        }
    }

    void mobileTakesTenCharactersAtMost()
    {
        TestApp app;
        auto* page = new NewSignUpScreen;
        app.navigator().push(page);
        // Eleven digits are typed. The field keeps the first ten and the counter reads "10/10", so
        // the eleventh keystroke is dropped rather than truncating the end later.
        QTest::keyClicks(page->mobileField()->edit(), "98765432101");
        QCOMPARE(page->mobileField()->text(), QString("9876543210"));
        QCOMPARE(page->findChild<QLabel*>("fieldCounter")->text(), QString("10/10"));
    }

    void acceptedSignUpSignsInAndIsAlwaysSaved()
    {
        TestApp app;
        // device_id must carry this value in the request, and userMobile must still read "kept"
        // after sign-in.
        Session::deviceId = "machine-1";
        Session::userMobile = "kept";
        // What an earlier student's kept sign-in left; the new session must not restore it.
        app.preferences().setValue("customers_id", 2);
        // Neither pre-set key may survive as it was. customers_id becomes 7, and "mobile" is
        // absent from the final key list.
        app.preferences().setValue("mobile", "9000000001");
        // The shared sign-in fixture supplies student id 7 and token "tok-7f3a", the values the
        // checks below expect.
        app.backend().onJson("/register", testData("account_signin.json"));
        auto* page = new NewSignUpScreen;
        app.navigator().push(page);
        fill(page, {"Asha", "Rao", "asha@zentrova.example", "secret 1", "9876543210"});
        press(page->signUpButton());
        QVERIFY(app.backend().waitFor("/register"));
        const RecordedRequest request = app.backend().last("/register");
        // Exactly these nine fields, in this order. The password "secret 1" keeps its inner space.
        QCOMPARE(request.fieldNames(),
                 QStringList({"email", "password", "first_name", "last_name", "mobile",
                              "device_type", "device_ip", "device_token", "device_id"}));
        QCOMPARE(request.field("password"), QString("secret 1"));
        QCOMPARE(request.field("device_id"), QString("machine-1"));

        // A success replaces the sign-up page with a LayoutScreen; QTRY polls for up to five
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(app.navigator().topAs<LayoutScreen>(), 5000);
        QCOMPARE(Session::studentId, 7);
        QCOMPARE(Session::apiToken, QString("tok-7f3a"));
        QCOMPARE(Session::userName, QString("Asha"));
        QCOMPARE(Session::userMobile, QString("kept"));
        QCOMPARE(Session::examCategoryId, 1);
        // Sign-up must create both providers, not only fill the Session.
        QVERIFY(app.registry().isCreated<NotificationsListProvider>());
        QVERIFY(app.registry().isCreated<HomeScreenProvider>());

        // Saving completes after navigation, so the test waits up to ten seconds for "LoginUser"
        // before reading the whole key list.
        QTRY_VERIFY_WITH_TIMEOUT(app.preferences().contains("LoginUser"), 10000);
        QStringList keys = app.preferences().keys();
        // Sorting makes the comparison independent of the order in which the store lists its keys.
        keys.sort();
        QCOMPARE(keys, QStringList(
                           {"LoginUser", "customers_id", "user_data", "user_email", "user_name"}));
        QCOMPARE(app.preferences().value("customers_id").toInt(), 7);
        QCOMPARE(app.readSecret("api_token"), QString("tok-7f3a"));
        // The token is saved in the secret store, but no password is, unlike a login-page sign-in.
        QCOMPARE(app.readSecret("pass"), QString());
    }

    void refusalShowsTheMessage()
    {
        TestApp app;
        // The server's message must appear verbatim in the snack bar, and nothing else may change.
        app.backend().onJson("/register",
                             R"({"success":false,"message":"The email has already been taken."})");
        auto* page = new NewSignUpScreen;
        app.navigator().push(page);
        fill(page, {"Asha", "Rao", "asha@zentrova.example", "secret1", "9876543210"});
        press(page->signUpButton());
        QTRY_COMPARE(snackBar(), QString("The email has already been taken."));
        QVERIFY(!page->signUpButton()->isBusy());
        QCOMPARE(app.navigator().top(), page);
        QCOMPARE(Session::studentId, 0);
        // The page keeps the typed email after a refusal, so the student can correct it and retry.
        QCOMPARE(page->emailField()->text(), QString("asha@zentrova.example"));
    }

    void loginLineOpensAFreshLoginPage()
    {
        TestApp app;
        auto* page = new NewSignUpScreen;
        app.navigator().push(page);
        // The link pushes a new NewLoginScreen on top of the sign-up page rather than replacing
        // it, giving a depth of 2.
        click(page->loginLink());
        QVERIFY(app.navigator().topAs<NewLoginScreen>());
        QCOMPARE(app.navigator().depth(), 2);
        QCOMPARE(page->formMargin(), 50);
    }
};

// QTEST_MAIN supplies main for this slot class; the .moc include is needed because Q_OBJECT is
// declared in a .cpp file.
QTEST_MAIN(TestNewSignUpScreen)
#include "tst_newsignupscreen.moc"
