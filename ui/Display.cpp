// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom display: the whole design area (both panels and the info screen) is shown at
// one zoom factor k, centred in the window, so that on a projector the lesson fills the screen.
// Every control keeps its place in design pixels (designRects_); its place on screen follows
// from k (core/Zoom.h). Text is drawn by the font at the zoomed size, the info page is drawn
// afresh at its size on screen, and the object pictures are stretched by nearest pixel.
#include "ui/Unit1.h"

#include "platform/focusmark.h"
#include "ui/FormBuilder.h"
#include "core/DiagramLayout.h"
#include "ui/InfoPageDrawing.h"
#include "ui/LightPathDiagram.h"
#include "core/ProjectorLayout.h"
#include "ui/RowScale.h"
#include "core/ViewGeometry.h"
#include "core/Zoom.h"

#include <QResizeEvent>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <future>

void TForm1::setZoom(double wanted)
{
    wantedZoom_ = wanted;
    applyZoom();
    ShowState();
}

// Ctrl+0: from following the window to pixel for pixel (k = 1), and back.
void TForm1::toggleZoom()
{
    setZoom(wantedZoom_ == core::FitWindow ? 1.0 : core::FitWindow);
}

// F11: full screen and back to the window as it was (maximised or not).
void TForm1::toggleFullScreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyZoom();
    ShowState(); // k follows the window
}

// The info page is drawn when the window is first shown, at the size it has then, not before:
// the program sizes the window to the screen before it shows it.
void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!startSettings_) // the command line has chosen by now
        startSettings_ = StartSettings{Button8->isChecked(), projectorWanted_};
    drawInfoPage();
}

// Where a control's parent begins in the design area: the sum of its places up to the window.
QPoint TForm1::designOriginOf(const QWidget *parent) const
{
    QPoint origin;
    for (const QWidget *w = parent; w && w != this; w = w->parentWidget())
        origin += designRects_.value(w).topLeft();
    return origin;
}

void TForm1::place(QWidget *control, const QRect &design)
{
    designRects_.insert(control, design);
    const QRect onParent = onScreenIn(control->parentWidget(), design);
    if (control->geometry() != onParent)
        control->setGeometry(onParent);
}

// A control's place on screen, for its place in design pixels: in the window, less where its
// parent lies in the window.
QRect TForm1::onScreenIn(const QWidget *parent, const QRect &design) const
{
    const QPoint p = designOriginOf(parent);
    QRect onParent = onScreen(design.translated(p));
    if (parent != this)
        onParent.translate(-onScreen(QRect(p, QSize(0, 0))).topLeft());
    return onParent;
}

// The whole display as shown: taller by the light-path diagram while it is shown.
QRect TForm1::designAreaOnScreen() const
{
    return onScreen(QRect(0, 0, core::DesignWidth, designHeight_));
}

QRect TForm1::onScreen(const QRect &design) const
{
    const double k = zoom_ > 0 ? zoom_ : 1;
    const core::ScreenSpan x = core::ToScreen(k, 0, design.left(), design.width());
    const core::ScreenSpan y = core::ToScreen(k, 0, design.top(), design.height());
    return QRect(x.start, y.start, x.length, y.length).translated(origin_);
}

// Lays the design area out for the window's size: k, the centred origin, and, where k changed,
// every control's font, frame and place, the focus mark and the info page. With relayout every
// control is placed again (a panel moved in the design area).
void TForm1::applyZoom(bool relayout)
{
    const double k = core::ChooseZoom(wantedZoom_, width(), height(), designHeight_);
    const core::Origin o = core::CentredOrigin(k, width(), height(), designHeight_);
    const QPoint origin(o.left, o.top);
    const bool newZoom = k != zoom_;
    if (!newZoom && origin == origin_ && !relayout)
        return;
    zoom_ = k;
    origin_ = origin;
    if (newZoom)
        zoomControls();
    for (const auto &[control, entry] : layoutControls_) {
        // A shown guide is placed in pieces below, never whole first.
        const bool inPieces =
            viewsLaidOut_ && (control == Shape4 || control == Shape5) && !control->isHidden();
        if (!inPieces)
            place(control, designRects_.value(control));
    }
    PaintBox1->setZoom(k, designRects_.value(Panel5).topLeft());
    const core::projector::RowPlaces rows = rowPlaces();
    designRects_.insert(rowScale, QRect(0, rows.scaleTop, core::PanelWidth, rows.scaleHeight));
    place(rowScale, designRects_.value(rowScale));
    rowScale->setLargeText(projector_ ? core::projector::FontPixels(designHeight_) : 0);
    rowScale->setZoom(k, designOriginOf(rowScale));
    layoutProjector();
    if (viewsLaidOut_)
        layoutGuides(shownGeometry_); // their pieces between the read-outs, on screen
    if (newZoom && isVisible())
        drawInfoPage();
    if (focusMark_)
        focusMark_->setZoom(k);
}

