// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the program and writes them as uncompressed bitmaps:
//   draw_pictures ASSETS_DIR
// The object pictures are 125 x 90 on the simulation panel's grey, facing right, and reach both
// the left and the right edge, because their ends are the object's ends. Run it again after a
// change here and commit the bitmaps it writes; the program compiles them in.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

#include <cstdio>
#include <vector>

namespace {

const QColor Background(0x66, 0x66, 0x66);

// ---- bitmap files ---------------------------------------------------------------------------

void put16(QByteArray &b, quint16 v) { b.append(char(v & 0xff)).append(char(v >> 8)); }
void put32(QByteArray &b, quint32 v)
{
    put16(b, quint16(v & 0xffff));
    put16(b, quint16(v >> 16));
}

// Writes a bottom-up BMP with a BITMAPINFOHEADER: 24 bits per pixel, or 4 bits per pixel with
// the given 16-colour palette (every pixel's colour must be in it).
bool writeBmp(const QString &path, const QImage &image, const std::vector<QRgb> &palette = {})
{
    const int w = image.width(), h = image.height();
    const int bits = palette.empty() ? 24 : 4;
    const int stride = ((w * bits + 31) / 32) * 4;
    const int paletteBytes = palette.empty() ? 0 : 16 * 4;
    const int offset = 14 + 40 + paletteBytes;
    QByteArray b;
    b.append("BM");
    put32(b, offset + stride * h);
    put32(b, 0);
    put32(b, offset);
    put32(b, 40);
    put32(b, w);
    put32(b, h);
    put16(b, 1);
    put16(b, bits);
    put32(b, 0); // BI_RGB: uncompressed
    put32(b, stride * h);
    put32(b, 3780); // 96 dpi
    put32(b, 3780);
    put32(b, palette.empty() ? 0 : 16);
    put32(b, 0);
    for (QRgb c : palette) {
        b.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < w; ++x) {
            const QRgb c = image.pixel(x, y);
            if (bits == 24) {
                row[3 * x] = char(qBlue(c));
                row[3 * x + 1] = char(qGreen(c));
                row[3 * x + 2] = char(qRed(c));
            } else {
                int index = 0;
                while (index < 16 && (palette[index] & 0xffffff) != (c & 0xffffff))
                    ++index;
                if (index == 16)
                    return false;
                row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
            }
        }
        b.append(row);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(b) == b.size();
}

QImage canvas(int w, int h, const QColor &fill)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// ---- object pictures ------------------------------------------------------------------------

QImage drawBar()
{
    QImage image = canvas(125, 90, Background);
    QPainter p(&image);
    p.fillRect(0, 35, 125, 3, Qt::white); // rows 35 to 37
    p.fillRect(0, 38, 125, 7, Qt::black); // rows 38 to 44
    p.fillRect(0, 45, 125, 3, Qt::white); // rows 45 to 47
    return image;
}

QImage drawRocket()
{
    QImage image = canvas(125, 90, Background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor red(0xd3, 0x20, 0x20);

    // Flame, from the left edge to the nozzle.
    QPainterPath outer;
    outer.moveTo(36, 33);
    outer.cubicTo(20, 30, 8, 38, 0, 45);
    outer.cubicTo(8, 52, 20, 60, 36, 57);
    outer.closeSubpath();
    p.setBrush(QColor(0xe8, 0x3a, 0x14));
    p.drawPath(outer);
    QPainterPath inner;
    inner.moveTo(36, 38);
    inner.cubicTo(26, 37, 16, 41, 9, 45);
    inner.cubicTo(16, 49, 26, 53, 36, 52);
    inner.closeSubpath();
    p.setBrush(QColor(0xff, 0xd8, 0x20));
    p.drawPath(inner);

    // Fins above and below the tail.
    p.setBrush(red);
    p.drawPolygon(QPolygonF({{34, 34}, {40, 16}, {50, 16}, {62, 34}}));
    p.drawPolygon(QPolygonF({{34, 56}, {40, 74}, {50, 74}, {62, 56}}));

    // White body and the red nose reaching the right edge.
    p.setBrush(QColor(0xf4, 0xf4, 0xf4));
    p.drawRoundedRect(QRectF(33, 33, 72, 24), 3, 3);
    QPainterPath nose;
    nose.moveTo(102, 33);
    nose.cubicTo(113, 34, 121, 40, 125, 45);
    nose.cubicTo(121, 50, 113, 56, 102, 57);
    nose.closeSubpath();
    p.setBrush(red);
    p.drawPath(nose);

    // A porthole.
    p.setBrush(QColor(0x2a, 0x6f, 0xc9));
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1.5));
    p.drawEllipse(QPointF(84, 45), 5.5, 5.5);
    return image;
}

