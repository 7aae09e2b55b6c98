#pragma once

#include "Model/CoursesListModel.h"
#include "Widgets/Page.h"

#include <optional>

class AppBar;
class CoursePicture;
class HtmlView;
class QLabel;
class QPushButton;
class TwoBlocks;

// One course in full on the desktop, pushed over the frame: picture, name, price, descriptions,
// features, and "Enroll Now", which opens the course's page of the web site in the browser.
class CoursesListDetails : public Page {
    Q_OBJECT
public:
    CoursesListDetails(const std::optional<QString>& courseName, const CoursesListModel& course);

    const std::optional<QString> courseName;
    const CoursesListModel course;

    // The course's page of the web site; empty for a course without an id.
    QString enrolmentAddress() const;

    AppBar* appBar() const { return m_appBar; }
    TwoBlocks* blocks() const { return m_blocks; }
    CoursePicture* picture() const { return m_picture; }
    QLabel* nameLabel() const { return m_name; }
    QLabel* priceLabel() const { return m_price; }
    HtmlView* subtitle() const { return m_subtitle; }
    QLabel* featuresHeading() const { return m_featuresHeading; }
    HtmlView* features() const { return m_features; }
    HtmlView* description() const { return m_description; }
    QPushButton* enrollButton() const { return m_enroll; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Opens an address of this page in the system's browser; a refusal shows nothing.
    void _launchURL(const QString& url);

    AppBar* m_appBar;
    CoursePicture* m_picture;
    QLabel* m_name;
    QLabel* m_price;
    HtmlView* m_subtitle;
    QLabel* m_featuresHeading;
    HtmlView* m_features;
    HtmlView* m_description;
    QPushButton* m_enroll;
    TwoBlocks* m_blocks;
};
