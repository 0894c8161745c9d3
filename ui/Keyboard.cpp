// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program by keyboard and for screen readers: which controls take the focus and in
// which order, the program's keys, the focus mark, and what each control and read-out is called.
//
// The keys, the same on the info screen and on the simulation (listed by --help and in each
// control's tooltip):  S Start · P Pause/Weiter · R Reset · I Info/Simulation · Strg+Q Ende;
// L Lichtwege (the diagram) · O Ort wie gesehen · M the model switch;
// and for the display: F11 full screen (Escape leaves it), Strg+0 between the zoom that fills the
// window and 1:1.
// Letters are free here: no control of the window takes typed text, and the focused controls use
// Space, Return, Tab, the arrows, Page Up/Down, Home and End. A key that acts on the simulation
// brings the simulation to the front first, so no key ever acts on a hidden control.
#include "ui/Unit1.h"

#include "model/appearance.h"

#include "platform/focusmark.h"
#include "platform/keyrepeat.h"
#include "platform/numbers.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QSet>

namespace {

// Amber: bright against both panels' greys (#666666, #4B4B4B) and against the info page's white.
constexpr QRgb FocusMarkColor = 0xffb000;
constexpr int FocusMarkWidth = 3;

struct ControlWords {
    const char *control;     // its name in the layout
    const char *name;        // what a screen reader calls it
    const char *description; // what it does or shows; also the tooltip
};

const ControlWords Words[] = {
    {"Button1", QT_TRANSLATE_NOOP("Keyboard", "Start"),
     QT_TRANSLATE_NOOP("Keyboard", "Startet einen Lauf vom Start an. Taste S")},
    {"Button3", QT_TRANSLATE_NOOP("Keyboard", "Pause"),
     QT_TRANSLATE_NOOP("Keyboard", "Hält den Lauf an. Taste P")},
    {"Button5", QT_TRANSLATE_NOOP("Keyboard", "Weiter"),
     QT_TRANSLATE_NOOP("Keyboard", "Setzt den angehaltenen Lauf fort. Taste P")},
    {"Button4", QT_TRANSLATE_NOOP("Keyboard", "Reset"),
     QT_TRANSLATE_NOOP("Keyboard", "Setzt das Objekt an den Start zurück. Taste R")},
    {"Button2", QT_TRANSLATE_NOOP("Keyboard", "Ende"),
     QT_TRANSLATE_NOOP("Keyboard", "Beendet das Programm. Strg+Q")},
    {"Button6", QT_TRANSLATE_NOOP("Keyboard", "Info"),
     QT_TRANSLATE_NOOP("Keyboard", "Zeigt die Informationsseite. Taste I")},
    {"Button7", QT_TRANSLATE_NOOP("Keyboard", "Simulation"),
     QT_TRANSLATE_NOOP("Keyboard", "Zeigt die Simulation. Taste I")},
    {"RadioButton1", QT_TRANSLATE_NOOP("Keyboard", "Balken"),
     QT_TRANSLATE_NOOP("Keyboard", "Das bewegte Objekt ist ein Balken.")},
    {"RadioButton2", QT_TRANSLATE_NOOP("Keyboard", "Rakete"),
     QT_TRANSLATE_NOOP("Keyboard", "Das bewegte Objekt ist eine Rakete.")},
    {"RadioButton3", QT_TRANSLATE_NOOP("Keyboard", "Auto"),
     QT_TRANSLATE_NOOP("Keyboard", "Das bewegte Objekt ist ein Auto.")},
    {"Edit6", QT_TRANSLATE_NOOP("Keyboard", "Ruhelänge"),
     QT_TRANSLATE_NOOP("Keyboard", "Ruhelänge des Objekts, 100 %")},
    {"Edit2", QT_TRANSLATE_NOOP("Keyboard", "Ruhelänge links vom Beobachter"),
     QT_TRANSLATE_NOOP("Keyboard", "der Teil der Ruhelänge, der links vom Beobachter liegt, in "
                                   "Prozent der Ruhelänge")},
    {"Edit3", QT_TRANSLATE_NOOP("Keyboard", "Ruhelänge rechts vom Beobachter"),
     QT_TRANSLATE_NOOP("Keyboard", "der Teil der Ruhelänge, der den Beobachter schon passiert "
                                   "hat, in Prozent der Ruhelänge")},
    {"Edit4", QT_TRANSLATE_NOOP("Keyboard", "gesehene Länge links vom Beobachter"),
     QT_TRANSLATE_NOOP("Keyboard", "in Prozent der Ruhelänge")},
    {"Edit5", QT_TRANSLATE_NOOP("Keyboard", "gesehene Länge rechts vom Beobachter"),
     QT_TRANSLATE_NOOP("Keyboard", "in Prozent der Ruhelänge")},
    {"Edit1", QT_TRANSLATE_NOOP("Keyboard", "gesehene Länge"),
     QT_TRANSLATE_NOOP("Keyboard", "ganze gesehene Länge in Prozent der Ruhelänge")},
    {"Edit7", QT_TRANSLATE_NOOP("Keyboard", "v/c"),
     QT_TRANSLATE_NOOP("Keyboard", "Geschwindigkeit als Bruchteil der Lichtgeschwindigkeit")},
    {"Edit8", QT_TRANSLATE_NOOP("Keyboard", "Lorentzkontraktion"),
     QT_TRANSLATE_NOOP("Keyboard", "die gemessene Länge L_K in Prozent der Ruhelänge: beide "
                                   "Enden im selben Augenblick geortet, im Bezugssystem des "
                                   "Beobachters")},
    {"Image1", QT_TRANSLATE_NOOP("Keyboard", "Objekt in Ruhelänge"),
     QT_TRANSLATE_NOOP("Keyboard", "das Objekt in seiner Ruhelänge L_0, nicht wie hier "
                                   "gemessen: zeigt, welcher Teil den Beobachter schon passiert "
                                   "hat")},
    {"Image2", QT_TRANSLATE_NOOP("Keyboard", "gesehenes Objekt"),
     QT_TRANSLATE_NOOP("Keyboard", "das Objekt, wie der Beobachter es sieht")},
    {"Image5", QT_TRANSLATE_NOOP("Keyboard", "gesehener hinterer Teil"),
     QT_TRANSLATE_NOOP("Keyboard", "nähert sich noch, gesehen gestreckt")},
    {"Image6", QT_TRANSLATE_NOOP("Keyboard", "gesehener vorderer Teil"),
     QT_TRANSLATE_NOOP("Keyboard", "entfernt sich schon, gesehen gestaucht")},
    {"Button8", QT_TRANSLATE_NOOP("Keyboard", "Lichtwege"),
     QT_TRANSLATE_NOOP("Keyboard",
                       "Zeigt oder verbirgt das Raum-Zeit-Diagramm der Lichtwege. Taste L")},
    {"CheckBox1", QT_TRANSLATE_NOOP("Keyboard", "Ort wie gesehen"),
     QT_TRANSLATE_NOOP("Keyboard", "Stellt das gesehene Bild dorthin, wo sein Licht ausgesandt "
                                   "wurde. Taste O")},
    {"Panel5", QT_TRANSLATE_NOOP("Keyboard", "Lichtwege"),
     QT_TRANSLATE_NOOP("Keyboard", "Raum-Zeit-Diagramm unter der Simulation")},
    {"PaintBox1", QT_TRANSLATE_NOOP("Keyboard", "Raum-Zeit-Diagramm"),
     QT_TRANSLATE_NOOP("Keyboard", "der Weltstreifen des Objekts zwischen den Weltlinien seiner "
                                   "Enden, die Lichtwege zum Beobachter und die "
                                   "Emissionsereignisse, deren Licht er jetzt sieht")},
    {"Edit9", QT_TRANSLATE_NOOP("Keyboard", "Gamma"),
     QT_TRANSLATE_NOOP("Keyboard", "Lorentzfaktor γ = 1/√(1 − β²) = L_0/L_K in der gezeigten "
                                   "Welt")},
    {"Edit10", QT_TRANSLATE_NOOP("Keyboard", "Dopplerfaktor D des sich nähernden Teils"),
     QT_TRANSLATE_NOOP("Keyboard", "empfangene durch ausgesandte Frequenz des Lichts vom Teil "
                                   "links vom Beobachter; um denselben Faktor wird er gestreckt "
                                   "gesehen. Schwarz, solange es diesen Teil gibt")},
    {"Edit13", QT_TRANSLATE_NOOP("Keyboard", "Dopplerfaktor D des sich entfernenden Teils"),
     QT_TRANSLATE_NOOP("Keyboard", "empfangene durch ausgesandte Frequenz des Lichts vom Teil "
                                   "rechts vom Beobachter; um denselben Faktor wird er gestaucht "
                                   "gesehen. Schwarz, solange es diesen Teil gibt")},
    {"Edit11", QT_TRANSLATE_NOOP("Keyboard", "Geschwindigkeit des gesehenen Bildes bei Annäherung"),
     QT_TRANSLATE_NOOP("Keyboard", "β/(1 − β) · c, im Bezugssystem des Beobachters mit seiner Uhr "
                                   "gemessen: Das gesehene Bild eilt heran, ab v/c = 0,5 schneller "
                                   "als das Licht; kein Objekt und kein Signal ist so schnell")},
    {"Edit12",
     QT_TRANSLATE_NOOP("Keyboard", "Geschwindigkeit des gesehenen Bildes beim Entfernen"),
     QT_TRANSLATE_NOOP("Keyboard", "β/(1 + β) · c, im Bezugssystem des Beobachters mit seiner Uhr "
                                   "gemessen: Das gesehene Bild bleibt zurück")},
    {"ComboBox1", QT_TRANSLATE_NOOP("Keyboard", "Modell"),
     QT_TRANSLATE_NOOP("Keyboard", "Welche Welt die gesehene Reihe zeigt: relativistisch, ohne "
                                   "Längenkontraktion oder ohne Lichtlaufzeit. Taste M")},
    {"Shape3", QT_TRANSLATE_NOOP("Keyboard", "Beobachter"),
     QT_TRANSLATE_NOOP("Keyboard", "der Ort des Beobachters auf der Bewegungslinie")},
};

QString translated(const char *text)
{
    return QCoreApplication::translate("Keyboard", text);
}

QString general(double value)
{
    return QString::fromStdString(platform::FormatGeneral(value));
}

} // namespace