QImage drawCar()
{
    QImage image = canvas(125, 90, Background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor blue(0x1f, 0x5f, 0xd0);

    // Body from bumper to bumper, then the cabin with its windows.
    QPainterPath body;
    body.moveTo(0, 52);
    body.lineTo(0, 36);
    body.quadTo(0, 31, 8, 30);
    body.lineTo(30, 28);
    body.lineTo(44, 12);
    body.lineTo(84, 12);
    body.lineTo(100, 28);
    body.lineTo(119, 31);
    body.quadTo(125, 33, 125, 40);
    body.lineTo(125, 52);
    body.closeSubpath();
    p.setBrush(blue);
    p.drawPath(body);
    p.setBrush(QColor(0xbf, 0xe3, 0xf6));
    p.drawPolygon(QPolygonF({{36, 28}, {47, 16}, {62, 16}, {62, 28}}));
    p.drawPolygon(QPolygonF({{66, 28}, {66, 16}, {82, 16}, {94, 28}}));
    p.setBrush(QColor(0x16, 0x44, 0x99));
    p.drawRect(QRectF(63.5, 28, 1.5, 22)); // door line
    p.setBrush(QColor(0xff, 0xe0, 0x40));
    p.drawRect(QRectF(120, 35, 5, 4)); // headlight
    p.setBrush(QColor(0xe0, 0x20, 0x20));
    p.drawRect(QRectF(0, 35, 4, 5)); // tail light

    // Wheels.
    for (qreal x : {26.0, 99.0}) {
        p.setBrush(QColor(0x1a, 0x1a, 0x1a));
        p.drawEllipse(QPointF(x, 52), 11, 11);
        p.setBrush(QColor(0xb8, 0xb8, 0xb8));
        p.drawEllipse(QPointF(x, 52), 5, 5);
    }
    p.setRenderHint(QPainter::Antialiasing, false);

    // Measuring scale across the full width: ten alternating fields of 12.5 px in a frame.
    p.fillRect(0, 72, 125, 10, Qt::black);
    for (int field = 0; field < 10; ++field) {
        const int left = qRound(field * 12.5), right = qRound((field + 1) * 12.5);
        if (field % 2 == 0)
            p.fillRect(left, 73, right - left, 8, Qt::white);
    }
    p.fillRect(0, 72, 1, 10, Qt::black);
    p.fillRect(124, 72, 1, 10, Qt::black);
    return image;
}

QImage thumbnail(const QImage &picture)
{
    return picture.scaled(70, 50, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// ---- icon -----------------------------------------------------------------------------------

// The program in one picture, on a grid of 16 × 16 cells: the yellow observer line, and the
// bar passing it in two rows, as the window shows it. Above, at rest, its halves are equal
// (4 cells each); below, as the observer sees it at v/c 0.6, the rear half that is still coming
// is stretched by sqrt((1 + 0.6) / (1 - 0.6)) = 2 to 8 cells and the front half that has passed
// is shortened by the inverse to 2. Every size is a whole number of pixels per cell, so every
// edge is crisp, down to 16 px.
struct IconPart {
    QRect cells;
    QRgb colour;
};
const IconPart IconParts[] = {
    {{5, 3, 4, 3}, 0xc0c0c0},  // at rest: rear half
    {{10, 3, 4, 3}, 0xc0c0c0}, // at rest: front half
    {{1, 10, 8, 3}, 0xffffff}, // as seen: rear half, stretched
    {{10, 10, 2, 3}, 0xffffff}, // as seen: front half, shortened
    {{9, 1, 1, 14}, 0xffff00},  // the observer line between the halves
};
const QRgb IconBackground = 0x000000;

// The icon at `size` px (a multiple of 16). The desktop's icons have rounded corners, clear
// around them; the window's icon fills its square, in the 16 standard colours.
QImage drawIcon(int size = 32, bool rounded = false)
{
    QImage image(size, size, rounded ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(rounded ? Qt::transparent : QColor(IconBackground));
    QPainter p(&image);
    if (rounded) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(IconBackground));
        p.drawRoundedRect(QRectF(0, 0, size, size), size * 3 / 16.0, size * 3 / 16.0);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    const int cell = size / 16;
    for (const IconPart &part : IconParts)
        p.fillRect(QRect(part.cells.topLeft() * cell, part.cells.size() * cell), QColor(part.colour));
    return image;
}

// The same drawing as a scalable picture, on the 16 × 16 grid.
QByteArray iconSvg()
{
    const auto hex = [](QRgb c) { return QColor(c).name().toUtf8(); };
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                     "viewBox=\"0 0 16 16\">\n"
                     "<rect width=\"16\" height=\"16\" rx=\"3\" fill=\""
                     + hex(IconBackground) + "\"/>\n";
    for (const IconPart &part : IconParts)
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" "
                              "shape-rendering=\"crispEdges\"/>\n")
                   .arg(part.cells.x())
                   .arg(part.cells.y())
                   .arg(part.cells.width())
                   .arg(part.cells.height())
                   .arg(QString::fromUtf8(hex(part.colour)))
                   .toUtf8();
    return svg + "</svg>\n";
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};

const std::vector<QRgb> StandardPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff,
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures ASSETS_DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QImage bar = drawBar(), rocket = drawRocket(), car = drawCar();
    const bool ok = writeBmp(dir.filePath("bar.bmp"), bar)
                    && writeBmp(dir.filePath("rocket.bmp"), rocket)
                    && writeBmp(dir.filePath("car.bmp"), car)
                    && writeBmp(dir.filePath("bar_thumb.bmp"), thumbnail(bar))
                    && writeBmp(dir.filePath("rocket_thumb.bmp"), thumbnail(rocket))
                    && writeBmp(dir.filePath("car_thumb.bmp"), thumbnail(car))
                    // the window's icon: 32 × 32 in 16 colours
                    && writeBmp(dir.filePath("icon.bmp"), drawIcon(), StandardPalette)
                    && writeFile(dir.filePath("icon.svg"), iconSvg());
    // The same drawing for the desktop's icon theme, at its usual sizes.
    bool icons = true;
    for (int size : IconSizes)
        icons = icons && drawIcon(size, true).save(dir.filePath(QStringLiteral("icon_%1.png").arg(size)));
    if (!ok || !icons) {
        std::fprintf(stderr, "could not write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
