#pragma once

// Installs the client's pages as the page choices of the looks (Provider/LookPages.h). The client
// calls it at start-up, before the first page; tests and benchmarks that open pages call it too.
void installClientLookPages();
