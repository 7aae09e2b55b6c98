#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QList>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

// A small text PDF made on the spot: one page per entry, its lines written top down.
inline QByteArray makeTestPdf(const QList<QStringList>& pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(72);
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    painter.setFont(font);
    for (int page = 0; page < pages.size(); ++page) {
        if (page > 0)
            writer.newPage();
        double y = 60;
        for (const QString& line : pages[page]) {
            painter.drawText(QPointF(50, y), line);
            y += 24;
        }
    }
    painter.end();
    return bytes;
}

// Three pages with "Ratio" written five times in three letter cases: twice on the first page,
// not on the second, three times on the third.
inline QByteArray ratioFixture()
{
    return makeTestPdf(
        {{"Ratio and proportion", "Percentages", "A ratio compares two numbers"},
         {"Averages", "Simple interest"},
         {"RATIO of boys to girls", "Mixtures", "A ratio of 2 : 3", "The ratio is the answer"}});
}
