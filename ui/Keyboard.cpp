// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program by keyboard and for screen readers: which controls take the focus and in
// which order, the program's keys, the focus mark, and what each control and read-out is called.
//
// The keys are those of the key table (core::Keys in core/CommandLine.cpp), the same on the info
// screen and on the simulation; the handler here does what the table says each does, and each
// control's tooltip and description names its keys from the table.
// Letters are free here: no control of the window takes typed text, and the focused controls use
// Space, Return, Tab, the arrows, Page Up/Down, Home and End. A key that acts on the simulation
// brings the simulation to the front first, so no key ever acts on a hidden control.
#include "ui/Unit1.h"

#include "model/appearance.h"
#include "model/moments.h"
#include "core/CommandLine.h"

#include "platform/focusmark.h"
#include "platform/keyrepeat.h"
#include "core/numbers.h"
#include "ui/Typeset.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QSet>

namespace {

// Amber: bright against both panels' greys (#666666, #4B4B4B) and against the info page's white.
constexpr QRgb FocusMarkColor = 0xffb000;
constexpr int FocusMarkWidth = 3;

struct ControlWords {
    const char *control;     // its name in the layout
    const char *name;        // what a screen reader calls it
    const char *description; // what it does or shows; also the tooltip
    core::KeyAction key = core::KeyAction::None; // the key that works it, named after the description
};

const ControlWords Words[] = {
    {"Button1", QT_TRANSLATE_NOOP("Keyboard", "Start"),
     QT_TRANSLATE_NOOP("Keyboard", "Startet einen Lauf vom Start an."),
     core::KeyAction::Start},
    {"Button3", QT_TRANSLATE_NOOP("Keyboard", "Pause"),
     QT_TRANSLATE_NOOP("Keyboard", "Hält den Lauf an."),
     core::KeyAction::PauseOrContinue},
    {"Button5", QT_TRANSLATE_NOOP("Keyboard", "Weiter"),
     QT_TRANSLATE_NOOP("Keyboard", "Setzt den angehaltenen Lauf fort."),
     core::KeyAction::PauseOrContinue},
    {"Button4", QT_TRANSLATE_NOOP("Keyboard", "Reset"),
     QT_TRANSLATE_NOOP("Keyboard", "Setzt das Objekt an den Start zurück."),
     core::KeyAction::Reset},
    {"Button2", QT_TRANSLATE_NOOP("Keyboard", "Ende"),
     QT_TRANSLATE_NOOP("Keyboard", "Beendet das Programm."),
     core::KeyAction::Quit},
    {"Button6", QT_TRANSLATE_NOOP("Keyboard", "Info"),
     QT_TRANSLATE_NOOP("Keyboard", "Zeigt die Informationsseite."),
     core::KeyAction::InfoOrSimulation},
    {"Button7", QT_TRANSLATE_NOOP("Keyboard", "Simulation"),
     QT_TRANSLATE_NOOP("Keyboard", "Zeigt die Simulation."),
     core::KeyAction::InfoOrSimulation},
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
                       "Zeigt oder verbirgt das Raum-Zeit-Diagramm der Lichtwege."),
     core::KeyAction::LightPaths},
    {"CheckBox1", QT_TRANSLATE_NOOP("Keyboard", "Ort wie gesehen"),
     QT_TRANSLATE_NOOP("Keyboard", "Stellt das gesehene Bild dorthin, wo sein Licht ausgesandt "
                                   "wurde."),
     core::KeyAction::SeenPlace},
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
                                   "Längenkontraktion oder ohne Lichtlaufzeit."),
     core::KeyAction::Model},
    {"Shape3", QT_TRANSLATE_NOOP("Keyboard", "Beobachter"),
     QT_TRANSLATE_NOOP("Keyboard", "der Ort des Beobachters auf der Bewegungslinie")},
};

QString translated(const char *text)
{
    return QCoreApplication::translate("Keyboard", text);
}

QString general(double value)
{
    return QString::fromStdString(core::FormatGeneral(value));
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
        QString description = translated(w.description);
        if (w.key != core::KeyAction::None)
            description += QLatin1Char(' ') + keyWords({w.key});
        ui::typeset::Describe(control, translated(w.name), description);
    }
    ScrollBar1->setAccessibleName(tr("Ort des Objekts"));
    ScrollBar2->setAccessibleName(tr("Geschwindigkeit v/c"));
    ScrollBar3->setAccessibleName(tr("Simulationsgeschwindigkeit"));
    const QString keys = tr("Pfeiltasten, Bild auf/ab, Pos1, Ende");
    ScrollBar2->setToolTip(tr("Geschwindigkeit v/c: %1").arg(keys));
}

// How a description names the keys of its actions, from the key table, in the language shown:
// "Taste S", "Tasten 1, 2, 3" where each is one character, else as the table names them
// ("Strg+Q").
QString TForm1::keyWords(std::initializer_list<core::KeyAction> actions)
{
    QStringList keys;
    bool characters = true;
    for (const core::KeyAction action : actions) {
        keys << QCoreApplication::translate("CommandLine", core::KeyOf(action).key);
        characters = characters && keys.last().size() == 1;
    }
    if (!characters)
        return keys.join(QStringLiteral(", "));
    return (keys.size() == 1 ? translated(QT_TRANSLATE_NOOP("Keyboard", "Taste %1"))
                             : translated(QT_TRANSLATE_NOOP("Keyboard", "Tasten %1")))
        .arg(keys.join(QStringLiteral(", ")));
}

