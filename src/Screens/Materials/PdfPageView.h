#pragma once

#include <QColor>
#include <QPdfView>
#include <QRect>

#include <vector>

class PdfFile;

// The pages of a PDF document, one under the other and as wide as the view, with the matches of
// the document's text search painted over them: the current match in green, the others in
// yellow. Ctrl and the wheel zoom in and out; Ctrl+0 goes back to the width of the view.
class PdfPageView : public QPdfView {
    Q_OBJECT
public:
    static inline const QColor kCurrentMatch = QColor(0x4C, 0xAF, 0x50, qRound(0.6 * 255));
    static inline const QColor kOtherMatch = QColor(0xFF, 0xEB, 0x3B, qRound(0.3 * 255));

    explicit PdfPageView(PdfFile& file, QWidget* parent = nullptr);
    ~PdfPageView() override;

    // The match (an index into the file's matches, -1 for none) painted as the current one;
    // `reveal` scrolls it into sight.
    void setCurrentMatch(int index, bool reveal = false);
    int currentMatch() const { return m_current; }

    // Where a page stands in the viewport at the present scroll position.
    QRect pageRect(int page) const;
    // The boxes of a match in the viewport, in pixels.
    QList<QRectF> matchRects(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reveal(int index);
    // The pages' places in the whole document, laid out the way the view lays them out.
    const std::vector<QRect>& layout() const;
    QRectF toViewport(int page, const QRectF& points) const;
    void zoomBy(double steps);

    PdfFile& m_file;
    int m_current = -1;
    double m_screenResolution;
    mutable std::vector<QRect> m_layout;
    mutable QSize m_layoutViewport;
    mutable double m_layoutZoom = 0;
    mutable int m_layoutMode = -1;
    mutable int m_layoutPages = -1;
    mutable QMargins m_layoutMargins;
};
