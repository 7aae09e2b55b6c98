/*
 * Builds the view shown for an empty list: a picture above a bold, centred caption, held between
 * two stretches so both sit together in the middle of a box of fixed height. setAvailableHeight
 * sets that box and rescales the picture. The constructor calls it, so the first sizes follow the
 * same rule as any later change.
 */
#include "Widgets/EmptyListView.h"

#include "Widgets/SharpPicture.h"
#include "Widgets/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

EmptyListView::EmptyListView(double availableHeight, double boxRatio, QWidget* parent)
    : QWidget(parent), m_height(availableHeight), m_ratio(boxRatio), m_picture(new QLabel)
{
    setObjectName(QStringLiteral("emptyListView"));
    auto* text = new QLabel(QStringLiteral("No data found"));
    text->setFont(Theme::font(20, QFont::Bold));
    text->setAlignment(Qt::AlignCenter);
    m_picture->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addStretch();
    layout->addWidget(m_picture);
    layout->addWidget(text);
    layout->addStretch();
    setAvailableHeight(availableHeight);
}

void EmptyListView::setAvailableHeight(double height)
{
    m_height = height;
    // For example, a height of 330 with ratio 1.1 gives a box 300 high and a picture 110 high.
    setFixedHeight(boxHeight());
    // Below a height of 1.5, pictureHeight rounds to 0, so the picture is asked for at least one
    // pixel.
    showPicture(m_picture, SharpPicture::toHeight(QStringLiteral(":/assets/images/empty.png"),
                                                  qMax(1, pictureHeight())));
    m_picture->setFixedHeight(pictureHeight());
}

int EmptyListView::boxHeight() const
{
    return int(std::lround(m_height / m_ratio));
}

int EmptyListView::pictureHeight() const
{
    return int(std::lround(m_height / 3.0));
}

EmptyListView* emptyContaner(double height, QWidget* parent)
{
    return new EmptyListView(height, 1.1, parent);
}

EmptyListView* emptyContaner2(double height, QWidget* parent)
{
    return new EmptyListView(height, 1.5, parent);
}
