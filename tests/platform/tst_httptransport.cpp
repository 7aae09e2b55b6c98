#include "support/TestApp.h"

#include "platform/HttpTransport.h"
#include "platform/Platform.h"
#include "Session/Session.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

class TestHttpTransport : public QObject {
    Q_OBJECT

    std::optional<HttpResult> send(TestApp& app, const QString& endpoint, const Form& form)
    {
        std::optional<HttpResult> result;
        app.platform().http().post(endpoint, form, this, [&](const HttpResult& r) { result = r; });
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 10000))
            return std::nullopt;
        return result;
    }

private Q_SLOTS:
    void formArrivesAsMultipartInOrder()
    {
        TestApp app;
        app.backend().onJson("/login", R"({"success":true})");
        const Form form = {{"email", "Student@Example.com"},
                           {"password", "secret pass "},
                           {"device_type", "Windows"},
                           {"name", QStringLiteral("Zoë – ✓")},
                           {"empty", ""}};
        const auto result = send(app, "/login", form);
        QVERIFY(result);

        const RecordedRequest request = app.backend().last("/login");
        QCOMPARE(request.method, QByteArray("POST"));
        QVERIFY2(request.contentType.startsWith("multipart/form-data; boundary="),
                 request.contentType.constData());
        QCOMPARE(request.fieldNames(),
                 QStringList({"email", "password", "device_type", "name", "empty"}));
        QCOMPARE(request.field("email"), QString("Student@Example.com"));
        QCOMPARE(request.field("password"), QString("secret pass "));
        QCOMPARE(request.field("name"), QStringLiteral("Zoë – ✓"));
        QCOMPARE(request.field("empty"), QString());
    }

    void answersAndFailuresAreToldApart()
    {
        TestApp app;
        app.backend().onJson("/refused", R"({"success":false,"message":"No"})", 401);
        app.backend().onJson("/text", "not json at all");
        app.backend().on("/drop", ScriptedReply::dropped());

        auto refused = send(app, "/refused", {});
        QVERIFY(refused);
        QVERIFY(!refused->isTransportFailure());
        QCOMPARE(refused->status(), 401);
        QCOMPARE(refused->object()->value("message").toString(), QString("No"));

        auto text = send(app, "/text", {});
        QVERIFY(text);
        QCOMPARE(text->status(), 200);
        QVERIFY(!text->json());

        auto dropped = send(app, "/drop", {});
        QVERIFY(dropped);
        QVERIFY(dropped->isTransportFailure());
        QVERIFY(!dropped->json());

        app.platform().http().setApiBaseUrl(QStringLiteral("http://127.0.0.1:1/api"));
        auto refusedConnection = send(app, "/login", {});
        QVERIFY(refusedConnection);
        QVERIFY(refusedConnection->isTransportFailure());
    }

    // A call whose connection goes away after the back end has read it is a failure the student
    // sees, never a second call: a sign-in, a saved answer or a submitted test must not arrive
    // twice.
    void aCallIsNeverSentTwice_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<bool>("withFields");
        // "/blog_category" is sent without any field.
        for (const char* endpoint : {"/login", "/save-answer", "/end-test", "/blog_category"}) {
            const bool withFields = QByteArray(endpoint) != "/blog_category";
            QTest::addRow("%s, closed after reading", endpoint)
                << endpoint << ScriptedReply::closedAfterReading() << withFields;
            QTest::addRow("%s, reset", endpoint)
                << endpoint << ScriptedReply::dropped() << withFields;
        }
    }
    void aCallIsNeverSentTwice()
    {
        QFETCH(QString, endpoint);
        QFETCH(ScriptedReply, reply);
        QFETCH(bool, withFields);
        TestApp app;
        // A kept-alive connection from an earlier call is the one that drops.
        app.backend().onJson("/warm-up", "{}");
        QVERIFY(send(app, "/warm-up", {}));
        app.backend().on(endpoint, reply);
        const Form form = withFields ? Form{{"student_id", "1"}, {"test_id", "7"}} : Form{};
        const auto result = send(app, endpoint, form);
        QVERIFY(result);
        QVERIFY(result->isTransportFailure());
        // A second sending would have been made before the failure was given up on; a round trip
        // after it shows that nothing of the call is still on its way.
        QVERIFY(send(app, "/warm-up", {}));
        QVERIFY(app.settle());
        QCOMPARE(app.backend().count(endpoint), 1);
    }

    // A body over the limit is dropped, not read and kept: the call ends as a transport failure
    // and the console shows no part of it.
    void aBodyOverTheLimitIsATransportFailure()
    {
        TestApp app;
        QByteArray body(HttpTransport::kMaxReplyBytes + 1, ' ');
        body.replace(0, 16, "{\"marker\": \"m1\"}");
        app.backend().onJson("/huge", body);
        app.backend().onJson("/small", R"({"marker":"m2"})");
        ConsoleCapture console;
        const auto huge = send(app, "/huge", {});
        QVERIFY(huge);
        QVERIFY(huge->isTransportFailure());
        QVERIFY(huge->body().isEmpty());
        QVERIFY(!console.contains("m1"));
        QVERIFY(console.contains("transport failure"));

        const auto small = send(app, "/small", {});
        QVERIFY(small);
        QCOMPARE(small->status(), 200);
    }

    void replyToADestroyedCallerIsNotDelivered()
    {
        TestApp app;
        app.backend().on("/slow", ScriptedReply::json("{}").after(100));
        bool called = false;
        auto* caller = new QObject;
        app.platform().http().post("/slow", {}, caller, [&](const HttpResult&) { called = true; });
        delete caller;
        QVERIFY(app.settle()); // answered after its caller had gone
        QCOMPARE(app.backend().count("/slow"), 1);
        QVERIFY(!called);
    }

    void secretsNeverReachTheConsole()
    {
        TestApp app;
        Session::apiToken = QStringLiteral("tok-123456");
        app.backend().onJson("/forget-password",
                             R"({"success":true,"otp":482913,"api_token":"tok-123456",)"
                             R"("user":{"password":"hunter22"},"note":"your code is 482913"})");
        ConsoleCapture console;
        const auto result = send(app, "/forget-password",
                                 {{"email", "a@b.c"},
                                  {"password", "hunter22"},
                                  {"api_token", Session::apiToken},
                                  {"otp", "482913"}});
        QVERIFY(result);
        const QString out = console.text();
        QVERIFY2(out.contains("a@b.c"), qPrintable(out));
        QVERIFY2(out.contains("requestBody: "), qPrintable(out));
        QVERIFY2(out.contains("requestBodyData: "), qPrintable(out));
        for (const char* secret : {"tok-123456", "hunter22", "482913"})
            QVERIFY2(!out.contains(secret), qPrintable(out));
    }

    // A request sends the device token "null" when the system gives none. It is masked under its
    // key, but it is no secret to look for elsewhere: the reply's nulls stay readable.
    void aPlaceholderTokenLeavesTheRepliesNullsReadable()
    {
        TestApp app;
        const QByteArray reply = R"({"image":null,"redirect_url":null,"faculty":null})";
        app.backend().onJson("/index", reply);
        ConsoleCapture console;
        const auto result = send(app, "/index", {{"student_id", "7"}, {"device_token", "null"}});
        QVERIFY(result);
        QVERIFY2(console.contains("requestBodyData: " + QString::fromUtf8(reply)),
                 qPrintable(console.text()));
        QVERIFY2(console.contains("device_token: ****"), qPrintable(console.text()));
    }
};

QTEST_MAIN(TestHttpTransport)
#include "tst_httptransport.moc"
