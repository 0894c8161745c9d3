// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own behaviour: start-up and reset, the object views and read-out fields, the
// object choice, the info screen switch and the two sliders. FormBuilder.cpp builds its controls
// from the layout table.
#include "ui/Unit1.h"

#include "model/appearance.h"
#include "model/lightpaths.h"
#include "model/readouts.h"
#include "platform/eventpump.h"
#include "core/numbers.h"
#include "platform/x11.h"
#include "run/RunState.h"
#include "run/Schedule.h"
#include "ui/FormBuilder.h"
#include "ui/FormLayout.h"
#include "core/InfoPage.h"
#include "ui/InfoPageDrawing.h"
#include "ui/LightPathDiagram.h"
#include "ui/Typeset.h"
#include "core/ProjectorLayout.h"
#include "core/Zoom.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QRegion>
#include <QSignalBlocker>
#include <QWindow>
#include <algorithm>

using core::Round;

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(ui::WindowCaption));
    setWindowIcon(QIcon(QStringLiteral(":/assets/icon.bmp")));
    setAutoFillBackground(true);
    ui::SetColor(this, QPalette::Window, ui::WindowColor);
    setFont(ui::FontFor(ui::FontStyle::Default));
    // At its own size the window shows the design area pixel for pixel (k = 1); the program
    // then sizes it to the screen (main.cpp), and k follows.
    setGeometry(ui::DesignedLeft, ui::DesignedTop, core::DesignWidth, core::DesignHeight);
    setMinimumSize(core::ToScreen(core::MinZoom, core::DesignWidth),
                   core::ToScreen(core::MinZoom, core::DesignHeight));
    installAccessibleInterfaces();
    buildFromLayout();
    setUpRowScale();
    connectHandlers();
    pacer_ = new platform::FramePacer(this); // owned by the window
    pacer_->setBeforeFrame([this] { writeReadouts(); });
    // The info page is drawn in the program's language at its size on screen, once the window
    // is shown (drawInfoPage); screen readers get its words.
    Image3->setAccessibleName(ui::info::Translated(core::info::Title()));
    Image3->setAccessibleDescription(ui::typeset::Spoken(QString::fromStdString(
        core::info::PlainText([](const char *text) { return ui::info::Translated(text).toStdString(); }))));
    setUpKeyboard();
    setUpSliders();
    setUpToolkit();
    setUpLesson();
    FormCreate(); // after the set-ups: its ShowState writes the words they put in place
    // A style set on a widget is not passed on to its children: each control is given it.
    style_ = new platform::ZoomStyle(QStringLiteral("Fusion"), this);
    setStyle(style_);
    for (QWidget *control : findChildren<QWidget *>())
        control->setStyle(style_);
    applyZoom();
    guardHeldKeys(); // creates the native window
    // On a screen of another pixel density the info page is drawn afresh for it.
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { drawInfoPage(); });
    platform::OnNativeWindowDestroyed(this, [this] { nativeWindowDestroyed(); });
}

