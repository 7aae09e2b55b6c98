#pragma once

#include <QImage>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <optional>

// A picture of the media store. Stretched, it fills whatever box it is given, whatever the
// picture's own shape; at full width, it is as high as the picture's shape asks for that width.
// Light grey until the picture has arrived, and when it cannot be had.
class CoursePicture : public QWidget {
    Q_OBJECT
public:
    enum class Fit { Stretch, FullWidth };

    explicit CoursePicture(Fit fit = Fit::Stretch, QWidget* parent = nullptr);

    // The picture's stored path, relative to the media base address; nothing without one.
    void setStoredPath(const std::optional<QString>& path);
    QUrl address() const { return m_address; }
    bool hasPicture() const { return !m_image.isNull(); }

    bool hasHeightForWidth() const override { return m_fit == Fit::FullWidth; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showImage(const QImage& image);

    Fit m_fit;
    QUrl m_address;
    QImage m_image;
};
