#include "framework/widgets/Sheet.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <ostream>

#include "support/TestSupport.h"
#include "support/widgets/WindowEvents.h"

namespace {

class CountingSheet : public Sheet {
 public:
  int closeEvents = 0;

 protected:
  void Event_Close() override { ++closeEvents; }
};

// A sheet comes down from the top edge of its window, centred across it, modal to that window.
TEST(Sheet, ShownModalWithinAWindowAtItsTopEdgeCentred) {
  Window window;
  window.setGeometry(100, 80, 600, 400);
  ASSERT_TRUE(ShowAndWaitExposed(window));
  QWidget inner(&window);
  CountingSheet sheet;
  sheet.resize(300, 200);

  sheet.ShowModalWithin(inner);
  ASSERT_TRUE(WaitExposed(sheet));

  EXPECT_EQ(sheet.parentWidget(), &window) << "attached to the control's window";
  EXPECT_EQ(sheet.windowModality(), Qt::WindowModal);
  EXPECT_EQ(sheet.frameGeometry().topLeft(), QPoint(100 + 150, 80)) << "the frame just below the title";
  EXPECT_FALSE(sheet.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(sheet.windowFlags() & Qt::WindowMinimizeButtonHint);
}

// Where a sheet hangs in its window: from the top edge of a window without a menu bar, under the
// menu bar of a window with one, which stays in sight.
struct Hanging {
  const char* what;
  bool menuBar;
};

void PrintTo(const Hanging& c, std::ostream* out) { *out << c.what; }

class SheetHangingTest : public ::testing::TestWithParam<Hanging> {};

// The sheet hangs from the top of its window's content area, centred across the window, and stays
// there when the window moves: when the windowing system places the window only after the sheet
// came down (a sheet shown as the window opens), and when the person drags the window.
TEST_P(SheetHangingTest, FromTheTopOfTheContentAreaCentredFollowingTheWindow) {
  Window window;
  window.setGeometry(100, 80, 600, 400);
  if (GetParam().menuBar) {
    auto* bar = new QMenuBar;
    bar->addMenu("&File");
    window.SetMenuBar(bar);
  }
  ASSERT_TRUE(ShowAndWaitExposed(window));
  const int barHeight = window.AttachedMenuBar() != nullptr ? window.AttachedMenuBar()->height() : 0;
  ASSERT_EQ(barHeight > 0, GetParam().menuBar);
  CountingSheet sheet;
  sheet.resize(300, 200);
  const auto hangingPlace = [&] { return window.geometry().topLeft() + QPoint(150, barHeight); };

  sheet.ShowModalWithin(window);
  ASSERT_TRUE(WaitExposed(sheet));
  EXPECT_EQ(sheet.frameGeometry().topLeft(), hangingPlace())
      << "at " << sheet.frameGeometry().x() << "," << sheet.frameGeometry().y();

  window.move(220, 140);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.pos() == QPoint(220, 140); }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return sheet.frameGeometry().topLeft() == hangingPlace(); }))
      << "at " << sheet.frameGeometry().x() << "," << sheet.frameGeometry().y();
}

INSTANTIATE_TEST_SUITE_P(Windows, SheetHangingTest,
                         ::testing::Values(Hanging{"at the top edge of a window without a menu bar", false},
                                           Hanging{"under the menu bar of a window with one", true}),
                         [](const auto& info) { return TestNameOf(info.param.what); });

// Only the sheet's own Close takes it away.
TEST(Sheet, ClosesOnlyByItsOwnClose) {
  Window window;
  ASSERT_TRUE(ShowAndWaitExposed(window));
  CountingSheet sheet;
  sheet.ShowModalWithin(window);
  ASSERT_TRUE(WaitExposed(sheet));

  sheet.windowHandle()->close();
  EXPECT_FALSE(sheet.close());
  QCoreApplication::processEvents();
  EXPECT_TRUE(sheet.isVisible());
  EXPECT_EQ(sheet.closeEvents, 0);

  sheet.Close();
  EXPECT_FALSE(sheet.isVisible());
  EXPECT_EQ(sheet.closeEvents, 1);
}

}  // namespace
