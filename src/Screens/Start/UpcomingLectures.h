#pragma once

#include <functional>

class LazyColumn;
class LectureRow;

// The home data's upcoming lectures as the rows of `column`, each with "Join", which joins the
// lecture through the lecture state. `style` sizes a row as the page wants; it runs at every
// binding, so sizes that follow the window follow it when the rows are refreshed. When the number
// of lectures did not change the rows are refreshed in place.
void fillUpcomingLectures(LazyColumn* column, std::function<void(LectureRow*)> style);
