#pragma once

#include "Widgets/CardButton.h"
#include "Widgets/OutlineIcons.h"

#include <QImage>
#include <QUrl>

#include <optional>

struct BlogListModel;
class ElidedLabel;
class QLabel;

// A post's picture, stretched to fill its box; the box stays empty when the picture cannot be had.
class BlogPicture : public QWidget {
    Q_OBJECT
public:
    explicit BlogPicture(QWidget* parent = nullptr);

    void setAddress(const QUrl& address);
    const QUrl& address() const { return m_address; }
    bool hasPicture() const { return !m_image.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QUrl m_address;
    QImage m_image;
};

// A post's card, 300 wide: the picture, the title, the slug beside a category icon and the date
// beside a calendar icon.
class BlogCard : public CardButton {
    Q_OBJECT
public:
    static constexpr int kWidth = 300;

    explicit BlogCard(QWidget* parent = nullptr);

    void setPost(int index, const BlogListModel& post);
    void setPictureHeight(int pixels);
    int index() const { return m_index; }
    QString titleText() const;
    QString slugText() const;
    QString dateText() const;
    BlogPicture* picture() const { return m_picture; }

Q_SIGNALS:
    void opened(int index);

private:
    int m_index = -1;
    BlogPicture* m_picture;
    ElidedLabel* m_title;
    ElidedLabel* m_slug;
    QLabel* m_date;
};

// The text shown for a value the back end may leave out: the value, or "null".
QString blogText(const std::optional<QString>& value);
// The date of a post as written in "created_at" ("Feb 14, 2025"), without moving it to another
// zone; "" when there is none.
QString blogDate(const std::optional<QString>& createdAt);
// Where a post's picture is.
QUrl blogPictureAddress(const BlogListModel& post);
// A small icon beside a text, as the card's and the sheet's info rows show them.
QWidget* blogInfoRow(OutlineIcon icon, QLabel* text);
