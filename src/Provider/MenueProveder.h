#pragma once

#include "Provider/ChangeNotifier.h"
#include "Provider/FramePages.h"

#include <QString>

#include <utility>

// The desktop navigation state: which content page the frame shows, the two sub-page names, the
// side menu's Test group, the highlighted test type and the frame's full-screen mode. It is
// navigation, not student data: it survives Log Out, and the next sign-in opens where the last
// student left.
class MenueProveder : public ChangeNotifier {
    Q_OBJECT
public:
    using ChangeNotifier::ChangeNotifier;

    bool isTestMenuExpanded = false;
    QString screenName = PageName::Home;
    QString testScreenName = testTypeLabel(1);
    QString selectedTestMenu = testTypeLabel(1);
    QString videoScreenName;
    bool isFullScreen = false;

    // The one way to change the content page: leaves full-screen mode, pauses the lecture player,
    // closes the Test group, clears the lecture sub-page and stops both drills' question timers.
    void updateScreen(const QString& name);
    void testTypeData(const QString& name);
    void testTypeData2(const QString& label);
    void videoTypeData(const QString& name);
    void updateData();
    void showFullScreen();

    // The sub-page name that goes with the page name: the Test sub-page on "Test", the Learn
    // sub-page on "Learn", none on the other pages.
    QString subPageName() const;

    // Whether a student was forgotten (Log Out, a deleted account) since the last sign-in took
    // this state; taking it clears it. Only a sign-in that follows one finds pages whose lists
    // went with that student.
    bool takeStudentForgotten() { return std::exchange(m_studentForgotten, false); }
    void forgetStudentData() override { m_studentForgotten = true; }

private:
    bool m_studentForgotten = false;
};
