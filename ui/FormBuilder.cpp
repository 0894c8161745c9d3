// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the window's controls from the layout table (FormLayout.cpp): Qt's own widgets and the
// platform's picture and shape controls, with their places, captions (translated), colours and
// fonts, stacked as the layout says.
#include "ui/FormBuilder.h"

#include "platform/picture.h"
#include "platform/shape.h"
#include "ui/FormLayout.h"
#include "ui/LightPathDiagram.h"
#include "ui/Typeset.h"
#include "core/Zoom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

namespace ui {

QFont FontFor(FontStyle style, double k)
{
    QFont font(QString::fromLatin1(FontFamily));
    font.setPixelSize(
        core::FontPixels(k, style == FontStyle::Default ? DefaultFontPixels : Size10FontPixels));
    font.setBold(style == FontStyle::Size10Bold);
    return font;
}

void SetColor(QWidget *widget, QPalette::ColorRole role, QRgb color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, QColor(color));
    widget->setPalette(palette);
}

void ZoomControl(QWidget *control, const ControlEntry &entry, double k)
{
    if (entry.font != FontStyle::Default)
        control->setFont(FontFor(entry.font, k));
    if (entry.kind == Kind::Edit && entry.edit == EditStyle::FlatBorder) {
        // The frame's line grows with the field, and stays at least one pixel wide.
        const int line = std::max(1, core::ToScreen(k, 1));
        control->setStyleSheet(QStringLiteral("QLineEdit { border: %1px solid palette(window-text);"
                                              " background: palette(base); padding: 0px; }")
                                   .arg(line));
    }
}

namespace {

QWidget *createControl(const ControlEntry &entry, QWidget *parent)
{
    const QString caption =
        entry.caption ? QCoreApplication::translate("FormLayout", entry.caption) : QString();
    switch (entry.kind) {
    case Kind::Image: {
        auto *image = new platform::Picture(parent);
        image->setStretch(entry.stretch);
        if (entry.picture)
            image->setBitmap(QImage(QString::fromLatin1(entry.picture)));
        return image;
    }
    case Kind::Panel: {
        auto *panel = new QWidget(parent);
        panel->setAutoFillBackground(true);
        SetColor(panel, QPalette::Window, entry.color);
        return panel;
    }
    case Kind::Shape: {
        auto *shape = new platform::Shape(parent);
        shape->setColors(QColor(entry.color), QColor(entry.color));
        return shape;
    }
    case Kind::Edit: {
        auto *edit = new QLineEdit(caption, parent);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus); // a read-out is never selected or typed into
        edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        SetColor(edit, QPalette::Text, entry.color);
        if (entry.edit == EditStyle::Readout)
            edit->setFrame(false);
        return edit;
    }
    case Kind::Label: {
        auto *label = new QLabel(typeset::Rich(caption), parent);
        if (typeset::Spoken(caption) != caption)
            label->setAccessibleName(typeset::Spoken(caption)); // "L 0", where Qt reads "L0"
        SetColor(label, QPalette::WindowText, entry.color);
        return label;
    }
    case Kind::Button: {
        auto *button = new QPushButton(caption, parent);
        button->setCheckable(entry.checkable);
        return button;
    }
    case Kind::ScrollBar: {
        auto *bar = new QScrollBar(Qt::Horizontal, parent);
        bar->setRange(entry.minimum, entry.maximum);
        bar->setValue(entry.position);
        bar->setSingleStep(entry.smallStep);
        bar->setPageStep(entry.largeStep);
        bar->setInvertedControls(false); // Right and Page Up move the thumb right
        return bar;
    }
    case Kind::CheckBox: {
        auto *box = new QCheckBox(caption, parent);
        SetColor(box, QPalette::WindowText, entry.color);
        return box;
    }
    case Kind::PaintBox:
        return new LightPathDiagram(parent);
    case Kind::ComboBox: {
        auto *box = new QComboBox(parent);
        box->addItems(caption.split(QLatin1Char('|')));
        return box;
    }
    case Kind::RadioButton: {
        auto *radio = new QRadioButton(caption, parent);
        radio->setChecked(entry.checked);
        SetColor(radio, QPalette::WindowText, entry.color);
        return radio;
    }
    }
    return nullptr;
}

bool isWindowed(Kind kind)
{
    return kind != Kind::Image && kind != Kind::Shape && kind != Kind::Label
           && kind != Kind::PaintBox;
}

} // namespace

QHash<QString, QWidget *> BuildForm(QWidget *window)
{
    QHash<QString, QWidget *> byName;
    for (const ControlEntry &entry : FormLayout()) {
        QWidget *parent = entry.parent ? byName.value(QString::fromLatin1(entry.parent)) : window;
        QWidget *control = createControl(entry, parent);
        control->setObjectName(QString::fromLatin1(entry.name));
        control->setGeometry(entry.left, entry.top, entry.width, entry.height);
        ZoomControl(control, entry, 1);
        control->setVisible(entry.visible);
        byName.insert(control->objectName(), control);
    }
    // Windowed controls lie above the images, shapes and labels of the same parent, in creation
    // order; so the observer line covers the views and the read-out fields cover both.
    for (const ControlEntry &entry : FormLayout())
        if (isWindowed(entry.kind))
            byName.value(QString::fromLatin1(entry.name))->raise();
    return byName;
}

} // namespace ui