// The controls go before the zoom style they are drawn with (a child of the window, too).
TForm1::~TForm1()
{
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

void TForm1::buildFromLayout()
{
    const QHash<QString, QWidget *> byName = ui::BuildForm(this);
    auto bind = [&byName](auto *&member, const char *name) {
        member = qobject_cast<std::remove_reference_t<decltype(member)>>(
            byName.value(QString::fromLatin1(name)));
        Q_ASSERT(member);
    };
    bind(Image4, "Image4"), bind(Image7, "Image7"), bind(Image8, "Image8");
    bind(Panel1, "Panel1"), bind(Image1, "Image1"), bind(Image2, "Image2");
    bind(Image5, "Image5"), bind(Image6, "Image6"), bind(Shape1, "Shape1");
    bind(Shape3, "Shape3"), bind(Edit1, "Edit1"), bind(Edit2, "Edit2"), bind(Edit3, "Edit3");
    bind(Edit4, "Edit4"), bind(Edit5, "Edit5"), bind(Edit6, "Edit6"), bind(Panel2, "Panel2");
    bind(Panel3, "Panel3"), bind(Label1, "Label1"), bind(Label2, "Label2");
    bind(Label4, "Label4"), bind(Image9, "Image9"), bind(Image10, "Image10");
    bind(Label5, "Label5");
    bind(Image11, "Image11"), bind(Button1, "Button1"), bind(Button2, "Button2");
    bind(Button3, "Button3"), bind(Button4, "Button4"), bind(Button5, "Button5");
    bind(Button6, "Button6"), bind(ScrollBar1, "ScrollBar1"), bind(ScrollBar2, "ScrollBar2");
    bind(ScrollBar3, "ScrollBar3"), bind(Edit7, "Edit7"), bind(Edit8, "Edit8");
    bind(RadioButton1, "RadioButton1"), bind(RadioButton2, "RadioButton2");
    bind(RadioButton3, "RadioButton3"), bind(Panel4, "Panel4"), bind(Image3, "Image3");
    bind(Label3, "Label3"), bind(Button7, "Button7");
    bind(Shape4, "Shape4"), bind(Shape5, "Shape5"), bind(Button8, "Button8");
    bind(Panel5, "Panel5"), bind(PaintBox1, "PaintBox1"), bind(CheckBox1, "CheckBox1");
    bind(Edit9, "Edit9"), bind(Edit10, "Edit10"), bind(Edit11, "Edit11"), bind(Edit12, "Edit12");
    bind(Edit13, "Edit13"), bind(Label12, "Label12");
    bind(Label7, "Label7"), bind(Label8, "Label8"), bind(ComboBox1, "ComboBox1");
    bind(Button9, "Button9"), bind(Button10, "Button10"), bind(Button11, "Button11");
    bind(Label6, "Label6"), bind(Panel6, "Panel6"), bind(Label9, "Label9");
    bind(Label10, "Label10"), bind(Label11, "Label11");
    bind(predictButton, "PredictButton"), bind(resetAllButton, "ResetAllButton");
    bind(positionCaption, "PositionCaption"), bind(restLengthName, "RestLengthName");
    bind(restLeftName, "RestLeftName"), bind(restRightName, "RestRightName");
    bind(seenLeftName, "SeenLeftName"), bind(seenRightName, "SeenRightName");
    bind(seenLengthName, "SeenLengthName");
    bind(seenBeyondLeft, "SeenBeyondLeft"), bind(seenBeyondRight, "SeenBeyondRight");
    for (const ui::ControlEntry &entry : ui::FormLayout()) {
        QWidget *control = byName.value(QString::fromLatin1(entry.name));
        layoutControls_.push_back({control, &entry});
        designRects_.insert(control, QRect(entry.left, entry.top, entry.width, entry.height));
    }
}

void TForm1::connectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    // Showing the diagram puts the seen row where the light left, so that the guides meet its
    // ends; it can be turned off again.
    connect(Button8, &QPushButton::toggled, this, [this](bool shown) {
        if (shown)
            CheckBox1->setChecked(true);
    });
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox1Change);
    connect(RadioButton1, &QRadioButton::clicked, this, &TForm1::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TForm1::RadioButton2Click);
    connect(RadioButton3, &QRadioButton::clicked, this, &TForm1::RadioButton3Click);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
}

// ---- start-up and reset -----------------------------------------------------------------------

void TForm1::FormCreate()
{
    // Qt paints every widget double-buffered, so the moving images never flicker.
    SetSpeedFromSlider();
    ResetSimulation();
    ShowState();
}

// The focus goes to the default control of the screen that is shown: "Start" on the simulation,
// "Simulation" on the info screen (never to a control the info screen covers).
void TForm1::FormActivate()
{
    (Panel4->isHidden() ? Button1 : Button7)->setFocus();
}

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

// The speed read-out (Edit7) follows with the caller's ShowState.
void TForm1::SetSpeedFromSlider()
{
    model::SetSpeed(ScrollBar2->value());
}

// The buttons ("Pause" shown) and the position slider follow with the caller's ShowState.
void TForm1::ResetSimulation()
{
    SetSpeedFromSlider();
    model::PlaceAtStart();
}

