#include "support/TestApp.h"

#include "DesktopScreen/DeskTopView/FrameContent.h"
#include "DesktopScreen/DeskTopView/Layout.h"
#include "Provider/FramePages.h"
#include "Provider/MenueProveder.h"
#include "Provider/StateRegistry.h"
#include "Widgets/Navigator.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <typeindex>

namespace {
QString describe(const FramePage& page)
{
    return page.subPage.isEmpty() ? QString(page.name)
                                  : QString(page.name) + QLatin1String(" / ") + page.subPage;
}

bool listed(const FramePage& page)
{
    for (const FramePage& known : framePages) {
        if (known.name == page.name && known.subPage == page.subPage)
            return true;
    }
    return false;
}

bool isListedName(const QString& text)
{
    for (const FramePage& page : framePages) {
        if (page.name == text || page.subPage == text)
            return true;
    }
    return false;
}

// The text between the parenthesis at `open` and the one that closes it.
QString argumentsAt(const QString& source, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < source.size(); ++i) {
        if (source[i] == QLatin1Char('('))
            ++depth;
        else if (source[i] == QLatin1Char(')') && --depth == 0)
            return source.mid(open + 1, i - open - 1);
    }
    return source.mid(open + 1);
}

struct Literal {
    QString where;
    QString text;
};

// Texts written as literals where code chooses a frame page: in the arguments of the three
// operations that set a page or sub-page name, and beside a comparison with one of the names.
QList<Literal> pageNameLiterals(const QString& path, const QString& source)
{
    static const QRegularExpression call(
        QStringLiteral("\\b(updateScreen|testTypeData|videoTypeData)\\s*\\("));
    static const QRegularExpression comparison(QStringLiteral(
        "\\b(?:screenName|testScreenName|videoScreenName|subPageName\\(\\))\\s*[!=]=\\s*"
        "(?:[\\w:]+\\s*\\(\\s*)?\"([^\"]*)\"|\"([^\"]*)\"\\s*\\)?\\s*[!=]=\\s*[\\w.>-]*"
        "\\b(?:screenName|testScreenName|videoScreenName)\\b"));
    static const QRegularExpression literal(QStringLiteral("\"([^\"\\\\]*)\""));
    QList<Literal> found;
    auto lineOf = [&](qsizetype at) {
        return path + QLatin1Char(':') + QString::number(source.left(at).count(u'\n') + 1);
    };
    for (auto calls = call.globalMatch(source); calls.hasNext();) {
        const auto match = calls.next();
        const QString args = argumentsAt(source, match.capturedEnd() - 1);
        for (auto texts = literal.globalMatch(args); texts.hasNext();)
            found.append({lineOf(match.capturedStart()), texts.next().captured(1)});
    }
    for (auto compared = comparison.globalMatch(source); compared.hasNext();) {
        const auto match = compared.next();
        const QString text = match.captured(1).isNull() ? match.captured(2) : match.captured(1);
        found.append({lineOf(match.capturedStart()), text});
    }
    return found;
}
} // namespace

class TestFrameContent : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The frame's table and the list of its pages hold the same pages: a page added to the list
    // without a content page, or a row of the table for a page the list lacks, fails here rather
    // than showing the exam categories at run time.
    void theTableHasAPageForEachPageOfTheList()
    {
        QStringList missing;
        for (const FramePage& page : framePages) {
            if (!FrameContent::find(page))
                missing << describe(page);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no content page for: ") +
                                               missing.join(QLatin1String(", "))));
        QStringList unlisted;
        for (const FramePage& page : FrameContent::pages()) {
            if (!listed(page))
                unlisted << describe(page);
        }
        QVERIFY2(unlisted.isEmpty(), qPrintable(QStringLiteral("not in the list: ") +
                                                unlisted.join(QLatin1String(", "))));
        QCOMPARE(FrameContent::pages().size(), qsizetype(framePages.size()));
    }

    // Each page of the list is reached through the navigation state, the way the menu and the
    // pages set it, and shows in the frame.
    void theFrameShowsEachPageOfTheList_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(framePages.size()); ++i)
            QTest::newRow(qPrintable(describe(framePages[i]))) << i;
    }

    void theFrameShowsEachPageOfTheList()
    {
        QFETCH(int, index);
        const FramePage& page = framePages[index];
        const FrameContent::Choice* expected = FrameContent::find(page);
        QVERIFY(expected);
        TestApp app;
        auto& menu = state<MenueProveder>();
        menu.updateScreen(page.name);
        // A page without a sub-page name of its own shows for every other one, a test-type label
        // among them.
        const QString subPage =
            page.subPage.isEmpty() ? QString(testTypeLabel(4)) : QString(page.subPage);
        if (page.name == PageName::Test)
            menu.testTypeData(subPage);
        else if (page.name == PageName::Learn)
            menu.videoTypeData(subPage);
        auto* frame = new LayoutScreen;
        app.navigator().push(frame);
        Page* content = frame->content();
        QVERIFY(content);
        QCOMPARE(std::type_index(typeid(*content)).name(), expected->type.name());
        QVERIFY(content->isVisible());
    }

    // Code names a frame page only through the list's constants: a name written as text where a
    // page is chosen fails here, whether the list lacks it (it would show the exam categories)
    // or not (it would miss the next change of the list).
    void codeNamesPagesOnlyThroughTheList()
    {
        const QString root = QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../src"));
        QVERIFY2(QFile::exists(root + QLatin1String("/Provider/FramePages.h")), qPrintable(root));
        QStringList offending;
        int files = 0;
        QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String("/Provider/FramePages.h")))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            ++files;
            const QString relative = QDir(root).relativeFilePath(path);
            for (const Literal& l : pageNameLiterals(relative, QString::fromUtf8(file.readAll()))) {
                offending << QStringLiteral("%1: \"%2\" (%3)")
                                 .arg(l.where, l.text,
                                      isListedName(l.text)
                                          ? QStringLiteral("name it by its PageName constant")
                                          : QStringLiteral("not a page of the list"));
            }
        }
        QVERIFY(files > 100);
        QVERIFY2(offending.isEmpty(), qPrintable(offending.join(QLatin1Char('\n'))));
    }

    // The scan itself finds what it looks for.
    void theScanFindsNamesWrittenAsText_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("a page") << "menu.updateScreen(QStringLiteral(\"Speed-Math\"));"
                                << QStringList{"Speed-Math"};
        QTest::newRow("a choice of two")
            << "state<MenueProveder>().updateScreen(\n"
               "    fast ? QStringLiteral(\"speed-math\") : QLatin1String(\"vocab\"));"
            << QStringList{"speed-math", "vocab"};
        QTest::newRow("a sub-page")
            << "menu.videoTypeData(QStringLiteral(\"play_video\"));" << QStringList{"play_video"};
        QTest::newRow("a comparison")
            << "if (menu.testScreenName == QLatin1String(\"all_test_screen2\"))"
            << QStringList{"all_test_screen2"};
        QTest::newRow("a comparison, text first")
            << "if (QLatin1String(\"Home\") == menu.screenName)" << QStringList{"Home"};
        QTest::newRow("constants")
            << "menu.updateScreen(PageName::Home);\n"
               "if (menu.screenName == PageName::Test) menu.testTypeData(testTypeLabel(1));"
            << QStringList{};
    }

    void theScanFindsNamesWrittenAsText()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, texts);
        QStringList found;
        for (const Literal& l : pageNameLiterals(QStringLiteral("x.cpp"), code))
            found << l.text;
        QCOMPARE(found, texts);
    }
};

QTEST_MAIN(TestFrameContent)
#include "tst_framecontent.moc"
