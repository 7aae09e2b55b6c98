/*
 * Lays out the shared phone account page: a frameless, vertically scrolling area whose content
 * column holds the picture, the wrapped title and the form layout that subclasses fill through
 * form(). The page and its content are painted in the phone background, chosen by object name, and
 * every resize resets the column's side margins from the current width.
 */
#include "LoginScreen/MobileAccountPage.h"

#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kPictureMaxHeight = 220;
// Narrow enough for the smallest phone the client supports, 320 wide.
constexpr int kPictureMaxWidth = 280;
} // namespace

MobileAccountPage::MobileAccountPage(const QString& picture, const QString& title, QWidget* parent)
    : Page(parent), m_column(new QVBoxLayout), m_form(new QVBoxLayout)
{
    setObjectName(QStringLiteral("mobileAccountPage"));
    // Makes this widget paint the style sheet's background itself.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#mobileAccountPage, #mobileAccountContent { background: %1; }")
                      .arg(Theme::mobileBackground.name()));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Sideways scrolling is off and the content follows the viewport width, so a narrow window
    // wraps instead of scrolling sideways.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("mobileAccountContent"));
    content->setLayout(m_column);
    scroll->setWidget(content);

    auto* image = new QLabel;
    image->setObjectName(QStringLiteral("picture"));
    // A picture larger than 280 by 220 in either direction is scaled to fit that box, and a
    // smaller one keeps its stored size. A 400 by 200 picture is fitted; a 200 by 150 one is shown
    // as it is.
    const QSize stored = SharpPicture::sourceSize(picture);
    showPicture(image,
                stored.height() > kPictureMaxHeight || stored.width() > kPictureMaxWidth
                    ? SharpPicture::fitted(picture, QSize(kPictureMaxWidth, kPictureMaxHeight))
                    : SharpPicture::file(picture, stored));
    m_column->addSpacing(30);
    m_column->addWidget(image, 0, Qt::AlignHCenter);
    m_column->addSpacing(20);

    auto* titleLabel = new QLabel(title);
    titleLabel->setObjectName(QStringLiteral("title"));
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setFont(Theme::font(20, QFont::Bold));
    // A narrow screen wraps the title instead of pushing the form past its right edge.
    titleLabel->setWordWrap(true);
    titleLabel->setAlignment(Qt::AlignHCenter);
    m_column->addWidget(titleLabel);
    m_column->addSpacing(20);

    m_form->setSpacing(12);
    m_column->addLayout(m_form);
    m_column->addStretch();
}

int MobileAccountPage::sideMargin() const
{
    return width() > kWideAbove ? kWideMargin : 0;
}

// A width of 700 gives 150 on each side. A width of 600 or less gives none, because the test is
// strictly greater. The 30 at the bottom stays either way.
void MobileAccountPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    const int margin = sideMargin();
    m_column->setContentsMargins(margin, 0, margin, 30);
}
