// SPDX-License-Identifier: GPL-3.0-or-later
// The program's life as a user lives it: start-up, a whole run, a change of object, the close.
// Built with LeakSanitizer, this binary fails at exit if any of it leaked; and ten runs in a row
// must not make the heap grow.
#include "gui_support.h"

#include "model/appearance.h"

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// From AddressSanitizer's runtime: the bytes its allocator holds for the program.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

std::size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

TEST(Lifecycle, StartRunChangeObjectClose)
{
    run::ResetState();
    model::ResetState();
    auto form = std::make_unique<TForm1>();
    form->ScrollBar3->setValue(10);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(form->Button7, Qt::LeftButton);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_GE(model::RealFront, 950.0);
    QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    form.reset();
    QApplication::processEvents();
}

TEST_F(WindowTest, TenRunsInARowDoNotGrowTheHeap)
{
    form->ScrollBar3->setValue(10);
    showSimulation();
    auto runs = [this](int count) {
        for (int i = 0; i < count; ++i) {
            QTest::mouseClick(i % 2 ? form->RadioButton3 : form->RadioButton2, Qt::LeftButton);
            QTest::mouseClick(form->Button1, Qt::LeftButton);
            QTest::qWait(20); // the last frame is painted
        }
    };
    runs(2); // caches of fonts, glyphs and scaled pictures fill here
    const std::size_t before = heapInUse();
    runs(10);
    const std::size_t after = heapInUse();
    EXPECT_LT(after, before + 64 * 1024) << before << " bytes before, " << after << " after";
}

} // namespace
