/*
 * A bar laid over the bottom of its parent. show sets the colours through a style sheet, sizes the
 * bar for the text and starts a single-shot timer that dismisses it after kDurationMs. Calling
 * show while a bar is up replaces the text and restarts the timer, so the new message gets its
 * full time.
 */
#include "Widgets/SnackBarHost.h"

#include "Widgets/ElidedLabel.h"
#include "Widgets/Theme.h"

#include <QHBoxLayout>
#include <QTimer>

SnackBarHost::SnackBarHost(QWidget* parent)
    : QWidget(parent), m_label(new ElidedLabel(QString(), this)), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("snackBar"));
    setAttribute(Qt::WA_StyledBackground, true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    // A message from the back end may run to megabytes or thousands of lines; the bar shows
    // its beginning and the tool tip the rest.
    m_label->setMaximumLines(kMaximumLines);
    m_label->setFont(Theme::font(14));
    layout->addWidget(m_label);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &SnackBarHost::dismiss);
    hide();
}

void SnackBarHost::show(const QString& text, const QColor& background, const QColor& textColor)
{
    m_background = background;
    m_textColor = textColor;
    m_label->setText(text);
    setStyleSheet(QStringLiteral("#snackBar { background: %1; } QLabel { color: %2; }")
                      .arg(background.name(QColor::HexArgb), textColor.name(QColor::HexArgb)));
    relayout();
    QWidget::show();
    // Raised so the bar sits above the parent's other children.
    raise();
    m_timer->start(kDurationMs);
}

void SnackBarHost::dismiss()
{
    m_timer->stop();
    hide();
}

void SnackBarHost::relayout()
{
    if (!parentWidget())
        return;
    const int w = parentWidget()->width();
    // The height is the label's wrapped height at the width left by the 16-pixel side margins,
    // plus the 14-pixel top and bottom margins. Geometry is set only here, so a parent resize
    // takes effect when relayout runs again.
    const int h = m_label->heightForWidth(w - 32) + 28;
    setGeometry(0, parentWidget()->height() - h, w, h);
}

bool SnackBarHost::isShowing() const
{
    return !isHidden();
}

QString SnackBarHost::text() const
{
    return m_label->text();
}

QString SnackBarHost::shownText() const
{
    return m_label->shownText();
}
