// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/largeimage.h"

#include <sys/mman.h>

#include <cstdlib>

namespace platform {

QImage NewLargeImage(QSize size, QImage::Format format)
{
    constexpr std::size_t HugePage = std::size_t(2) << 20;
    if (size.isEmpty())
        return QImage(size, format);
    // Each line padded to whole 32-bit words, as QImage lays out the lines it allocates.
    const int bits = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype bytesPerLine = (qsizetype(size.width()) * bits + 31) / 32 * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(size.height());
    if (bits == 0 || bytes < HugePage)
        return QImage(size, format);
    const std::size_t whole = (bytes + HugePage - 1) / HugePage * HugePage;
    void *memory = std::aligned_alloc(HugePage, whole);
    if (!memory)
        return QImage(size, format);
    // Only a hint: where the kernel has no huge pages for it, the memory works as before.
    madvise(memory, whole, MADV_HUGEPAGE);
    return QImage(static_cast<uchar *>(memory), size.width(), size.height(), bytesPerLine, format,
                  [](void *data) { std::free(data); }, memory);
}

} // namespace platform
