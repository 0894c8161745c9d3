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
    // Formats with a colour table get theirs only from QImage's own allocation.
    const int bits = QImage::toPixelFormat(format).bitsPerPixel();
    if (bits < 16)
        return QImage(size, format);
    const qsizetype bytesPerLine = (qsizetype(size.width()) * bits + 31) / 32 * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(size.height());
    if (bytes < HugePage)
        return QImage(size, format);
    const std::size_t whole = (bytes + HugePage - 1) / HugePage * HugePage;
    void *memory = std::aligned_alloc(HugePage, whole);
    if (!memory)
        return QImage(size, format);
    // A hint: where the kernel has no huge pages for it, the memory works as ordinary memory.
    // Where it must first gather a free 2 MiB block (its "defrag" setting), the first touch may
    // wait for that instead of for 512 page faults.
    madvise(memory, whole, MADV_HUGEPAGE);
    QImage image(static_cast<uchar *>(memory), size.width(), size.height(), bytesPerLine, format,
                 [](void *data) { std::free(data); }, memory);
    if (image.isNull()) { // a size QImage refuses: it never took the memory
        std::free(memory);
        return QImage(size, format);
    }
    return image;
}

} // namespace platform