// The position slider's thumb shows where the object is, and its description says so (from the
// model, also while the user holds the thumb). The thumb is set with the slider's signal blocked,
// so its own handler does not move the object again; while the user holds it, it stays in the
// user's hand.
void TForm1::showPositionOnSlider()
{
    const int position = Round(model::RealFront * model::PositionStepsPerPixel);
    if (!ScrollBar1->isSliderDown() && ScrollBar1->value() != position) {
        const QSignalBlocker quiet(ScrollBar1);
        ScrollBar1->setValue(position);
    }
    describeSliders();
}

// "Weiter" while the run is paused, "Pause" otherwise: never both, never neither.
// The focus goes along from one to the other, so Space on the focused button toggles the pause.
void TForm1::showPauseState()
{
    QPushButton *shown = run::Paused ? Button5 : Button3;
    QPushButton *hidden = run::Paused ? Button3 : Button5;
    const bool hadFocus = hidden->hasFocus();
    shown->setVisible(true);
    hidden->setVisible(false);
    if (hadFocus)
        shown->setFocus();
}

// ---- views and read-outs ----------------------------------------------------------------------

void TForm1::LayoutViews()
{
    const core::ViewGeometry g = core::ComputeViewGeometry(seenPlace());
    const qint64 picture = Image1->bitmap().cacheKey();
    const ViewSettings settings{seenPlace(), answerHidden(), diagramShown(), model::ShownWorld};
    // Only what differs from what the views show is redone: during a run the real view moves
    // once per whole pixel, and the split view is cut afresh when its cut or picture changes.
    // Another seen place, world, diagram or predict lays everything out afresh.
    const bool fresh = !viewsLaidOut_ || picture != shownPicture_ || settings != shownSettings_;
    shownSettings_ = settings;
    const core::ViewGeometry shown = shownGeometry_;
    if (!fresh && g == shown)
        return;
    viewsLaidOut_ = true;
    shownGeometry_ = g;
    shownPicture_ = picture;

    if (fresh || g.realLeft != shown.realLeft || g.realWidth != shown.realWidth)
        place(Image1, QRect(g.realLeft, rowPlaces().realTop, g.realWidth, core::PictureHeight));
    Image2->setVisible(!g.split && !answerHidden());
    Image5->setVisible(g.split && !answerHidden());
    Image6->setVisible(g.split && !answerHidden());
    if (g.split
        && (fresh || !shown.split || g.cut != shown.cut || g.leftWidth != shown.leftWidth
            || g.rightWidth != shown.rightWidth))
        DrawSplitView();
    if (fresh || g.apparentLeft != shown.apparentLeft || g.apparentWidth != shown.apparentWidth)
        place(Image2, QRect(g.apparentLeft, rowPlaces().seenTop, g.apparentWidth, core::PictureHeight));
    const bool marked = markSeenBeyondPanel(); // before the guides, which leave it out
    if (fresh || marked || g.seenRear != shown.seenRear || g.seenFront != shown.seenFront)
        layoutGuides(g);
}

// The guides stand over the emission events, one design pixel wide, while the diagram is shown
// and the event lies over the panel.
void TForm1::layoutGuides(const core::ViewGeometry &g)
{
    placeGuide(Shape4, rearGuidePieces_, g.seenRear);
    placeGuide(Shape5, frontGuidePieces_, g.seenFront);
}