// The rows' scale lies over everything else in the gap between the rows (made after them), the
// guides included: they pass under its numbers as under a read-out.
void TForm1::setUpRowScale()
{
    rowScale = new ui::RowScale(Panel1);
    rowScale->setObjectName(QStringLiteral("RowScale"));
    designRects_.insert(rowScale, QRect(0, core::ScaleTop, core::PanelWidth, core::ScaleHeight));
}

void TForm1::zoomControls()
{
    style_->setFactor(zoom_);
    setFont(ui::FontFor(ui::FontStyle::Default, zoom_));
    for (const auto &[control, entry] : layoutControls_)
        ui::ZoomControl(control, *entry, zoom_);
}

// The diagram panel lies between the simulation panel and the control panel while "Lichtwege"
// is pressed and the simulation is in front; the design area grows by it and k fits it anew.
// Otherwise the design area is the one without it, so the info screen keeps its size.
void TForm1::layoutPanels()
{
    const bool diagram = diagramShown();
    const bool focusInControls = Panel2->isVisible() && Panel2->isAncestorOf(focusWidget());
    placeDiagramPanel(); // in the projector mode, in the control panel's place
    const QRect table = designRects_.value(Panel5);
    QRect controls = designRects_.value(Panel2);
    controls.moveTop(diagram ? table.top() + core::diagram::Height + core::diagram::Gap : table.top());
    designRects_.insert(Panel2, controls);
    designHeight_ = core::DesignHeight + (diagram ? core::diagram::Height + core::diagram::Gap : 0);
    if (diagram && projector_)
        designHeight_ = core::projector::DiagramDesignHeight;
    // The key help covers the whole design area within its margins, the diagram too.
    QRect help = designRects_.value(Panel6);
    help.setHeight(designHeight_ - 2 * help.top());
    designRects_.insert(Panel6, help);
    Panel5->setVisible(diagram);
    // Hiding the control panel passed the focus on in the tab chain, to the model switch, where
    // the arrow keys meant for a slider would change the world without a word: it goes to the
    // diagram's check box instead.
    if (focusInControls && Panel2->isHidden() && CheckBox1->isVisible())
        CheckBox1->setFocus();
    applyZoom(/*relayout=*/true);
    viewsLaidOut_ = false; // the rows may move to the seen place, the guides come or go
    ShowState();
}

namespace {

// The info page of the first frame, drawn beside the building of the window where its size is
// known before (PrepareInfoPage), with the scale and size it was drawn for.
struct PreparedInfoPage {
    std::future<ui::InfoPageDrawing> drawing;
    qreal scale = 0;
    QSize pixels;
};
PreparedInfoPage prepared;

// Where a control of the layout table lies in the design area: its place plus its parents'.
QRect inDesignArea(const char *name)
{
    QRect r;
    for (const char *n = name; n;) {
        const auto table = ui::FormLayout();
        const auto entry = std::find_if(table.begin(), table.end(), [n](const ui::ControlEntry &e) {
            return std::strcmp(e.name, n) == 0;
        });
        Q_ASSERT(entry != table.end());
        r = r.isNull() ? QRect(entry->left, entry->top, entry->width, entry->height)
                       : r.translated(entry->left, entry->top);
        n = entry->parent;
    }
    return r;
}

} // namespace

void TForm1::PrepareInfoPage(QSize window, double wantedZoom, qreal ratio)
{
    const double k = core::ChooseZoom(wantedZoom, window.width(), window.height());
    const QRect page = inDesignArea("Image3");
    const core::ScreenSpan x = core::ToScreen(k, 0, page.left(), page.width());
    const core::ScreenSpan y = core::ToScreen(k, 0, page.top(), page.height());
    prepared.scale = k * ratio;
    prepared.pixels = QSize(qRound(x.length * ratio), qRound(y.length * ratio));
    prepared.drawing = std::async(std::launch::async, ui::DrawInfoPage, prepared.scale,
                                  prepared.pixels);
}

// The info page, drawn at the size it has on screen in device pixels: its letters are the
// font's own at that size, never a stretched bitmap.
void TForm1::drawInfoPage()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels(qRound(Image3->width() * ratio), qRound(Image3->height() * ratio));
    if (pixels == infoPagePixels_)
        return;
    infoPagePixels_ = pixels;
    if (prepared.drawing.valid()) {
        // Drawn already for this size, or for another one (then it is not used).
        ui::InfoPageDrawing drawing = prepared.drawing.get();
        if (prepared.pixels == pixels && prepared.scale == zoom_ * ratio) {
            Image3->setBitmap(drawing.image);
            return;
        }
    }
    Image3->setBitmap(ui::DrawInfoPage(zoom_ * ratio, pixels).image);
}
