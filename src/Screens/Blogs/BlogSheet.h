#pragma once

#include <QScrollArea>

struct BlogListModel;
class BlogPicture;
class QLabel;
class QToolButton;

// What the side sheet of a post holds: a back button, the picture, the title, the date,
// "Description " and the post's text exactly as sent (no markup is read).
class BlogSheetContent : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kPictureHeight = 200;

    explicit BlogSheetContent(const BlogListModel& post, QWidget* parent = nullptr);

    QToolButton* backButton() const { return m_back; }
    QLabel* titleLabel() const { return m_title; }
    QLabel* dateLabel() const { return m_date; }
    QLabel* descriptionLabel() const { return m_description; }
    BlogPicture* picture() const { return m_picture; }

Q_SIGNALS:
    void backPressed();

private:
    QToolButton* m_back;
    BlogPicture* m_picture;
    QLabel* m_title;
    QLabel* m_date;
    QLabel* m_description;
};

// Opens a post in the shared side sheet, half the window wide, over the page.
void openBlogSheet(const BlogListModel& post);
