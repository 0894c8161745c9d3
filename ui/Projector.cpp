// SPDX-License-Identifier: GPL-3.0-or-later
// The projector mode: the simulation panel's read-outs, its row labels, the rows' scale, the model
// switch and a caption with v/c and L_K in large text, to be read from the back of a classroom, and the observer line (and the
// diagram's light lines) at least three screen pixels wide. It is on in full screen unless chosen
// otherwise (the key B, --large, --no-large). The large texts move into the panel's free space
// (core/ProjectorLayout.h); off, every control is back at its place in the layout table.
#include "ui/Unit1.h"

#include "model/appearance.h"
#include "ui/FormBuilder.h"
#include "ui/LightPathDiagram.h"
#include "core/DiagramLayout.h"
#include "core/ProjectorLayout.h"
#include "core/Zoom.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("Projector", text);
}

// A width of screenPixels in design pixels at zoom k, rounded up: the room a text needs.
int designWidth(double k, int screenPixels)
{
    return int(std::ceil(screenPixels / k - 1e-9));
}

} // namespace

void TForm1::setProjectorMode(std::optional<bool> wanted)
{
    projectorWanted_ = wanted;
    applyProjectorMode();
}

// B: the other mode, kept from now on whatever the window does.
void TForm1::toggleProjectorMode()
{
    setProjectorMode(!projector_);
}

void TForm1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        applyProjectorMode(); // full screen brings the mode unless one was chosen
}

std::vector<QWidget *> TForm1::projectorControls() const
{
    return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Label7, Label8, Label11,
            ComboBox1, Shape3, Label6, restLengthName, seenLengthName, seenBeyondLeft,
            seenBeyondRight, CheckBox1, Edit9, Edit10, Edit11, Edit12, Edit13};
}

namespace {

// A control's place in the layout table.
QRect tablePlace(const std::vector<std::pair<QWidget *, const ui::ControlEntry *>> &controls,
                 const QWidget *control)
{
    for (const auto &[c, entry] : controls)
        if (c == control)
            return QRect(entry->left, entry->top, entry->width, entry->height);
    Q_ASSERT(false);
    return {};
}

} // namespace

// With the diagram shown in the projector mode, the diagram panel stands in the control panel's
// place, from under the seen row's large texts down, and the control panel is hidden (L, which
// hides the diagram, brings it back; every key works as always). Otherwise both are as in the
// layout table.
void TForm1::placeDiagramPanel()
{
    const bool large = projector_ && diagramShown();
    Panel2->setVisible(!large);
    QRect panel = tablePlace(layoutControls_, Panel5);
    std::optional<core::projector::DiagramPanel> rows;
    if (large) {
        rows = core::projector::ArrangeDiagram(
            core::projector::FontPixels(core::projector::DiagramDesignHeight));
        panel.setTop(rows->top);
        panel.setHeight(rows->height);
    }
    designRects_.insert(Panel5, panel);
    designRects_.insert(PaintBox1, QRect(0, 0, panel.width(), panel.height()));
    PaintBox1->setProjectorPanel(rows);
    if (large) {
        connect(qApp, &QApplication::focusChanged, this, &TForm1::keepFocusOnShownPanel,
                Qt::UniqueConnection);
        keepFocusOnShownPanel(nullptr, QApplication::focusWidget());
    }
}

// The handlers that give the focus to "Start" (the simulation to the front, a run, a reset) do
// so also while the control panel is hidden: the focus goes to the diagram's check box instead,
// so that it is always on a control the user sees.
void TForm1::keepFocusOnShownPanel(QWidget *, QWidget *now)
{
    if (now && Panel2->isHidden() && Panel2->isAncestorOf(now) && CheckBox1->isVisible())
        CheckBox1->setFocus();
}

