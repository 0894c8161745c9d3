// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's toolkit: its controls and keys, and the key moments. Keys 1, 2, 3 (and the menu
// of "Moment") place the object exactly at the front end reaching the observer, the two seen
// parts equally long, and the rear end reaching the observer (model/moments.h). A run that is
// going on is paused there, so the class looks at the moment; Weiter goes on from it.
// Ctrl+S saves and Ctrl+C copies a snapshot (Snapshot.cpp); F1 and "?" show the key help
// (KeyHelp.cpp).
#include "ui/Unit1.h"

#include "model/appearance.h"
#include "run/RunState.h"
#include "ui/FormBuilder.h"
#include "ui/Typeset.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QTimer>

#include <algorithm>

namespace {

const char *const MomentCaptions[] = {
    QT_TRANSLATE_NOOP("Toolkit", "Vorderende am Beobachter"),
    QT_TRANSLATE_NOOP("Toolkit", "gleich lange gesehene Teile"),
    QT_TRANSLATE_NOOP("Toolkit", "Hinterende am Beobachter"),
};

// The button "Moment" for screen readers: a menu button whose menu, with the three moments, is
// its child, also while it is closed. Qt's button has no children, and a closed menu is in no
// window's tree, so a screen reader would find the button but none of its moments.
class MomentButtonAccessible : public QAccessibleWidget {
public:
    explicit MomentButtonAccessible(QPushButton *button)
        : QAccessibleWidget(button, QAccessible::ButtonMenu)
    {
    }
    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }
    QAccessibleInterface *menu() const
    {
        return button()->menu() ? QAccessible::queryAccessibleInterface(button()->menu())
                                : nullptr;
    }
    int childCount() const override { return menu() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override { return index == 0 ? menu() : nullptr; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child == menu() ? 0 : -1;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.hasPopup = true;
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction(), showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction() || action == showMenuAction())
            button()->showMenu();
        else
            QAccessibleWidget::doAction(action);
    }
};

// The menu of "Moment". Its captions carry symbols (L_K, L_0) that it draws typeset, L with a
// subscript K, never with an underscore; the key of each moment stands beside it, as in any
// menu. An item's text is plain, and it is what a screen reader reads: it names a symbol by its
// letters ("L K"); the caption drawn is kept with the item (setCaption).
class MomentMenu : public QMenu {
public:
    using QMenu::QMenu;

    static void setCaption(QAction *action, const QString &caption)
    {
        action->setProperty(CaptionProperty, caption);
        action->setText(ui::typeset::Spoken(caption));
    }
    static QString caption(const QAction *action)
    {
        return action->property(CaptionProperty).toString();
    }

protected:
    // As QMenu paints itself (its panel, its items, its frame), but each item's caption typeset
    // where the style draws a caption.
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        QStyleOptionMenuItem panel;
        initStyleOption(&panel, nullptr);
        panel.state = QStyle::State_None;
        panel.rect = rect();
        panel.menuItemType = QStyleOptionMenuItem::EmptyArea;
        style()->drawPrimitive(QStyle::PE_PanelMenu, &panel, &painter, this);
        for (QAction *action : actions()) {
            const QRect place = actionGeometry(action);
            if (!event->rect().intersects(place))
                continue;
            QStyleOptionMenuItem item;
            initStyleOption(&item, action);
            item.rect = place;
            const qsizetype tab = item.text.indexOf(QLatin1Char('\t'));
            const QString key = tab >= 0 ? item.text.mid(tab) : QString();
            const int captionLeft = place.left() + captionOffset(item);
            item.text = key; // the style draws the item, its highlight and its key
            style()->drawControl(QStyle::CE_MenuItem, &item, &painter, this);
            const QPalette::ColorRole role = item.state.testFlag(QStyle::State_Selected)
                                                 ? QPalette::HighlightedText
                                                 : QPalette::Text;
            painter.setPen(item.palette.color(role));
            // In one line, centred in the item's height.
            const QFontMetrics metrics(item.font);
            ui::typeset::DrawLine(painter, item.font, captionLeft,
                                  place.top() + (place.height() - metrics.height()) / 2
                                      + metrics.ascent(),
                                  caption(action));
        }
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.rect = rect();
        frame.state = QStyle::State_None;
        frame.lineWidth = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
        frame.midLineWidth = 0;
        style()->drawPrimitive(QStyle::PE_FrameMenu, &frame, &painter, this);
    }

private:
    static constexpr char CaptionProperty[] = "typesetCaption";

    // Where the style begins an item's caption, from its left edge: the first column in which
    // the item drawn with a caption "H" differs from the item drawn without one, less the
    // letter's bearing.
    int captionOffset(const QStyleOptionMenuItem &item) const
    {
        QStyleOptionMenuItem probe = item;
        probe.rect = QRect(QPoint(), item.rect.size());
        probe.state &= ~QStyle::State_Selected;
        auto drawn = [&](const QString &text) {
            QImage image(probe.rect.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            probe.text = text;
            QPainter painter(&image);
            style()->drawControl(QStyle::CE_MenuItem, &probe, &painter, this);
            return image;
        };
        const QImage with = drawn(QStringLiteral("H")), without = drawn(QString());
        for (int x = 0; x < with.width(); ++x)
            for (int y = 0; y < with.height(); ++y)
                if (with.pixel(x, y) != without.pixel(x, y))
                    return x - QFontMetrics(item.font).leftBearing(QLatin1Char('H'));
        return 0;
    }
};

QAccessibleInterface *momentButtonInterface(const QString &, QObject *object)
{
    auto *button = qobject_cast<QPushButton *>(object);
    if (button && button->objectName() == QLatin1String("Button9"))
        return new MomentButtonAccessible(button);
    return nullptr;
}

