// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window, TForm1: the simulation panel with the real and the apparent view of
// the moving object, the control panel, and the info screen over both. The window is built from
// the fixed layout in FormLayout.cpp; its handlers drive the model (model/) and the run (run/).
#pragma once

#include "model/readouts.h"
#include "platform/framepacer.h"
#include "platform/picture.h"
#include "platform/shape.h"
#include "ui/ViewGeometry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>

class QKeyEvent;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // Picture stores, never shown: bar, rocket, car.
    platform::Picture *Image4, *Image7, *Image8;
    // Simulation panel: real view, apparent view, the two halves of the split view, the white
    // left edge, the yellow observer line, and the read-out fields.
    QWidget *Panel1;
    platform::Picture *Image1, *Image2, *Image5, *Image6;
    platform::Shape *Shape1, *Shape3;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
    // Control panel.
    QWidget *Panel2, *Panel3;
    QLabel *Label1, *Label2, *Label4;
    platform::Picture *Image9, *Image10, *Image11;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6;
    QScrollBar *ScrollBar1, *ScrollBar2, *ScrollBar3;
    QLineEdit *Edit7, *Edit8;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    // Info screen.
    QWidget *Panel4;
    platform::Picture *Image3;
    QLabel *Label3;
    QPushButton *Button7;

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

    // Handlers. The run handlers are in run/Run.cpp.
    void Button1Click(); // Start
    void Button2Click(); // Ende
    void Button3Click(); // Pause
    void Button4Click(); // Reset
    void Button5Click(); // Weiter
    void Button6Click(); // Info
    void Button7Click(); // Simulation
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void ScrollBar1Change();
    void ScrollBar2Change();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildFromLayout();
    void connectHandlers();
    void showPauseState();
    void showPositionOnSlider();
    void guardHeldKeys();
    void setUpKeyboard();
    void describeSliders();
    bool programKey(const QKeyEvent &key);
    void nativeWindowDestroyed();
    void stopForGood();
    void chooseObject(const platform::Picture *store);
    void runSteps();
    void writeReadouts();

    platform::FramePacer *pacer_ = nullptr;
    model::ReadoutTextSet readouts_;      // the texts for the current state
    model::ReadoutTextSet shownReadouts_; // the texts in the fields
    ui::ViewGeometry shownGeometry_;
    qint64 shownPicture_ = 0; // cache key of the picture the views were laid out with
    bool viewsLaidOut_ = false;
};
