// Draws every picture of the program and writes them as uncompressed bitmaps:
//   draw_pictures ASSETS_DIR
// The object pictures are 125 x 90 on the simulation panel's grey, facing right, and reach both
// the left and the right edge, because their ends are the object's ends. Run it again after a
// change here and commit the bitmaps it writes; the program compiles them in.
#include "ui/InfoPage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtEndian>

#include <cstdio>
#include <memory>
#include <span>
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

// 32 x 32 in the 16 colours of the standard palette: "SRT" in white on black, in a white frame.
QImage drawIcon()
{
    static const char *glyphs[3][7] = {
        {" ###", "#   ", "#   ", " ## ", "   #", "   #", "### "},
        {"### ", "#  #", "#  #", "### ", "# # ", "#  #", "#  #"},
        {"####", " #  ", " #  ", " #  ", " #  ", " #  ", " #  "},
    };
    QImage image = canvas(32, 32, Qt::black);
    for (int i = 0; i < 32; ++i) {
        image.setPixel(i, 0, qRgb(255, 255, 255));
        image.setPixel(i, 31, qRgb(255, 255, 255));
        image.setPixel(0, i, qRgb(255, 255, 255));
        image.setPixel(31, i, qRgb(255, 255, 255));
    }
    // Each glyph cell is a 2 x 2 block; three letters of 8 px with 2 px gaps, centred.
    for (int letter = 0; letter < 3; ++letter)
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 4; ++col)
                if (glyphs[letter][row][col] == '#')
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx)
                            image.setPixel(2 + letter * 10 + col * 2 + dx, 9 + row * 2 + dy,
                                           qRgb(255, 255, 255));
    return image;
}

const std::vector<QRgb> StandardPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff,
};

// ---- info page ------------------------------------------------------------------------------

// A tiny formula layout: boxes with a width, an ascent and a descent, drawn at a baseline.
struct Box {
    virtual ~Box() = default;
    qreal width = 0, ascent = 0, descent = 0;
    virtual void paint(QPainter &p, QPointF baseline) const = 0;
};
using BoxPtr = std::shared_ptr<Box>;

QFont mathFont(qreal size, bool italic = false)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(qRound(size));
    font.setItalic(italic);
    return font;
}

struct Text : Box {
    QString text;
    QFont font;
    Text(const QString &t, const QFont &f) : text(t), font(f)
    {
        const QFontMetricsF m(font);
        width = m.horizontalAdvance(text);
        ascent = m.ascent();
        descent = m.descent();
    }
    void paint(QPainter &p, QPointF at) const override
    {
        p.setFont(font);
        p.drawText(at, text);
    }
};

struct Row : Box {
    std::vector<BoxPtr> items;
    explicit Row(std::vector<BoxPtr> children) : items(std::move(children))
    {
        for (const auto &b : items) {
            width += b->width;
            ascent = std::max(ascent, b->ascent);
            descent = std::max(descent, b->descent);
        }
    }
    void paint(QPainter &p, QPointF at) const override
    {
        for (const auto &b : items) {
            b->paint(p, at);
            at.rx() += b->width;
        }
    }
};

struct Fraction : Box {
    BoxPtr num, den;
    qreal axis, gap = 3, pad = 3;
    Fraction(BoxPtr n, BoxPtr d, qreal size) : num(std::move(n)), den(std::move(d)), axis(size * 0.3)
    {
        width = std::max(num->width, den->width) + 2 * pad;
        ascent = axis + gap + num->descent + num->ascent;
        descent = -axis + gap + den->ascent + den->descent;
    }
    void paint(QPainter &p, QPointF at) const override
    {
        const qreal y = at.y() - axis;
        p.fillRect(QRectF(at.x() + 1, y - 0.5, width - 2, 1.1), Qt::black);
        num->paint(p, {at.x() + (width - num->width) / 2, y - gap - num->descent});
        den->paint(p, {at.x() + (width - den->width) / 2, y + gap + den->ascent});
    }
};

struct Root : Box {
    BoxPtr inner;
    qreal sign, gap = 2;
    Root(BoxPtr in, qreal size) : inner(std::move(in)), sign(size * 0.6)
    {
        width = sign + inner->width + 2;
        ascent = inner->ascent + gap + 1;
        descent = inner->descent + 1;
    }
    void paint(QPainter &p, QPointF at) const override
    {
        const qreal top = at.y() - ascent + 0.5, bottom = at.y() + descent;
        const qreal mid = at.y() - (ascent - descent) * 0.35;
        QPainterPath path;
        path.moveTo(at.x(), mid + 1);
        path.lineTo(at.x() + sign * 0.25, mid - 1);
        path.lineTo(at.x() + sign * 0.55, bottom);
        path.lineTo(at.x() + sign * 0.95, top);
        path.lineTo(at.x() + width, top);
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        inner->paint(p, {at.x() + sign + 1, at.y()});
    }
};

