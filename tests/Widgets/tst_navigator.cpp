/*
 * Qt Test cases for the Navigator's page stack and a few widget conventions: pushing and popping
 * pages, which back gestures pop pages or dialogs on each device look, pages that refuse back,
 * pages pushed over a dialog, the snack bar's colours, the colour of an ElevatedButtonWidget by
 * its label, and the heights of the two empty list views. The Navigator tests build their own
 * TestApp and set Session::deviceType before acting where the look matters. NamedPage stands for
 * any page, so that the tests can check top() by its objectName.
 */
#include "support/TestApp.h"

#include "MyApp.h"
#include "Session/Session.h"
#include "Widgets/DialogPage.h"
#include "Widgets/ElevatedButtonWidget.h"
#include "Widgets/EmptyListView.h"
#include "Widgets/Navigator.h"
#include "Widgets/SnackBarHost.h"

#include <QPushButton>
#include <QTest>

namespace {
// A page known by its objectName; with refuseBack set, canPop returns false, so maybePop and the
// back gestures leave it on top while an explicit pop still removes it.
class NamedPage : public Page {
public:
    explicit NamedPage(const QString& name, bool refuseBack = false) : m_refuse(refuseBack)
    {
        setObjectName(name);
    }
    bool canPop() override { return !m_refuse; }

private:
    // Fixed at construction; canPop reads nothing else.
    bool m_refuse;
};
} // namespace

