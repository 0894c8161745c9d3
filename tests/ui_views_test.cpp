// SPDX-License-Identifier: GPL-3.0-or-later
// The object views for the positions that matter: geometry and visibility of the real view, the
// apparent view and the two halves of the split view, and the pixels each half shows.
#include "gui_support.h"

#include "model/appearance.h"
#include "platform/picture.h"
#include "core/ViewGeometry.h"

#include <ostream>

namespace {

struct ViewRow {
    const char *what;
    int speed;
    int slider;       // position slider: front end at slider / 10 px
    int realLeft;     // Image1 (width 125)
    QRect apparent;   // Image2, laid out also while hidden
    bool split;       // Image5 and Image6 shown instead of Image2
    QRect leftHalf;   // Image5, when split
    QRect rightHalf;  // Image6, when split
};

void PrintTo(const ViewRow &r, std::ostream *os) { *os << r.what; }

const ViewRow viewRows[] = {
    {"start", 80, 5000, 375, {125, 224, 375, 90}, false, {}, {}},
    {"start, fastest", 90, 5000, 375, {-45, 224, 545, 90}, false, {}, {}},
    {"start, slowest", 30, 5000, 375, {330, 224, 170, 90}, false, {}, {}},
    {"front on the line", 80, 6250, 500, {250, 224, 375, 90}, false, {}, {}},
    {"just past: all in the left half", 80, 6251, 500, {250, 224, 375, 90}, true,
     {250, 224, 375, 90}, {625, 224, 0, 90}},
    {"rear 500.5 rounds to 500", 90, 6255, 500, {82, 224, 543, 90}, true,
     {80, 224, 545, 90}, {625, 224, 0, 90}},
    {"middle", 80, 7000, 575, {475, 224, 175, 90}, true, {475, 224, 150, 90},
     {625, 224, 25, 90}},
    {"middle, slowest", 30, 7000, 575, {557, 224, 123, 90}, true, {557, 224, 68, 90},
     {625, 224, 55, 90}},
    {"equal parts (rear 612.5 rounds to 612)", 80, 7375, 612, {588, 224, 75, 90}, true,
     {586, 224, 39, 90}, {625, 224, 37, 90}},
    {"rear on the line: all in the right half", 80, 7500, 625, {625, 224, 42, 90}, true,
     {625, 224, 0, 90}, {625, 224, 42, 90}},
    {"just receding", 80, 7501, 625, {625, 224, 42, 90}, false, {}, {}},
    {"end mark", 80, 9500, 825, {825, 224, 42, 90}, false, {}, {}},
};

class ViewTable : public WindowTest, public ::testing::WithParamInterface<ViewRow> {};

TEST_P(ViewTable, GeometryAndVisibility)
{
    const ViewRow row = GetParam();
    showSimulation();
    form->ScrollBar2->setValue(row.speed);
    form->ScrollBar1->setValue(row.slider);
    EXPECT_EQ(form->Image1->geometry(), QRect(row.realLeft, 112, 125, 90));
    EXPECT_EQ(form->Image2->geometry(), row.apparent);
    EXPECT_EQ(form->Image2->isHidden(), row.split);
    EXPECT_EQ(form->Image5->isHidden(), !row.split);
    EXPECT_EQ(form->Image6->isHidden(), !row.split);
    if (row.split) {
        EXPECT_EQ(form->Image5->geometry(), row.leftHalf);
        EXPECT_EQ(form->Image6->geometry(), row.rightHalf);
        // The halves meet on the observer line and together hold the whole picture.
        EXPECT_EQ(form->Image5->x() + form->Image5->width(), 625);
        EXPECT_EQ(form->Image5->bitmap().width() + form->Image6->bitmap().width(), 125);
    }
    EXPECT_EQ(core::ComputeViewGeometry().realLeft, row.realLeft);
}

INSTANTIATE_TEST_SUITE_P(Positions, ViewTable, ::testing::ValuesIn(viewRows),
                         [](const auto &info) { return "row" + std::to_string(info.index); });

// Which source column each pixel column of a half shows, with nearest-pixel sampling: column x
// of a half w wide cut from `columns` source columns shows column (2x + 1) * columns / (2w).
void expectScaledColumns(platform::Picture *half, const QImage &source, int firstColumn,
                         int columns)
{
    const QImage shown = half->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), half->size());
    for (int x = 0; x < shown.width(); ++x) {
        const int column = firstColumn + (2 * x + 1) * columns / (2 * shown.width());
        for (int y = 0; y < 90; ++y)
            ASSERT_EQ(shown.pixel(x, y), source.pixel(column, y))
                << half->objectName().toStdString() << " x " << x << " y " << y;
    }
}

