// SPDX-License-Identifier: GPL-3.0-or-later
// A large image whose pixels lie in memory that Linux may back with 2 MiB pages (transparent huge
// pages). Filling a new image touches each of its memory pages for the first time, and each first
// touch of a 4 KiB page costs a page fault: for the info page at full-screen size (about 6 MB)
// that is some 1500 faults, which take longer than drawing the page on a virtual machine (about
// 17 ms against under 1 ms with 2 MiB pages on this project's build machine).
#pragma once

#include <QImage>
#include <QSize>

namespace platform {

// A new, uninitialised image of that size and format, as QImage(size, format) gives, in memory
// set aside in whole 2 MiB pages when it is at least one such page large and has 16 bits or more
// a pixel; others (small ones, those with a colour table), and any where that memory cannot be
// had, are ordinary images. The memory is freed with the last copy of the image.
QImage NewLargeImage(QSize size, QImage::Format format);

} // namespace platform
