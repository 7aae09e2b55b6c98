/*
 * Builds the scrolling content of a post's side sheet and opens it. The constructor stacks the
 * back button, picture, title, date, heading and description in one column. openBlogSheet wraps
 * that content in a SideSheet, ties the back button to closing it and pushes it on the current
 * navigator.
 */
#include "Screens/Blogs/BlogSheet.h"

#include "Model/BlogListModel.h"
#include "Screens/Blogs/BlogWidgets.h"
#include "Widgets/ElidedLabel.h"
#include "Widgets/Navigator.h"
#include "Widgets/OutlineIcons.h"
#include "Widgets/SideSheet.h"
#include "Widgets/Theme.h"

#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kBackIcon = 24;
constexpr int kMargin = 16;
// The post is read here and its words can be selected, so its texts stay whole labels; a text
// longer than any post shows its beginning.
constexpr qsizetype kTitleCharacters = 1000;
constexpr qsizetype kDescriptionCharacters = 20000;
} // namespace

BlogSheetContent::BlogSheetContent(const BlogListModel& post, QWidget* parent)
    : QScrollArea(parent), m_back(new QToolButton), m_picture(new BlogPicture),
      m_title(new QLabel(ElidedLabel::headOf(blogText(post.blog_title), kTitleCharacters))),
      m_date(new QLabel),
      m_description(
          new QLabel(ElidedLabel::headOf(blogText(post.blog_discription), kDescriptionCharacters)))
{
    setObjectName(QStringLiteral("blogSheet"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // With no sideways scrolling, the word-wrapped labels wrap at the sheet's width instead of
    // widening the content.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(10);

    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setIcon(outlineIcon(OutlineIcon::BackArrow, Theme::grey900, kBackIcon));
    m_back->setIconSize(QSize(kBackIcon, kBackIcon));
    m_back->setFixedSize(40, 40);
    m_back->setAutoRaise(true);
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setAccessibleName(QStringLiteral("Back"));
    m_back->setToolTip(QStringLiteral("Back"));
    column->addWidget(m_back, 0, Qt::AlignLeft);

    // Only the picture's height is fixed; its width follows the column.
    m_picture->setFixedHeight(kPictureHeight);
    m_picture->setAddress(blogPictureAddress(post));
    column->addWidget(m_picture);

    for (QLabel* label : {m_title, m_description}) {
        // Plain text, so markup-like characters in a post show as written; selectable by mouse, so
        // words can be copied.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    m_title->setObjectName(QStringLiteral("blogTitle"));
    m_title->setFont(Theme::font(20, QFont::Bold));
    column->addWidget(m_title);
    m_date->setText(blogDate(post.created_at));
    column->addWidget(blogInfoRow(OutlineIcon::Calendar, m_date));

    auto* heading = new QLabel(QStringLiteral("Description "));
    heading->setFont(Theme::font(16, QFont::Bold));
    column->addWidget(heading);
    m_description->setObjectName(QStringLiteral("blogDescription"));
    m_description->setFont(Theme::font(15));
    column->addWidget(m_description);
    // The stretch keeps a short post at the top instead of spreading it over the sheet's height.
    column->addStretch();
    setWidget(content);

    connect(m_back, &QToolButton::clicked, this, &BlogSheetContent::backPressed);
}

void openBlogSheet(const BlogListModel& post)
{
    Navigator& navigator = Navigator::current();
    auto* content = new BlogSheetContent(post);
    // Half the navigator's width, measured at the moment the sheet opens.
    auto* sheet = new SideSheet(navigator.width() / 2, content);
    sheet->setObjectName(QStringLiteral("blogSideSheet"));
    // The content only emits backPressed and holds no reference to the sheet; closing is wired
    // here.
    QObject::connect(content, &BlogSheetContent::backPressed, sheet, &SideSheet::close);
    navigator.push(sheet);
    // Focus goes to the back button after the push, so the sheet opens with a key ready to close
    // it.
    content->backButton()->setFocus();
}
