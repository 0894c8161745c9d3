// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's lesson controls as a class meets them: predict first (V) hides exactly the answer
// and reveals the state as it is; back to the start (Ctrl+R) is a fresh window, pixel for pixel
// and word for word.
#include "gui_support.h"

#include "model/appearance.h"
#include "model/readouts.h"

#include <QComboBox>

#include <functional>
#include <map>

namespace {

class LessonTest : public ActiveWindowTest {
protected:
    // A window opened afresh, as the program starts, with the simulation in front; at the
    // fastest pace (as this fixture's windows have it) or at the pace a program starts with.
    void reopen(bool fastPace = true)
    {
        form.reset();
        run::ResetState();
        model::ResetState();
        if (fastPace) {
            ActiveWindowTest::SetUp();
        } else {
            WindowTest::SetUp();
            QApplication::setActiveWindow(form.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        }
        showSimulation();
    }
    // The part of the window that design rectangle `design` covers, as painted now.
    QImage part(const QRect &design) const { return grabWindow().copy(form->onScreen(design)); }
    // The seen row with its label and read-outs (less the model switch, which names the world),
    // and the diagram's row of the seen length.
    std::vector<QImage> answer() const
    {
        return {part(QRect(8, 8 + 204, 1000, 180)), part(QRect(8 + 250, 8 + 384, 750, 33)),
                part(QRect(8, 432, 1000, 15))};
    }
};

// Changes a teacher makes while the class predicts: the speed, the world, the place by hand, the
// seen position, and a whole run.
const std::vector<std::pair<const char *, std::function<void(TForm1 &)>>> changes = {
    {"v/c 0,5", [](TForm1 &f) { f.ScrollBar2->setValue(50); }},
    {"world without contraction", [](TForm1 &f) { f.ComboBox1->setCurrentIndex(1); }},
    {"position 620 px", [](TForm1 &f) { f.ScrollBar1->setValue(6200); }},
    {"seen position off", [](TForm1 &f) { f.CheckBox1->click(); }},
    {"v/c 0,9", [](TForm1 &f) { f.ScrollBar2->setValue(90); }},
    {"a run", [](TForm1 &f) { f.Button1->click(); }},
};

TEST_F(LessonTest, PredictHidesExactlyTheAnswerAndRevealsTheStateAsItIs)
{
    showSimulation();
    key(Qt::Key_L); // with the diagram
    ASSERT_TRUE(form->diagramShown());
    key(Qt::Key_V);
    ASSERT_TRUE(form->answerHidden());
    EXPECT_TRUE(form->predictButton->isChecked());
    const std::vector<QImage> hidden = answer();
    auto expectHidden = [this] {
        for (QWidget *w : std::initializer_list<QWidget *>{
                 form->Image2, form->Image5, form->Image6, form->Edit1, form->Edit4, form->Edit5,
                 form->Label8, form->Shape4, form->Shape5, form->Edit10, form->Edit11,
                 form->Edit12})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        // What stays: the upper row, its read-outs, the model switch, the diagram.
        for (QWidget *w : std::initializer_list<QWidget *>{
                 form->Image1, form->Edit2, form->Edit3, form->Edit6, form->Label7,
                 form->ComboBox1, form->PaintBox1, form->Edit9, form->CheckBox1})
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_TRUE(form->Panel1->accessibleDescription().contains("verborgen"));
        EXPECT_TRUE(form->PaintBox1->accessibleDescription().contains("verborgen"));
        EXPECT_FALSE(form->PaintBox1->accessibleDescription().contains("Hinterende"));
    };
    expectHidden();
    for (const auto &[what, change] : changes) {
        SCOPED_TRACE(what);
        const QImage before = grabWindow();
        change(*form);
        QApplication::processEvents();
        EXPECT_NE(grabWindow(), before) << "the change shows elsewhere";
        expectHidden();
        const std::vector<QImage> now = answer();
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_EQ(now[i], hidden[i]) << "part " << i;
    }
    key(Qt::Key_V);
    EXPECT_FALSE(form->answerHidden());
    EXPECT_TRUE(form->Panel1->accessibleDescription().isEmpty());
    const QImage revealed = grabWindow();
    const QString diagramWords = form->PaintBox1->accessibleDescription();

    // A window that never hid the answer, after the same changes.
    reopen();
    key(Qt::Key_L);
    for (const auto &[what, change] : changes)
        change(*form);
    QApplication::processEvents();
    EXPECT_EQ(revealed, grabWindow());
    EXPECT_EQ(diagramWords.toStdString(), form->PaintBox1->accessibleDescription().toStdString());
}

// The button does what V does, and V on the info screen brings the simulation first.
TEST_F(LessonTest, PredictByButtonAndFromTheInfoScreen)
{
    key(Qt::Key_V);
    EXPECT_TRUE(form->Panel4->isHidden());
    EXPECT_TRUE(form->answerHidden());
    EXPECT_FALSE(form->Image2->isVisible());
    QTest::mouseClick(form->predictButton, Qt::LeftButton);
    EXPECT_FALSE(form->answerHidden());
    EXPECT_TRUE(form->Image2->isVisible());
    EXPECT_TRUE(form->Edit1->isVisible());
}

// What a screen reader is told of each control: its name and description, by control.
std::map<QString, QString> spokenWords(const TForm1 &form)
{
    std::map<QString, QString> words;
    for (const QWidget *w : form.findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            words[w->objectName()] = w->accessibleName() + " | " + w->accessibleDescription();
    return words;
}

// Everything changed, during a run: Ctrl+R stops the run and leaves the window as a fresh one.
TEST_F(LessonTest, ResetAllIsAFreshStart)
{
    showSimulation();
    key(Qt::Key_L);
    QTest::mouseClick(form->RadioButton2, Qt::LeftButton); // the rocket
    form->ScrollBar2->setValue(45);
    form->ScrollBar3->setValue(200);
    form->ScrollBar1->setValue(7000);
    form->ComboBox1->setCurrentIndex(2);
    key(Qt::Key_O);
    key(Qt::Key_B);
    key(Qt::Key_V);
    ASSERT_TRUE(form->projectorMode());
    ASSERT_TRUE(form->answerHidden());
    Script script({[&] {
        return model::RealFront > 520 && (key(Qt::Key_R, Qt::ControlModifier), true);
    }});
    key(Qt::Key_S); // the run goes on inside this key press until Ctrl+R stops it
    ASSERT_TRUE(script.finished());
    EXPECT_EQ(run::ActiveRuns, 0);
    EXPECT_DOUBLE_EQ(model::RealFront, 500.0);
    EXPECT_FALSE(form->projectorMode());
    EXPECT_FALSE(form->diagramShown());
    const QImage reset = grabWindow();
    const auto resetWords = spokenWords(*form);
    const QString resetFocus = QApplication::focusWidget()->objectName();

    reopen(/*fastPace=*/false);
    EXPECT_EQ(resetFocus, QApplication::focusWidget()->objectName());
    EXPECT_EQ(reset, grabWindow());
    const auto freshWords = spokenWords(*form);
    for (const auto &[control, words] : freshWords)
        EXPECT_EQ(resetWords.at(control).toStdString(), words.toStdString()) << control.toStdString();
}

// The button does what Ctrl+R does; with the diagram chosen at the start, it comes back with it.
TEST_F(LessonTest, ResetAllByButtonKeepsTheDiagramChosenAtTheStart)
{
    form.reset();
    model::ResetState();
    form = std::make_unique<TForm1>();
    form->Button8->setChecked(true); // as --diagram does it, before the window is shown
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    showSimulation();
    ASSERT_TRUE(form->diagramShown());
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    ASSERT_FALSE(form->diagramShown());
    form->ScrollBar2->setValue(60);
    QTest::mouseClick(form->resetAllButton, Qt::LeftButton);
    EXPECT_TRUE(form->diagramShown());
    EXPECT_DOUBLE_EQ(model::Beta, 0.8);
}

// What a screen reader hears after Reset and after a whole run is what a window opened afresh
// and put at the same state by hand says: the slider names the object's place, the diagram the
// light that arrives now.
TEST_F(LessonTest, DescriptionsAfterResetAndAfterARunAreThoseOfTheState)
{
    showSimulation();
    key(Qt::Key_L);
    form->ScrollBar1->setValue(7000);
    ASSERT_EQ(form->ScrollBar1->accessibleDescription().toStdString(), "Vorderende bei x = 700 px");
    key(Qt::Key_R);
    EXPECT_EQ(form->ScrollBar1->accessibleDescription().toStdString(), "Vorderende bei x = 500 px");

    key(Qt::Key_S); // a whole run, to the end mark
    ASSERT_EQ(run::ActiveRuns, 0);
    const double end = model::RealFront;
    const QString slider = form->ScrollBar1->accessibleDescription();
    const QString diagram = form->PaintBox1->accessibleDescription();

    reopen();
    key(Qt::Key_L);
    form->ScrollBar1->setValue(qRound(end * 10));
    ASSERT_NEAR(model::RealFront, end, 1e-6); // the run's steps add up to the end mark
    EXPECT_EQ(slider.toStdString(), form->ScrollBar1->accessibleDescription().toStdString());
    EXPECT_EQ(diagram.toStdString(), form->PaintBox1->accessibleDescription().toStdString());
}

// Where the seen picture leaves the panel, the arrow at that edge says so, with the whole seen
// length; where it does not, no arrow. At the start at v/c 0,89 and 0,9, in the world without
// contraction (500 %), at the seen place, and over a pass.
TEST_F(LessonTest, AnArrowWhereTheSeenPictureLeavesThePanel)
{
    showSimulation();
    const struct {
        const char *what;
        int speed, world;
        bool diagram; // with the diagram, at the seen place
    } rows[] = {{"v/c 0,88", 88, 0, false}, {"v/c 0,89", 89, 0, false}, {"v/c 0,9", 90, 0, false},
                {"without contraction", 80, 1, false}, {"seen place, v/c 0,5", 50, 0, true},
                {"seen place, v/c 0,8", 80, 0, true}};
    int beyond = 0, within = 0;
    for (const auto &row : rows) {
        if (form->diagramShown() != row.diagram)
            key(Qt::Key_L);
        form->ComboBox1->setCurrentIndex(row.world);
        form->ScrollBar2->setValue(row.speed);
        for (int position = 5000; position <= 9500; position += 500) {
            SCOPED_TRACE(testing::Message() << row.what << ", position " << position);
            form->ScrollBar1->setValue(position);
            const bool split = form->Image5->isVisible();
            const QWidget *rear = split ? form->Image5 : form->Image2;
            const QWidget *front = split ? form->Image6 : form->Image2;
            const bool left = rear->x() < 0, right = front->geometry().right() >= form->Panel1->width();
            EXPECT_EQ(form->seenBeyondLeft->isVisible(), left);
            EXPECT_EQ(form->seenBeyondRight->isVisible(), right);
            if (left) {
                EXPECT_TRUE(form->seenBeyondLeft->text().startsWith("◀"));
                EXPECT_TRUE(form->seenBeyondLeft->text().endsWith(form->Edit1->text()))
                    << form->seenBeyondLeft->text().toStdString();
                EXPECT_EQ(form->seenBeyondLeft->x(),
                          form->onScreen(QRect(8 + 2, 0, 1, 1)).x() - form->Panel1->x())
                    << "at the panel's left edge";
            }
            (left || right ? beyond : within) += 1;
        }
    }
    EXPECT_GT(beyond, 0);
    EXPECT_GT(within, 0);
    // The answer hidden: no arrow gives it away.
    form->ScrollBar2->setValue(90);
    ASSERT_TRUE(form->seenBeyondLeft->isVisible());
    key(Qt::Key_V);
    EXPECT_FALSE(form->seenBeyondLeft->isVisible());
}

// The arrow's words give the whole seen length that the read-out shows, also where a run's step
// moved the object and it was put back (a slider, Reset, a moment) before the frame that writes
// the step's texts: the words once kept the step's length, which no read-out ever showed.
TEST_F(LessonTest, TheArrowGivesTheReadoutsLengthAfterAStepPutBack)
{
    showSimulation();
    // Without contraction at v/c 0,9 the seen picture is ten times as long as the object while
    // it approaches: passing the observer, its rear part still leaves the panel on the left, and
    // each step changes the seen length.
    form->ComboBox1->setCurrentIndex(1);
    form->ScrollBar2->setValue(90);
    form->ScrollBar1->setValue(6400);
    ASSERT_TRUE(form->seenBeyondLeft->isVisible());
    const double front = model::RealFront;
    const QString shown = form->Edit1->text();
    model::UpdateApparentPosition(front + 2);
    form->ShowState(/*deferToFrame=*/true); // a run's step: its texts wait for the next frame
    ASSERT_NE(model::ReadoutTexts().apparentLength, shown.toStdString());
    model::UpdateApparentPosition(front);
    form->ShowState(); // put back before that frame
    QApplication::processEvents(); // the frame
    EXPECT_EQ(form->Edit1->text(), shown);
    EXPECT_TRUE(form->seenBeyondLeft->text().endsWith(shown))
        << form->seenBeyondLeft->text().toStdString() << " beside the read-out "
        << shown.toStdString();
}

} // namespace
