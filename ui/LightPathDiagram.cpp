// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the space-time diagram: the object's world strip, the observer's world line and past
// light cone, the two emission events with their guides, the measured object at "now" and the
// seen length between the events, the time axis and a two-line legend. Vertical and horizontal
// lines sit on whole pixels by the same rounding as the controls above; the slanted lines are
// drawn smooth.
#include "ui/LightPathDiagram.h"

#include "model/appearance.h"
#include "model/readouts.h"
#include "platform/numbers.h"
#include "ui/DiagramLayout.h"
#include "ui/FormLayout.h"
#include "ui/ProjectorLayout.h"
#include "ui/DiagramNumbers.h"
#include "ui/ViewGeometry.h"
#include "model/lightpaths.h"
#include "ui/Zoom.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <QFontMetricsF>

#include <tuple>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui
{

namespace
{

namespace d = diagram;

const QColor Observer(0xff, 0xff, 0x00);
const QColor Light(0x00, 0xe5, 0xff);
const QColor LightText(0x80, 0xf0, 0xff); // the seen length's label, apart from its segment
const QColor WorldLine(0xff, 0xff, 0xff);
const QColor WorldStrip(0xff, 0xff, 0xff, 48);
const QColor Measured(0xb8, 0xf5, 0xb8);
const QColor Text(0xff, 0xff, 0xff);
const QColor NowLine(0xc8, 0xc8, 0xc8);

// The same for a worksheet printed on white: dark, in the same hues.
struct Colours {
    QColor observer, light, lightText, worldLine, worldStrip, measured, text, nowLine;
};
const Colours ForPrint{QColor(0xa0, 0x50, 0x00), QColor(0x00, 0x50, 0xa0), QColor(0x00, 0x50, 0xa0),
                       QColor(0x00, 0x00, 0x00), QColor(0x00, 0x00, 0x00, 40),
                       QColor(0x1a, 0x70, 0x1a), QColor(0x00, 0x00, 0x00), QColor(0x60, 0x60, 0x60)};

QString translated(const char *text)
{
    return QCoreApplication::translate("LightPathDiagram", text);
}

QString fromStd(const std::string &s)
{
    return QString::fromStdString(s);
}

// Text with "_X" written as a subscript X (L_0, L_K): the runs of normal and subscript text.
struct Run {
    QString text;
    bool subscript;
};

std::vector<Run> subscriptRuns(const QString &text)
{
    std::vector<Run> runs;
    const QStringList parts = text.split(QLatin1Char('_'));
    for (int i = 0; i < parts.size(); ++i) {
        int n = 0; // after an underscore, the subscript runs to the end of the word
        if (i > 0)
            while (n < parts[i].size() && parts[i][n].isLetterOrNumber())
                ++n;
        if (n > 0)
            runs.push_back({parts[i].left(n), true});
        runs.push_back({parts[i].mid(n), false});
    }
    return runs;
}

QFont subscriptFont(const QFont &base)
{
    QFont sub = base;
    sub.setPixelSize(std::max(1, base.pixelSize() * 3 / 4));
    return sub;
}

// A text shaped once: its glyphs as drawText places them from the start of its baseline, and its
// advance. Drawing the glyphs again costs a fraction of shaping the text anew.
struct LaidOut {
    struct Part {
        QGlyphRun glyphs;
        QPointF at; // from the start of the baseline to the layout's top left
    };
    std::vector<Part> parts;
    double width = 0;

    void add(const QFont &font, const QString &text, QPointF baseline)
    {
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        const QPointF at = baseline - QPointF(0, line.ascent());
        for (const QGlyphRun &run : layout.glyphRuns())
            parts.push_back({run, at});
        width += line.horizontalAdvance();
    }
    void draw(QPainter &p, QPointF baseline) const
    {
        for (const Part &part : parts)
            p.drawGlyphRun(baseline + part.at, part.glyphs);
    }
};

// Text with "_X" written as a subscript X (L_0, L_K), in `base` with its subscripts smaller and
// lowered.
LaidOut layOutSubscripted(const QFont &base, const QString &text)
{
    const QFont sub = subscriptFont(base);
    const double drop = base.pixelSize() * 0.25;
    LaidOut laidOut;
    for (const Run &run : subscriptRuns(text))
        laidOut.add(run.subscript ? sub : base, run.text,
                    QPointF(laidOut.width, run.subscript ? drop : 0));
    return laidOut;
}

} // namespace

// Texts shaped in one font (the zoom's), with their subscripts: "jetzt" and the time axis's
// numbers, which stay, and the labels, whose numbers stay through most of a run. A new zoom's
// font shapes them anew; a new language's words are new texts.
struct LightPathDiagram::ShapedTexts {
    QFont font;
    QHash<QString, LaidOut> texts;

    // Valid until the next call.
    const LaidOut &get(const QFont &f, const QString &text)
    {
        if (f != font) {
            font = f;
            texts.clear();
        }
        auto found = texts.find(text);
        if (found == texts.end()) {
            if (texts.size() >= 64) // numbers that passed
                texts.clear();
            found = texts.insert(text, layOutSubscripted(font, text));
        }
        return *found;
    }
};

LightPathDiagram::LightPathDiagram(QWidget *parent)
    : QWidget(parent), plainTexts_(std::make_unique<ShapedTexts>()),
      boldTexts_(std::make_unique<ShapedTexts>())
{
    setAttribute(Qt::WA_TransparentForMouseEvents); // the panel's controls take the clicks
    // It paints the panel's colour under itself: a step repaints only the diagram, not the panel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

LightPathDiagram::~LightPathDiagram() = default;

void LightPathDiagram::setZoom(double k, QPoint designOrigin)
{
    k_ = k;
    origin_ = designOrigin;
    update();
}

void LightPathDiagram::setBoldLines(bool on)
{
    if (on == boldLines_)
        return;
    boldLines_ = on;
    update();
}

void LightPathDiagram::setAnswerHidden(bool hidden)
{
    if (hidden == answerHidden_)
        return;
    answerHidden_ = hidden;
    update();
}

void LightPathDiagram::setPrintColours(bool on)
{
    printColours_ = on;
}

QRect LightPathDiagram::movingArea() const
{
    const ScreenSpan x = ToScreen(k_, origin_.x(), origin_.x(), d::Width);
    const ScreenSpan y = ToScreen(k_, origin_.y(), origin_.y(), d::PlotBottom + 1);
    return QRect(x.start, y.start, x.length, y.length);
}

// The world strip between the rear's and the front's world line, in its translucent colour over
// the panel's: filled opaque in that blend, which is what the translucent colour gives over the
// plain panel under it, and without smoothing its slanted edges, which the world lines drawn
// along them cover. A smoothed or translucent fill of this many rows costs more processor time
// than all the rest of the diagram.
void LightPathDiagram::fillWorldStrip(QPainter &p, QLineF rear, QLineF front, const QBrush &panel)
{
    if (panel.color() != stripOver_) {
        QImage blend(1, 1, QImage::Format_ARGB32_Premultiplied);
        blend.fill(panel.color());
        QPainter(&blend).fillRect(blend.rect(), printColours_ ? ForPrint.worldStrip : WorldStrip);
        stripOver_ = panel.color();
        stripColour_ = blend.pixelColor(0, 0);
    }
    const QPointF corners[] = {rear.p1(), front.p1(), front.p2(), rear.p2()};
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(stripColour_);
    p.drawPolygon(corners, 4);
    p.restore();
}

void LightPathDiagram::paintEvent(QPaintEvent *event)
{
    // Design pixel → screen pixel of this widget, by the display's rounding for whole pixels and
    // by the plain factor between them.
    const double k = k_;
    // On a worksheet the print colours stand in for the screen's, under the same names.
    const bool print = printColours_;
    const QColor Observer = print ? ForPrint.observer : ui::Observer;
    const QColor Light = print ? ForPrint.light : ui::Light;
    const QColor LightText = print ? ForPrint.lightText : ui::LightText;
    const QColor WorldLine = print ? ForPrint.worldLine : ui::WorldLine;
    const QColor WorldStrip = print ? ForPrint.worldStrip : ui::WorldStrip;
    const QColor Measured = print ? ForPrint.measured : ui::Measured;
    const QColor Text = print ? ForPrint.text : ui::Text;
    const QColor NowLine = print ? ForPrint.nowLine : ui::NowLine;
    const int ox = ToScreen(k, origin_.x()), oy = ToScreen(k, origin_.y());
    auto X = [&](double x) { return k * (origin_.x() + x) - ox; };
    auto Y = [&](double y) { return k * (origin_.y() + y) - oy; };
    auto P = [&](const d::Point &p) { return QPointF(X(p.x), Y(p.y)); };
    // A rectangle of whole design pixels, as the controls are placed.
    auto R = [&](int x, int y, int w, int h) {
        const ScreenSpan sx = ToScreen(k, origin_.x(), origin_.x() + x, w);
        const ScreenSpan sy = ToScreen(k, origin_.y(), origin_.y() + y, h);
        return QRect(sx.start, sy.start, sx.length, sy.length);
    };
    const double line = std::max(1.0, k); // one design pixel, at least one screen pixel
    // The light lines and the observer's world line, bold on a projector.
    // As wide as the observer line of the rows, widened by the same rule.
    const int boldPixels = projector::ObserverLinePixels;
    const double lightLine = boldLines_ ? std::max<double>(boldPixels, line) : line;
    auto lightColumn = [this, boldPixels](QRect column) {
        if (!boldLines_)
            return column;
        const projector::Span wide = projector::Widened({column.left(), column.width()}, boldPixels);
        return QRect(wide.start, column.top(), wide.length, column.height());
    };

    const d::Scene s = d::ComputeScene();
    const model::ReadoutTextSet texts = model::ReadoutTexts();

    QPainter p(this);
    const QWidget *panel = parentWidget() ? parentWidget() : this;
    const QBrush panelColour = panel->palette().brush(panel->backgroundRole());
    p.fillRect(event->rect(), panelColour);
    QFont small(QString::fromLatin1(FontFamily));
    small.setPixelSize(FontPixels(k, DefaultFontPixels));
    QFont bold = small;
    bold.setBold(true);
    p.setFont(small);
    const QFontMetrics fm(small);

    // The plot: from "now" down into the past, clipped to the panel's width. "now" over the
    // world strip, and light that arrives at once over "now", along it.
    const QRect plot(R(0, d::NowY - 2, d::Width, d::PlotDepth + 2));
    p.save();
    p.setClipRect(plot);
    fillWorldStrip(p, QLineF(P(s.rearWorldLine.from), P(s.rearWorldLine.to)),
                   QLineF(P(s.frontWorldLine.from), P(s.frontWorldLine.to)), panelColour);
    p.fillRect(R(0, d::NowY, d::Width, 1), NowLine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(WorldLine, line));
    p.drawLine(P(s.rearWorldLine.from), P(s.rearWorldLine.to));
    p.drawLine(P(s.frontWorldLine.from), P(s.frontWorldLine.to));
    p.setPen(QPen(Light, lightLine));
    p.drawLine(P(s.lightLeft.from), P(s.lightLeft.to));
    p.drawLine(P(s.lightRight.from), P(s.lightRight.to));
    p.restore();

    // The observer's world line continuing the observer line of the rows.
    p.setPen(Text);
    const QString now = translated(QT_TRANSLATE_NOOP("LightPathDiagram", "jetzt"));
    plainTexts_->get(small, now).draw(p, QPointF(X(4), Y(d::NowY - 3)));
    const int observer = static_cast<int>(model::ObserverX);
    p.fillRect(lightColumn(R(observer, 0, 1, d::PlotBottom)), Observer);

    // The emission events with their guides up to the rows, and the seen length between them.
    const int rear = platform::Round(s.rearEvent.x), front = platform::Round(s.frontEvent.x);
    for (const auto &[event, onPlot, x] : {std::tuple{s.rearEvent, s.rearOnPlot, rear},
                                           std::tuple{s.frontEvent, s.frontOnPlot, front}}) {
        if (answerHidden_ || x < 0 || x >= d::Width)
            continue;
        const int bottom = onPlot ? platform::Round(event.y) : d::PlotBottom;
        p.fillRect(R(x, 0, 1, bottom), Light);
        // Bold only below the seen length's tick, which keeps the seen length's exact ends.
        if (boldLines_ && bottom > d::SeenRowY + 6)
            p.fillRect(lightColumn(R(x, d::SeenRowY + 6, 1, bottom - d::SeenRowY - 6)), Light);
        if (onPlot) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, std::max(1.0, k)));
            p.setBrush(Light);
            const double r = 4 * k;
            p.drawEllipse(QPointF(X(x + 0.5), Y(event.y)), r, r);
            p.restore();
        }
    }
    // The seen length: from the rear event's column to the front event's, both ends marked by a
    // tick on the column of its guide (as the observer line marks its column).
    const int seenLeft = std::clamp(rear, 0, d::Width);
    const int seenRight = std::clamp(front + 1, 0, d::Width);
    if (seenRight > seenLeft && !answerHidden_)
        p.fillRect(R(seenLeft, d::SeenRowY, seenRight - seenLeft, 1), Light);
    for (int x : {rear, front})
        if (x >= 0 && x < d::Width && !answerHidden_)
            p.fillRect(R(x, d::SeenRowY - 5, 1, 11), Light);

    drawScales(p, s, small, bold, lightLine, Light, LightText, Text, NowLine);

    // The object as measured now: both ends at the same moment, L_K apart.
    const int mRear = platform::Round(s.measuredRear), mFront = platform::Round(s.measuredFront);
    p.fillRect(R(mRear, d::MeasuredTop, mFront - mRear, d::MeasuredHeight), Measured);

    // Labels beside their segments: right of the segment where there is room, else left of it.
    p.setFont(bold);
    p.setRenderHint(QPainter::Antialiasing, false);
    auto label = [&](const QString &text, int left, int right, int baseline, const QColor &c) {
        const LaidOut &laidOut = boldTexts_->get(bold, text);
        const double w = laidOut.width;
        double x = X(std::max(right, 0) + 6);
        if (x + w > X(d::Width - 40))
            x = X(std::min(left, d::Width) - 6) - w;
        x = std::max(x, X(40));
        p.setPen(c);
        laidOut.draw(p, QPointF(x, Y(baseline)));
    };
    if (!answerHidden_)
    label(translated(QT_TRANSLATE_NOOP("LightPathDiagram", "gesehen: %1"))
              .arg(fromStd(texts.apparentLength)),
          rear, front, d::SeenRowY + 5, LightText);
    // Measured, the object is L_K long, or its rest length L_0 in a world without contraction.
    const QString measured =
        fromStd(model::FormatPercent((s.measuredFront - s.measuredRear) / model::PixelsPerPercent));
    label(model::WorldContracts()
              ? translated(QT_TRANSLATE_NOOP("LightPathDiagram", "gemessen L_K: %1")).arg(measured)
              : translated(QT_TRANSLATE_NOOP("LightPathDiagram", "gemessen L_0: %1")).arg(measured),
          mRear, mFront, d::MeasuredTop + d::MeasuredHeight - 1, Measured);

    // The legend: what each line is, and which row is which. A step of a run repaints only the
    // moving area above it.
    if (event->rect().bottom() < Y(d::LegendTop))
        return;
    p.setFont(small);
    double x = X(8);
    const double y1 = Y(d::LegendTop + 11), y2 = Y(d::LegendTop + 27);
    auto swatch = [&](const QColor &c, double h) {
        p.fillRect(QRectF(x, y1 - fm.ascent() / 2.0 - h * k / 2, 18 * k, std::max(1.0, h * k)), c);
        x += 22 * k;
    };
    auto words = [&](const QString &text) {
        p.setPen(Text);
        p.drawText(QPointF(x, y1), text);
        x += fm.horizontalAdvance(text) + 16 * k;
    };
    swatch(Observer, 2), words(translated(QT_TRANSLATE_NOOP("LightPathDiagram", "Beobachter")));
    swatch(WorldStrip, 8),
        words(translated(QT_TRANSLATE_NOOP(
            "LightPathDiagram", "Weltstreifen: Hinter- und Vorderende im Lauf der Zeit")));
    swatch(Light, 2), words(translated(QT_TRANSLATE_NOOP(
                          "LightPathDiagram", "Lichtwege: Licht, das jetzt ankommt")));
    swatch(Light, 7), words(translated(QT_TRANSLATE_NOOP(
                          "LightPathDiagram", "Emissionsereignis: dort sieht er das Ende")));
    p.setPen(Text);
    layOutSubscripted(
        small,
        translated(QT_TRANSLATE_NOOP(
                       "LightPathDiagram",
                       "Obere Reihe: Ruhelänge L_0 · untere Reihe: gesehen · hier oben: gemessen "
                       "(beide Enden jetzt) · nach unten: Zeit vor jetzt; in 1 L_0/c legt Licht "
                       "1 L_0 zurück")))
        .draw(p, QPointF(X(8), y2));
}

