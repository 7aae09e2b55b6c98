/*
 * Checks JsonReader, JsonWriter, jsonText and Console's masking. Sample and Holder read a record
 * with one typed getter per key and hand it to result, which gives the record or nothing. The rows
 * show that absent and null keys pass, while any of these fails the whole record: one value of the
 * wrong kind, one bad list element, or a value that is not an object. JsonWriter writes optional
 * fields back: an absent scalar as null, and an absent record or list not at all. The Console
 * tests pass lines through Console::masked and Console::write and check the captured line.
 * Credential values, the known secrets handed in and their escaped or encoded spellings must be
 * replaced, the text around them must stay, and a JSON line must stay JSON.
 */
#include "support/TestApp.h"

#include "platform/Console.h"
#include "platform/JsonReader.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

namespace {
// Every field is optional, so a key that is missing or null is not a failure, as the "all absent"
// and "nulls" rows show.
struct Sample {
    std::optional<int> id;
    std::optional<double> score;
    std::optional<QString> name;
    std::optional<bool> flag;
    std::optional<QJsonValue> rank;

    // The getters run one after another with no check in between; only r.result decides, and it
    // returns no Sample when any one of them failed.
    static std::optional<Sample> fromJson(const QJsonValue& json)
    {
        JsonReader r(json);
        Sample s;
        s.id = r.integer("id");
        s.score = r.number("score");
        s.name = r.text("name");
        s.flag = r.boolean("flag");
        // any takes a value of any kind, so text and objects both pass under "rank".
        s.rank = r.any("rank");
        return r.result(s);
    }
    // put writes its key even for an empty optional: writesTheSameKeysBack gets "flag" back as
    // null though the input had none.
    QJsonObject toJson() const
    {
        return JsonWriter()
            .put("id", id)
            .put("score", score)
            .put("name", name)
            .put("flag", flag)
            .put("rank", rank)
            .object();
    }
};

// One bad element fails the whole Holder, not only that element.
struct Holder {
    std::optional<QList<Sample>> items;
    static std::optional<Holder> fromJson(const QJsonValue& json)
    {
        JsonReader r(json);
        Holder h;
        h.items = r.list<Sample>("items");
        return r.result(h);
    }
};

// Makes compact JSON text, so that a record can be set as a string value inside another record, as
// the masking rows need.
template <typename Document> QString compact(const Document& document)
{
    return QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact));
}

// Text that does not parse gives an empty object, which Sample reads as all absent.
QJsonValue parse(const char* text)
{
    return QJsonDocument::fromJson(text).object();
}
} // namespace

class TestJsonReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kinds_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("ok");
        QTest::newRow("all absent") << "{}" << true;
        QTest::newRow("nulls") << R"({"id":null,"name":null,"flag":null,"score":null})" << true;
        QTest::newRow("int") << R"({"id":7})" << true;
        // QJsonDocument holds every number as a double, so 7.0 arrives as 7 and passes; 7.5 has a
        // fraction and 3000000000 is above the int maximum of 2147483647, so both fail.
        QTest::newRow("int written 7.0") << R"({"id":7.0})" << true;
        QTest::newRow("int with fraction") << R"({"id":7.5})" << false;
        QTest::newRow("int as text") << R"({"id":"7"})" << false;
        QTest::newRow("int too large") << R"({"id":3000000000})" << false;
        QTest::newRow("double 2.75") << R"({"score":2.75})" << true;
        // number takes whole values too: 85 reads as 85.0.
        QTest::newRow("double written whole") << R"({"score":85})" << true;
        QTest::newRow("double as text") << R"({"score":"85"})" << false;
        QTest::newRow("text") << R"({"name":"Ada"})" << true;
        QTest::newRow("text as number") << R"({"name":5})" << false;
        QTest::newRow("bool") << R"({"flag":false})" << true;
        // No kind is coerced into another: 1 is not true, "7" is not 7 and 5 is not "5".
        QTest::newRow("bool as 1") << R"({"flag":1})" << false;
        QTest::newRow("bool as text") << R"({"flag":"true"})" << false;
        QTest::newRow("any takes text") << R"({"rank":"12"})" << true;
        QTest::newRow("any takes object") << R"({"rank":{"a":1}})" << true;
    }
    void kinds()
    {
        QFETCH(QString, json);
        QFETCH(bool, ok);
        // Each row sets one key, so it checks one getter against one kind of value.
        QCOMPARE(Sample::fromJson(parse(json.toUtf8())).has_value(), ok);
    }

    void notAnObjectFails()
    {
        // A number or an array fails, even though every key would then be absent, unlike "{}",
        // which passes.
        QVERIFY(!Sample::fromJson(QJsonValue(3)).has_value());
        QVERIFY(!Sample::fromJson(QJsonArray{}).has_value());
    }

    // The list fails on an element with a bad field, on an element that is not an object, and when
    // "items" is an object rather than an array.
    void oneBadElementFailsTheList()
    {
        QVERIFY(Holder::fromJson(parse(R"({"items":[{"id":1},{"id":2}]})")));
        QVERIFY(!Holder::fromJson(parse(R"({"items":[{"id":1},{"id":"2"}]})")));
        QVERIFY(!Holder::fromJson(parse(R"({"items":[{"id":1},3]})")));
        QVERIFY(!Holder::fromJson(parse(R"({"items":{"id":1}})")));
    }

    void writesTheSameKeysBack()
    {
        const auto sample =
            Sample::fromJson(parse(R"({"id":3,"score":1.5,"name":"A","rank":"9"})"));
        QVERIFY(sample);
        const QJsonObject out = sample->toJson();
        // QJsonObject sorts its keys, so this is alphabetical order, not the order of the put
        // calls.
        QCOMPARE(out.keys(), QStringList({"flag", "id", "name", "rank", "score"}));
        QCOMPARE(out.value("id").toInt(), 3);
        QCOMPARE(out.value("rank").toString(), QString("9"));
        QVERIFY(out.value("flag").isNull());
    }

    void absentNestedRecordsAndListsAreLeftOut()
    {
        const QJsonObject absent = JsonWriter()
                                       .put("id", std::optional<int>())
                                       .putRecord("one", std::optional<Sample>())
                                       .putList("many", std::optional<QList<Sample>>())
                                       .object();
        QCOMPARE(absent.keys(), QStringList({"id"}));
        QVERIFY(absent.value("id").isNull());

        const QJsonObject present =
            JsonWriter()
                .putRecord("one", std::optional<Sample>(Sample{}))
                .putList("many", std::optional<QList<Sample>>(QList<Sample>{}))
                .object();
        QVERIFY(present.value("one").isObject());
        // A present but empty record or list is still written, as an object and as an empty array,
        // so it can be told from an absent one.
        QCOMPARE(present.value("many").toArray().size(), 0);
    }

    void valuesShowAsSent_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("text") << QJsonValue("12") << "12";
        // Whole numbers come back with no fraction or exponent: 100000, not 100000.0 or 1e+05.
        QTest::newRow("whole number") << QJsonValue(12) << "12";
        QTest::newRow("large whole number") << QJsonValue(100000) << "100000";
        QTest::newRow("fraction") << QJsonValue(87.5) << "87.5";
        QTest::newRow("bool") << QJsonValue(true) << "true";
        // A null shows as the word null, not as an empty text.
        QTest::newRow("null") << QJsonValue() << "null";
    }

    void valuesShowAsSent()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QString, shown);
        QCOMPARE(jsonText(value), shown);
    }

    void maskingCoversJsonAndFieldMaps()
    {
        // The line mixes a JSON record with a field map written as {key: value, ...}, and masking
        // must cover both.
        const QString line = Console::masked(
            R"({"api_token":"abc","otp":1234,"email":"x@y.z","remember_token":"r-1",)"
            R"("Password_Hash":"$2y$10$h","client_secret":"s-3","tokens_left":7})"
            R"( {password: p w, email: x@y.z, device_token: d-4})");
        for (const char* secret : {"abc", "1234", "p w", "r-1", "$2y$10$h", "s-3", "d-4"})
            QVERIFY2(!line.contains(secret), qPrintable(line));
        // Both copies of the email survive, one in each part, so only credential values are
        // replaced.
        QCOMPARE(line.count("x@y.z"), 2);
        // Every key that says token is masked, even one that counts tokens.
        QVERIFY(!line.contains("7}"));
    }

    // The common names of credentials are told as whole words of the key, however it is
    // written; a word that only begins like one stays readable.
    void credentialNamesAreTakenAsWholeWords_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("secret");
        for (const char* key :
             {"pwd",        "passwd",           "Passcode",   "pin",         "otp_code",
              "userOTP",    "api_key",          "apiKey",     "X-Api-Key",   "apikey",
              "auth",       "Authorization",    "bearer",     "user.jwt",    "session_id",
              "sessionID",  "cookie",           "Set-Cookie", "credentials", "private_key",
              "privateKey", "verification_code"})
            QTest::addRow("%s", key) << key << true;
        // These names start with or contain a credential word (pin, pass, auth, session, api, key)
        // but are other words, and must stay readable.
        for (const char* key : {"author", "pincode", "pass_per", "session", "spinner", "passed",
                                "coupon_code", "api_version", "keyboard", "authored_by"})
            QTest::addRow("%s stays readable", key) << key << false;
    }
    // The key is set in a small record behind a userDataString prefix, so each row tests the key's
    // name alone.
    void credentialNamesAreTakenAsWholeWords()
    {
        QFETCH(QString, key);
        QFETCH(bool, secret);
        const QString line =
            Console::masked(QStringLiteral(R"(userDataString:  {"id":7,"%1":"v-9137"})").arg(key));
        // Compared both ways: a secret key must hide v-9137, and a readable key must leave it.
        QCOMPARE(!line.contains("v-9137"), secret);
        // "id" stays in every row, so masking replaces only the one value.
        QVERIFY2(line.contains(R"("id":7)"), qPrintable(line));
    }

    // The secrets the client knows (the typed password, the one-time code) are masked by their
    // value under any key, also where the reply writes them with escapes; a value too short to
    // be told from ordinary text is masked only where it stands whole.
    void knownSecretsAreMaskedByValue_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("secrets");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("password echoed with escapes")
            << R"(userDataString:  {"id":7,"echo":"pw-se\u0063ret1","note":"was pw-s\u0065cret1!"})"
            << QStringList{"pw-secret1"} << QStringList{"pw-s", "ret1"}
            << QStringList{R"("id":7)", "was ", "!"};
        QTest::newRow("password as the name of a key")
            << R"({"Kq83-j\u0064z":true,"city":"Pune"})" << QStringList{"Kq83-jdz"}
            << QStringList{"Kq83"} << QStringList{"Pune"};
        QTest::newRow("one-character code in JSON")
            << R"({"success":true,"otp":5,"message":"Sent to a5@b.example","count":15,)"
               R"("echo":"5","again":5,"escaped":"\u0035"})"
            << QStringList{"5"}
            << QStringList{R"("otp":5)", R"("echo":"5")", R"("again":5)", R"("escaped":"5")"}
            << QStringList{"Sent to a5@b.example", R"("count":15)"};
        // In the field map, code: 5 is hidden, while page: 15 and the email keep their 5.
        QTest::newRow("one-character code in a field map")
            << "requestBody: {email: a5@b.example, code: 5, page: 15}" << QStringList{"5"}
            << QStringList{"code: 5"} << QStringList{"a5@b.example", "page: 15"};
        // Outside JSON the quoted "5" is masked whole, and 15 stays.
        QTest::newRow("one-character code in text that is not JSON")
            << R"(<p>"code": "5", "page": 15)" << QStringList{"5"} << QStringList{R"("5")"}
            << QStringList{R"("page": 15)"};
        // Encoders differ in what they escape; every spelling of the typed password is found.
        QTest::newRow("password percent-encoded in an address")
            << R"({"redirect":"https://e.example/cb?u=7&p=p%40ss%20w%C3%b6rd!&lang=en",)"
               R"("again":"p@ss%20w\u00f6rd%21"})"
            << QStringList{"p@ss wörd!"} << QStringList{"p%40ss", "w%C3%b6rd", "p@ss%20"}
            << QStringList{"https://e.example/cb?u=7&p=****&lang=en", R"("again":"****")"};
        // Form encoding spells the space as +, unlike the %20 of the row before.
        QTest::newRow("password form-encoded in text that is not JSON")
            << "<form>email=a%40b.example&next=p%40ss+w%C3%B6rd%21</form>"
            << QStringList{"p@ss wörd!"} << QStringList{"p%40ss", "w%C3%B6rd"}
            << QStringList{"<form>email=a%40b.example&next=****</form>"};
        // So are the spellings of markup, named and numbered, which some replies echo it in.
        QTest::newRow("password in markup spelling")
            << R"({"message":"Set to p&amp;ss&lt;w&#246;rd&#x21; at 10:30","echo":"p&#38;ss<wörd!"})"
            << QStringList{"p&ss<wörd!"} << QStringList{"p&amp;ss", "p&#38;ss", "w&#246;rd"}
            << QStringList{"Set to ", " at 10:30"};
        // Entity names match in any case: &AMP; counts as &, alongside the hex form &#xF6;.
        QTest::newRow("password in markup spelling in text that is not JSON")
            << "<p>Set to p&AMP;ss&#60;w&#xF6;rd&#33;</p>" << QStringList{"p&ss<wörd!"}
            << QStringList{"p&AMP;ss", "w&#xF6;rd"} << QStringList{"<p>Set to ****</p>"};
        // "null" is what a request sends for a device token it does not have: a placeholder,
        // never masked by value, so the replies' nulls stay readable.
        QTest::newRow("null as a secret value")
            << R"(requestBodyData: {"image":null,"redirect_url":null,"nullable":"null",)"
               R"("faculty":[null]})"
            << QStringList{"null", "", " "} << QStringList{"****"}
            << QStringList{R"({"image":null,"redirect_url":null,"nullable":"null",)"
                           R"("faculty":[null]})"};
    }
    // Writes the line with the secrets the client knows, then checks that each hidden part is gone
    // and each kept part remains. A "****" among the hidden parts, as in the null row, checks that
    // nothing was masked at all.
    void knownSecretsAreMaskedByValue()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, secrets);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, kept);
        ConsoleCapture console;
        Console::write(line, secrets);
        // value(0) gives an empty string when nothing was written, so a missing line fails the
        // kept checks instead of reading past the list.
        const QString written = console.lines().value(0);
        for (const QString& part : hidden)
            QVERIFY2(!written.contains(part), qPrintable(written));
        for (const QString& part : kept)
            QVERIFY2(written.contains(part), qPrintable(written));
    }

    // No known secrets are passed here: the values are found through their keys alone, then hidden
    // where they recur, in the message and under "remember".
    void aSecretSentUnderItsKeyIsMaskedWhereverTheReplyRepeatsIt()
    {
        const QString line = Console::masked(
            R"({"success":true,"otp":482913,"message":"Your code is 482913",)"
            R"("api_token":"tok-98765","user_data":[{"id":4,"remember":"tok-98765"}]})");
        QVERIFY2(!line.contains("482913"), qPrintable(line));
        QVERIFY2(!line.contains("tok-98765"), qPrintable(line));
        QVERIFY2(line.contains(R"("id":4)"), qPrintable(line));
    }

    // Every shape a reply can give a secret, checked on the line that is really written: keys
    // written with escapes or longer than any real key, values that are objects or lists, secrets
    // deep in the record, and text that is not JSON at all.
    void everyShapeOfSecretIsMaskedInTheWrittenLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("secrets");
        QTest::addColumn<QStringList>("kept");
        const QString longName = QString(70, QLatin1Char('k'));
        QTest::newRow("escaped underscore")
            << R"(requestBodyData: {"success":true,"remember\u005ftoken":"rt-1","id":7})"
            << QStringList{"rt-1"} << QStringList{"requestBodyData: ", R"("id":7)"};
        QTest::newRow("escaped letter") << R"({"pass\u0077ord":"pw-2","city":"Pune"})"
                                        << QStringList{"pw-2"} << QStringList{"Pune"};
        // Unescaped, the keys are pass and otp; nothing else in the line needs to stay.
        QTest::newRow("every letter escaped")
            << R"({"\u0070\u0061\u0073\u0073":"pw-3","\u006f\u0074\u0070":482913})"
            << QStringList{"pw-3", "482913"} << QStringList{};
        QTest::newRow("key of 80 characters")
            << QStringLiteral(R"({"%1_token":"long-4","id":7})").arg(longName)
            << QStringList{"long-4"} << QStringList{R"("id":7)"};
        // The whole object under the key is replaced, so its inner key "value" and the date go
        // with it.
        QTest::newRow("object value")
            << R"(userDataString:  {"id":7,"remember_token":{"value":"obj-5","expires":"2031-02-03"}})"
            << QStringList{"obj-5", "2031-02-03", "value"}
            << QStringList{"userDataString:  ", R"("id":7)"};
        QTest::newRow("list value")
            << R"({"password":["list-6",{"old":"list-7"}],"otp":[55123]})"
            << QStringList{"list-6", "list-7", "55123", "old"} << QStringList{};
        QTest::newRow("deep in the record")
            << R"({"user_data":[{"id":7,"devices":[{"name":"Laptop","sessions":)"
               R"([{"refresh_token":"deep-8","client_secret":{"v":["deep-9"]}}]}]}]})"
            << QStringList{"deep-8", "deep-9"} << QStringList{"Laptop", R"("id":7)"};
        // The value holds an escaped quote, a\"b-10, and the part after the quote is masked in the
        // message as well.
        QTest::newRow("escaped value repeated in a message")
            << "{\"api_token\":\"a\\\"b-10\",\"message\":\"your token is a\\\"b-10\"}"
            << QStringList{"b-10"} << QStringList{"your token is"};
        // The record is cut off partway, so it cannot be parsed; both pairs are still found, the
        // second under its escaped key.
        QTest::newRow("not JSON: cut short")
            << R"(requestBodyData: {"api_token":"nj-11","user":{"pass\u0077ord":"nj-12","id":7)"
            << QStringList{"nj-11", "nj-12"} << QStringList{"requestBodyData: "};
        QTest::newRow("not JSON: text after the record")
            << QStringLiteral(R"({"remember_token": {"v": "nj-13"}, "%1_secret": "nj-14", )"
                              R"("otp": 99173} and more)")
                   .arg(longName)
            << QStringList{"nj-13", "nj-14", "99173"} << QStringList{"and more"};
        QTest::newRow("not JSON: markup") << R"(<p>"client\u005fsecret" : "nj-15", "a": "b"</p>)"
                                          << QStringList{"nj-15"} << QStringList{R"("a": "b"</p>)"};
        // With no closing quote, everything after the key up to the end of the line is masked.
        QTest::newRow("not JSON: string never ends")
            << "<html>\"pass\": \"nj-16 and the rest" << QStringList{"nj-16", "the rest"}
            << QStringList{"<html>"};
        // A field map has no quotes; the long name ending in _token still counts as a credential
        // key.
        QTest::newRow("field map")
            << "requestBody: {email: a@b.c, password: fm-17, " + longName + "_token: fm-18}"
            << QStringList{"fm-17", "fm-18"} << QStringList{"a@b.c"};
        // The pairs of an address, a fragment or a form body inside a text are tested like keys,
        // and what they carry is masked wherever the line repeats it.
        QTest::newRow("query string in a text value")
            << R"({"redirect_url":"https://pay.example/cb?order=12&api_token=qs-19&code=qs-20)"
               "#access_token=qs-21\","
               R"("note":"sent qs-19","link":"https://e.example/?a=1\u0026reset%5Ftoken=qs-22"})"
            << QStringList{"qs-19", "qs-20", "qs-21", "qs-22"}
            << QStringList{
                   "https://pay.example/cb?order=12&api_token=", "a=1&reset%5Ftoken=", "sent "};
        // &amp; separates the pairs here, and the key Code is capitalised.
        QTest::newRow("query string in text that is not JSON")
            << R"(<a href="/reset?email=a%40b.c&amp;Code=qs-23&amp;step=2">Reset</a>)"
            << QStringList{"qs-23"} << QStringList{"email=a%40b.c&amp;Code=", "&amp;step=2"};
        // Inside a text value a pair is read as the text runs: at its very start too, with a
        // hyphenated name, and its value ends where the text does, before the closing quote.
        QTest::newRow("pairs inside text values")
            << R"({"debug":"access_token: pt-31","note":"see access_token: pt-32","note_k":"v",)"
               R"("headers":"X-Api-Key: pt-33\nAuthorization: Bearer pt-34"})"
            << QStringList{"pt-31", "pt-32", "pt-33", "pt-34"}
            << QStringList{R"("note_k":"v")",
                           "see access_token: ", "X-Api-Key: ", "Authorization: "};
        // After Bearer, Basic or Digest the credential is masked, while "your token expired" and
        // "Basic Maths" stay as written.
        QTest::newRow("credential after a scheme word")
            << compact(QJsonObject{{"sent", "Bearer eyJhbGciOi.sw-35"},
                                   {"basic", "Basic c3ctMzY6cGFzcw=="},
                                   {"digest", "Digest username=\"asha\", response=\"sw-37\""},
                                   {"note", "your token expired"},
                                   {"course", "Basic Maths"}})
            << QStringList{"sw-35", "c3ctMzY6", "sw-37"}
            << QStringList{"\"sent\":\"Bearer ", "your token expired", "Basic Maths"};
        // %3D and %26 are = and & percent-encoded; in the second value %253D encodes %3D again, so
        // the pair is found through two layers.
        QTest::newRow("pair written with escapes")
            << R"({"redirect":"https://e.example/cb%3Fapi_token%3Dep-38%26lang%3Den",)"
               R"("twice":"/cb?next=%2Fhome%3Fapi_token%253Dep-39"})"
            << QStringList{"ep-38", "ep-39"} << QStringList{"%26lang%3Den"};
        // The inner records stay escaped JSON text with their other pairs, so "opt":"A" survives
        // in its escaped form.
        QTest::newRow("JSON text inside a text value")
            << compact(QJsonObject{{"question__options", R"({"api_token": "js-40", "opt": "A"})"},
                                   {"inner", compact(QJsonArray{R"({"pass":"js-41"})"})}})
            << QStringList{"js-40", "js-41"} << QStringList{"\\\"opt\\\":\\\"A\\\""};
        QTest::newRow("not JSON: headers on a command line")
            << R"(curl -H "X-Api-Key: tx-42" -H "Authorization: Bearer tx-43" -d 'Token tx-44')"
            << QStringList{"tx-42", "tx-43", "tx-44"}
            << QStringList{R"(curl -H "X-Api-Key: ****" -H "Authorization: ****" -d 'Token ****')"};
        // A record inside a text inside a text... is read only so deep; deeper it is masked
        // whole.
        QString nested = R"({"api_token":"deep-45"})";
        // Each pass wraps the record as the string value of a new "level" key, so after 12 passes
        // the token sits under 12 layers of escaped text.
        for (int level = 0; level < 12; ++level)
            nested = compact(QJsonObject{{"level", nested}});
        QTest::newRow("JSON text nested in JSON text")
            << nested << QStringList{"deep-45"} << QStringList{R"({"level":)"};
    }
    // Console::write gets no known secrets here, so all the masking comes from keys and shapes.
    void everyShapeOfSecretIsMaskedInTheWrittenLine()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, secrets);
        QFETCH(QStringList, kept);
        ConsoleCapture console;
        Console::write(line);
        // Exactly one line comes out: masking neither splits the line nor drops it.
        QCOMPARE(console.lines().size(), 1);
        const QString written = console.lines().constFirst();
        for (const QString& secret : secrets)
            QVERIFY2(!written.contains(secret), qPrintable(written));
        for (const QString& part : kept)
            QVERIFY2(written.contains(part), qPrintable(written));
        // Every row has something to mask, so the mask must appear.
        QVERIFY2(written.contains(QLatin1String(Console::mask)), qPrintable(written));
        // A line that is JSON from its first brace on stays JSON once masked.
        const auto document = [](const QString& text) {
            // Cuts the text at its first brace or bracket, so a prefix such as "requestBodyData: "
            // is left out of the parse.
            return text.mid(text.indexOf(QRegularExpression(QStringLiteral("[{\\[]")))).toUtf8();
        };
        QJsonParseError error;
        QJsonDocument::fromJson(document(line), &error);
        // Only a line that parsed before masking must still parse after it; rows that are not JSON
        // skip this check.
        if (error.error == QJsonParseError::NoError) {
            QJsonDocument::fromJson(document(written), &error);
            QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(written));
        }
    }

    // A secret of megabytes is masked as well as a short one, and a line far longer than any
    // real reply is told by its length, never written out.
    void aHugeSecretIsMaskedAndAHugeLineIsNotWritten()
    {
        // 1024 × 1024 = 1,048,576 characters of one letter.
        const QString token(1024 * 1024, QLatin1Char('t'));
        const QString line =
            Console::masked(QStringLiteral(R"({"api_token": "%1", "id": 4})").arg(token));
        // Besides the mask, the spaces after the colons and the comma are gone: the record is
        // rewritten in compact form.
        QCOMPARE(line, QStringLiteral(R"({"api_token":"****","id":4})"));

        QStringList written;
        // qInstallMessageHandler takes a plain function pointer, so the lambda captures nothing
        // and reaches the local list through this static.
        static QStringList* sink = nullptr;
        sink = &written;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { *sink << text; });
        // The text after the prefix is Console::kMaxLineCharacters long by itself, so the whole
        // line is longer than that by the prefix.
        Console::write(QStringLiteral("requestBodyData: ") +
                       QString(Console::kMaxLineCharacters, QLatin1Char('r')));
        // Restored before the checks, so the sink's list is no longer written to once they run.
        qInstallMessageHandler(previous);
        QCOMPARE(written.size(), 1);
        // The one line written is short and holds none of the r's.
        QVERIFY(written[0].size() < 100);
        QVERIFY(!written[0].contains("rrr"));
    }
};

QTEST_APPLESS_MAIN(TestJsonReader)
#include "tst_jsonreader.moc"
