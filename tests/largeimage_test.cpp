// SPDX-License-Identifier: GPL-3.0-or-later
// Images in huge pages behave as ordinary images: the same size, format and line length,
// the same pixels when painted on, and a copy that is written to leaves the first as it was.
#include "platform/largeimage.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

struct ImageCase {
    const char *name;
    QSize size;
    QImage::Format format;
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
    const auto [name, size, format] = GetParam();
    QImage large = platform::NewLargeImage(size, format);
    QImage ordinary(size, format);
    ASSERT_EQ(large.size(), size);
    ASSERT_EQ(large.format(), format);
    ASSERT_EQ(large.bytesPerLine(), ordinary.bytesPerLine());

    paintSomething(large);
    paintSomething(ordinary);
    EXPECT_TRUE(large == ordinary) << "painted differently";

    QImage copy = large;
    copy.fill(Qt::black);
    EXPECT_TRUE(large == ordinary) << "a copy written to changed the image";
    EXPECT_FALSE(copy == large);
}

const ImageCase cases[] = {
    {"small_rgb32", {125, 90}, QImage::Format_RGB32},
    {"info_page_full_hd", {1611, 937}, QImage::Format_RGB32},
    {"screen_full_hd", {1920, 1080}, QImage::Format_ARGB32_Premultiplied},
    {"odd_width_rgb888", {1611, 1001}, QImage::Format_RGB888},
    {"odd_width_grey", {2049, 1025}, QImage::Format_Grayscale8},
    {"exactly_one_huge_page", {1024, 512}, QImage::Format_RGB32},
};
INSTANTIATE_TEST_SUITE_P(Sizes, LargeImage, ::testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
