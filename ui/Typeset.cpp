// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Typeset.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace ui::typeset {

namespace {

// A symbol: a letter, an underscore and its index ("L_K", "v_an").
const QRegularExpression &symbol()
{
    // Compiled once and shared by all callers, which rely on group 1 being the letter and group 2
    // the index. The index runs on through letters, digits and further underscores, so "v_an"
    // gives "v" and "an".
    static const QRegularExpression pattern(QStringLiteral("([A-Za-zβγ])_(\\w+)"));
    return pattern;
}

QFont indexFont(const QFont &font)
{
    QFont small = font;
    // QFontInfo gives a pixel size even for a font set in points, where QFont::pixelSize() is -1.
    // A 20 px font gives 14 px; the floor of 1 keeps the size valid for setPixelSize.
    small.setPixelSize(std::max(1, qRound(QFontInfo(font).pixelSize() * 0.7)));
    return small;
}

// Calls run(text, isIndex) for the pieces of one line in order: the text up to and with a
// symbol's letter, then its index, and so on, the rest last.
template <typename Run> void forEachPiece(const QString &line, Run run)
{
    // "a L_K b" runs as "a L", "K" as index, then " b". After a symbol that ends the line, the
    // last piece is empty and adds no width.
    qsizetype from = 0;
    for (auto match = symbol().globalMatch(line); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        run(line.mid(from, m.capturedStart() - from) + m.captured(1), false);
        run(m.captured(2), true);
        from = m.capturedEnd();
    }
    run(line.mid(from), false);
}

constexpr char TextProperty[] = "typesetText";
constexpr char DescriptionProperty[] = "typesetDescription";

// Paints a label's typeset text in place of its own painting.
class LabelPainter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // The cast is unchecked: this filter may only be installed on a QLabel, as SetLabelText
        // does.
        auto *label = static_cast<QLabel *>(watched);
        QPainter painter(label);
        painter.setPen(label->palette().color(label->foregroundRole()));
        const QRect area = label->contentsRect();
        const QFontMetrics metrics(label->font());
        // drawText places text by its baseline, so the first one lies an ascent below the top
        // edge.
        int baseline = area.top() + metrics.ascent();
        for (const QString &line : LabelText(label).split(QLatin1Char('\n'))) {
            DrawLine(painter, label->font(), area.left(), baseline, line);
            baseline += metrics.lineSpacing();
        }
        // Stops the event here; otherwise QLabel would paint the spoken text as well.
        return true;
    }
};

} // namespace

QString Spoken(const QString &text)
{
    return QString(text).replace(symbol(), QStringLiteral("\\1 \\2"));
}

QString Rich(const QString &text)
{
    if (!text.contains(symbol()))
        return text;
    // Escaping comes first, or it would also escape the tags inserted after it.
    return text.toHtmlEscaped()
        .replace(symbol(), QStringLiteral("\\1<sub>\\2</sub>"))
        .replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

int LineWidth(const QFont &font, const QString &line)
{
    const QFontMetrics metrics(font), indexMetrics(indexFont(font));
    int width = 0;
    forEachPiece(line, [&](const QString &piece, bool index) {
        // Measures with the same fonts and pieces as DrawLine, so the two must change together.
        width += (index ? indexMetrics : metrics).horizontalAdvance(piece);
    });
    return width;
}

void DrawLine(QPainter &painter, const QFont &font, int left, int baseline, const QString &line)
{
    const QFont small = indexFont(font);
    const QFontMetrics metrics(font), indexMetrics(small);
    // Added to y, which grows downwards: an ascent of 20 lowers the index by 6.
    const int lowered = qRound(metrics.ascent() * 0.3);
    int x = left;
    forEachPiece(line, [&](const QString &piece, bool index) {
        painter.setFont(index ? small : font);
        painter.drawText(QPoint(x, baseline + (index ? lowered : 0)), piece);
        x += (index ? indexMetrics : metrics).horizontalAdvance(piece);
    });
}

void SetLabelText(QLabel *label, const QString &text)
{
    // The property doubles as the mark that a filter is installed, so later calls add no second
    // one.
    if (!label->property(TextProperty).isValid())
        label->installEventFilter(new LabelPainter(label)); // owned by the label
    label->setProperty(TextProperty, text);
    label->setTextFormat(Qt::PlainText);
    label->setText(Spoken(text));
    // Texts such as "L_K" and "L K" are spoken alike, so setText alone may see no change and not
    // repaint.
    label->update();
}

QString LabelText(const QLabel *label)
{
    return label->property(TextProperty).toString();
}

void Describe(QWidget *control, const QString &name, const QString &description)
{
    control->setProperty(DescriptionProperty, description);
    control->setAccessibleName(Spoken(name));
    control->setAccessibleDescription(Spoken(description));
    control->setToolTip(Rich(name + QStringLiteral(": ") + description));
}

QString Description(const QWidget *control)
{
    // Empty for a control that was never described.
    return control->property(DescriptionProperty).toString();
}

} // namespace ui::typeset
