// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the info page from its words (core/InfoPage.h) in the program's language: the heading, two
// columns of headed paragraphs, and the formulas, laid out here by a tiny formula layout (real
// root signs, fractions, subscripts). The window draws it at its size on screen.
#include "ui/InfoPageDrawing.h"

#include "platform/largeimage.h"
#include "core/numbers.h"
#include "core/InfoPage.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace ui {
namespace {

// Fills a rectangle of page pixels on whole device pixels, at least one each way: a rule or a
// fraction bar stays one crisp line at any scale instead of a smear across two rows.
void fillCrisp(QPainter &p, const QRectF &rect, const QColor &color)
{
    // The corners are mapped to device pixels by hand, because the fill below runs without the
    // painter's transform.
    const QRectF device = p.worldTransform().mapRect(rect);
    using core::Round;
    const int left = Round(device.left()), top = Round(device.top());
    // Rounding can make both edges equal, and the maximum then keeps one pixel. At scale 0.3 a
    // rule from y = 46 to 47 maps to 13.8 and 14.1; both round to 14, so the bottom becomes 15.
    const int right = std::max(left + 1, Round(device.right()));
    const int bottom = std::max(top + 1, Round(device.bottom()));
    // Saving and restoring brings back the page scale and the antialiasing for whatever is drawn
    // next.
    p.save();
    p.resetTransform();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(left, top, right - left, bottom - top), color);
    p.restore();
}

// A tiny formula layout: boxes with a width, an ascent and a descent, drawn at a baseline.
struct Box {
    virtual ~Box() = default;
    qreal width = 0, ascent = 0, descent = 0;
    // The point is the left end of the baseline. A box stores no position of its own, so one box
    // can be shared by several formulas and painted in different places.
    virtual void paint(QPainter &p, QPointF baseline) const = 0;
};
using BoxPtr = std::shared_ptr<Box>;

QFont mathFont(qreal size, bool italic = false)
{
    QFont font(QStringLiteral("Liberation Serif"));
    // Font pixel sizes are whole numbers, so derived sizes are rounded: an index at 16 × 0.7 =
    // 11.2 becomes 11 px.
    font.setPixelSize(qRound(size));
    font.setItalic(italic);
    return font;
}