// The position's and the speed's value in the program's units, for screen readers (the pace's in
// Sliders.cpp): from the model, the front end at the slider's step nearest to it.
void TForm1::describeSliders()
{
    const int position = core::Round(model::RealFront * model::PositionStepsPerPixel);
    const QString place =
        tr("Vorderende bei x = %1 px").arg(general(model::FrontOfSliderPosition(position)));
    if (ScrollBar1->accessibleDescription() != place)
        ScrollBar1->setAccessibleDescription(place);
    const QString speed = tr("v/c = %1").arg(general(model::Beta));
    if (ScrollBar2->accessibleDescription() != speed)
        ScrollBar2->setAccessibleDescription(speed);
}

namespace {

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt
           || key == Qt::Key_AltGr || key == Qt::Key_Meta;
}

// What a key does by the key table (core::Keys): its key with exactly the modifiers the table
// gives (the keypad's mark aside), a letter or "?" with Shift too.
core::KeyAction actionOfKey(const QKeyEvent &key)
{
    struct Chord {
        QKeyCombination combination;
        core::KeyAction action;
    };
    static const std::vector<Chord> chords = [] {
        std::vector<Chord> all;
        for (const core::KeyEntry &entry : core::Keys())
            for (const QString &chord :
                 QString::fromLatin1(entry.chords).split(QLatin1Char('|'), Qt::SkipEmptyParts))
                all.push_back(
                    {QKeySequence::fromString(chord, QKeySequence::PortableText)[0], entry.action});
        return all;
    }();
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    const bool shifted = (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
                         || key.key() == Qt::Key_Question;
    for (const Chord &chord : chords) {
        const Qt::KeyboardModifiers wanted = chord.combination.keyboardModifiers();
        if (chord.combination.key() == key.key()
            && (mods == wanted
                || (shifted && wanted == Qt::NoModifier && mods == Qt::ShiftModifier)))
            return chord.action;
    }
    return core::KeyAction::None;
}

} // namespace

// The program's keys, by the key table. Returns whether the key was one of them. The key help
// takes the first look: F1, "?" and Escape close it and do nothing else; the keys with Ctrl (a
// snapshot of the key help, the zoom) and F11 leave it open; any other key closes it, then acts.
bool TForm1::programKey(const QKeyEvent &key)
{
    const core::KeyAction action = actionOfKey(key);
    if (keyHelpShown()) {
        if (action == core::KeyAction::KeyHelp || key.key() == Qt::Key_Escape) {
            showKeyHelp(false);
            return true;
        }
        const bool keepsHelp = key.modifiers().testFlag(Qt::ControlModifier)
                               || action == core::KeyAction::FullScreen || isModifierKey(key.key());
        if (!keepsHelp)
            showKeyHelp(false);
    }
    return keyAction(action);
}

// Does what the key table says a key does. Returns whether it did anything.
bool TForm1::keyAction(core::KeyAction action)
{
    using A = core::KeyAction;
    const bool infoShown = !Panel4->isHidden();
    auto toSimulation = [this, infoShown] {
        if (infoShown)
            Button7->click(); // bring the simulation to the front first
    };
    auto onSimulation = [toSimulation](QPushButton *button) {
        toSimulation();
        button->click();
    };
    switch (action) {
    case A::None:
        return false;
    case A::Start:
        onSimulation(Button1);
        break;
    case A::PauseOrContinue:
        onSimulation(Button3->isHidden() ? Button5 : Button3);
        break;
    case A::Reset:
        onSimulation(Button4);
        break;
    case A::InfoOrSimulation:
        (infoShown ? Button7 : Button6)->click();
        break;
    case A::LightPaths:
        onSimulation(Button8);
        break;
    case A::SeenPlace:
        // The check box lives on the diagram: it is shown first, which ticks the box.
        if (!Button8->isChecked()) {
            onSimulation(Button8);
            break;
        }
        toSimulation();
        CheckBox1->click();
        break;
    case A::Model:
        // The next world, round the three.
        toSimulation();
        ComboBox1->setCurrentIndex((ComboBox1->currentIndex() + 1) % ComboBox1->count());
        break;
    case A::Predict:
        togglePredict();
        break;
    case A::ResetAll:
        resetAll();
        break;
    case A::Quit:
        Button2Click(); // Ende
        break;
    case A::FullScreen:
        toggleFullScreen();
        break;
    case A::LeaveFullScreen:
        // Escape steps back out of what covers the lesson; otherwise it is the focused control's.
        if (!isFullScreen())
            return false;
        toggleFullScreen();
        break;
    case A::LargeText:
        toggleProjectorMode();
        break;
    case A::Zoom:
        toggleZoom();
        break;
    case A::Moment1:
    case A::Moment2:
    case A::Moment3:
        goToMoment(model::Moments[int(action) - int(A::Moment1)]);
        break;
    case A::Save:
        saveSnapshot(snapshotFolder());
        break;
    case A::SaveWorksheet:
        saveSnapshot(snapshotFolder(), /*worksheet=*/true);
        break;
    case A::Copy:
        copySnapshot();
        break;
    case A::KeyHelp:
        showKeyHelp(true);
        break;
    }
    return true;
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