struct Formula {
    qreal size;
    BoxPtr t(const QString &s, bool italic = false) const
    {
        return std::make_shared<Text>(s, mathFont(size, italic));
    }
    BoxPtr v(const QString &s) const { return t(s, true); }
    BoxPtr sub(const QString &base, const QString &index) const
    {
        auto i = std::make_shared<Text>(index, mathFont(size * 0.7));
        struct Sub : Box {
            BoxPtr b, i;
            qreal drop;
            Sub(BoxPtr base, BoxPtr index, qreal d) : b(std::move(base)), i(std::move(index)), drop(d)
            {
                width = b->width + i->width + 1;
                ascent = b->ascent;
                descent = std::max(b->descent, i->descent + drop);
            }
            void paint(QPainter &p, QPointF at) const override
            {
                b->paint(p, at);
                i->paint(p, {at.x() + b->width + 1, at.y() + drop});
            }
        };
        return std::make_shared<Sub>(v(base), i, size * 0.25);
    }
    BoxPtr row(std::vector<BoxPtr> items) const { return std::make_shared<Row>(std::move(items)); }
    BoxPtr frac(BoxPtr n, BoxPtr d) const { return std::make_shared<Fraction>(n, d, size); }
    BoxPtr root(BoxPtr in) const { return std::make_shared<Root>(in, size); }
};

// A paragraph of the page as rich text: L_x becomes an italic L with the index x below, β is
// italic.
QString paragraphHtml(const char *utf8)
{
    QString text = QString::fromUtf8(utf8).toHtmlEscaped();
    static const QRegularExpression length(QStringLiteral("L_(0|K|links|rechts|an|weg)"));
    text.replace(length, QStringLiteral("<i>L</i><sub>\\1</sub>"));
    text.replace(QStringLiteral("β"), QStringLiteral("<i>β</i>"));
    return text;
}

QFont bodyFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    return font;
}

// Lays out headings, wrapped paragraphs and centred formulas down one column.
class Column {
public:
    Column(QPainter &p, QRectF area) : p_(p), area_(area), y_(area.top()) {}

    void heading(const QString &text)
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(16);
        font.setBold(true);
        y_ += 6;
        p_.setFont(font);
        const QRectF bounds = p_.boundingRect(QRectF(area_.left(), y_, area_.width(), 1000),
                                              Qt::TextWordWrap | Qt::AlignLeft, text);
        p_.drawText(QRectF(area_.left(), y_, area_.width(), bounds.height()),
                    Qt::TextWordWrap | Qt::AlignLeft, text);
        y_ += bounds.height() + 2;
    }
    void paragraph(const char *utf8)
    {
        QTextDocument doc;
        doc.setDefaultFont(bodyFont());
        doc.setDocumentMargin(0);
        doc.setTextWidth(area_.width());
        doc.setHtml(paragraphHtml(utf8));
        p_.save();
        p_.translate(area_.left(), y_);
        doc.drawContents(&p_);
        p_.restore();
        y_ += doc.size().height() + 3;
    }
    void formula(const BoxPtr &box)
    {
        y_ += 3;
        const qreal x = area_.left() + (area_.width() - box->width) / 2;
        box->paint(p_, {x, y_ + box->ascent});
        y_ += box->ascent + box->descent + 4;
        widest_ = std::max(widest_, box->width);
    }
    qreal bottom() const { return y_; }
    qreal widestFormula() const { return widest_; }

private:
    QPainter &p_;
    QRectF area_;
    qreal y_;
    qreal widest_ = 0;
};

