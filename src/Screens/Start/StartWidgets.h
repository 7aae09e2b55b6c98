#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QRectF>

class QLabel;
class QPushButton;

// Pieces of the phone home page.

// A way in of the home page: a coloured box holding a round white card with the picture, and the
// name under it.
class HomeTile : public QAbstractButton {
    Q_OBJECT
public:
    HomeTile(const QString& name, const QString& picture, const QColor& color,
             QWidget* parent = nullptr);

    // The round card's diameter and the name's size.
    void setSizes(int cardDiameter, int textPixels);

    // Where the picture is drawn, in the middle of the round card.
    QRectF pictureBox() const;

    QSize sizeHint() const override;
    // The card and the name whole, without the box's padding beside them: four tiles share one
    // row, and on a narrow phone that padding is what gives way.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF circle() const;

    QString m_file;
    QColor m_color;
    int m_diameter = 60;
    int m_textPixels = 12;
};

// The centred "view more" under a block, with a drop-down arrow after it.
QPushButton* viewMoreLink(QWidget* parent = nullptr);

// "Have Queries!", "Speak to our expert's" and "Call us " beside the book picture.
class QueriesBox : public QWidget {
    Q_OBJECT
public:
    explicit QueriesBox(QWidget* parent = nullptr);

    QPushButton* callButton() const { return m_call; }
    void applyWindowWidth(int windowWidth, bool large);

private:
    QLabel* m_title;
    QLabel* m_subtitle;
    QPushButton* m_call;
    QLabel* m_picture;
};
