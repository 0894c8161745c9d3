// SPDX-License-Identifier: GPL-3.0-or-later
// The light-path diagram (PaintBox1 in the diagram panel): paints the scene of DiagramLayout.h
// for the current model state, at the display's zoom. It holds no state of the simulation; every
// paint reads the model, so it shows whatever the rows above show at the same frame.
#pragma once

#include <QBrush>
#include <QColor>
#include <QLineF>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "core/DiagramLayout.h"
#include "core/ProjectorLayout.h"

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace ui {

class LightPathDiagram : public QWidget {
    Q_OBJECT

public:
    explicit LightPathDiagram(QWidget *parent = nullptr);
    ~LightPathDiagram() override;

    // Zoom k, and where the panel's top left corner lies in the design area: a design pixel x
    // of the panel lies at Round(k · (origin.x + x)) − Round(k · origin.x) on screen, exactly as
    // in the rows above.
    void setZoom(double k, QPoint designOrigin);

    // For a projector: the observer's world line and the light lines (the past light cone and
    // the guides down to the emission events) at least 3 screen pixels wide, the rest as it is.
    // Off (the default), every line as wide as its design pixel.
    void setBoldLines(bool on);
    bool boldLines() const { return boldLines_; }

    // Predict first: without the seen length, its label, the emission events and their guides,
    // which give the answer away; the rest as always.
    void setAnswerHidden(bool hidden);

    // For a worksheet: dark lines and text in the same hues, for white paper (the panel is
    // white meanwhile). Off, the projector's colours.
    void setPrintColours(bool on);

    // For a projector: the panel in the control panel's place, with large text, its rows as
    // given, the plot's time pressed into the rows left for it, the world lines bold and the
    // world strip dark. Without (the default), the layout of core/DiagramLayout.h.
    void setProjectorPanel(const std::optional<core::projector::DiagramPanel> &panel);

    // The part that follows the state (everything above the read-outs and the legend), in this
    // widget's pixels: what a step of a run repaints.
    QRect movingArea() const;

    // What the paints put where, in this widget's pixels: each text painted (labels, "jetzt",
    // the scales, the edge marks' words, the legend on a projector) with the box it was laid out
    // in, as of the last paint that reached it, and the edge marks' arrows (tail to tip). For
    // checking that nothing overlaps.
    struct DrawnText {
        QString text;
        QRectF box;
    };
    const std::vector<DrawnText> &drawnTexts() const { return drawnTexts_; }
    const std::vector<QLineF> &drawnArrows() const { return arrows_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fillWorldStrip(QPainter &p, QLineF rear, QLineF front, const QBrush &panel);
    void drawScales(QPainter &p, const core::diagram::Scene &s, const QFont &small, const QFont &bold,
                    double lightLine, const QColor &light, const QColor &lightText,
                    const QColor &text, const QColor &tickColour);
    // Notes a text painted in this paint (see drawnTexts).
    void record(const QString &text, const QRectF &box);

    double k_ = 1;
    QPoint origin_;
    bool boldLines_ = false;
    bool answerHidden_ = false;
    bool printColours_ = false;
    std::optional<core::projector::DiagramPanel> panel_;
    std::vector<DrawnText> drawnTexts_;
    struct ShapedTexts;
    std::unique_ptr<ShapedTexts> plainTexts_, boldTexts_;
    QColor stripOver_, stripColour_; // the panel's colour, and the world strip's over it
    QRect painting_; // the area the current paint covers
    std::vector<QLineF> arrows_;
};

} // namespace ui
