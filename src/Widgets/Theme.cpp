/*
 * Gives widgets their fonts and colours through Qt's application font and palettes: `font` starts
 * from the application font, `fillBackground` and `setTextColour` change one palette role of one
 * widget, and `apply` sets the focus ring, default locale, Fusion style, palette and scroll bar
 * style sheet for the whole application.
 */
#include "Widgets/Theme.h"

#include "Widgets/FocusRing.h"

#include <QApplication>
#include <QLocale>
#include <QPalette>
#include <QStyleFactory>

namespace Theme {

QFont font(int pixelSize, QFont::Weight weight)
{
    QFont f = QApplication::font();
    // A pixel size replaces whatever point size the application font had.
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    return f;
}

void fillBackground(QWidget* widget, const QColor& colour)
{
    // Without this, a child widget does not paint its Window colour, and the new colour would not
    // show.
    widget->setAutoFillBackground(true);
    // Starting from the widget's own palette leaves its other roles unchanged.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void apply(QApplication& app)
{
    FocusRing::install(app);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // Starting from the current palette leaves the roles not set below unchanged.
    QPalette palette = app.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, brandNavy);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Button, brandNavy);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    app.setPalette(palette);

    // Rounded light-grey thumbs on a white track, kept 200 from both ends of the axis.
    app.setStyleSheet(QStringLiteral(R"css(
        QScrollBar:vertical { background: white; width: 10px; margin: 200px 0 200px 0; }
        QScrollBar:horizontal { background: white; height: 10px; margin: 0 200px 0 200px; }
        QScrollBar::handle { background: #E0E0E0; border-radius: 5px; min-height: 20px; min-width: 20px; }
        QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
        QScrollBar::add-page, QScrollBar::sub-page { background: white; }
    )css"));
}

} // namespace Theme