void TForm1::applyProjectorMode()
{
    const bool on = projectorWanted_.value_or(isFullScreen());
    if (on == projector_)
        return;
    projector_ = on;
    Label11->setVisible(on);
    showReadoutNames(); // beside the fixed layout's read-outs only
    markSeenBeyondPanel(); // above the seen row, where the large label leaves room (the
                           // relayout below lays the guides out again)
    // The seen row's label may name the world: in large text it wraps to the band's second row.
    Label8->setWordWrap(on);
    Label8->setAlignment(on ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
    // A large read-out's text stands in the middle of its box, which grows with it.
    for (QLineEdit *edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
        edit->setAlignment((on ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    if (!on) {
        // Back to the layout table's places and fonts.
        const std::vector<QWidget *> controls = projectorControls();
        for (const auto &[control, entry] : layoutControls_) {
            if (std::find(controls.begin(), controls.end(), control) == controls.end())
                continue;
            designRects_.insert(control, QRect(entry->left, entry->top, entry->width,
                                               entry->height));
            ui::ZoomControl(control, *entry, zoom_ > 0 ? zoom_ : 1);
        }
        fitReadoutNames(); // the names as wide as their words again
    }
    PaintBox1->setBoldLines(on); // the observer's world line and the light lines, too
    layoutPanels(); // the diagram panel moves with the mode, and the design area's height
}

// Places the large texts for their current words, at the current zoom; a read-out's box follows
// its text, so this runs again whenever a read-out changes.
void TForm1::layoutProjector()
{
    if (!projector_ || zoom_ <= 0)
        return;
    const int designFont = core::projector::FontPixels(designHeight_);
    const int pixels = core::FontPixels(zoom_, designFont);
    for (QWidget *control : std::initializer_list<QWidget *>{
             Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Label7, Label8, Label11, restLengthName,
             seenLengthName, seenBeyondLeft, seenBeyondRight, ComboBox1}) {
        QFont font = control->font();
        if (font.pixelSize() != pixels) {
            font.setPixelSize(pixels);
            control->setFont(font);
        }
    }
    // v/c, and the length the object measures now, L_K, in the worlds that contract it; the world
    // without contraction has no L_K to show (its seen row's label says so). The texts are the
    // model's, those the read-outs show (shownReadouts_).
    const QString beta = QString::fromStdString(model::FormatBeta(model::Beta));
    const QString caption =
        model::WorldContracts()
            ? translated(QT_TRANSLATE_NOOP("Projector",
                                           "v/c = %1&nbsp;&nbsp;&nbsp; L<sub>K</sub> = %2"))
                  .arg(beta, QString::fromStdString(shownReadouts_.lorentz))
            : translated(QT_TRANSLATE_NOOP("Projector", "v/c = %1")).arg(beta);
    if (Label11->text() != caption)
        Label11->setText(caption);

    auto text = [this](const QLineEdit *edit, const std::string &words) {
        return designWidth(zoom_,
                           edit->fontMetrics().horizontalAdvance(QString::fromStdString(words)));
    };
    // " 100 %" begins with a blank: its box stands half a blank to the left, so that the
    // number itself is centred over the observer line.
    const QString restLength = QString::fromLatin1(model::RestLengthText);
    const int blank = designWidth(zoom_, Edit6->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    const int leadingBlanks = int(restLength.size() - restLength.trimmed().size());
    const model::ReadoutTextSet &t = shownReadouts_;
    core::projector::TextWidths widths;
    widths.realLength = text(Edit6, model::RestLengthText);
    widths.realLeft = text(Edit2, t.realLeft), widths.realRight = text(Edit3, t.realRight);
    widths.seenLeft = text(Edit4, t.apparentLeft), widths.seenRight = text(Edit5, t.apparentRight);
    widths.seenLength = text(Edit1, t.apparentLength);
    widths.caption = designWidth(zoom_, Label11->sizeHint().width());
    widths.rowLabelReal = designWidth(zoom_, Label7->sizeHint().width());
    auto words = [this](const QLabel *label) {
        return designWidth(zoom_, label->fontMetrics().horizontalAdvance(label->text()));
    };
    widths.restLengthName = words(restLengthName), widths.seenLengthName = words(seenLengthName);
    widths.beyondLeft = words(seenBeyondLeft), widths.beyondRight = words(seenBeyondRight);
    // The model switch as wide as its longest item in the large text (its list too).
    widths.modelSwitch = designWidth(zoom_, ComboBox1->sizeHint().width());
    core::projector::Layout l = core::projector::Arrange(designFont, widths);
    l.realLength.left -= leadingBlanks * blank / 2;

    auto put = [this](QWidget *control, const core::projector::Box &box) {
        place(control, QRect(box.left, box.top, box.width, box.height));
    };
    put(Edit6, l.realLength), put(Edit2, l.realLeft), put(Edit3, l.realRight);
    put(Edit4, l.seenLeft), put(Edit5, l.seenRight), put(Edit1, l.seenLength);
    put(Label11, l.caption), put(Label7, l.rowLabelReal), put(Label8, l.rowLabelSeen);
    put(ComboBox1, l.modelSwitch), put(Shape3, l.observer);
    put(restLengthName, l.restLengthName), put(seenLengthName, l.seenLengthName);
    put(seenBeyondLeft, l.beyondLeft), put(seenBeyondRight, l.beyondRight);
    // The snapshot's message (Label6, over the window) stands in the caption's row and covers the
    // caption whole while it is shown: from right of " 100 %" to the caption's right end.
    const int messageLeft = std::min(l.caption.left, l.realLength.right() + 12);
    place(Label6, QRect(designRects_.value(Panel1).topLeft() + QPoint(messageLeft, l.caption.top),
                        QSize(l.caption.right() - messageLeft, l.caption.height)));
    // The observer line: its design pixel's column on screen, widened about its middle.
    QRect line = Shape3->geometry();
    const core::projector::Span wide = core::projector::Widened(
        {line.left(), line.width()}, core::projector::ObserverLinePixels);
    line.setLeft(wide.start);
    line.setWidth(wide.length);
    if (Shape3->geometry() != line)
        Shape3->setGeometry(line);
    if (diagramShown())
        layoutDiagramControls(core::projector::FontPixels(core::projector::DiagramDesignHeight));
    if (viewsLaidOut_)
        layoutGuides(shownGeometry_); // the read-outs' boxes moved: the guides' gaps follow
}

// The diagram's check box and read-outs in large text, in its two rows of controls, one after
// the other from the left, each as wide as its words: γ and the Doppler factors, then the check
// box and the seen image's speeds.
void TForm1::layoutDiagramControls(int designFont)
{
    if (zoom_ <= 0)
        return; // not laid out yet
    const core::projector::DiagramPanel rows = core::projector::ArrangeDiagram(designFont);
    const int pixels = core::FontPixels(zoom_, designFont);
    constexpr int Edge = 8, Gap = 16;
    int row = 0, left = Edge;
    // γ and the Doppler factors; the check box and the seen image's speeds.
    for (QWidget *control : std::initializer_list<QWidget *>{Edit9, Edit10, Edit13, CheckBox1,
                                                             Edit11, Edit12}) {
        QFont font = control->font();
        if (font.pixelSize() != pixels) {
            font.setPixelSize(pixels);
            control->setFont(font);
        }
        const auto *edit = qobject_cast<const QLineEdit *>(control);
        const int width = designWidth(
            zoom_, edit ? edit->fontMetrics().horizontalAdvance(edit->text()) + 8
                        : control->sizeHint().width());
        if (control == CheckBox1)
            ++row, left = Edge;
        const core::projector::Box &box = rows.controls[row];
        place(control, QRect(left, box.top, width, box.height));
        left += width + Gap;
    }
}
