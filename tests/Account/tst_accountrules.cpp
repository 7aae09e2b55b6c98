/*
 * Exercises the account input rules through data-driven QTest cases: which texts count as an email
 * address, how a typed verification code is parsed and compared with the code a reply carried, and
 * how a Reply renders its JSON fields as text. Each _data slot fills a table whose rows the
 * matching slot reads with QFETCH, so each row is a separate check.
 */
#include "Account/AccountRequest.h"
#include "Account/EmailValidator.h"

#include <QJsonObject>
#include <QTest>

class TestAccountRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emailSyntax_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "asha@zentrova.example" << true;
        QTest::newRow("capitals") << "ASHA.Rao@Zentrova.EXAMPLE" << true;
        QTest::newRow("plus tag and subdomain") << "asha+tests@mail.zentrova.co.in" << true;
        QTest::newRow("digits and hyphen") << "a1_b-2@x-y.org" << true;
        // The address is not trimmed: one blank before or after, or a trailing line break further
        // down, is enough to reject an otherwise valid address.
        QTest::newRow("blank before") << " asha@zentrova.example" << false;
        QTest::newRow("blank after") << "asha@zentrova.example " << false;
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("blank inside") << "asha rao@zentrova.example" << false;
        QTest::newRow("no at sign") << "asha.zentrova.example" << false;
        QTest::newRow("two at signs") << "asha@@zentrova.example" << false;
        // A domain needs at least one dot, and its last label must be longer than one letter.
        QTest::newRow("no dot in domain") << "asha@localhost" << false;
        QTest::newRow("one-letter ending") << "asha@zentrova.e" << false;
        QTest::newRow("empty local part") << "@zentrova.example" << false;
        // Dots may not start the local part or sit next to each other, and a domain label may
        // neither be empty nor begin with a hyphen.
        QTest::newRow("leading dot") << ".asha@zentrova.example" << false;
        QTest::newRow("double dot") << "asha..rao@zentrova.example" << false;
        QTest::newRow("empty domain label") << "asha@zentrova..example" << false;
        QTest::newRow("hyphen-led label") << "asha@-zentrova.example" << false;
        QTest::newRow("line break after") << "asha@zentrova.example\n" << false;
        QTest::newRow("empty") << "" << false;
    }
    void emailSyntax()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(isValidEmail(text), valid);
    }

    void typedCodeAgainstSentCode_data()
    {
        // isNumber says whether typedCode parses the text at all; matches says whether the parsed
        // value equals the sent one.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QJsonValue>("sent");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same number") << "123456" << QJsonValue(123456) << true << true;
        // The parse drops leading zeros, so 00123456 becomes 123456 and matches.
        QTest::newRow("leading zeros") << "00123456" << QJsonValue(123456) << true << true;
        QTest::newRow("other number") << "123457" << QJsonValue(123456) << true << false;
        // Only a JSON number can match: the same digits sent as a string, or a null value, do not.
        QTest::newRow("sent as text") << "123456" << QJsonValue("123456") << true << false;
        QTest::newRow("not sent") << "123456" << QJsonValue() << true << false;
        // A letter, an inner blank or a decimal point makes the parse fail, and so does a digit
        // run too long to fit the parsed number.
        QTest::newRow("letter after digits") << "12345a" << QJsonValue(123456) << false << false;
        QTest::newRow("blank inside") << "123 456" << QJsonValue(123456) << false << false;
        QTest::newRow("fraction") << "123456.0" << QJsonValue(123456) << false << false;
        QTest::newRow("far too long")
            << "99999999999999999999999" << QJsonValue(1) << false << false;
    }
    void typedCodeAgainstSentCode()
    {
        QFETCH(QString, typed);
        QFETCH(QJsonValue, sent);
        QFETCH(bool, isNumber);
        QFETCH(bool, matches);
        const auto code = Account::typedCode(typed);
        QCOMPARE(code.has_value(), isNumber);
        // The && stops before codeMatches when parsing failed, so codeMatches is only called with
        // a parsed value.
        QCOMPARE(code && Account::codeMatches(sent, *code), matches);
    }

    void shownReplyTexts()
    {
        // The Reply is built from a status and a JSON object holding one value of each kind read
        // below.
        const Account::Reply reply{200, QJsonObject{{"message", "Invalid  password "},
                                                    {"count", 3},
                                                    {"flag", false},
                                                    {"gone", QJsonValue::Null}}};
        // Strings come back unchanged, the inner double blank and trailing blank included; numbers
        // and booleans come back as their JSON text.
        QCOMPARE(reply.shown("message"), QString("Invalid  password "));
        QCOMPARE(reply.shown("count"), QString("3"));
        QCOMPARE(reply.shown("flag"), QString("false"));
        QCOMPARE(reply.shown("gone"), QString("null"));
        // A missing key reads the same as an explicit null.
        QCOMPARE(reply.shown("absent"), QString("null"));
    }
};

QTEST_MAIN(TestAccountRules)
#include "tst_accountrules.moc"
