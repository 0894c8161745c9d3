// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the space-time diagram: the object's world strip, the observer's world line and past
// light cone, the two emission events with their guides, the measured object at "now" and the
// seen length between the events, the time axis and a two-line legend. Vertical and horizontal
// lines sit on whole pixels by the same rounding as the controls above; the slanted lines are
// drawn smooth.
#include "ui/LightPathDiagram.h"

#include "model/appearance.h"
#include "model/readouts.h"
#include "core/numbers.h"
#include "core/DiagramLayout.h"
#include "ui/FormLayout.h"
#include "core/ProjectorLayout.h"
#include "core/DiagramNumbers.h"
#include "core/ViewGeometry.h"
#include "model/lightpaths.h"
#include "core/Zoom.h"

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

namespace d = core::diagram;

const QColor Observer(0xff, 0xff, 0x00);
const QColor Light(0x00, 0xe5, 0xff);
const QColor LightText(0x80, 0xf0, 0xff); // the seen length's label, apart from its segment
const QColor WorldLine(0xff, 0xff, 0xff);
const QColor WorldStrip(0xff, 0xff, 0xff, 48);
const QColor Measured(0xb8, 0xf5, 0xb8);
const QColor Text(0xff, 0xff, 0xff);
const QColor NowLine(0xc8, 0xc8, 0xc8);
// On a projector the world strip is near black: 3.3 : 1 against the panel's grey, so that it is
// seen from the back of a classroom, and the light, the observer and the world lines stand out
// on it.
const QColor LargeWorldStrip(0x10, 0x10, 0x10);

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

void LightPathDiagram::setProjectorPanel(const std::optional<core::projector::DiagramPanel> &panel)
{
    if (panel.has_value() == panel_.has_value() && (!panel || panel->height == panel_->height))
        return;
    panel_ = panel;
    stripOver_ = QColor(); // the strip's colour differs
    update();
}

void LightPathDiagram::setPrintColours(bool on)
{
    printColours_ = on;
}