void TForm1::placeGuide(platform::Shape *guide, std::vector<platform::Shape *> &pieces, int x)
{
    // Its height through both rows, from over the upper row (in the projector mode from under
    // the read-outs above it) to the panel's bottom.
    QRect rows = designRects_.value(guide);
    rows.setTop(rowPlaces().realTop - (projector_ ? 3 : 12));
    // Only at the seen place do the guides meet the seen row's ends: pinned, none is drawn.
    const bool over = diagramShown() && !answerHidden() && seenPlace() == core::SeenPlace::AsSeen
                      && x >= 0 && x < designRects_.value(Panel1).width();
    QList<QRect> shown;
    if (over) {
        // Its whole column on screen, less what covers all of its width. Only the pieces are
        // placed: a guide placed whole first would make what covers it repaint.
        const QRect design(x, rows.top(), 1, rows.height());
        designRects_.insert(guide, design);
        QRect column = onScreenIn(Panel1, design);
        if (projector_ && diagramShown()) {
            // As wide as the observer line, about its design pixel's column.
            const core::projector::Span wide = core::projector::Widened(
                {column.left(), column.width()}, core::projector::ObserverLinePixels);
            column.setLeft(wide.start);
            column.setWidth(wide.length);
        }
        QRegion free(column);
        for (const QWidget *cover : std::initializer_list<const QWidget *>{
                 Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, ComboBox1, restLengthName,
                 restLeftName, restRightName, seenLeftName, seenRightName, seenLengthName,
                 seenBeyondLeft, seenBeyondRight}) {
            const QRect c = cover->geometry();
            if (!cover->isHidden() && c.left() <= column.left() && c.right() >= column.right())
                free -= c;
        }
        shown = QList<QRect>(free.begin(), free.end()); // from the top down
    }
    if (!shown.isEmpty() && guide->geometry() != shown.front())
        guide->setGeometry(shown.front());
    guide->setVisible(!shown.isEmpty());
    for (qsizetype i = 1; i < shown.size(); ++i) {
        if (std::size_t(i) > pieces.size()) {
            auto *piece = new platform::Shape(Panel1);
            piece->setColors(guide->pen(), guide->brush());
            piece->stackUnder(guide);
            pieces.push_back(piece);
        }
        platform::Shape *piece = pieces[i - 1];
        if (piece->geometry() != shown[i])
            piece->setGeometry(shown[i]);
        piece->setVisible(true);
    }
    for (std::size_t i = std::max<qsizetype>(shown.size(), 1) - 1; i < pieces.size(); ++i)
        pieces[i]->setVisible(false);
}

// The seen row stands where the light left only while the diagram shows why.
core::SeenPlace TForm1::seenPlace() const
{
    return diagramShown() && CheckBox1->isChecked() ? core::SeenPlace::AsSeen
                                                    : core::SeenPlace::Pinned;
}

core::projector::RowPlaces TForm1::rowPlaces() const
{
    return projector_ ? core::projector::ProjectorRows(core::projector::FontPixels(designHeight_))
                      : core::projector::FixedRows();
}

bool TForm1::diagramShown() const
{
    return Button8->isChecked() && Panel4->isHidden();
}

// The one path from a change of state to the screen: every handler that changes the model, the
// run's flags or a setting ends here. What moves with a run's step is done on every call (the
// views, the position slider, the read-outs, the diagram's moving area); everything else that
// follows the state (the words, labels, descriptions and what predict hides) is written from the
// state on every call but a run's step, so a step stays cheap; the run's end and any handler that
// runs in its event pump write them.
void TForm1::ShowState(bool deferToFrame)
{
    if (!deferToFrame)
        showAnswerHidden(); // first: the guides leave out the read-outs and names shown
    LayoutViews();
    showPositionOnSlider();
    UpdateReadouts(deferToFrame);
    if (diagramShown())
        // painted with the next frame, from the model as it is then
        PaintBox1->update(PaintBox1->movingArea());
    if (!deferToFrame)
        describeState();
}

// Everything but the moving views that shows the state, each written from the model, the run's
// flags and the settings (the object, the world, the diagram, predict, the large text), and only
// where it differs: the buttons, the speed read-out, the labels and menu captions that name the
// world, the sliders' and the diagram's words, and the large texts' boxes. (What predict hides,
// and what a screen reader hears of it, comes first in ShowState.)
void TForm1::describeState()
{
    showPauseState();
    const QString beta = QString::fromStdString(model::FormatBeta(model::Beta));
    if (Edit7->text() != beta)
        Edit7->setText(beta);
    describeWorld();
    describeMoments();
    showRunLength();
    describeDiagram();
    layoutProjector();
}

