/*
 * Binds the home model's lectures to the rows of a LazyColumn, through a callback that reads the
 * provider state afresh at each binding.
 */
#include "Screens/Start/UpcomingLectures.h"

#include "Provider/HomeScreenProvider.h"
#include "Provider/LectureProveder.h"
#include "Provider/StateRegistry.h"
#include "Screens/Lectures/LectureRow.h"
#include "Widgets/LazyColumn.h"

void fillUpcomingLectures(LazyColumn* column, std::function<void(LectureRow*)> style)
{
    const QString missing = QStringLiteral("null");
    auto bind = [style, missing](LectureRow* row, int i) {
        style(row);
        const auto& lectures = state<HomeScreenProvider>().homeModel.lectures;
        // An index past the current list leaves the row only styled.
        if (!lectures || i >= lectures->size())
            return;
        const HomeModelData::Lectures lecture = lectures->at(i);
        row->bind(lecture.title.value_or(missing),
                  lectureDateLine(lecture.lacture_date, lecture.start_time), [lecture, missing] {
                      state<LectureProveder>().joinLectures(lecture.id,
                                                            lecture.url.value_or(missing));
                  });
    };
    const auto& lectures = state<HomeScreenProvider>().homeModel.lectures;
    const int count = lectures ? int(lectures->size()) : 0;
    // A non-empty list whose length has not changed is refreshed in place. An empty list always
    // goes through setLectureRows, with a count of 0.
    if (count == column->count() && count > 0)
        return column->refreshRows();
    setLectureRows(column, count, QStringLiteral("Join"), bind);
}
