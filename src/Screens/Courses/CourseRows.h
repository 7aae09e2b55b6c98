#pragma once

#include "Model/CoursesListModel.h"
#include "Model/MyOrdersCoursesModel.h"
#include "Screens/Courses/CourseWidgets.h"
#include "Widgets/ShadowCard.h"

class CoursePicture;
class ElidedLabel;
class HtmlView;
class QLabel;
class QPushButton;

// The rows of the course and order lists. Each is made once and shown again for another entry
// (`bind`) as its list scrolls; sizes that follow the window are set with `applyWindowWidth`.

// A course on the phone catalogue: picture, name and the start of the description, and an arrow;
// the whole card leads to the course. The phone home page's offers show the price under them.
class PhoneCourseRow : public TapCard {
    Q_OBJECT
public:
    static constexpr int kPictureWidth = 125;
    static constexpr int kPictureHeight = 115;

    explicit PhoneCourseRow(QWidget* parent = nullptr);

    // The course at this index of its list.
    void bind(int index, const CoursesListModel& course);
    int index() const { return m_index; }
    void applyWindowWidth(int windowWidth);
    void setShowsPrice(bool shows);

    CoursePicture* picture() const { return m_picture; }
    QLabel* nameLabel() const { return m_name; }
    HtmlView* subtitle() const { return m_subtitle; }
    QLabel* priceLabel() const { return m_price; }

private:
    int m_index = -1;
    CoursePicture* m_picture;
    QWidget* m_texts;
    QLabel* m_name;
    HtmlView* m_subtitle;
    QLabel* m_price;
};

// A bought course on the phone: picture, name and the start of the description; it leads
// nowhere. An order without a course takes no room at all.
class PhoneOrderRow : public QWidget {
    Q_OBJECT
public:
    explicit PhoneOrderRow(QWidget* parent = nullptr);

    void bind(const MyOrdersCoursesModel& order);
    void applyWindowWidth(int windowWidth);

    ShadowCard* card() const { return m_card; }
    CoursePicture* picture() const { return m_picture; }
    ElidedLabel* nameLabel() const { return m_name; }
    HtmlView* subtitle() const { return m_subtitle; }

private:
    ShadowCard* m_card;
    CoursePicture* m_picture;
    ElidedLabel* m_name;
    HtmlView* m_subtitle;
};

// A course or an order on the desktop: picture, name, the start of the description, an amount and
// "View Details", which alone reacts.
class DesktopListRow : public ShadowCard {
    Q_OBJECT
public:
    static constexpr int kPictureSize = 100;

    explicit DesktopListRow(QWidget* parent = nullptr);

    // A catalogue course priced as the back end writes it.
    void bind(int index, const CoursesListModel& course);
    // An order with its final amount.
    void bind(int index, const MyOrdersCoursesModel& order);

    CoursePicture* picture() const { return m_picture; }
    ElidedLabel* nameLabel() const { return m_name; }
    HtmlView* subtitle() const { return m_subtitle; }
    QLabel* amountLabel() const { return m_amount; }
    QPushButton* detailsButton() const { return m_details; }

Q_SIGNALS:
    // "View Details" of the entry at this index of its list.
    void detailsPressed(int index);

private:
    void fill(const std::optional<QString>& picture, const std::optional<QString>& name,
              const std::optional<QString>& subtitle, const QString& amount);

    int m_index = -1;
    CoursePicture* m_picture;
    ElidedLabel* m_name;
    HtmlView* m_subtitle;
    QLabel* m_amount;
    QPushButton* m_details;
};