// Cuts the picture of the real view at the observer line: the rear part goes to Image5, widened
// by the stretch factor, ending on the line; the front part to Image6, narrowed by the shrink
// factor, starting on the line. Both are cut afresh, so a change of object shows at once. The
// parts are cut in the picture's own pixels, whatever the zoom; the controls stretch them.
void TForm1::DrawSplitView()
{
    const core::ViewGeometry &g = shownGeometry_;
    const QImage &source = Image1->bitmap();
    const int w1 = g.cut, w2 = g.realWidth - g.cut;
    auto cut = [&source](int from, int width) {
        if (width <= 0)
            return QImage();
        QImage part(width, core::PictureHeight, QImage::Format_RGB32);
        part.fill(Qt::white);
        platform::CopyRect(part, {0, 0}, source, QRect(from, 0, width, core::PictureHeight));
        return part;
    };
    Image5->setBitmap(cut(0, w1));
    place(Image5, QRect(core::ObserverLine - g.leftWidth, rowPlaces().seenTop, g.leftWidth,
                        core::PictureHeight));
    Image6->setBitmap(cut(w1, w2));
    place(Image6, QRect(core::ObserverLine, rowPlaces().seenTop, g.rightWidth, core::PictureHeight));
}

void TForm1::UpdateReadouts(bool deferToFrame)
{
    readouts_ = model::ReadoutTexts();
    if (readouts_ == shownReadouts_)
        return;
    if (deferToFrame) // asks for the next frame, which writes the texts (writeReadouts)
        (Edit1->isHidden() ? Edit6 : Edit1)->update(); // a hidden field asks for none
    else
        writeReadouts();
}

// Brings the fields in line with the texts of the current state, writing only those that
// changed.
void TForm1::writeReadouts()
{
    if (readouts_ == shownReadouts_)
        return;
    auto write = [](QLineEdit *field, const std::string &text, const std::string &shown) {
        if (text != shown)
            field->setText(QString::fromStdString(text));
    };
    write(Edit1, readouts_.apparentLength, shownReadouts_.apparentLength);
    write(Edit2, readouts_.realLeft, shownReadouts_.realLeft);
    write(Edit3, readouts_.realRight, shownReadouts_.realRight);
    write(Edit4, readouts_.apparentLeft, shownReadouts_.apparentLeft);
    write(Edit5, readouts_.apparentRight, shownReadouts_.apparentRight);
    write(Edit8, readouts_.lorentz, shownReadouts_.lorentz);
    shownReadouts_ = readouts_;
    markParts(); // which part's factors apply follows the place
    if (markSeenBeyondPanel()) // its words give the whole seen length
        layoutGuides(shownGeometry_);
    layoutProjector(); // the large read-outs' boxes follow their texts
}

// ---- object choice and info screen ------------------------------------------------------------

void TForm1::chooseObject(const platform::Picture *store)
{
    Image1->assign(*store);
    Image2->assign(*store);
    ShowState();
}

void TForm1::RadioButton1Click() { chooseObject(Image4); }
void TForm1::RadioButton2Click() { chooseObject(Image7); }
void TForm1::RadioButton3Click() { chooseObject(Image8); }

// While the info screen covers the control panel, the panel's controls can neither hold nor take
// the focus, so Tab and the keys only reach what is visible. Back on the simulation, the focus is
// on "Start", where it was when the window opened.
void TForm1::Button7Click()
{
    Panel4->hide();
    Panel2->setEnabled(true);
    ComboBox1->setEnabled(true);
    layoutPanels();
    Button1->setFocus();
}

void TForm1::Button6Click()
{
    Panel4->show();
    Panel2->setEnabled(false);
    ComboBox1->setEnabled(false);
    layoutPanels();
    Button7->setFocus();
}

// ---- sliders ----------------------------------------------------------------------------------

// A new speed starts the picture over: the object goes back to the start, and a run that is
// going on (or paused) goes on from there at the new speed.
void TForm1::ScrollBar2Change()
{
    SetSpeedFromSlider();
    ResetSimulation();
    run::StepCounter = model::RealFront;
    ShowState();
}

// Places the object by hand: the slider's position p puts the front end at p / 10 px. During a
// run the loop goes on from there, because its counter holds the same front position.
void TForm1::ScrollBar1Change()
{
    run::StepCounter = model::FrontOfSliderPosition(ScrollBar1->value());
    SetSpeedFromSlider();
    model::UpdateApparentPosition(run::StepCounter);
    run::StepCounter = run::Advance(run::StepCounter);
    platform::ProcessMessages();
    ShowState();
}
