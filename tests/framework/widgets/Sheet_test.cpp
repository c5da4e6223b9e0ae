#include "framework/widgets/Sheet.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "support/ImageCompare.h"
#include "support/TestSupport.h"
#include "support/widgets/WindowEvents.h"

namespace {

class CountingSheet : public Sheet {
 public:
  int closeEvents = 0;

 protected:
  void Event_Close() override { ++closeEvents; }
};

// Where a sheet hangs in its window: from the top edge of a window without a menu bar, under the
// menu bar of a window with one, which stays in sight.
struct Hanging {
  const char* what;
  bool menuBar;
};

void PrintTo(const Hanging& c, std::ostream* out) { *out << c.what; }

class SheetHangingTest : public ::testing::TestWithParam<Hanging> {};

// The sheet is part of its window, with no window of its own for a windowing system to place,
// dress or hide: it hangs from the top of the window's content area, centred across it, and the
// window shows it there over its controls. When the window changes size it stays centred.
TEST_P(SheetHangingTest, IsDrawnWithinItsWindowFromTheTopOfTheContentAreaCentred) {
  Window window;
  window.setGeometry(100, 80, 600, 400);
  auto* under = new QPushButton("Under the sheet", &window.ContentArea());
  under->setGeometry(150, 20, 300, 60);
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

  sheet.ShowModalWithin(*under);

  ASSERT_TRUE(sheet.isVisible());
  EXPECT_FALSE(sheet.isWindow()) << "a window of its own";
  EXPECT_EQ(sheet.windowHandle(), nullptr);
  EXPECT_EQ(sheet.parentWidget(), &window) << "shown within the control's window";
  EXPECT_EQ(sheet.geometry(), QRect(150, barHeight, 300, 200));
  const QImage shown = window.grab(sheet.geometry()).toImage();
  EXPECT_TRUE(DrawnAlike(sheet.grab().toImage(), shown))
      << "the window does not show the sheet over its controls";

  window.resize(800, 500);
  ASSERT_TRUE(WaitFor([&] { return window.size() == QSize(800, 500); }));
  EXPECT_EQ(sheet.geometry(), QRect(250, barHeight, 300, 200));
}

INSTANTIATE_TEST_SUITE_P(Windows, SheetHangingTest,
                         ::testing::Values(Hanging{"at the top edge of a window without a menu bar", false},
                                           Hanging{"under the menu bar of a window with one", true}),
                         [](const auto& info) { return TestNameOf(info.param.what); });

// A window with a menu bar, a default button and a check box, and a sheet with a check box, a
// default and a cancel button; each counts its buttons' clicks.
class ClickCountingSheet : public CountingSheet {
 public:
  ClickCountingSheet() {
    resize(300, 120);
    // clang-format off
    static const ControlRow kRows[] = {
        {"Choice", ControlKind::CheckBox,   20, 20, 200, 20, "Choice"},
        {"Save",   ControlKind::PushButton, 190, 80, 90, 20, "Save",   {.isDefault = true}},
        {"Cancel", ControlKind::PushButton, 90, 80, 90, 20, "Cancel", {.isCancel = true}},
    };
    // clang-format on
    CreateControls(kRows);
    for (const char* name : {"Save", "Cancel"}) {
      QObject::connect(&ControlAs<QPushButton>(name), &QPushButton::clicked, this, [this, name] {
        clicked.emplace_back(name);
        Close();
      });
    }
  }

  std::vector<std::string> clicked;
};

// The key that answers the sheet, and the button it presses there.
struct Answer {
  const char* what;
  Qt::Key key;
  const char* button;
};

void PrintTo(const Answer& c, std::ostream* out) { *out << c.what; }

class SheetInputTest : public ::testing::TestWithParam<Answer> {
 protected:
  void SetUp() override {
    window_.resize(400, 300);
    // clang-format off
    static const ControlRow kRows[] = {
        {"Install", ControlKind::PushButton, 290, 260, 90, 20, "Install", {.isDefault = true}},
        {"Option",  ControlKind::CheckBox,    20, 260, 200, 20, "Option"},
    };
    // clang-format on
    window_.CreateControls(kRows);
    QObject::connect(&install(), &QPushButton::clicked, [this] { ++installs_; });
    auto* bar = new QMenuBar;
    file_ = bar->addMenu("&File");
    file_->addAction("&Open");
    window_.SetMenuBar(bar);
    ASSERT_TRUE(ShowAndWaitExposed(window_));
    option().setFocus();
  }

