#pragma once

#include "Provider/FramePages.h"

#include <functional>
#include <typeindex>

class MenueProveder;
class Page;

// The desktop frame's content pages: a table with one page for each page of the frame's list.
namespace FrameContent {

// A content page: its type, which tells whether the page on show may stay, and how to make one.
struct Choice {
    std::type_index type;
    std::function<Page*()> make;
};

// The table's page for `page`; none when the table has no row for it.
const Choice* find(const FramePage& page);

// Every page of the table, by the page it shows.
QList<FramePage> pages();

// The content page for the navigation state: the page of its page name and sub-page name, else
// the page of its page name for every other sub-page name. A name that the list lacks shows the
// exam categories.
Choice choose(const MenueProveder& menu);

} // namespace FrameContent