// Draws the page from its words (ui/InfoPage.h); the formulas are laid out here.
QImage drawInfoPage(qreal *leftBottom, qreal *rightBottom, qreal *widestFormula)
{
    QImage image = canvas(980, 570, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);

    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(22);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(0, 12, 980, 30), Qt::AlignHCenter | Qt::AlignVCenter,
               QString::fromUtf8(ui::info::Title()));
    p.fillRect(QRectF(20, 46, 940, 1), Qt::black);
    p.fillRect(QRectF(489.5, 58, 1, 498), QColor(0xb0, 0xb0, 0xb0));

    const Formula f{18};
    const auto beta = f.v(QStringLiteral("β"));
    const auto two = std::make_shared<Text>(QStringLiteral("2"), mathFont(11));
    struct Raised : Box {
        BoxPtr b;
        explicit Raised(BoxPtr x) : b(std::move(x))
        {
            width = b->width + 1;
            ascent = b->ascent + 7;
            descent = 0;
        }
        void paint(QPainter &p, QPointF at) const override { b->paint(p, {at.x() + 1, at.y() - 7}); }
    };
    const auto label = [](const char *text) {
        return std::make_shared<Text>(QString::fromUtf8(text), bodyFont());
    };
    const auto betaSquared = f.row({beta, std::make_shared<Raised>(two)});
    const auto onePlus = f.row({f.t("1 + "), beta}), oneMinus = f.row({f.t("1 − "), beta});
    const auto stretch = f.root(f.frac(onePlus, oneMinus));
    const auto shrink = f.root(f.frac(oneMinus, onePlus));
    const auto drawn = [&](ui::info::FormulaId id) -> BoxPtr {
        using ui::info::FormulaId;
        switch (id) {
        case FormulaId::Contraction:
            return f.row({f.sub("L", "K"), f.t(" = "), f.sub("L", "0"), f.t(" · "),
                          f.root(f.row({f.t("1 − "), betaSquared})), f.t(" = 0,6 · "),
                          f.sub("L", "0")});
        case FormulaId::Approaching:
            return f.row({label("bei Annäherung:  "), f.sub("L", "an"), f.t(" = "),
                          f.sub("L", "0"), f.t(" · "), stretch, f.t(" = "),
                          f.frac(f.sub("L", "K"), oneMinus)});
        case FormulaId::Receding:
            return f.row({label("beim Entfernen:  "), f.sub("L", "weg"), f.t(" = "),
                          f.sub("L", "0"), f.t(" · "), shrink, f.t(" = "),
                          f.frac(f.sub("L", "K"), onePlus)});
        case FormulaId::EqualParts:
            return f.row({f.sub("L", "links"), f.t(" = "), f.sub("L", "rechts"), f.t("   ⟹   "),
                          f.sub("L", "links"), f.t(" + "), f.sub("L", "rechts"), f.t(" = "),
                          f.sub("L", "K")});
        case FormulaId::None:
            break;
        }
        return f.t("");
    };
    auto fill = [&](Column &column, std::span<const ui::info::Block> blocks) {
        for (const ui::info::Block &b : blocks) {
            switch (b.kind) {
            case ui::info::BlockKind::Heading:
                column.heading(QString::fromUtf8(b.text));
                break;
            case ui::info::BlockKind::Paragraph:
                column.paragraph(b.text);
                break;
            case ui::info::BlockKind::Formula:
                column.formula(drawn(b.formula));
                break;
            }
        }
    };
    Column left(p, QRectF(20, 54, 454, 504));
    fill(left, ui::info::LeftColumn());
    Column right(p, QRectF(506, 54, 454, 504));
    fill(right, ui::info::RightColumn());
    *leftBottom = left.bottom();
    *rightBottom = right.bottom();
    *widestFormula = std::max(left.widestFormula(), right.widestFormula());
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures ASSETS_DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    qreal leftBottom = 0, rightBottom = 0, widestFormula = 0;
    const QImage info = drawInfoPage(&leftBottom, &rightBottom, &widestFormula);
    std::printf("info page: columns end at %.0f and %.0f of 570; widest formula %.0f of 454\n",
                leftBottom, rightBottom, widestFormula);
    if (leftBottom > 560 || rightBottom > 560 || widestFormula > 454) {
        info.save(dir.filePath("info-overflow.png"));
        std::fprintf(stderr, "info page text runs past the page (see info-overflow.png)\n");
        return 1;
    }
    const QImage bar = drawBar(), rocket = drawRocket(), car = drawCar();
    const bool ok = writeBmp(dir.filePath("bar.bmp"), bar)
                    && writeBmp(dir.filePath("rocket.bmp"), rocket)
                    && writeBmp(dir.filePath("car.bmp"), car)
                    && writeBmp(dir.filePath("bar_thumb.bmp"), thumbnail(bar))
                    && writeBmp(dir.filePath("rocket_thumb.bmp"), thumbnail(rocket))
                    && writeBmp(dir.filePath("car_thumb.bmp"), thumbnail(car))
                    && writeBmp(dir.filePath("info.bmp"), info)
                    && writeBmp(dir.filePath("icon.bmp"), drawIcon(), StandardPalette)
                    // the same icon for the desktop's icon theme
                    && drawIcon()
                           .save(dir.filePath("icon.png"));
    if (!ok) {
        std::fprintf(stderr, "could not write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
