/*
 * Captures the text a widget paints by rendering it onto a device whose engine ignores every
 * drawing call except text. Each text item becomes a Run holding its string and its baseline
 * origin in device coordinates, mapped through the painter's transform. It also holds the box of
 * its glyphs and its font. paintedRuns renders a widget into a recorder of the widget's size and
 * returns the runs in the order they were painted.
 */
#pragma once

#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <climits>

// A paint device that keeps the texts painted on it, each with where it starts, and draws
// nothing else: what a widget shows of its text, ellipsis included, whoever lays it out.
class TextRecorder : public QPaintDevice {
public:
    struct Run {
        QString text;
        QPointF at;
        // Where its glyphs stand, from the top of the line to its bottom.
        QRectF box;
        QFont font;
    };

    explicit TextRecorder(const QSize& size) : m_size(size), m_engine(this) {}

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const QList<Run>& runs() const { return m_runs; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // Millimetres follow from 96 dots per inch: a 960 px width gives 960 × 25.4 / 96 = 254
            // mm.
            return qRound(m_size.width() * 25.4 / 96);
        case PdmHeightMM:
            return qRound(m_size.height() * 25.4 / 96);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Passed through from QPaintDevice's scale, so with a ratio of 1 this matches what the
            // device reports for a scale of 1.
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claiming every feature lets QPainter hand text to drawTextItem as text items rather than
        // emulating it with other calls the recorder drops.
        explicit Engine(TextRecorder* device) : QPaintEngine(AllFeatures), m_device(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override
        {
        }
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawRects(const QRectF*, int) override {}
        void drawRects(const QRect*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawLines(const QLine*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            const QTransform& to = painter()->transform();
            // The box spans ascent above the baseline to descent below it. At y 20, with ascent 11
            // and descent 3, it runs from y 9 to y 23, as wide as the item's advance.
            const QRectF box(at.x(), at.y() - item.ascent(), item.width(),
                             item.ascent() + item.descent());
            // Both points are mapped through the painter's transform, so text drawn after a
            // translate lands where it shows on the device.
            m_device->m_runs.append({item.text(), to.map(at), to.mapRect(box), item.font()});
        }
        Type type() const override { return User; }

    private:
        TextRecorder* m_device;
    };

    QSize m_size;
    // Mutable because paintEngine() is const yet must return a non-const engine.
    mutable Engine m_engine;
    QList<Run> m_runs;
};

// The texts `w` paints itself, its children left out.
inline QList<TextRecorder::Run> paintedRuns(QWidget* w)
{
    TextRecorder recorder(w->size());
    // Empty flags leave out both the window background and the child widgets.
    w->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
    return recorder.runs();
}