QString translated(const char *text)
{
    return QCoreApplication::translate("Toolkit", text);
}

} // namespace

// Before any control is built. Qt keeps the first interface made for a control, and may make one
// while the control is being built, before it has its name: the button's is made anew once it
// has its name and menu (setUpToolkit).
void TForm1::installAccessibleInterfaces()
{
    static const bool installed = (QAccessible::installFactory(momentButtonInterface), true);
    Q_UNUSED(installed);
}

void TForm1::setUpToolkit()
{
    auto *menu = new MomentMenu(Button9); // owned by the button
    menu->setObjectName(QStringLiteral("MomentMenu"));
    for (std::size_t i = 0; i < std::size(model::Moments); ++i) {
        const model::Moment moment = model::Moments[i];
        QAction *action = menu->addAction(QString());
        MomentMenu::setCaption(action, translated(MomentCaptions[i]));
        // Its key from the key table beside it, as in any menu; it acts only while the menu is
        // open (the window's keys are taken in programKey).
        const core::KeyAction key = core::KeyAction(int(core::KeyAction::Moment1) + int(i));
        action->setShortcut(QKeySequence::fromString(QString::fromLatin1(core::KeyOf(key).chords),
                                                     QKeySequence::PortableText));
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, moment] { goToMoment(moment); });
    }
    // The menu opens at the zoom of the window it belongs to. While it is open the run stands
    // still (the menu has its own event loop), so a run going on is paused first, as a moment
    // would pause it.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->setFont(ui::FontFor(ui::FontStyle::Size10, zoom_ > 0 ? zoom_ : 1));
        if (run::ActiveRuns > 0 && !run::Paused && !run::Closing)
            Button3Click(); // Pause
    });
    Button9->setMenu(menu);
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(Button9);
    if (made && !dynamic_cast<MomentButtonAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    connect(Button10, &QPushButton::clicked, this,
            [this] { saveSnapshot(snapshotFolder()); });
    connect(Button11, &QPushButton::clicked, this, [this] { showKeyHelp(true); });

    // What each button does, and its keys from the key table.
    using A = core::KeyAction;
    const QString words[][2] = {
        {translated(QT_TRANSLATE_NOOP("Toolkit", "Moment")),
         translated(QT_TRANSLATE_NOOP("Toolkit", "Setzt das Objekt genau an einen Schlüsselmoment."))
             + QLatin1Char(' ') + keyWords({A::Moment1, A::Moment2, A::Moment3})},
        {translated(QT_TRANSLATE_NOOP("Toolkit", "Bild speichern")),
         translated(QT_TRANSLATE_NOOP("Toolkit",
                                      "Speichert die Darstellung als PNG-Bild im Bilder-Ordner."))
             + QLatin1Char(' ')
             + translated(QT_TRANSLATE_NOOP(
                              "Toolkit",
                              "%1; %2 kopiert sie; %3 speichert ein Bild für ein Arbeitsblatt"))
                   .arg(keyWords({A::Save}), keyWords({A::Copy}), keyWords({A::SaveWorksheet}))},
        {translated(QT_TRANSLATE_NOOP("Toolkit", "Tasten")),
         translated(QT_TRANSLATE_NOOP("Toolkit", "Zeigt die Tasten des Programms."))
             + QLatin1Char(' ') + keyWords({A::KeyHelp})},
    };
    QPushButton *buttons[] = {Button9, Button10, Button11};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        buttons[i]->setAutoDefault(true);
        const QString &name = words[i][0], &description = words[i][1];
        buttons[i]->setAccessibleName(name);
        buttons[i]->setAccessibleDescription(description);
        buttons[i]->setToolTip(name + QStringLiteral(": ") + description);
    }
    // In reading order, the column between the object choice and the position slider.
    setTabOrder(RadioButton3, Button9);
    setTabOrder(Button9, Button10);
    setTabOrder(Button10, Button11);
    setTabOrder(Button11, ScrollBar1);

    // The message's own background, the simulation panel's grey, so it reads on the white info
    // page too.
    Label6->setAutoFillBackground(true);
    ui::SetColor(Label6, QPalette::Window, 0x666666);
    messageTimer_ = new QTimer(this); // owned by the window
    messageTimer_->setSingleShot(true);
    connect(messageTimer_, &QTimer::timeout, Label6, &QWidget::hide);
    setUpKeyHelp();
}

// Key 2 says what the seen length is at equal seen parts in the world shown: L_K where the object
// contracts, its rest length L_0 without contraction. Light from both ends left them at the same
// moment, so the eye sees the object as it was measured then.
void TForm1::describeMoments()
{
    QAction *equal = Button9->menu()->actions().at(1);
    const QString caption =
        model::WorldContracts()
            ? translated(
                  QT_TRANSLATE_NOOP("Toolkit", "gleich lange gesehene Teile: gesehene Länge = L_K"))
            : translated(
                  QT_TRANSLATE_NOOP("Toolkit", "gleich lange gesehene Teile: gesehene Länge = L_0"));
    if (MomentMenu::caption(equal) != caption)
        MomentMenu::setCaption(equal, caption);
}

void TForm1::goToMoment(model::Moment moment)
{
    if (run::Closing)
        return;
    if (!Panel4->isHidden())
        Button7->click(); // the simulation to the front first
    if (run::ActiveRuns > 0 && !run::Paused)
        Button3Click(); // Pause
    SetSpeedFromSlider();
    const double front = model::MomentFront(moment);
    model::UpdateApparentPosition(front);
    // A paused run goes on from here.
    run::StepCounter = front;
    // The rows, the read-outs and the diagram of the exact moment, the position slider at the
    // nearest step (without moving the object again).
    ShowState();
}
