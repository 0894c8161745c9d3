// SPDX-License-Identifier: GPL-3.0-or-later
// Images in huge pages behave as ordinary images: the same size, format, line length and colour
// table, the same pixels when painted on, and a copy that is written to leaves the first as it
// was. Those at least one 2 MiB page large with 16 bits a pixel or more begin on a 2 MiB boundary
// (the memory set aside for them); the others are ordinary ones.
#include "platform/largeimage.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cstdint>

namespace {

struct ImageCase {
    const char *name;
    QSize size;
    QImage::Format format;
    bool inHugePages;
};

class LargeImage : public ::testing::TestWithParam<ImageCase> {};

void paintSomething(QImage &image)
{
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(0.5, 0.5), QPointF(image.width() - 0.5, image.height() - 0.5));
    p.fillRect(QRect(image.width() / 3, 0, 7, image.height()), QColor(0x66, 0x66, 0x66));
    p.drawText(QPointF(10, image.height() / 2.0), QStringLiteral("Lichtwege"));
}

TEST_P(LargeImage, IsAnOrdinaryImage)
{
    const auto [name, size, format, inHugePages] = GetParam();
    QImage large = platform::NewLargeImage(size, format);
    QImage ordinary(size, format);
    ASSERT_EQ(large.size(), size);
    ASSERT_EQ(large.format(), format);
    ASSERT_EQ(large.bytesPerLine(), ordinary.bytesPerLine());
    EXPECT_EQ(large.colorTable(), ordinary.colorTable());
    // Memory set aside in huge pages always begins on a 2 MiB boundary; an ordinary allocation
    // may too, by chance (about once in 512). So an ordinary image must show, among three held at
    // once, at least one that does not: three chance boundaries in a row are not a failure worth
    // chasing, three of three every time is the huge-page path.
    constexpr std::uintptr_t HugePage = std::uintptr_t(2) << 20;
    const auto onBoundary = [](const QImage &image) {
        return reinterpret_cast<std::uintptr_t>(image.constBits()) % HugePage == 0;
    };
    if (inHugePages) {
        EXPECT_TRUE(onBoundary(large));
    } else {
        const QImage second = platform::NewLargeImage(size, format);
        const QImage third = platform::NewLargeImage(size, format);
        EXPECT_FALSE(onBoundary(large) && onBoundary(second) && onBoundary(third));
    }

    if (large.depth() < 8)
        return; // no painter for one bit a pixel
    paintSomething(large);
    paintSomething(ordinary);
    EXPECT_TRUE(large == ordinary) << "painted differently";

    QImage copy = large;
    copy.fill(Qt::black);
    EXPECT_TRUE(large == ordinary) << "a copy written to changed the image";
    EXPECT_FALSE(copy == large);
}

const ImageCase cases[] = {
    {"small_rgb32", {125, 90}, QImage::Format_RGB32, false},
    {"info_page_full_hd", {1611, 937}, QImage::Format_RGB32, true},
    {"screen_full_hd", {1920, 1080}, QImage::Format_ARGB32_Premultiplied, true},
    {"odd_width_rgb888", {1611, 1001}, QImage::Format_RGB888, true},
    {"odd_width_grey16", {1611, 1001}, QImage::Format_Grayscale16, true},
    {"exactly_one_huge_page", {1024, 512}, QImage::Format_RGB32, true},
    {"a_byte_short_of_one", {1023, 512}, QImage::Format_RGB32, false},
    {"grey8_no_table", {2049, 1025}, QImage::Format_Grayscale8, false},
    {"mono_with_table", {8192, 4096}, QImage::Format_Mono, false},
};
INSTANTIATE_TEST_SUITE_P(Sizes, LargeImage, ::testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