struct Text : Box {
    QString text;
    QFont font;
    Text(const QString &t, const QFont &f) : text(t), font(f)
    {
        // Ascent and descent come from the font and not from the letters, so texts in one font
        // have equal heights, and an empty text still takes a line's height.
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

// Sets its items side by side on one baseline, without gaps; spacing has to come from the items,
// as in " = ". The row is as high and as deep as its most extreme items.
struct Row : Box {
    std::vector<BoxPtr> items;
    explicit Row(std::vector<BoxPtr> children) : items(std::move(children))
    {
        // Reads the member, since the parameter has just been moved from.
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

// The bar lies `axis` above the baseline, level with the middle of signs such as + and =. At size
// 16 that is 4.8 px, so with the gap of 3 the numerator ends 7.8 px above the baseline and the
// denominator begins 1.8 px above it.
struct Fraction : Box {
    BoxPtr num, den;
    qreal axis, gap = 3, pad = 3;
    Fraction(BoxPtr n, BoxPtr d, qreal size) : num(std::move(n)), den(std::move(d)), axis(size * 0.3)
    {
        width = std::max(num->width, den->width) + 2 * pad;
        // These sums must match the offsets in paint(), or a root sign or the next line of the
        // column would cut into the fraction.
        ascent = axis + gap + num->descent + num->ascent;
        descent = -axis + gap + den->ascent + den->descent;
    }
    void paint(QPainter &p, QPointF at) const override
    {
        const qreal y = at.y() - axis;
        fillCrisp(p, QRectF(at.x() + 1, y - 0.5, width - 2, 1), Qt::black);
        num->paint(p, {at.x() + (width - num->width) / 2, y - gap - num->descent});
        den->paint(p, {at.x() + (width - den->width) / 2, y + gap + den->ascent});
    }
};

// Puts a root sign of width `sign` before its content and a line over it. The sign takes its
// height from the content, so it grows around a fraction.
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
        // The stroke starts with a small hook, drops to the bottom, rises to the top and runs
        // right over the content. At size 16 `sign` is 9.6, so the low point is at x = 5.28 and
        // the corner at 9.12, before the content at 10.6.
        path.moveTo(at.x(), mid + 1);
        path.lineTo(at.x() + sign * 0.25, mid - 1);
        path.lineTo(at.x() + sign * 0.55, bottom);
        path.lineTo(at.x() + sign * 0.95, top);
        path.lineTo(at.x() + width, top);
        p.setPen(QPen(Qt::black, 1.2));
        // Without this, a brush left on the painter would fill the open path.
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        inner->paint(p, {at.x() + sign + 1, at.y()});
    }
};

// Builds boxes that all derive from one type size, so roots, bars and indices keep their
// proportions.
struct Formula {
    qreal size;
    BoxPtr t(const QString &s, bool italic = false) const
    {
        return std::make_shared<Text>(s, mathFont(size, italic));
    }
    BoxPtr v(const QString &s) const { return t(s, true); }
    // The base is italic and the index upright at 0.7 of the size, lowered by a quarter of it: 4
    // px at size 16.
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
                // The lowered index usually reaches deeper than the base; counting it keeps a
                // fraction bar or the next line clear of it.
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
QString paragraphHtml(const QString &words)
{
    // Escaping comes first; done after the replacements it would turn the inserted tags into
    // visible text.
    QString text = words.toHtmlEscaped();
    static const QRegularExpression length(QStringLiteral("L_(\\w+)"));
    text.replace(length, QStringLiteral("<i>L</i><sub>\\1</sub>"));
    text.replace(QStringLiteral("β"), QStringLiteral("<i>β</i>"));
    return text;
}

// Type sizes in page pixels: the page holds two columns of text, the diagram's topic included.
constexpr int BodySize = 12, HeadingSize = 14, FormulaSize = 16;

QFont bodyFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(BodySize);
    return font;
}

// Lays out headings, wrapped paragraphs and centred formulas down one column.
class Column {
public:
    // Only the left edge, top and width of the area steer the layout. Its height is no limit:
    // longer text runs on below, and bottom() tells how far.
    Column(QPainter &p, QRectF area) : p_(p), area_(area), y_(area.top()) {}

    void heading(const QString &text)
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(HeadingSize);
        font.setBold(true);
        y_ += 5;
        // boundingRect() measures with the painter's current font, so the font has to be set
        // before it.
        p_.setFont(font);
        // The height of 1000 only leaves room for measuring wrapped lines; the drawing below uses
        // the height found.
        const QRectF bounds = p_.boundingRect(QRectF(area_.left(), y_, area_.width(), 1000),
                                              Qt::TextWordWrap | Qt::AlignLeft, text);
        p_.drawText(QRectF(area_.left(), y_, area_.width(), bounds.height()),
                    Qt::TextWordWrap | Qt::AlignLeft, text);
        y_ += bounds.height() + 2;
    }
    void paragraph(const QString &words)
    {
        QTextDocument doc;
        doc.setDefaultFont(bodyFont());
        // The document's default margin would indent paragraphs against the headings and add to
        // the height.
        doc.setDocumentMargin(0);
        doc.setTextWidth(area_.width());
        doc.setHtml(paragraphHtml(words));
        // The document draws from its own origin, so the painter is moved to the column's place
        // and back.
        p_.save();
        p_.translate(area_.left(), y_);
        doc.drawContents(&p_);
        p_.restore();
        y_ += doc.size().height() + 3;
    }
    void formula(const BoxPtr &box)
    {
        y_ += 2;
        // A box wider than the column would start left of it; widestFormula() lets a caller detect
        // that.
        const qreal x = area_.left() + (area_.width() - box->width) / 2;
        box->paint(p_, {x, y_ + box->ascent});
        y_ += box->ascent + box->descent + 3;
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

} // namespace

// The context must equal the one the texts are marked with. Qt returns the source text when it
// finds no translation.
QString info::Translated(const char *text)
{
    return QCoreApplication::translate("InfoPage", text);
}

// `scale` alone sets the size of what is drawn; `pixels` sets only the size of the image. When
// `pixels` is empty, the image size follows from the page size times the scale.
InfoPageDrawing DrawInfoPage(qreal scale, QSize pixels)
{
    InfoPageDrawing result;
    if (pixels.isEmpty())
        pixels = QSize(qRound(PageWidth * scale), qRound(PageHeight * scale));
    QImage image = platform::NewLargeImage(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // Drawn through the scale, every letter and line is rendered at its size in the image.
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);

    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(22);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(0, 12, 980, 30), Qt::AlignHCenter | Qt::AlignVCenter,
               info::Translated(core::info::Title()));
    fillCrisp(p, QRectF(20, 46, 940, 1), Qt::black);
    // The columns end at x = 474 and begin again at 506, so a line one wide centred on 490 starts
    // at 489.5.
    fillCrisp(p, QRectF(489.5, 58, 1, 498), QColor(0xb0, 0xb0, 0xb0));

    const Formula f{FormulaSize};
    const auto beta = f.v(QStringLiteral("β"));
    const auto two = std::make_shared<Text>(QStringLiteral("2"), mathFont(FormulaSize * 0.6));
    // An exponent, lifted by 6.4 px at formula size 16. It reports no descent, since it ends above
    // the baseline and must not deepen its row.
    struct Raised : Box {
        BoxPtr b;
        qreal rise = FormulaSize * 0.4;
        explicit Raised(BoxPtr x) : b(std::move(x))
        {
            width = b->width + 1;
            ascent = b->ascent + rise;
            descent = 0;
        }
        void paint(QPainter &p, QPointF at) const override
        {
            b->paint(p, {at.x() + 1, at.y() - rise});
        }
    };
    // Labels use the body font, so they read as words beside the serif formula.
    const auto label = [](const char *text) {
        return std::make_shared<Text>(info::Translated(text), bodyFont());
    };
    // The contraction factor at the page's β as the formula's words give it (0,6 in German, 0.6
    // in English), so the drawing shows the number that the words hold.
    const auto factorOf = [](const QString &words) {
        // Looks for "= ", a decimal number and " ·". In the German text the first "=" is followed
        // by L_0 and does not match; the second gives 0,6. A translation has to keep this pattern,
        // or the number is left blank.
        static const QRegularExpression factor(QStringLiteral("= (\\d+[.,]\\d+) ·"));
        return QStringLiteral(" = ") + factor.match(words).captured(1) + QStringLiteral(" · ");
    };
    // The lengths' indices are words of the page's language.
    const QString approaching = info::Translated(QT_TRANSLATE_NOOP("InfoPage", "an"));
    const QString receding = info::Translated(QT_TRANSLATE_NOOP("InfoPage", "ab"));
    const QString leftIndex = info::Translated(QT_TRANSLATE_NOOP("InfoPage", "links"));
    const QString rightIndex = info::Translated(QT_TRANSLATE_NOOP("InfoPage", "rechts"));
    const auto betaSquared = f.row({beta, std::make_shared<Raised>(two)});
    const auto onePlus = f.row({f.t("1 + "), beta}), oneMinus = f.row({f.t("1 − "), beta});
    // At β = 0.8 the first root is √(1.8/0.2) = 3 and the second √(0.2/1.8) = 1/3.
    const auto stretch = f.root(f.frac(onePlus, oneMinus));
    const auto shrink = f.root(f.frac(oneMinus, onePlus));
    // Builds the formula from its id. Apart from the contraction's number, the block's text is not
    // read, so a change of wording there needs a matching change here.
    const auto drawn = [&](const core::info::Block &block) -> BoxPtr {
        using core::info::FormulaId;
        switch (block.formula) {
        case FormulaId::Contraction:
            return f.row({f.sub("L", "K"), f.t(" = "), f.sub("L", "0"), f.t(" · "),
                          f.root(f.row({f.t("1 − "), betaSquared})),
                          f.t(factorOf(info::Translated(block.text))), f.sub("L", "0")});
        case FormulaId::Approaching:
            return f.row({label(core::info::ApproachingLabel()), f.sub("L", approaching), f.t(" = "),
                          f.sub("L", "0"), f.t(" · "), stretch, f.t(" = "),
                          f.frac(f.sub("L", "K"), oneMinus)});
        case FormulaId::Receding:
            return f.row({label(core::info::RecedingLabel()), f.sub("L", receding), f.t(" = "),
                          f.sub("L", "0"), f.t(" · "), shrink, f.t(" = "),
                          f.frac(f.sub("L", "K"), onePlus)});
        case FormulaId::EqualParts:
            return f.row({f.sub("L", leftIndex), f.t(" = "), f.sub("L", rightIndex), f.t("   ⟹   "),
                          f.sub("L", leftIndex), f.t(" + "), f.sub("L", rightIndex), f.t(" = "),
                          f.sub("L", "K")});
        case FormulaId::None:
            break;
        }
        // Reached for a block without a formula id: an empty text, which leaves a blank line in
        // the column.
        return f.t("");
    };
    // Blocks go down the column in array order, since each call continues where the one before
    // ended. Headings and paragraphs are translated here, formulas inside `drawn`.
    auto fill = [&](Column &column, std::span<const core::info::Block> blocks) {
        for (const core::info::Block &b : blocks) {
            switch (b.kind) {
            case core::info::BlockKind::Heading:
                column.heading(info::Translated(b.text));
                break;
            case core::info::BlockKind::Paragraph:
                column.paragraph(info::Translated(b.text));
                break;
            case core::info::BlockKind::Formula:
                column.formula(drawn(b));
                break;
            }
        }
    };
    Column left(p, QRectF(20, 54, 454, 504));
    fill(left, core::info::LeftColumn());
    Column right(p, QRectF(506, 54, 454, 504));
    fill(right, core::info::RightColumn());
    // The reached bottoms and the widest formula let a caller check that the page's text fits,
    // which depends on the language.
    result.leftBottom = left.bottom();
    result.rightBottom = right.bottom();
    result.widestFormula = std::max(left.widestFormula(), right.widestFormula());
    // The painter ends first: an image taken while a painter is still on it is copied whole.
    p.end();
    result.image = image;
    return result;
}

} // namespace ui
