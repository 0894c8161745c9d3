// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet picture (Ctrl+Shift+S): the rows, and the diagram while it is shown, on white
// paper with dark lines and text, without the control panel, so that it prints well. For the
// moment they are drawn into the picture, the object pictures are put on paper and the controls
// given print colours, then they are as before; the screen never shows the print colours.
#include "ui/Unit1.h"

#include "ui/FormBuilder.h"
#include "ui/LightPathDiagram.h"
#include "ui/RowScale.h"

#include <QPainter>

namespace {

constexpr QRgb Paper = 0xffffff, Ink = 0x000000;
constexpr QRgb ObserverInk = 0xa05000; // the observer line's yellow, dark
constexpr QRgb GuideInk = 0x0050a0;    // the guides' cyan, dark
constexpr QRgb TickInk = 0x606060;     // the scale's ticks, as the diagram's on paper

} // namespace

QImage TForm1::worksheetPicture()
{
    // The object pictures are drawn on the simulation panel's grey: on paper, their background
    // is paper too, and the objects keep their own colours.
    const QRgb panelGrey = Panel1->palette().color(QPalette::Window).rgb();
    platform::Picture *const pictures[] = {Image1, Image2, Image5, Image6};
    for (platform::Picture *picture : pictures)
        picture->setPaper(panelGrey, Paper);
    std::vector<std::pair<QWidget *, QPalette>> palettes;
    auto recolour = [&palettes](QWidget *w, QPalette::ColorRole role, QRgb colour) {
        palettes.emplace_back(w, w->palette());
        ui::SetColor(w, role, colour);
    };
    recolour(Panel1, QPalette::Window, Paper);
    recolour(Panel5, QPalette::Window, Paper);
    for (QWidget *text : std::initializer_list<QWidget *>{
             Label7, Label8, Label11, CheckBox1, restLengthName, restLeftName, restRightName,
             seenLeftName, seenRightName, seenLengthName, seenBeyondLeft, seenBeyondRight,
             rowScale})
        recolour(text, QPalette::WindowText, Ink);
    recolour(rowScale, QPalette::Mid, TickInk);
    std::vector<std::pair<platform::Shape *, QColor>> shapes;
    auto ink = [&shapes](platform::Shape *shape, QRgb colour) {
        shapes.emplace_back(shape, shape->pen());
        shape->setColors(QColor(colour), QColor(colour));
    };
    ink(Shape3, ObserverInk);
    for (platform::Shape *guide : {Shape4, Shape5})
        ink(guide, GuideInk);
    for (auto *pieces : {&rearGuidePieces_, &frontGuidePieces_})
        for (platform::Shape *piece : *pieces)
            ink(piece, GuideInk);
    PaintBox1->setPrintColours(true);

    const bool diagram = diagramShown();
    const QRect rows = Panel1->geometry();
    const QRect area = diagram ? rows | Panel5->geometry() : rows;
    const qreal ratio = devicePixelRatioF();
    QImage picture((QSizeF(area.size()) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(QColor(Paper));
    {
        QPainter painter(&picture);
        painter.drawPixmap(rows.topLeft() - area.topLeft(), Panel1->grab());
        if (diagram)
            painter.drawPixmap(Panel5->geometry().topLeft() - area.topLeft(), Panel5->grab());
    }

    PaintBox1->setPrintColours(false);
    for (platform::Picture *picture : pictures)
        picture->clearPaper();
    for (const auto &[shape, colour] : shapes)
        shape->setColors(colour, colour);
    for (const auto &[w, palette] : palettes)
        w->setPalette(palette);
    picture.setDevicePixelRatio(1);
    return picture;
}