// The scales and the events beyond the plot's edge, placed by the diagram's geometry
// (DiagramLayout.h) from the sizes of their texts in this font: the time axis along the right
// edge in L_0/c with its name, an arrow at the edge with how long ago the light left for each
// emission event beyond it, and the places in L_0 along "now" where no line is in the way.
void LightPathDiagram::drawScales(QPainter &p, const diagram::Scene &s, const QFont &small,
                                  const QFont &bold, double lightLine, const QColor &light,
                                  const QColor &lightText, const QColor &text,
                                  const QColor &tickColour)
{
    const double k = k_;
    const int ox = ToScreen(k, origin_.x()), oy = ToScreen(k, origin_.y());
    auto X = [&](double x) { return k * (origin_.x() + x) - ox; };
    auto Y = [&](double y) { return k * (origin_.y() + y) - oy; };
    auto R = [&](int x, int y, int w, int h) {
        const ScreenSpan sx = ToScreen(k, origin_.x(), origin_.x() + x, w);
        const ScreenSpan sy = ToScreen(k, origin_.y(), origin_.y() + y, h);
        return QRect(sx.start, sy.start, sx.length, sy.length);
    };
    drawn_.clear();
    arrows_.clear();
    // A text's size in design pixels, and the text drawn in its box (whole screen pixels).
    auto sizeOf = [&](ShapedTexts &shaped, const QFont &font, const QString &words) {
        const QFontMetricsF fm(font);
        return d::TextSize{shaped.get(font, words).width / k, (fm.ascent() + fm.descent()) / k};
    };
    auto put = [&](ShapedTexts &shaped, const QFont &font, const QString &words, const d::Box &b,
                   const QColor &c) {
        const QFontMetricsF fm(font);
        const QPointF baseline(std::round(X(b.left)), std::round(Y(b.top) + fm.ascent()));
        p.setPen(c);
        shaped.get(font, words).draw(p, baseline);
        drawn_.push_back({words, QRectF(X(b.left), Y(b.top), b.width * k, b.height * k)});
    };
    // The texts, measured in their fonts, placed by the geometry.
    std::vector<QString> timeNumbers, placeNumbers;
    d::PlotTextSizes sizes;
    sizes.eventsShown = !answerHidden_;
    for (int n = 0; n <= d::LastTimeTick; ++n) {
        timeNumbers.push_back(fromStd(d::TimeTickText(n)));
        sizes.timeNumbers.push_back(sizeOf(*plainTexts_, small, timeNumbers.back()));
    }
    const QString axisName =
        translated(QT_TRANSLATE_NOOP("LightPathDiagram", "Zeit vor jetzt in L_0/c"));
    sizes.axisName = sizeOf(*plainTexts_, small, axisName);
    // How long ago the light left an end, in the axis's unit.
    const QString rearAgo =
        translated(QT_TRANSLATE_NOOP("LightPathDiagram", "Hinterende: vor %1 L_0/c"))
            .arg(fromStd(d::TimeInLightTimes(model::EmissionOf(model::RealRear).ctAgo)));
    const QString frontAgo =
        translated(QT_TRANSLATE_NOOP("LightPathDiagram", "Vorderende: vor %1 L_0/c"))
            .arg(fromStd(d::TimeInLightTimes(model::EmissionOf(model::RealFront).ctAgo)));
    // A mark's words may break after the end's name, onto a second line.
    auto lines = [](const QString &words) {
        const qsizetype at = words.indexOf(QStringLiteral(": "));
        return at < 0 ? QStringList{words} : QStringList{words.left(at + 1), words.mid(at + 2)};
    };
    auto twoLinesSize = [&](const QString &words) {
        d::TextSize size{0, 0};
        for (const QString &line : lines(words)) {
            const d::TextSize one = sizeOf(*boldTexts_, bold, line);
            size = {std::max(size.width, one.width), size.height + one.height};
        }
        return size;
    };
    sizes.rearMark = sizeOf(*boldTexts_, bold, rearAgo);
    sizes.frontMark = sizeOf(*boldTexts_, bold, frontAgo);
    sizes.rearMarkTwoLines = twoLinesSize(rearAgo);
    sizes.frontMarkTwoLines = twoLinesSize(frontAgo);
    const std::vector<ui::PlaceTick> ticks = ui::PlaceTicks();
    for (const ui::PlaceTick &tick : ticks) {
        placeNumbers.push_back(fromStd(d::PlaceTickText(tick.n)));
        sizes.placeNumbers.push_back(sizeOf(*plainTexts_, small, placeNumbers.back()));
    }
    const d::PlotTextPlaces places = d::PlaceTexts(s, sizes);

    // The time axis: a tick and a number every L_0/c, 0 at "now" (its line is the tick).
    for (int n = 0; n <= d::LastTimeTick; ++n) {
        if (n > 0)
            p.fillRect(R(d::Width - 8, platform::Round(d::YOfTimeTick(n)), 8, 1), tickColour);
        put(*plainTexts_, small, timeNumbers[n], places.timeNumbers[n], text);
    }
    put(*plainTexts_, small, axisName, places.axisName, text);

    // Each emission event beyond the plot: an arrow at the edge pointing at it, and how long ago
    // the light left it.
    for (const auto &[mark, words] :
         {std::pair{places.rearMark, rearAgo}, std::pair{places.frontMark, frontAgo}}) {
        if (mark.edge == d::Edge::None)
            continue;
        const QPointF tail(X(mark.arrow.from.x), Y(mark.arrow.from.y));
        const QPointF tip(X(mark.arrow.to.x), Y(mark.arrow.to.y));
        const QPointF along = (tip - tail) / std::hypot(tip.x() - tail.x(), tip.y() - tail.y());
        const QPointF across(-along.y(), along.x());
        const double head = d::ArrowHead * k;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(light, lightLine, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(tail, tip - along * head);
        const QPointF arrowHead[] = {tip, tip - along * head + across * head,
                                     tip - along * head - across * head};
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawPolygon(arrowHead, 3);
        p.restore();
        arrows_.push_back(QLineF(tail, tip));
        if (mark.twoLines) {
            const QStringList two = lines(words);
            d::Box line = mark.words;
            line.height = mark.words.height / two.size();
            for (const QString &each : two) {
                put(*boldTexts_, bold, each, line, lightText);
                line.top += line.height;
            }
            drawn_.resize(drawn_.size() - two.size());
            drawn_.push_back({words, QRectF(X(mark.words.left), Y(mark.words.top),
                                            mark.words.width * k, mark.words.height * k)});
        } else {
            put(*boldTexts_, bold, words, mark.words, lightText);
        }
    }

    // The places along "now": a tick every L_0, numbered where no line is in the way.
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        p.fillRect(R(ticks[i].x, d::NowY, 1, d::PlaceTickLength), tickColour);
        if (places.placeNumbers[i].shown)
            put(*plainTexts_, small, placeNumbers[i], places.placeNumbers[i].box, text);
    }
}

} // namespace ui
