/*
 * Keeps the installed LookPages in one function-local static; current() stops the program with
 * qFatal until install has run, and offersCourses only reads Session::deviceType.
 */
#include "Provider/LookPages.h"

#include "Session/Session.h"

#include <QtGlobal>

namespace {
std::unique_ptr<LookPages>& installed()
{
    static std::unique_ptr<LookPages> pages;
    return pages;
}
} // namespace

LookPages& LookPages::current()
{
    if (!installed())
        qFatal("No pages are installed for the looks: call installClientLookPages() first");
    return *installed();
}

void LookPages::install(std::unique_ptr<LookPages> pages)
{
    installed() = std::move(pages);
}

bool LookPages::offersCourses()
{
    return Session::deviceType != QLatin1String("iOS");
}
