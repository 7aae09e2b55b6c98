/*
 * Shows the recorded lectures held by the lecture state as bordered "Play" rows in a lazy column,
 * and builds the page body that places them under the video. refresh rebuilds the rows only when
 * the lecture count or the row sizes have changed. Otherwise it rebinds the rows that already
 * exist.
 */
#include "Screens/Lectures/RecordedLectureList.h"

#include "Provider/LectureProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Lectures/LectureRow.h"

#include <QVBoxLayout>

RecordedLectureList::RecordedLectureList(Play play, QWidget* parent)
    : LazyColumn(parent), m_play(std::move(play))
{
    setSpacing(10);
    setEstimatedRowHeight(80);
}

void RecordedLectureList::setRowSizes(int titlePixels, int datePixels, int padding)
{
    m_rowSizes = {titlePixels, datePixels, padding};
}

void RecordedLectureList::bindRow(LectureRow* row, int index) const
{
    // Until setRowSizes is called the list is empty, and rows keep their default sizes.
    if (!m_rowSizes.isEmpty())
        row->setSizes(m_rowSizes[0], m_rowSizes[1], m_rowSizes[2]);
    // Each bind reads the state as it is now, so a rebind picks up changed lecture data.
    const Lecture lecture = state<LectureProveder>().recordedLectures.at(index);
    row->bind(lecture.title.value_or(m_untitled),
              lectureDateLine(lecture.lacture_date, lecture.start_time),
              [play = m_play, lecture] { play(lecture); });
}

void RecordedLectureList::refresh()
{
    const int count = int(state<LectureProveder>().recordedLectures.size());
    // New sizes reach every row as well as a new number of lectures does.
    QString filledFor = QString::number(count);
    for (int size : m_rowSizes)
        filledFor += QLatin1Char('/') + QString::number(size);
    // The key joins the count and sizes, so 12 lectures with sizes 16, 13 and 12 give
    // "12/16/13/12". An equal key only rebinds the rows already in place.
    if (filledFor == m_filledFor) {
        refreshRows();
        return;
    }
    m_filledFor = filledFor;
    setLectureRows(this, count, QStringLiteral("Play"),
                   [this](LectureRow* row, int index) { bindRow(row, index); });
}

QWidget* videoOverLectures(QLayout* above, QWidget* video, RecordedLectureList* lectures,
                           const QMargins& margins, int spacing)
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(margins);
    column->setSpacing(spacing);
    if (above)
        column->addLayout(above);
    column->addWidget(video);
    column->addWidget(lectures);
    column->addStretch();
    return body;
}