TEST_F(WindowTest, SplitViewHalvesShowTheirColumnsUnsmoothed)
{
    struct Row {
        int speed, slider;
    };
    showSimulation();
    QTest::mouseClick(form->RadioButton2, Qt::LeftButton); // the rocket: many colours
    const QImage rocket = form->Image7->bitmap();
    for (const Row &r : {Row{80, 7000}, Row{30, 6800}, Row{90, 6500}, Row{80, 7400}}) {
        SCOPED_TRACE(testing::Message() << r.speed << " " << r.slider);
        form->ScrollBar2->setValue(r.speed);
        form->ScrollBar1->setValue(r.slider);
        const int cut = 625 - form->Image1->x();
        EXPECT_EQ(form->Image5->bitmap(), rocket.copy(0, 0, cut, 90));
        EXPECT_EQ(form->Image6->bitmap(), rocket.copy(cut, 0, 125 - cut, 90));
        expectScaledColumns(form->Image5, rocket, 0, cut);
        expectScaledColumns(form->Image6, rocket, cut, 125 - cut);
    }
}

TEST(ScaleNearest, SamplesColumnCentres)
{
    QImage source(4, 1, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x)
        source.setPixel(x, 0, qRgb(x * 60, 0, 0));
    struct Row {
        int width;
        std::vector<int> columns;
    };
    for (const Row &r : {Row{8, {0, 0, 1, 1, 2, 2, 3, 3}}, Row{2, {1, 3}}, Row{3, {0, 2, 3}},
                         Row{4, {0, 1, 2, 3}}, Row{1, {2}}}) {
        const QImage scaled = platform::ScaleNearest(source, r.width, 1);
        ASSERT_EQ(scaled.width(), r.width);
        for (int x = 0; x < r.width; ++x)
            EXPECT_EQ(qRed(scaled.pixel(x, 0)), r.columns[x] * 60) << r.width << " x " << x;
    }
    EXPECT_TRUE(platform::ScaleNearest(source, 0, 1).isNull());
}

// On paper a picture's background is paper: the grey that reaches the picture's edge, around
// the object and in a notch open to the edge, but not the grey the object encloses (a window of
// the same grey in its body), nor a grey of another shade.
//   row 0  . . . . . . .      . background grey, # body, o grey inside the body,
//   row 1  . # # # # # .      , another grey (an edge's shade)
//   row 2  . # o o # , .
//   row 3  . # # # # . .      (the notch at row 3, column 5 opens to the right edge)
//   row 4  . . . . . . .
TEST(OnPaper, BackgroundReachedFromTheEdgeOnly)
{
    const char *const drawing[] = {".......", ".#####.", ".#oo#,.", ".####..", "......."};
    const QRgb grey = 0x666666, body = 0x1f5fd0, shade = 0x656565;
    QImage picture(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            const char c = drawing[y][x];
            picture.setPixel(x, y, 0xff000000 | (c == '#' ? body : c == ',' ? shade : grey));
        }
    const QImage paper = platform::OnPaper(picture, grey, 0xffffff);
    ASSERT_EQ(paper.size(), picture.size());
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            const char c = drawing[y][x];
            const QRgb expected = c == '.' ? 0xffffff : c == 'o' ? grey : c == ',' ? shade : body;
            EXPECT_EQ(paper.pixel(x, y) & 0xffffff, expected) << "x " << x << " y " << y;
        }
    EXPECT_TRUE(platform::OnPaper(QImage(), grey, 0xffffff).isNull());
}

TEST_F(WindowTest, ObjectChoiceShowsAtOnceInEveryView)
{
    showSimulation();
    form->ScrollBar1->setValue(7000);
    for (auto [radio, store] : {std::pair{form->RadioButton3, form->Image8},
                                std::pair{form->RadioButton2, form->Image7},
                                std::pair{form->RadioButton1, form->Image4}}) {
        SCOPED_TRACE(store->objectName().toStdString());
        QTest::mouseClick(radio, Qt::LeftButton);
        EXPECT_EQ(form->Image1->bitmap(), store->bitmap());
        EXPECT_EQ(form->Image2->bitmap(), store->bitmap());
        EXPECT_EQ(form->Image5->bitmap(), store->bitmap().copy(0, 0, 50, 90));
        EXPECT_EQ(form->Image6->bitmap(), store->bitmap().copy(50, 0, 75, 90));
    }
    EXPECT_DOUBLE_EQ(model::RealFront, 700.0); // the model is not touched
}

TEST_F(WindowTest, SpeedChangeGoesBackToTheStart)
{
    showSimulation();
    form->ScrollBar1->setValue(8000);
    form->ScrollBar2->setValue(90);
    EXPECT_DOUBLE_EQ(model::RealFront, 500.0);
    EXPECT_EQ(form->Edit7->text(), "0,9");
    EXPECT_EQ(form->Edit1->text(), "435,9 %");
    EXPECT_EQ(form->Edit8->text(), "43,6 %");
    EXPECT_EQ(form->Image2->geometry(), QRect(-45, 224, 545, 90));
    EXPECT_EQ(form->ScrollBar1->value(), 5000); // the thumb shows the object back at the start
}

TEST_F(WindowTest, PositionSliderOnTheLineAndJustPast)
{
    showSimulation();
    form->ScrollBar1->setValue(6250);
    EXPECT_EQ(form->Edit2->text(), "100,0 %");
    EXPECT_EQ(form->Edit3->text(), "0,0 %");
    form->ScrollBar1->setValue(6251);
    EXPECT_EQ(form->Edit2->text(), "99,9 %");
    EXPECT_EQ(form->Edit3->text(), "0,1 %");
    EXPECT_EQ(form->Edit7->text(), "0,8");
}

} // namespace
