/*
 * Shows a modal page that darkens the whole window and centres a white rounded card that is 280 to
 * 560 pixels wide, which subclasses fill through cardLayout. Enter or Return clicks the main
 * button when it is visible and enabled. When closing on an outside tap is turned on, a left press
 * and release both outside the card call dismiss, which pops the page from the navigator.
 * ConfirmDialog fills the card with a title, wrapped text and No/Yes buttons, routes No and
 * outside taps to its onNo callback (or to a plain dismiss when there is none), and shrinks its
 * title on each resize so it stays on one line.
 */
#include "Widgets/DialogPage.h"

#include "Widgets/Navigator.h"
#include "Widgets/Theme.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QtMath>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kTitlePixels = 20;
// No title of the client needs to be drawn smaller than this on the narrowest phone.
constexpr int kSmallestTitlePixels = 14;
} // namespace

DialogPage::DialogPage(QWidget* parent)
    : Page(parent), m_card(new QWidget(this)), m_cardLayout(new QVBoxLayout(m_card))
{
    // The object-name selector keeps the style sheet on the card alone rather than its children; a
    // plain QWidget paints a style-sheet background only with WA_StyledBackground set.
    m_card->setObjectName(QStringLiteral("dialogCard"));
    m_card->setAttribute(Qt::WA_StyledBackground, true);
    m_card->setStyleSheet(QStringLiteral("#dialogCard { background: white; border-radius: 8px; }"));
    m_card->setMinimumWidth(280);
    m_card->setMaximumWidth(560);
    m_cardLayout->setContentsMargins(24, 24, 24, 12);
    m_cardLayout->setSpacing(16);

    auto* outer = new QVBoxLayout(this);
    // Stretches above, below and on both sides keep the card centred at any window size.
    outer->addStretch();
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_card);
    row->addStretch();
    outer->addLayout(row);
    outer->addStretch();
}

void DialogPage::styleRaised(QPushButton* button)
{
    button->setFlat(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(36);
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: %1; border: none; "
                       "border-radius: 4px; padding: 6px 16px; }")
            .arg(Theme::brandNavy.name()));
}

void DialogPage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 0x8A));
}

void DialogPage::keyPressEvent(QKeyEvent* event)
{
    // What reaches the dialog here was left alone by the focused control, as QDialog has it.
    const bool plain =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    // A held key's auto-repeats are swallowed without clicking again, and they are not passed on
    // either.
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_main &&
        m_main->isVisible() && m_main->isEnabled()) {
        if (!event->isAutoRepeat())
            m_main->click();
        return;
    }
    Page::keyPressEvent(event);
}

void DialogPage::dismiss()
{
    Navigator::current().popIfTop(this);
}

bool DialogPage::isOutsideCard(const QMouseEvent* event) const
{
    // The card is a direct child, so its geometry and the event position are both in page
    // coordinates.
    return !m_card->geometry().contains(event->position().toPoint());
}

void DialogPage::mousePressEvent(QMouseEvent* event)
{
    // Recorded at press time, so a press that starts inside the card and is released outside does
    // not close the page.
    m_pressedOutside =
        m_closesOnTapOutside && event->button() == Qt::LeftButton && isOutsideCard(event);
    Page::mousePressEvent(event);
}

void DialogPage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tapped =
        m_pressedOutside && event->button() == Qt::LeftButton && isOutsideCard(event);
    m_pressedOutside = false;
    if (tapped) {
        dismiss();
        return;
    }
    Page::mouseReleaseEvent(event);
}

ConfirmDialog* ConfirmDialog::exitApp()
{
    auto* dialog =
        new ConfirmDialog(QStringLiteral("Exit App"), QStringLiteral("Do you want to exit an App?"),
                          [] { QCoreApplication::exit(0); });
    dialog->setClosesOnTapOutside(true);
    return dialog;
}

ConfirmDialog::ConfirmDialog(const QString& title, const QString& text, std::function<void()> onYes,
                             std::function<void()> onNo, QWidget* parent)
    : DialogPage(parent), m_title(new QLabel(title)), m_no(new QPushButton(QStringLiteral("No"))),
      m_yes(new QPushButton(QStringLiteral("Yes")))
{
    m_title->setObjectName(QStringLiteral("dialogTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(Theme::font(kTitlePixels, QFont::Medium));
    auto* textLabel = new QLabel(text);
    textLabel->setObjectName(QStringLiteral("dialogText"));
    textLabel->setTextFormat(Qt::PlainText);
    textLabel->setWordWrap(true);
    textLabel->setFont(Theme::font(16));
    cardLayout()->addWidget(m_title);
    cardLayout()->addWidget(textLabel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // After the stretch the buttons sit at the right, No before Yes.
    for (QPushButton* b : {m_no, m_yes}) {
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(
            QStringLiteral("QPushButton { color: %1; padding: 8px 12px; border: none; }")
                .arg(Theme::brandNavy.name()));
        buttons->addWidget(b);
    }
    cardLayout()->addLayout(buttons);

    // A No answer runs this callback instead of popping the page, so a caller that supplies one
    // must close the dialog itself.
    m_onNo = std::move(onNo);
    connect(m_no, &QPushButton::clicked, this, &ConfirmDialog::answerNo);
    // A null onYes makes Yes do nothing here; nothing in this code closes the page on Yes.
    connect(m_yes, &QPushButton::clicked, this, [onYes = std::move(onYes)] {
        if (onYes)
            onYes();
    });
    // Enter therefore answers Yes.
    setMainButton(m_yes);
}

void ConfirmDialog::resizeEvent(QResizeEvent* event)
{
    DialogPage::resizeEvent(event);
    fitTitle();
}

void ConfirmDialog::fitTitle()
{
    // The title keeps to one line: on a window too narrow for it at its size, a phone's, it is
    // drawn smaller until it fits whole in the widest card the window holds.
    const QMargins around = layout()->contentsMargins();
    const QMargins inside = cardLayout()->contentsMargins();
    // For a window 400 wide with outer margins of 11 each, the card gets min(560, 378) = 378, and
    // the card's 24-pixel margins leave a room of 330.
    const int cardWidth =
        std::min(card()->maximumWidth(), width() - around.left() - around.right());
    const int room = cardWidth - inside.left() - inside.right();
    QFont font = Theme::font(kTitlePixels, QFont::Medium);
    // A pixel beyond the text's own width, for rounding.
    const auto fits = [this, room](const QFont& f) {
        return qCeil(QFontMetricsF(f).horizontalAdvance(m_title->text())) + 1 <= room;
    };
    // Steps down one pixel at a time and stops at the floor even when the title still does not
    // fit.
    while (font.pixelSize() > kSmallestTitlePixels && !fits(font))
        font.setPixelSize(font.pixelSize() - 1);
    // Setting the font only on change avoids a needless relayout of the label on each resize.
    if (font != m_title->font())
        m_title->setFont(font);
}

void ConfirmDialog::raiseButtons()
{
    styleRaised(m_no);
    styleRaised(m_yes);
}

void ConfirmDialog::dismiss()
{
    // An outside tap therefore counts as a No answer.
    answerNo();
}

void ConfirmDialog::answerNo()
{
    if (m_onNo)
        m_onNo();
    else
        DialogPage::dismiss();
}
