#pragma once

#include "Model/RecordedListModel.h"
#include "Widgets/LazyColumn.h"

#include <QMargins>

#include <functional>

class LectureRow;
class QLayout;

// The recorded lectures of the chosen subject, as the lecture state holds them: a bordered row
// each with the lecture's title, its date line and "Play". Only the rows near the visible part
// exist; a refresh that finds as many lectures as before binds them again in place.
class RecordedLectureList : public LazyColumn {
    Q_OBJECT
public:
    using Lecture = RecordedListModelData::RecordedListData;
    // What "Play" does with its row's lecture.
    using Play = std::function<void(const Lecture& lecture)>;

    explicit RecordedLectureList(Play play, QWidget* parent = nullptr);

    // The title shown for a lecture that has none; empty unless set.
    void setUntitled(const QString& text) { m_untitled = text; }
    // Text sizes of the rows (title, date line) and their padding; the rows' own until set.
    void setRowSizes(int titlePixels, int datePixels, int padding);

    // Shows what the lecture state holds now.
    void refresh();

private:
    void bindRow(LectureRow* row, int index) const;

    Play m_play;
    QString m_untitled;
    QList<int> m_rowSizes;
    QString m_filledFor;
};

// The body of the lecture video pages: `above` (the desktop page's heading; none on phones), the
// video and the recorded lectures under it, in a column with `spacing` between them and `margins`
// around, which keeps any room left below the lectures.
QWidget* videoOverLectures(QLayout* above, QWidget* video, RecordedLectureList* lectures,
                           const QMargins& margins, int spacing);
