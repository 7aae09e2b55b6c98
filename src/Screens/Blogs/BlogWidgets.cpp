/*
 * Shared pieces of the blog pages: text and date formatting for a post's optional fields, a
 * picture widget that fetches and paints a post's image, an info row of icon and text, and a card
 * that shows a post and reports its index when clicked. BlogCard builds its picture and info rows
 * from the same helpers the sheet uses. setPost can rebind a card to another post at any time.
 */
#include "Screens/Blogs/BlogWidgets.h"

#include "Model/BlogListModel.h"
#include "platform/DateFormat.h"
#include "platform/Platform.h"
#include "Session/Session.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QtMath>
#include <QVBoxLayout>

namespace {
constexpr int kInfoIcon = 16;
const QColor kPictureBackground = Theme::argb(0xFFF2F2F2);
} // namespace

QString blogText(const std::optional<QString>& value)
{
    // A missing value shows as the word "null", not as an empty text.
    return value ? *value : QStringLiteral("null");
}

QString blogDate(const std::optional<QString>& createdAt)
{
    if (!createdAt)
        return {};
    // The date part as written: a time with a zone mark keeps the day of that zone.
    const QDate date = QDate::fromString(createdAt->left(10), QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? DateFormat::yMMMd(QDateTime(date, QTime(0, 0))) : QString();
}

QUrl blogPictureAddress(const BlogListModel& post)
{
    // A post without an image passes "null" on to Session::mediaUrl.
    return QUrl(Session::mediaUrl(blogText(post.blog_image)));
}

QWidget* blogInfoRow(OutlineIcon icon, QLabel* text)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* picture = new QLabel;
    showIcon(picture, outlineIcon(icon, Theme::grey600, kInfoIcon), kInfoIcon);
    text->setTextFormat(Qt::PlainText);
    text->setFont(Theme::font(13));
    text->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::grey600.name()));
    layout->addWidget(picture);
    // Stretch 1 gives the text all the width the icon leaves.
    layout->addWidget(text, 1);
    return row;
}

BlogPicture::BlogPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("blogPicture"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void BlogPicture::setAddress(const QUrl& address)
{
    // The same address is not fetched again.
    if (address == m_address)
        return;
    m_address = address;
    // The old picture is dropped at once, so the previous post's image does not linger while the
    // new one loads.
    m_image = QImage();
    update();
    Platform::current().fetcher().fetchPicture(address, this, [this, address](const QImage& image) {
        // A card rebound to another post meanwhile shows that post's picture, not this one.
        if (address != m_address)
            return;
        m_image = image;
        update();
    });
}

void BlogPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kPictureBackground);
    if (!m_image.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Drawn into the whole widget rect, stretched without keeping the picture's proportions.
        p.drawImage(rect(), m_image);
    }
}

BlogCard::BlogCard(QWidget* parent)
    : CardButton(parent), m_picture(new BlogPicture), m_title(new ElidedLabel),
      m_slug(new ElidedLabel), m_date(new QLabel)
{
    setObjectName(QStringLiteral("blogCard"));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(6);
    column->addWidget(m_picture);
    // Two lines: a title of a few words shows whole on the card rather than ending in "…".
    m_title->setMaximumLines(2);
    m_title->setFont(Theme::font(16, QFont::Bold));
    auto* text = new QVBoxLayout;
    text->setContentsMargins(10, 0, 10, 0);
    text->setSpacing(4);
    text->addWidget(m_title);
    text->addWidget(blogInfoRow(OutlineIcon::Category, m_slug));
    text->addWidget(blogInfoRow(OutlineIcon::Calendar, m_date));
    column->addLayout(text);
    // Clicking emits the index set by setPost, which is -1 before any post is set.
    connect(this, &QAbstractButton::clicked, this, [this] { Q_EMIT opened(m_index); });
}

void BlogCard::setPost(int index, const BlogListModel& post)
{
    m_index = index;
    const QString title = blogText(post.blog_title);
    m_title->setText(title);
    m_title->setToolTip(title);
    m_slug->setText(blogText(post.slug));
    m_date->setText(blogDate(post.created_at));
    m_picture->setAddress(blogPictureAddress(post));
    setAccessibleName(title);
}

void BlogCard::setPictureHeight(int pixels)
{
    m_picture->setFixedHeight(pixels);
}

QString BlogCard::titleText() const
{
    return m_title->text();
}

QString BlogCard::slugText() const
{
    return m_slug->text();
}

QString BlogCard::dateText() const
{
    return m_date->text();
}
