/*
 * Declares the phone page that shows one course in full. It keeps its own copies of the course
 * name and record, and exposes its child widgets to callers.
 */
#pragma once

#include "Model/CoursesListModel.h"
#include "Widgets/Page.h"

#include <optional>

class AppBar;
class CoursePicture;
class HtmlView;
class QLabel;

// One course in full on phones: picture, a note that the course cannot be bought here, name,
// descriptions and features. It sells nothing.
class CourseDetails : public Page {
    Q_OBJECT
public:
    static constexpr auto kNote = "You can not enroll to the course in the app. please contact "
                                  "administration for more information.";

    // courseName titles the app bar, while the card's name label reads course.course_name; callers
    // pass the two separately.
    CourseDetails(const std::optional<QString>& courseName, const CoursesListModel& course);

    // Both are held by value and const, so later changes to the catalogue do not reach a page that
    // is already open.
    const std::optional<QString> courseName;
    const CoursesListModel course;

    AppBar* appBar() const { return m_appBar; }
    CoursePicture* picture() const { return m_picture; }
    QLabel* note() const { return m_note; }
    QLabel* nameLabel() const { return m_name; }
    HtmlView* subtitle() const { return m_subtitle; }
    QLabel* featuresHeading() const { return m_featuresHeading; }
    HtmlView* features() const { return m_features; }
    HtmlView* description() const { return m_description; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    AppBar* m_appBar;
    CoursePicture* m_picture;
    QLabel* m_note;
    QLabel* m_name;
    HtmlView* m_subtitle;
    QLabel* m_featuresHeading;
    HtmlView* m_features;
    HtmlView* m_description;
};