void TForm1::setUpKeyboard()
{
    // The sliders take the focus by Tab and by click, and move by the arrows (small step), Page
    // Up/Down (large step), Home and End.
    for (QScrollBar *bar : {ScrollBar1, ScrollBar2, ScrollBar3})
        bar->setFocusPolicy(Qt::StrongFocus);
    // Return and Enter press the focused button, as Space does.
    for (QPushButton *button : {Button1, Button2, Button3, Button4, Button5, Button6, Button7})
        button->setAutoDefault(true);

    // Reading order on the control panel: the object, the position, v/c, the buttons row by row
    // (Start, Info; Pause or Weiter, Ende; Reset), the pace. Hidden controls are skipped.
    // The model switch and the diagram's check box come last: they lie above the control
    // panel, but are changed less often (the check box is shown only with the diagram).
    QWidget *order[] = {RadioButton1, RadioButton2, RadioButton3, ScrollBar1, ScrollBar2,
                        Button1,      Button6,      Button8,      Button3,    Button5,
                        Button2,      Button4,      ScrollBar3,   ComboBox1,  CheckBox1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    Panel2->setEnabled(Panel4->isHidden()); // the info screen covers it at start
    ComboBox1->setEnabled(Panel4->isHidden());

    focusMark_ = new platform::FocusMark(this, QColor(FocusMarkColor), FocusMarkWidth); // owned

    for (const ControlWords &w : Words) {
        auto *control = findChild<QWidget *>(QString::fromLatin1(w.control));
        control->setAccessibleName(translated(w.name));
        control->setAccessibleDescription(translated(w.description));
        control->setToolTip(translated(w.name) + QStringLiteral(": ") + translated(w.description));
    }
    ScrollBar1->setAccessibleName(tr("Ort des Objekts"));
    ScrollBar2->setAccessibleName(tr("Geschwindigkeit v/c"));
    ScrollBar3->setAccessibleName(tr("Simulationsgeschwindigkeit"));
    const QString keys = tr("Pfeiltasten, Bild auf/ab, Pos1, Ende");
    ScrollBar2->setToolTip(tr("Geschwindigkeit v/c: %1").arg(keys));
    for (QScrollBar *bar : {ScrollBar1, ScrollBar2})
        connect(bar, &QScrollBar::valueChanged, this, [this] { describeSliders(); });
    describeSliders();
}

// Each slider's value in the program's units, for screen readers (the pace's in Sliders.cpp).
void TForm1::describeSliders()
{
    ScrollBar1->setAccessibleDescription(
        tr("Vorderende bei x = %1 px")
            .arg(general(model::FrontOfSliderPosition(ScrollBar1->value()))));
    ScrollBar2->setAccessibleDescription(
        tr("v/c = %1").arg(general(model::BetaOfSliderPosition(ScrollBar2->value()))));
}

// The program's keys. Returns whether the key was one of them.
bool TForm1::programKey(const QKeyEvent &key)
{
    if (toolkitKey(key)) // the key help, the moments, the snapshots (Toolkit.cpp)
        return true;
    if (lessonKey(key)) // predict, back to the start, the worksheet picture (Lesson.cpp)
        return true;
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Q && mods == Qt::ControlModifier) {
        Button2Click(); // Ende
        return true;
    }
    if (key.key() == Qt::Key_0 && mods == Qt::ControlModifier) {
        toggleZoom();
        return true;
    }
    if (key.key() == Qt::Key_F11 && mods == Qt::NoModifier) {
        toggleFullScreen();
        return true;
    }
    if (key.key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        // Escape steps back out of what covers the lesson, one thing at a time.
        if (isFullScreen()) {
            toggleFullScreen();
            return true;
        }
        return false;
    }
    if (mods != Qt::NoModifier && mods != Qt::ShiftModifier)
        return false;
    const bool infoShown = !Panel4->isHidden();
    auto onSimulation = [this, infoShown](QPushButton *button) {
        if (infoShown)
            Button7->click(); // bring the simulation to the front first
        button->click();
    };
    switch (key.key()) {
    case Qt::Key_S:
        onSimulation(Button1);
        return true;
    case Qt::Key_P:
        onSimulation(Button3->isHidden() ? Button5 : Button3);
        return true;
    case Qt::Key_R:
        onSimulation(Button4);
        return true;
    case Qt::Key_I:
        (infoShown ? Button7 : Button6)->click();
        return true;
    case Qt::Key_L:
        onSimulation(Button8);
        return true;
    case Qt::Key_M:
        // The next world, round the three.
        if (infoShown)
            Button7->click();
        ComboBox1->setCurrentIndex((ComboBox1->currentIndex() + 1) % ComboBox1->count());
        return true;
    case Qt::Key_B:
        toggleProjectorMode();
        return true;
    case Qt::Key_O:
        // The check box lives on the diagram: it is shown first, which ticks the box.
        if (!Button8->isChecked()) {
            onSimulation(Button8);
            return true;
        }
        if (infoShown)
            Button7->click();
        CheckBox1->click();
        return true;
    default:
        return false;
    }
}

// A held key acts once: only a focused slider's arrow and page keys repeat while held. The
// program's keys are taken here, before they reach the focused control.
void TForm1::guardHeldKeys()
{
    create(); // the native window, whose key events the guard watches
    new platform::KeyRepeatGuard(
        windowHandle(),
        [](const QKeyEvent &key) {
            static const QSet<int> movingKeys = {Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,
                                                 Qt::Key_Down,   Qt::Key_PageUp,
                                                 Qt::Key_PageDown};
            return qobject_cast<QAbstractSlider *>(QApplication::focusWidget())
                   && movingKeys.contains(key.key());
        },
        [this](const QKeyEvent &key) { return programKey(key); }, this);
}