  QPushButton& install() const { return window_.ControlAs<QPushButton>("Install"); }
  QCheckBox& option() const { return window_.ControlAs<QCheckBox>("Option"); }

  Window window_;
  QMenu* file_ = nullptr;
  int installs_ = 0;
};

// While the sheet is down the window takes no input and keeps its look: a click on a control or
// on the menu bar does nothing, and the keys the window gets go to the sheet, whose first control
// has the focus: Tab and Backtab go round the sheet's controls only, and Return or Escape answer
// the sheet, never the window. Once the sheet is gone the window takes input again, the focus back
// where it was.
TEST_P(SheetInputTest, TheWindowTakesNoInputAndItsKeysGoToTheSheet) {
  ClickCountingSheet sheet;
  sheet.ShowModalWithin(window_);
  QWidget* const choice = &sheet.ControlAs<QCheckBox>("Choice");
  EXPECT_EQ(window_.focusWidget(), choice) << "the focus is not on the sheet's first control";

  ClickControl(window_, install());
  ClickControl(window_, option());
  QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    window_.AttachedMenuBar()->actionGeometry(file_->menuAction()).center());
  QCoreApplication::processEvents();
  EXPECT_EQ(installs_, 0);
  EXPECT_FALSE(option().isChecked());
  EXPECT_FALSE(file_->isVisible()) << "the menu bar took a click";
  EXPECT_TRUE(install().isEnabled() && option().isEnabled()) << "the controls look disabled";
  EXPECT_EQ(window_.focusWidget(), choice) << "a click gave the window's control the focus";

  std::vector<std::string> focused;
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
    PressKey(window_, key);
    focused.push_back(window_.focusWidget() != nullptr ? window_.focusWidget()->objectName().toStdString()
                                                       : "");
  }
  EXPECT_EQ(focused, (std::vector<std::string>{"Save", "Cancel", "Choice", "Cancel"}));

  PressKey(window_, GetParam().key);
  EXPECT_EQ(sheet.clicked, std::vector<std::string>{GetParam().button});
  EXPECT_FALSE(sheet.isVisible());
  EXPECT_EQ(installs_, 0) << "the key pressed the window's default button";

  EXPECT_EQ(window_.focusWidget(), &option());
  ClickControl(window_, install());
  EXPECT_EQ(installs_, 1) << "the window takes no click after the sheet has gone";
}

INSTANTIATE_TEST_SUITE_P(Keys, SheetInputTest,
                         ::testing::Values(Answer{"Return saves", Qt::Key_Return, "Save"},
                                           Answer{"Escape cancels", Qt::Key_Escape, "Cancel"}),
                         [](const auto& info) { return TestNameOf(info.param.what); });

// Assistive technology finds the sheet as a dialog of its window, named by its title.
TEST(Sheet, AssistiveTechnologyFindsADialogNamedByItsTitle) {
  Window window;
  window.resize(400, 300);
  ASSERT_TRUE(ShowAndWaitExposed(window));
  CountingSheet sheet;
  sheet.resize(200, 100);
  sheet.SetTitle("Choose Units");
  sheet.ShowModalWithin(window);

  QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&sheet);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->role(), QAccessible::Dialog);
  EXPECT_EQ(found->text(QAccessible::Name), "Choose Units");
  ASSERT_NE(found->parent(), nullptr);
  EXPECT_EQ(found->parent()->object(), &window);

  sheet.SetTitle("Units");
  EXPECT_EQ(found->text(QAccessible::Name), "Units");
  sheet.Close();
}

// Only the sheet's own Close takes it away.
TEST(Sheet, ClosesOnlyByItsOwnClose) {
  Window window;
  ASSERT_TRUE(ShowAndWaitExposed(window));
  CountingSheet sheet;
  sheet.ShowModalWithin(window);

  EXPECT_FALSE(sheet.close());
  QCoreApplication::processEvents();
  EXPECT_TRUE(sheet.isVisible());
  EXPECT_EQ(sheet.closeEvents, 0);

  sheet.Close();
  EXPECT_FALSE(sheet.isVisible());
  EXPECT_EQ(sheet.closeEvents, 1);
}

}  // namespace
