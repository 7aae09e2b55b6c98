#include "DesktopScreen/DesktopAccountPage.h"

#include "Widgets/AppBar.h"
#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QColor kHeadingSlate = Theme::argb(0xFF34394A);
const QColor kTitleGrey = Theme::argb(0xFF666666);
constexpr int kTopGap = 50;
constexpr int kLogoMaxWidth = 260;
} // namespace

DesktopAccountPage::DesktopAccountPage(const QString& heading, const QString& title,
                                       int fixedMargin, QWidget* parent)
    : Page(parent), m_scroll(new QScrollArea), m_panel(new QWidget), m_panelLayout(new QVBoxLayout),
      m_form(new QVBoxLayout), m_picture(new QLabel), m_fixedMargin(fixedMargin)
{
    setAutoFillBackground(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("accountContent"));
    content->setStyleSheet(QStringLiteral("#accountContent { background: white; }"));
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_panel, 0, Qt::AlignTop);
    row->addWidget(m_picture, 0, Qt::AlignTop);
    row->addStretch();
    m_scroll->setWidget(content);

    m_panel->setObjectName(QStringLiteral("formPanel"));
    m_panel->setLayout(m_panelLayout);
    m_panelLayout->setSpacing(0);
    m_panelLayout->addSpacing(kTopGap);

    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("logo"));
    const QString logoFile = QStringLiteral(":/assets/images/logo2.png");
    showPicture(logo,
                SharpPicture::toWidth(
                    logoFile, std::min(SharpPicture::sourceSize(logoFile).width(), kLogoMaxWidth)));
    m_panelLayout->addWidget(logo, 0, Qt::AlignLeft);
    m_panelLayout->addSpacing(20);

    auto* headingLabel = new QLabel(heading);
    headingLabel->setObjectName(QStringLiteral("heading"));
    headingLabel->setTextFormat(Qt::PlainText);
    headingLabel->setFont(Theme::font(35, QFont::Bold));
    headingLabel->setStyleSheet(QStringLiteral("color: %1;").arg(kHeadingSlate.name()));
    m_panelLayout->addWidget(headingLabel);

    auto* rule = new QFrame;
    rule->setFixedHeight(2);
    rule->setStyleSheet(QStringLiteral("background: %1;").arg(Theme::grey300.name()));
    m_panelLayout->addSpacing(8);
    m_panelLayout->addWidget(rule);
    m_panelLayout->addSpacing(20);

    auto* titleLabel = new QLabel(title);
    titleLabel->setObjectName(QStringLiteral("title"));
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setFont(Theme::font(20, QFont::Bold));
    titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(kTitleGrey.name()));
    m_panelLayout->addWidget(titleLabel);
    m_panelLayout->addSpacing(20);

    m_form->setSpacing(12);
    m_panelLayout->addLayout(m_form);
    m_panelLayout->addStretch();

    m_picture->setObjectName(QStringLiteral("sidePicture"));
    m_picture->hide();
    // A form that grows (its messages under the fields) grows the picture beside it, and a
    // scroll bar that comes or goes narrows or widens it.
    m_panel->installEventFilter(this);
    m_scroll->viewport()->installEventFilter(this);
}

AppBar* DesktopAccountPage::addBackBar()
{
    auto* bar = new AppBar(QString());
    bar->setColors(Qt::white, Theme::brandNavy);
    delete m_panelLayout->takeAt(0); // the gap above the logo
    m_panelLayout->insertWidget(0, bar);
    return bar;
}

int DesktopAccountPage::panelWidth() const
{
    return width() < kHalfWidthFrom ? width() : width() / 2;
}

bool DesktopAccountPage::showsPicture() const
{
    return width() > kHalfWidthFrom;
}

int DesktopAccountPage::formMargin() const
{
    if (m_fixedMargin >= 0)
        return m_fixedMargin;
    return width() > kWideMarginAbove ? 30 : 10;
}

void DesktopAccountPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    m_panel->setFixedWidth(panelWidth());
    const int margin = formMargin();
    m_panelLayout->setContentsMargins(margin, 0, margin, 30);
    m_picture->setVisible(showsPicture());
    fitPicture();
}

void DesktopAccountPage::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    fitPicture();
}

void DesktopAccountPage::hideEvent(QHideEvent* event)
{
    Page::hideEvent(event);
    // Under the signed-in frame or a pushed page the picture is out of sight for good or for a
    // long while: its pixels (2 MB at 1280x800) are let go and made again if the page returns.
    m_picture->clear();
}

bool DesktopAccountPage::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_panel || watched == m_scroll->viewport()) && event->type() == QEvent::Resize)
        fitPicture();
    return Page::eventFilter(watched, event);
}

void DesktopAccountPage::fitPicture()
{
    if (!showsPicture() || !isVisible())
        return;
    // As high as the window, or as the form where the form is higher and the page scrolls: the
    // foot of a long form has the picture beside it, not an empty strip. It fills the room beside
    // the form, half the window less the scroll bar when the page scrolls.
    const QSize size(m_scroll->viewport()->width() - panelWidth(),
                     std::max(height(), m_panel->height()));
    if (size.width() <= 0)
        return;
    if (m_picture->size() == size && !m_picture->pixmap().isNull())
        return;
    m_picture->setFixedSize(size);
    // Read at the size it is shown at, and kept by no one else: the picture as stored (900 by
    // 1000) would take 3.5 MB for as long as the process runs.
    showPicture(m_picture, SharpPicture::covering(QStringLiteral(":/assets/images/bg3.jpg"), size));
}