QRect LightPathDiagram::movingArea() const
{
    const core::ScreenSpan x = core::ToScreen(k_, origin_.x(), origin_.x(), d::Width);
    const core::ScreenSpan y = core::ToScreen(k_, origin_.y(), origin_.y(),
                                  panel_ ? panel_->controls[0].top : d::PlotBottom + 1);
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
        QPainter(&blend).fillRect(blend.rect(), printColours_ ? ForPrint.worldStrip
                                                : panel_         ? LargeWorldStrip
                                                                 : WorldStrip);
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
    const int ox = core::ToScreen(k, origin_.x()), oy = core::ToScreen(k, origin_.y());
    auto X = [&](double x) { return k * (origin_.x() + x) - ox; };
    auto Y = [&](double y) { return k * (origin_.y() + y) - oy; };
    const bool large = panel_.has_value();
    // The rows: the diagram's own layout, or the projector's, whose plot shows the same ct in
    // fewer rows.
    const int seenY = large ? panel_->seenRow.top + panel_->seenRow.height / 2 : d::SeenRowY;
    const int tick = large ? panel_->lineHeight / 4 : 5; // the seen length's end ticks, each way
    const int measuredHeight = large ? panel_->lineHeight / 3 : d::MeasuredHeight;
    const int measuredTop =
        large ? panel_->measuredRow.top + (panel_->lineHeight - measuredHeight) / 2 : d::MeasuredTop;
    const int nowY = large ? panel_->nowY : d::NowY;
    const int plotBottom = large ? panel_->plotBottom : d::PlotBottom;
    auto plotY = [&](double y) {
        return large ? core::projector::PlotY(*panel_, y, d::NowY, d::PlotDepth) : y;
    };

    auto P = [&](const d::Point &p) { return QPointF(X(p.x), Y(plotY(p.y))); };
    // A rectangle of whole design pixels, as the controls are placed.
    auto R = [&](int x, int y, int w, int h) {
        const core::ScreenSpan sx = core::ToScreen(k, origin_.x(), origin_.x() + x, w);
        const core::ScreenSpan sy = core::ToScreen(k, origin_.y(), origin_.y() + y, h);
        return QRect(sx.start, sy.start, sx.length, sy.length);
    };
    const double line = std::max(1.0, k); // one design pixel, at least one screen pixel
    // The light lines and the observer's world line, bold on a projector.
    // As wide as the observer line of the rows, widened by the same rule.
    const int boldPixels = core::projector::ObserverLinePixels;
    const double lightLine = boldLines_ ? std::max<double>(boldPixels, line) : line;
    auto lightColumn = [this, boldPixels](QRect column) {
        if (!boldLines_)
            return column;
        const core::projector::Span wide = core::projector::Widened({column.left(), column.width()}, boldPixels);
        // At the panel's edge the widened column stays inside it, as wide.
        const int start = std::clamp(wide.start, 0, std::max(0, width() - wide.length));
        return QRect(start, column.top(), wide.length, column.height());
    };

    // The texts this paint covers are laid out anew: those noted before go.
    painting_ = event->rect();
    std::erase_if(drawnTexts_, [this](const DrawnText &t) {
        return painting_.intersects(t.box.toAlignedRect());
    });
    auto record = [this](const QString &text, QRectF box) { this->record(text, box); };

    const d::Scene s = d::ComputeScene();
    const model::ReadoutTextSet texts = model::ReadoutTexts();

    QPainter p(this);
    const QWidget *panel = parentWidget() ? parentWidget() : this;
    const QBrush panelColour = panel->palette().brush(panel->backgroundRole());
    p.fillRect(event->rect(), panelColour);
    // On a projector every text is as large as the rows' large read-outs.
    const int designFont = large ? core::projector::FontPixels(core::projector::DiagramDesignHeight)
                                 : DefaultFontPixels;
    QFont small(QString::fromLatin1(FontFamily));
    small.setPixelSize(core::FontPixels(k, designFont));
    QFont bold = small;
    bold.setBold(true);
    p.setFont(small);
    const QFontMetrics fm(small);

    // The plot: from "now" down into the past, clipped to the panel's width. "now" over the
    // world strip, and light that arrives at once over "now", along it.
    const QRect plot(R(0, nowY - 2, d::Width, plotBottom - nowY + 2));
    p.save();
    p.setClipRect(plot);
    fillWorldStrip(p, QLineF(P(s.rearWorldLine.from), P(s.rearWorldLine.to)),
                   QLineF(P(s.frontWorldLine.from), P(s.frontWorldLine.to)), panelColour);
    p.fillRect(R(0, nowY, d::Width, 1), NowLine);
    p.setRenderHint(QPainter::Antialiasing);
    // On a projector the slanted lines are a pixel wider than the bold ones: smoothed, a line
    // covers whole pixels across only one less than its width, at the least.
    const double slanted = large ? lightLine + 1 : lightLine;
    p.setPen(QPen(WorldLine, large ? slanted : line)); // bold on a projector, too
    p.drawLine(P(s.rearWorldLine.from), P(s.rearWorldLine.to));
    p.drawLine(P(s.frontWorldLine.from), P(s.frontWorldLine.to));
    p.setPen(QPen(Light, slanted));
    p.drawLine(P(s.lightLeft.from), P(s.lightLeft.to));
    p.drawLine(P(s.lightRight.from), P(s.lightRight.to));
    p.restore();

    // The observer's world line continuing the observer line of the rows.
    const int observer = static_cast<int>(model::ObserverX);
    const int rear = core::Round(s.rearEvent.x), front = core::Round(s.frontEvent.x);
    const bool guides = !answerHidden_;
    // On a projector each text keeps off the columns of the observer and the guides.
    std::vector<core::projector::Interval> columns{{observer - 2, observer + 3}};
    for (int x : {rear, front})
        if (guides && x >= 0 && x < d::Width)
            columns.push_back({x - 2, x + 3});
    // The box of a row of large text, on screen.
    auto rowBox = [&](double left, double width, const core::projector::Box &row) {
        const double top = std::round(Y(row.top)), bottom = std::round(Y(row.top + row.height));
        return QRectF(std::floor(left), top, std::ceil(left + width) - std::floor(left),
                      bottom - top);
    };
    // The baseline that puts a text in the middle of its row.
    auto rowBaseline = [&](const core::projector::Box &row, const QFontMetricsF &m) {
        const double top = Y(row.top), height = Y(row.top + row.height) - top;
        return std::round(top + (height - m.height()) / 2 + m.ascent());
    };
    auto designWidth = [&](double screen) { return int(std::ceil(screen / k)); };

    p.setPen(Text);
    const QString now = translated(QT_TRANSLATE_NOOP("LightPathDiagram", "jetzt"));
    const int mRear = core::Round(s.measuredRear), mFront = core::Round(s.measuredFront);
    if (!large) {
        plainTexts_->get(small, now).draw(p, QPointF(X(4), Y(d::NowY - 3)));
    } else {
        // In the measured object's row, at the left where it is free.
        const LaidOut &laidOut = plainTexts_->get(small, now);
        std::vector<core::projector::Interval> obstacles = columns;
        obstacles.push_back({mRear, mFront});
        const int left = core::projector::LabelLeft(designWidth(laidOut.width), {0, 0}, obstacles.data(),
                                              int(obstacles.size()), 4, d::Width, 4);
        laidOut.draw(p, QPointF(X(left), rowBaseline(panel_->measuredRow, QFontMetricsF(small))));
        record(now, rowBox(X(left), laidOut.width, panel_->measuredRow));
        columns.push_back({left, left + designWidth(laidOut.width)});
    }
    p.fillRect(lightColumn(R(observer, 0, 1, plotBottom)), Observer);

    // The emission events with their guides up to the rows, and the seen length between them.
    for (const auto &[event, onPlot, x] : {std::tuple{s.rearEvent, s.rearOnPlot, rear},
                                           std::tuple{s.frontEvent, s.frontOnPlot, front}}) {
        if (answerHidden_ || x < 0 || x >= d::Width)
            continue;
        const int bottom = onPlot ? core::Round(plotY(event.y)) : plotBottom;
        p.fillRect(R(x, 0, 1, bottom), Light);
        // Bold only below the seen length's tick, which keeps the seen length's exact ends; on
        // the projector's panel bold all the way, as the rows' guides are above it.
        const int boldFrom = large ? 0 : seenY + tick + 1;
        if (boldLines_ && bottom > boldFrom)
            p.fillRect(lightColumn(R(x, boldFrom, 1, bottom - boldFrom)), Light);
        if (onPlot) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, std::max(1.0, k)));
            p.setBrush(Light);
            const double r = (large ? 6 : 4) * k;
            p.drawEllipse(QPointF(X(x + 0.5), Y(plotY(event.y))), r, r);
            p.restore();
        }
    }
    // The seen length: from the rear event's column to the front event's, both ends marked by a
    // tick on the column of its guide (as the observer line marks its column).
    const int seenLeft = std::clamp(rear, 0, d::Width);
    const int seenRight = std::clamp(front + 1, 0, d::Width);
    if (seenRight > seenLeft && !answerHidden_)
        p.fillRect(R(seenLeft, seenY, seenRight - seenLeft, 1), Light);
    for (int x : {rear, front})
        if (x >= 0 && x < d::Width && !answerHidden_)
            p.fillRect(R(x, seenY - tick, 1, 2 * tick + 1), Light);

    drawScales(p, s, small, bold, lightLine, Light, LightText, Text, NowLine);

    // The object as measured now: both ends at the same moment, L_K apart.
    p.fillRect(R(mRear, measuredTop, mFront - mRear, measuredHeight), Measured);

    // Labels beside their segments: right of the segment where there is room, else left of it
    // (on a projector: else where their row is free).
    p.setFont(bold);
    p.setRenderHint(QPainter::Antialiasing, false);
    auto label = [&](const QString &text, int left, int right, int baseline, const QColor &c,
                     const core::projector::Box *row) {
        const LaidOut &laidOut = boldTexts_->get(bold, text);
        const double w = laidOut.width;
        p.setPen(c);
        if (row) {
            const int at = core::projector::LabelLeft(designWidth(w), {left, right}, columns.data(),
                                                int(columns.size()), 4, d::Width - 4, 8);
            laidOut.draw(p, QPointF(X(at), rowBaseline(*row, QFontMetricsF(bold))));
            record(text, rowBox(X(at), w, *row));
            return;
        }
        double x = X(std::max(right, 0) + 6);
        if (x + w > X(d::Width - 40))
            x = X(std::min(left, d::Width) - 6) - w;
        x = std::max(x, X(40));
        laidOut.draw(p, QPointF(x, Y(baseline)));
    };
    if (!answerHidden_)
    label(translated(QT_TRANSLATE_NOOP("LightPathDiagram", "gesehen: %1"))
              .arg(fromStd(texts.apparentLength)),
          rear, front, d::SeenRowY + 5, LightText, large ? &panel_->seenRow : nullptr);
    // Measured, the object is L_K long, or its rest length L_0 in a world without contraction.
    const QString measured =
        fromStd(model::FormatPercent((s.measuredFront - s.measuredRear) / model::PixelsPerPercent));
    label(model::WorldContracts()
              ? translated(QT_TRANSLATE_NOOP("LightPathDiagram", "gemessen L_K: %1")).arg(measured)
              : translated(QT_TRANSLATE_NOOP("LightPathDiagram", "gemessen L_0: %1")).arg(measured),
          mRear, mFront, d::MeasuredTop + d::MeasuredHeight - 1, Measured,
          large ? &panel_->measuredRow : nullptr);

    // The legend: what each line is, and which row is which. A step of a run repaints only the
    // moving area above it.
    if (large) {
        if (event->rect().bottom() < Y(panel_->legend.top))
            return;
        // One row: each line's colour and its name.
        p.setFont(small);
        const QFontMetricsF m(small);
        const double baseline = rowBaseline(panel_->legend, m);
        const double middle = baseline - m.capHeight() / 2;
        double x = X(8);
        const struct {
            QColor colour;
            double height; // the swatch's, in design pixels
            const char *words;
        } items[] = {
            {Observer, 3, QT_TRANSLATE_NOOP("LightPathDiagram", "Beobachter")},
            {stripColour_, 12, QT_TRANSLATE_NOOP("LightPathDiagram", "Weltstreifen")},
            {Light, 3, QT_TRANSLATE_NOOP("LightPathDiagram", "Lichtwege")},
            {Light, 9, QT_TRANSLATE_NOOP("LightPathDiagram", "Emissionsereignis")},
        };
        for (const auto &item : items) {
            const QString words = translated(item.words);
            const double swatch = 30 * k, w = m.horizontalAdvance(words);
            p.fillRect(QRectF(x, middle - item.height * k / 2, swatch, item.height * k),
                       item.colour);
            x += swatch + 8 * k;
            p.setPen(Text);
            p.drawText(QPointF(x, baseline), words);
            record(words, rowBox(x, w, panel_->legend));
            x += w + 24 * k;
        }
        return;
    }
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
// emission event beyond it, and the places in L_0 along "now" where no line is in the way. On a
// projector the plot's time is pressed into fewer rows (ProjectorLayout.h's PlotY): the
// geometry places the texts in the diagram's own rows, each text as tall there as its large
// font is on the panel, and the places go to the panel by the same pressing, which keeps every
// text off the lines it was kept off.
void LightPathDiagram::drawScales(QPainter &p, const core::diagram::Scene &s, const QFont &small,
                                  const QFont &bold, double lightLine, const QColor &light,
                                  const QColor &lightText, const QColor &text,
                                  const QColor &tickColour)
{
    const double k = k_;
    const int ox = core::ToScreen(k, origin_.x()), oy = core::ToScreen(k, origin_.y());
    auto X = [&](double x) { return k * (origin_.x() + x) - ox; };
    auto Y = [&](double y) { return k * (origin_.y() + y) - oy; };
    auto R = [&](int x, int y, int w, int h) {
        const core::ScreenSpan sx = core::ToScreen(k, origin_.x(), origin_.x() + x, w);
        const core::ScreenSpan sy = core::ToScreen(k, origin_.y(), origin_.y() + y, h);
        return QRect(sx.start, sy.start, sx.length, sy.length);
    };
    const bool large = panel_.has_value();
    // The plot's rows on the panel per row of the diagram's own layout.
    const double pressed = large ? double(panel_->plotBottom - panel_->nowY) / d::PlotDepth : 1;
    auto plotY = [&](double y) {
        return large ? core::projector::PlotY(*panel_, y, d::NowY, d::PlotDepth) : y;
    };
    arrows_.clear();
    // A text's size in design pixels of the diagram's own rows, and the text drawn in its box
    // (whole screen pixels).
    // In large text a box also holds a subscript's drop below the line (a quarter of the font),
    // which reaches a pixel or two past the font's descent, and keeps `pad` screen pixels free
    // above the text: the geometry's margin, pressed with the plot's time, is less than a pixel.
    const double pad = large ? 2 : 0;
    auto sizeOf = [&](ShapedTexts &shaped, const QFont &font, const QString &words) {
        const QFontMetricsF fm(font);
        const double below = large ? std::max(fm.descent(), font.pixelSize() * 0.25 + 2) : fm.descent();
        return d::TextSize{shaped.get(font, words).width / k,
                           (pad + fm.ascent() + below) / k / pressed};
    };
    auto put = [&](ShapedTexts &shaped, const QFont &font, const QString &words, const d::Box &b,
                   const QColor &c, bool noted = true) {
        const QFontMetricsF fm(font);
        const double top = Y(plotY(b.top)) + pad, bottom = Y(plotY(b.bottom()));
        const QPointF baseline(std::round(X(b.left)), std::round(top + fm.ascent()));
        p.setPen(c);
        shaped.get(font, words).draw(p, baseline);
        if (noted)
            record(words, QRectF(X(b.left), top, b.width * k, bottom - top));
    };
    // On a projector a time number's box holds the ink of its digits (as tall as a capital) and
    // `pad` pixels either way, no more: the shallow plot keeps more of its numbers clear of the
    // light line that crosses the right edge so.
    const QFontMetricsF smallMetrics(small);
    auto digitsSize = [&](const QString &words) {
        return d::TextSize{plainTexts_->get(small, words).width / k,
                           (smallMetrics.capHeight() + 2 * pad) / k / pressed};
    };
    auto putDigits = [&](const QString &words, const d::Box &b) {
        const double top = Y(plotY(b.top)), bottom = Y(plotY(b.bottom()));
        p.setPen(text);
        plainTexts_->get(small, words)
            .draw(p, QPointF(std::round(X(b.left)),
                             std::round(top + pad + smallMetrics.capHeight())));
        record(words, QRectF(X(b.left), top, b.width * k, bottom - top));
    };
    // The texts, measured in their fonts, placed by the geometry.
    std::vector<QString> timeNumbers, placeNumbers;
    d::PlotTextSizes sizes;
    sizes.eventsShown = !answerHidden_;
    // The dot drawn at an event (its radius in design px, and its outline), kept free of text.
    const double dot = 2 * (large ? 6 : 4) + 2;
    sizes.eventDot = {dot, dot / pressed};
    for (int n = 0; n <= d::LastTimeTick; ++n) {
        timeNumbers.push_back(fromStd(d::TimeTickText(n)));
        sizes.timeNumbers.push_back(large ? digitsSize(timeNumbers.back())
                                          : sizeOf(*plainTexts_, small, timeNumbers.back()));
    }
    // On a projector's shallow plot each number stands where it is clear (ProjectorLayout.h).
    sizes.fitTimeNumbers = large;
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
    const std::vector<core::PlaceTick> ticks = core::PlaceTicks();
    for (const core::PlaceTick &tick : ticks) {
        placeNumbers.push_back(fromStd(d::PlaceTickText(tick.n)));
        sizes.placeNumbers.push_back(sizeOf(*plainTexts_, small, placeNumbers.back()));
    }
    const d::PlotTextPlaces places = d::PlaceTexts(s, sizes);

    // The time axis: a tick every L_0/c, 0 at "now" (its line is the tick), numbered where the
    // geometry put a number.
    for (int n = 0; n <= d::LastTimeTick; ++n) {
        if (n > 0)
            p.fillRect(R(d::Width - 8, core::Round(plotY(d::YOfTimeTick(n))), 8, 1),
                       tickColour);
        if (places.timeNumbers[n].width <= 0)
            continue;
        if (large)
            putDigits(timeNumbers[n], places.timeNumbers[n]);
        else
            put(*plainTexts_, small, timeNumbers[n], places.timeNumbers[n], text);
    }
    // Where the world strip fills the corner it may stand in, the name stands on a plate of the
    // panel's colour, as a read-out over the guides does.
    if (large && !places.axisNameClear) {
        const QWidget *panel = parentWidget() ? parentWidget() : this;
        const double top = Y(plotY(places.axisName.top)), bottom = Y(plotY(places.axisName.bottom()));
        p.fillRect(QRectF(X(places.axisName.left), top, places.axisName.width * k, bottom - top)
                       .adjusted(-2, -1, 2, 1)
                       .toAlignedRect(),
                   panel->palette().brush(panel->backgroundRole()));
    }
    put(*plainTexts_, small, axisName, places.axisName, text);

    // Each emission event beyond the plot: an arrow at the edge pointing at it, and how long ago
    // the light left it.
    for (const auto &[mark, words] :
         {std::pair{places.rearMark, rearAgo}, std::pair{places.frontMark, frontAgo}}) {
        if (mark.edge == d::Edge::None)
            continue;
        const QPointF tail(X(mark.arrow.from.x), Y(plotY(mark.arrow.from.y)));
        const QPointF tip(X(mark.arrow.to.x), Y(plotY(mark.arrow.to.y)));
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
        // On a projector's shallow plot the words may find no place clear of the lines: they
        // stand on a plate of the panel's colour, as a read-out over the guides does.
        if (large && !mark.clear) {
            const QWidget *panel = parentWidget() ? parentWidget() : this;
            const double top = Y(plotY(mark.words.top)), bottom = Y(plotY(mark.words.bottom()));
            p.fillRect(QRectF(X(mark.words.left), top, mark.words.width * k, bottom - top)
                           .adjusted(-2, -1, 2, 1)
                           .toAlignedRect(),
                       panel->palette().brush(panel->backgroundRole()));
        }
        if (mark.twoLines) {
            const QStringList two = lines(words);
            d::Box line = mark.words;
            line.height = mark.words.height / two.size();
            for (const QString &each : two) {
                put(*boldTexts_, bold, each, line, lightText, false);
                line.top += line.height;
            }
            const double top = Y(plotY(mark.words.top)) + pad;
            const double bottom = Y(plotY(mark.words.bottom()));
            record(words, QRectF(X(mark.words.left), top, mark.words.width * k, bottom - top));
        } else {
            put(*boldTexts_, bold, words, mark.words, lightText);
        }
    }

    // The places along "now": a tick every L_0, numbered where no line is in the way.
    // On a projector a tick gives way to a text that stands close under "now".
    const int nowY = large ? panel_->nowY : d::NowY;
    std::vector<QRectF> texts;
    for (const d::Box *b : {&places.rearMark.words, &places.frontMark.words})
        if (b->width > 0)
            texts.push_back(QRectF(X(b->left), Y(plotY(b->top)), b->width * k,
                                   Y(plotY(b->bottom())) - Y(plotY(b->top))));
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const QRect tickAt = R(ticks[i].x, nowY, 1, d::PlaceTickLength);
        if (large && std::any_of(texts.begin(), texts.end(),
                                 [&](const QRectF &t) { return t.intersects(tickAt); }))
            continue;
        p.fillRect(tickAt, tickColour);
        if (places.placeNumbers[i].shown)
            put(*plainTexts_, small, placeNumbers[i], places.placeNumbers[i].box, text);
    }
}

void LightPathDiagram::record(const QString &text, const QRectF &box)
{
    if (painting_.intersects(box.toAlignedRect()))
        drawnTexts_.push_back({text, box});
}

} // namespace ui
