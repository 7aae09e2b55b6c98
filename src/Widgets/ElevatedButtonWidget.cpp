#include "Widgets/ElevatedButtonWidget.h"

#include "Widgets/Theme.h"

ElevatedButtonWidget::ElevatedButtonWidget(const QString& label, std::function<void()> onPressed,
                                           QWidget* parent)
    : QPushButton(label, parent),
      m_background(label == QLatin1String("Analyse") ? Theme::analyseOrange : Theme::brandNavy)
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                 " border-radius: 4px; padding: 0 16px; }"
                                 "QPushButton:disabled { background: #BDBDBD; }")
                      .arg(m_background.name()));
    setEnabled(bool(onPressed));
    if (onPressed)
        connect(this, &QPushButton::clicked, this,
                [onPressed = std::move(onPressed)] { onPressed(); });
}