class TestNavigator : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pushAndPop()
    {
        TestApp app;
        Session::deviceType = "Android"; // the key stands in for the phone's system back
        Navigator& nav = app.navigator();
        nav.push(new NamedPage("first"));
        QVERIFY(!nav.maybePop()); // the last page stays
        nav.push(new NamedPage("second"));
        QCOMPARE(nav.depth(), 2);
        QCOMPARE(nav.top()->objectName(), QString("second"));
        QVERIFY(nav.top()->isVisible());
        // Only the top page is visible; the page beneath it is hidden while covered.
        QVERIFY(!nav.pages().first()->isVisible());

        // With the Android look, Escape acts as back, so depth goes from 2 to 1 and the first page
        // is shown again.
        QTest::keyClick(&app.root(), Qt::Key_Escape);
        QCOMPARE(nav.depth(), 1);
        QCOMPARE(nav.top()->objectName(), QString("first"));
        QVERIFY(nav.top()->isVisible());
    }

    void escapeOnTheDesktopOnlyClosesDialogs()
    {
        TestApp app; // "Windows"
        Navigator& nav = app.navigator();
        nav.push(new NamedPage("login"));
        nav.push(new NamedPage("frame"));
        // On the desktop look Escape pops no page, so "frame" stays on top; after the dialog is
        // pushed, the same key closes the dialog and "frame" is on top again.
        QTest::keyClick(&app.root(), Qt::Key_Escape);
        QCOMPARE(nav.top()->objectName(), QString("frame"));
        nav.push(new ConfirmDialog("Delete Account", "?", [] {}));
        QTest::keyClick(&app.root(), Qt::Key_Escape);
        QCOMPARE(nav.top()->objectName(), QString("frame"));
    }

    // Alt+Left and the mouse's back button are the phone's system back on either look: they pop
    // pages and dialogs alike, unless the page refuses.
    void altLeftAndTheMouseBackButtonGoBack_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("mouse");
        // Three looks times two inputs make six rows.
        for (const char* device : {"Windows", "MacOS", "Android"}) {
            QTest::addRow("%s, Alt+Left", device) << device << false;
            QTest::addRow("%s, mouse back button", device) << device << true;
        }
    }
    void altLeftAndTheMouseBackButtonGoBack()
    {
        QFETCH(QString, device);
        QFETCH(bool, mouse);
        TestApp app;
        Session::deviceType = device;
        Navigator& nav = app.navigator();
        auto back = [&] {
            if (mouse)
                QTest::mouseClick(nav.top(), Qt::BackButton);
            else
                QTest::keyClick(nav.top(), Qt::Key_Left, Qt::AltModifier);
        };
        nav.push(new NamedPage("first"));
        nav.push(new NamedPage("runner", true));
        nav.push(new NamedPage("instructions"));
        nav.push(new ConfirmDialog("Pause Test ", "?", [] {}));
        // Stack is first, runner (refuses), instructions, dialog: the first back closes the
        // dialog, the second pops instructions, and the third is refused by runner, leaving depth
        // 2.
        back();
        QCOMPARE(nav.top()->objectName(), QString("instructions"));
        back();
        QCOMPARE(nav.top()->objectName(), QString("runner"));
        back();
        QCOMPARE(nav.top()->objectName(), QString("runner"));
        QCOMPARE(nav.depth(), 2);
        // Other mouse buttons are left to the page.
        QTest::mouseClick(nav.top(), Qt::ForwardButton);
        QTest::mouseClick(nav.top(), Qt::MiddleButton);
        QCOMPARE(nav.depth(), 2);
    }

    void pageCanRefuseBack()
    {
        TestApp app;
        Session::deviceType = "Android";
        Navigator& nav = app.navigator();
        nav.push(new NamedPage("home"));
        nav.push(new NamedPage("runner", true));
        // maybePop reports false when the top page refuses, and Escape is refused the same way.
        QVERIFY(!nav.maybePop());
        QTest::keyClick(&app.root(), Qt::Key_Escape);
        QCOMPARE(nav.top()->objectName(), QString("runner"));
        nav.pop(); // the page itself may still leave
        QCOMPARE(nav.top()->objectName(), QString("home"));
    }

    void pageCanBePushedOverADialog()
    {
        TestApp app;
        Navigator& nav = app.navigator();
        nav.push(new NamedPage("frame"));
        bool yes = false;
        auto* dialog = new ConfirmDialog("Delete Account", "Do you want to delete your Account?",
                                         [&] { yes = true; });
        nav.push(dialog);
        QVERIFY(nav.pages().first()->isVisible()); // the page stays in sight under the dialog
        QTest::mouseClick(dialog->yesButton(), Qt::LeftButton);
        QVERIFY(yes);
        QCOMPARE(nav.top(), dialog); // "Yes" leaves closing to its caller

        nav.push(new NamedPage("login"));
        QCOMPARE(nav.depth(), 3);
        // A page pushed over the dialog hides both the dialog and the frame beneath it.
        QVERIFY(!dialog->isVisible());
        QVERIFY(!nav.pages().first()->isVisible());
        nav.pop();
        QCOMPARE(nav.top(), dialog);
        // "No", unlike "Yes", closes the dialog itself, which brings back the frame.
        QTest::mouseClick(dialog->noButton(), Qt::LeftButton);
        QCOMPARE(nav.top()->objectName(), QString("frame"));
    }

    void snackBarConvention()
    {
        TestApp app;
        app.navigator().push(new NamedPage("page"));
        app.navigator().showSnackBar("Saved");
        SnackBarHost& bar = app.navigator().snackBars();
        QVERIFY(bar.isShowing());
        QCOMPARE(bar.text(), QString("Saved"));
        // Without a colour the bar takes this default background and black text; the second call
        // replaces both the text and the background.
        QCOMPARE(bar.background(), QColor::fromRgba(0xFFB6D6F1));
        QCOMPARE(bar.textColor(), QColor(Qt::black));
        // The text is kept as given, markup included.
        app.navigator().showSnackBar("<b>null</b>", QColor::fromRgba(0xFF2A4255));
        QCOMPARE(bar.text(), QString("<b>null</b>"));
        QCOMPARE(bar.background(), QColor::fromRgba(0xFF2A4255));
    }

    void elevatedButtonColour_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRgb>("colour");
        // Only the exact label "Analyse" gets its own colour; the lower-case form and the form
        // with a trailing blank fall back to the colour the other labels share, so the match is
        // exact.
        QTest::newRow("Analyse") << "Analyse" << QRgb(0xFFF7AA48);
        QTest::newRow("lower case") << "analyse" << QRgb(0xFF233668);
        QTest::newRow("trailing blank") << "Analyse " << QRgb(0xFF233668);
        QTest::newRow("Start") << "Start" << QRgb(0xFF233668);
        QTest::newRow("Continue") << "Continue" << QRgb(0xFF233668);
    }
    void elevatedButtonColour()
    {
        QFETCH(QString, label);
        QFETCH(QRgb, colour);
        int pressed = 0;
        ElevatedButtonWidget button(label, [&] { ++pressed; });
        QCOMPARE(button.backgroundColor().rgba(), colour);
        // Every row expects a height of 30, whatever the label.
        QCOMPARE(button.height(), 30);
        QCOMPARE(button.text(), label);
        button.click();
        QCOMPARE(pressed, 1);
        // A button built with an empty callback is disabled.
        QVERIFY(!ElevatedButtonWidget(label, {}).isEnabled());
    }

    void emptyViewsAtHeight660()
    {
        std::unique_ptr<EmptyListView> first(emptyContaner(660));
        std::unique_ptr<EmptyListView> second(emptyContaner2(660));
        // At a height of 660 the first view's box is 600 and the second's is 440, while both
        // pictures are 220 high and the first view takes its box's height.
        QCOMPARE(first->boxHeight(), 600);
        QCOMPARE(second->boxHeight(), 440);
        QCOMPARE(first->pictureHeight(), 220);
        QCOMPARE(second->pictureHeight(), 220);
        QCOMPARE(first->height(), 600);
    }
};

// Generates main(), which runs every private slot; each _data slot feeds its test one row at a
// time.
QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
