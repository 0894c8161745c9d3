// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window, TForm1: the simulation panel with the real and the apparent view of
// the moving object, the control panel, and the info screen over both. The window is built from
// the fixed layout in FormLayout.cpp; its handlers drive the model (model/) and the run (run/).
#pragma once

#include "model/moments.h"
#include "model/readouts.h"
#include "platform/framepacer.h"
#include "platform/picture.h"
#include "platform/shape.h"
#include "platform/zoomstyle.h"
#include "core/CommandLine.h"
#include "ui/FormLayout.h"
#include "core/ProjectorLayout.h"
#include "core/ViewGeometry.h"
#include "core/Zoom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QKeyEvent;
class QTimer;

namespace ui {
class LightPathDiagram;
class RowScale;
}

namespace platform {
class FocusMark;
}

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The controls, named as in the layout table (FormLayout.cpp): numbered by kind, in the
    // order the window was first designed, so Button1 is "Start" and Edit4 a read-out. Those
    // names are kept as they are; names in camelCase are the program's own.

    // Picture stores, never shown.
    platform::Picture *Image4; // the bar picture
    platform::Picture *Image7; // the rocket picture
    platform::Picture *Image8; // the car picture
    // Simulation panel.
    QWidget *Panel1;            // the simulation panel
    platform::Picture *Image1;  // real view: the object at rest length
    platform::Picture *Image2;  // apparent view, while the object is wholly on one side
    platform::Picture *Image5;  // split view, rear part (left of the observer line)
    platform::Picture *Image6;  // split view, front part (right of the observer line)
    platform::Shape *Shape1;    // the white line along the panel's left edge
    platform::Shape *Shape3;    // the yellow observer line
    platform::Shape *Shape4, *Shape5; // guides up from the emission events: rear, front end
                                      // (their top pieces; the others: rearGuidePieces_, ...)
    QLineEdit *Edit1;           // read-out: whole apparent length
    QLineEdit *Edit2, *Edit3;   // read-outs: real part left, right of the observer
    QLineEdit *Edit4, *Edit5;   // read-outs: apparent part left, right of the observer
    QLineEdit *Edit6;           // read-out: real length, always " 100 %"
    QLabel *Label7;             // over the upper row: "Ruhelänge L_0"
    QLabel *Label8;             // over the lower row: "gesehen", with the world when not ours
    QComboBox *ComboBox1;       // the model switch: which world the seen row shows
    QLabel *Label11;            // projector mode only: "v/c = 0,8   L_K = 60,0 %" in large text
    // Control panel.
    QWidget *Panel2;            // the control panel
    QWidget *Panel3;            // the speed group
    QLabel *Label1;             // "v/c = "
    QLabel *Label2;             // "Lorentzkontraktion"
    QLabel *Label12;            // under it: "gemessene Länge L_K"
    QLabel *Label4;             // "Simulationsgeschwindigkeit", over the pace slider
    QLabel *Label5;             // a run's length at the pace ("3,2 s"), beside the pace slider
    platform::Picture *Image9, *Image10, *Image11; // thumbnails: bar, rocket, car
    QPushButton *Button1;       // "Start"
    QPushButton *Button2;       // "Ende"
    QPushButton *Button3;       // "Pause"
    QPushButton *Button4;       // "Reset"
    QPushButton *Button5;       // "Weiter", in Pause's place
    QPushButton *Button6;       // "Info"
    QPushButton *Button8;       // "Lichtwege": shows the light-path diagram, stays pressed
    QScrollBar *ScrollBar1;     // position slider: front end at value / 10 px
    QScrollBar *ScrollBar2;     // speed slider: v/c = value / 100
    QScrollBar *ScrollBar3;     // pace slider: a run lasts value × 45 ms; shown inverted, so
                                // that right is faster
    QLineEdit *Edit7;           // read-out: v/c
    QLineEdit *Edit8;           // read-out: Lorentz contraction
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3; // "Balken", "Rakete", "Auto"
    // Light-path diagram, under the simulation panel while "Lichtwege" is pressed.
    QWidget *Panel5;                  // the diagram panel
    ui::LightPathDiagram *PaintBox1;  // the space-time diagram
    QCheckBox *CheckBox1;             // "Ort wie gesehen": the seen row where the light left
    QLineEdit *Edit9;                 // read-out: γ of the shown world
    QLineEdit *Edit10, *Edit13;       // read-outs: Doppler factor D approaching, receding part
    QLineEdit *Edit11, *Edit12;       // read-outs: the seen image's speed approaching, receding
    // Info screen.
    QWidget *Panel4;            // the info screen, over both panels
    platform::Picture *Image3;  // the info page
    QLabel *Label3;             // the credit line
    QPushButton *Button7;       // "Simulation"
    // Teacher's toolkit (Toolkit.cpp, Snapshot.cpp, KeyHelp.cpp).
    QPushButton *Button9;       // "Moment": a menu of the three key moments (keys 1, 2, 3)
    QPushButton *Button10;      // "Bild speichern": a snapshot of the design area (Ctrl+S)
    QPushButton *Button11;      // "Tasten": the key help (F1)
    QLabel *Label6;             // the snapshot's message, for a few seconds
    QWidget *Panel6;            // the key help, over both panels and the info screen
    QLabel *Label9, *Label10;   // key help: the keys, what each does
    // The lesson's own controls (Lesson.cpp).
    QPushButton *predictButton; // "Vorhersage": hides the answer (the seen row) until released
    QPushButton *resetAllButton; // "Alles zurück": every setting as at the program's start
    QLabel *positionCaption;    // over the position slider: "Ort des Objekts (Vorderende)"
    // The read-outs' names beside them: the rest length, its parts left and right of the
    // observer; the seen parts and the whole seen length.
    QLabel *restLengthName, *restLeftName, *restRightName;
    QLabel *seenLeftName, *seenRightName, *seenLengthName;
    // Beside the panel's left and right edge, under the seen row: the seen picture goes on
    // beyond it, and how long it is (SeenEdge.cpp).
    QLabel *seenBeyondLeft, *seenBeyondRight;
    // Between the two rows: the scale of places in rest lengths L_0 from the observer.
    ui::RowScale *rowScale = nullptr;

    // Start-up and reset.
    void FormCreate();
    void FormActivate();
    void SetSpeedFromSlider();
    void ResetSimulation();

    // Views and read-outs.
    void LayoutViews();
    void DrawSplitView();
    // Writes the read-out texts for the current state. With deferToFrame (the run loop's steps)
    // the fields take them when the window next paints, at most once per display frame.
    void UpdateReadouts(bool deferToFrame = false);
    // Brings everything that shows the state in line with it: the views, the read-outs, the
    // position slider, the diagram, and every label, caption and accessible description that
    // follows the state. The one path from a change to the screen: every handler ends in it, and
    // nothing else writes what it writes. With deferToFrame (the run loop's steps) only what
    // moves is brought in line, the read-outs at the next display frame; the words wait for the
    // next call without it (the run's end, or a handler in the run's event pump).
    void ShowState(bool deferToFrame = false);
    bool diagramShown() const; // "Lichtwege" pressed and the simulation in front
    core::SeenPlace seenPlace() const; // where the seen row stands
    // The rows' places in the simulation panel: further apart in the projector mode.
    core::projector::RowPlaces rowPlaces() const;

    // The classroom display (Display.cpp): the design area at zoom k, centred in the window.
    // setZoom(FitWindow) lets k follow the window (the default); a factor fixes k where it fits.
    void setZoom(double wanted);
    double zoom() const { return zoom_; }          // the k shown
    double wantedZoom() const { return wantedZoom_; }
    int designHeight() const { return designHeight_; } // with the diagram while it is shown
    void toggleZoom();       // Ctrl+0: between following the window and k = 1
    void toggleFullScreen(); // F11
    // The projector mode (Projector.cpp): large read-outs, row labels and caption, a wide
    // observer line. Unchosen (nullopt) it follows full screen; B chooses the other mode.
    void setProjectorMode(std::optional<bool> wanted);
    void toggleProjectorMode();
    bool projectorMode() const { return projector_; }
    // Puts a control at its place in its parent, given in design pixels.
    void place(QWidget *control, const QRect &design);
    // Where a rectangle of the design area (design pixels from its top left) lies in the window.
    QRect onScreen(const QRect &design) const;

    // Starts drawing the first frame's info page for a window of that size, before the window
    // is built, beside it on another processor core; the window takes it when it is shown at
    // that size (and draws its own otherwise).
    static void PrepareInfoPage(QSize window, double wantedZoom, qreal devicePixelRatio);

    // Where the design area lies in the window: what a snapshot shows.
    QRect designAreaOnScreen() const;

    // Teacher's toolkit. Places the object exactly at a key moment for the current speed, with
    // the slider's thumb at the nearest step; a run going on is paused first.
    void goToMoment(model::Moment moment);
    // The design area as on screen, at the zoom, in device pixels.
    QImage snapshot();
    // Writes the snapshot as a PNG into `folder` under a new name (a temporary name first, then
    // renamed) and shows the outcome in Label6; returns the file written, or an empty text.
    // With worksheet, the worksheet picture instead, under a name that says so.
    QString saveSnapshot(const QString &folder, bool worksheet = false);
    // The rows, and the diagram while it is shown, on white with dark lines and text, without
    // the control panel, in device pixels (Worksheet.cpp).
    QImage worksheetPicture();
    // The folder Ctrl+S saves into: the user's pictures folder, or the home folder without one.
    static QString snapshotFolder();
    void copySnapshot(); // Ctrl+C: the snapshot on the clipboard
    void showKeyHelp(bool shown);
    bool keyHelpShown() const;

    // Predict first (Lesson.cpp): while "Vorhersage" is pressed (key V) the seen row, its
    // read-outs and label, and the diagram's seen length, emission events, guides and the
    // read-outs of the seen image are hidden; everything else shows the state as always.
    bool answerHidden() const;
    void togglePredict(); // V
    // Back to the start of the lesson (Ctrl+R): a run stops as Reset stops it, and the object,
    // v/c, the pace, the position, the world, the seen position, the diagram, the large text
    // and predict are as the program started, with the simulation in front.
    void resetAll();

    // Handlers. The run handlers are in run/Run.cpp.
    void Button1Click(); // Start
    void Button2Click(); // Ende
    void Button3Click(); // Pause
    void Button4Click(); // Reset
    void Button5Click(); // Weiter
    void Button6Click(); // Info
    void Button7Click(); // Simulation
    void Button8Click(); // Lichtwege
    void CheckBox1Click(); // Ort wie gesehen
    void ComboBox1Change(); // the model switch
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void ScrollBar1Change();
    void ScrollBar2Change();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildFromLayout();
    void connectHandlers();
    void showPauseState();
    void showPositionOnSlider();
    void guardHeldKeys();
    void setUpKeyboard();
    void describeSliders();
    void setUpSliders();
    QString runLength() const;
    void showRunLength();
    bool programKey(const QKeyEvent &key);
    bool keyAction(core::KeyAction action);
    static QString keyWords(std::initializer_list<core::KeyAction> actions);
    void setUpToolkit();
    static void installAccessibleInterfaces();
    void setUpKeyHelp();
    void setUpLesson();
    void showAnswerHidden();
    static QString answerHiddenInDiagram();
    void describeState();
    void fitReadoutNames();
    bool markSeenBeyondPanel();
    void showReadoutNames();
    // `path`, where the message contains it, is what gives way (at its start) where the message
    // is too long for the window; the rest is shown whole.
    void showMessage(const QString &message, const QString &path = {});
    void nativeWindowDestroyed();
    void stopForGood();
    void chooseObject(const platform::Picture *store);
    void runSteps();
    void writeReadouts();
    void applyZoom(bool relayout = false);
    void zoomControls();
    void setUpRowScale();
    void drawInfoPage();
    void layoutPanels();
    void applyProjectorMode();
    void layoutProjector();
    void placeDiagramPanel();
    void keepFocusOnShownPanel(QWidget *old, QWidget *now);
    void layoutDiagramControls(int designFont);
    std::vector<QWidget *> projectorControls() const;
    void layoutGuides(const core::ViewGeometry &g);
    void placeGuide(platform::Shape *guide, std::vector<platform::Shape *> &pieces, int x);
    void describeDiagram();
    void describeMoments();
    void markParts();
    void describeWorld();
    QPoint designOriginOf(const QWidget *parent) const;
    QRect onScreenIn(const QWidget *parent, const QRect &design) const;

    platform::FramePacer *pacer_ = nullptr;
    model::ReadoutTextSet readouts_;      // the texts for the current state
    model::ReadoutTextSet shownReadouts_; // the texts in the fields
    core::ViewGeometry shownGeometry_;
    qint64 shownPicture_ = 0; // cache key of the picture the views were laid out with
    bool viewsLaidOut_ = false;
    // The settings the views were laid out for; a change lays them out afresh (LayoutViews).
    struct ViewSettings {
        core::SeenPlace place = core::SeenPlace::Pinned;
        bool answerHidden = false, diagram = false;
        model::World world = model::World::Relativistic;
        bool operator==(const ViewSettings &) const = default;
    };
    ViewSettings shownSettings_;
    // A guide leaves out where a read-out or the model switch covers it: those are opaque and
    // above it, so it would not show there, and a guide that reached under them would make
    // them repaint each time it moves. Its first piece is Shape4 or Shape5, the others are here.
    std::vector<platform::Shape *> rearGuidePieces_, frontGuidePieces_;

    platform::ZoomStyle *style_ = nullptr;
    platform::FocusMark *focusMark_ = nullptr;
    // The layout's controls with their table entries, in the table's order.
    std::vector<std::pair<QWidget *, const ui::ControlEntry *>> layoutControls_;
    QHash<const QWidget *, QRect> designRects_; // every control's place in design pixels
    double wantedZoom_ = 0; // FitWindow
    double zoom_ = 0;       // 0 until first laid out
    int designHeight_ = core::DesignHeight; // taller by the diagram while it is shown
    QPoint origin_;         // the design area's top left corner in the window
    std::optional<bool> projectorWanted_; // chosen by B or the command line; else full screen
    bool projector_ = false;              // the projector mode is shown
    QSize infoPagePixels_;  // the size the info page was last drawn at, in device pixels
    QTimer *messageTimer_ = nullptr;  // hides Label6's message
    QPointer<QWidget> focusBeforeHelp_; // where the focus goes back to when the key help closes
    // The settings the program started with that the command line may choose (the rest are
    // the layout table's): what "Alles zurück" goes back to. Taken when the window is first shown.
    struct StartSettings {
        bool diagram = false;
        std::optional<bool> projectorWanted;
    };
    std::optional<StartSettings> startSettings_;
    QString diagramAtRestWords_; // the diagram's description while it is hidden
};
