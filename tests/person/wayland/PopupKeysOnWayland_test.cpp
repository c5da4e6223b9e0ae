#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "person/wayland/OnWaylandFixture.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Places in the main window's content area, as its control table gives them.
const QRect kSpellingPopup(452, 315, 156, 20);
const QRect kCustomizeUnitsButton(435, 179, 173, 20);
// Places in the units sheet.
const char kUnitsSheetTitle[] = "Customize Units";
const QRect kMeltingPointPopup(202, 46, 98, 20);
const QRect kBoilingPointPopup(202, 78, 98, 20);

// Where a popup's open list shows on the screen and the popup itself does not: its rows below the
// popup, left of the pointer that clicked the popup's middle (the pointer is drawn on the screen).
QRect BelowPopup(const QRect& popupOnScreen) {
  return QRect(popupOnScreen.left() + 2, popupOnScreen.bottom() + 3, popupOnScreen.width() / 2 - 12, 16);
}

class PopupKeysOnWaylandTest : public OnWaylandTest {
 protected:
  // Clicks the popup at that place of the screen and waits until its list shows; the list as
  // shown, or an empty picture when it never opened.
  QImage OpenList(const QRect& popupOnScreen) const {
    const QRect below = BelowPopup(popupOnScreen);
    const QImage closed = wayland_->Capture(below);
    if (closed.isNull() || !wayland_->ClickAt(popupOnScreen.center())) return {};
    return wayland_->CaptureWhen(
        below, [&](const QImage& now) { return now != closed; }, kStartMs);
  }
  // Waits until the list opened at the popup no longer shows; whether it went.
  bool WaitForListGone(const QRect& popupOnScreen, const QImage& open) const {
    return !wayland_
                ->CaptureWhen(
                    BelowPopup(popupOnScreen), [&](const QImage& now) { return now != open; }, kStartMs)
                .isNull();
  }
};

// With an iPod attached, the spelling popup opens at a click, and Down and Return, pressed on the
// compositor's keyboard, pick "British English": the open list takes the Return, so Install, the
// main window's default button, is not pressed. The click on "Customize Units" that follows is
// taken after the keys: its sheet comes down, and no install has started or written anything.
TEST_F(PopupKeysOnWaylandTest, ReturnInTheOpenSpellingListStartsNoInstall) {
  ASSERT_NO_FATAL_FAILURE(StartInstaller());
  const QRect popup = OnScreen(kSpellingPopup);
  const QImage list = OpenList(popup);
  ASSERT_FALSE(list.isNull()) << "the spelling popup never opened";
  ASSERT_TRUE(wayland_->Type("Down Return"));
  ASSERT_TRUE(WaitForListGone(popup, list)) << "the spelling popup stayed open";

  ASSERT_NO_FATAL_FAILURE(Click(kCustomizeUnitsButton));
  // The first window the installer shows after the keys: the units sheet, or what an install that
  // Return started shows (its progress window, its completion dialog), which holds the click back.
  const auto next = wayland_->WaitForWindow(
      installer_->Pid(),
      [&](const HeadlessWayland::WindowInfo& window) { return window.id != main_.id && HasTitleBar(window); },
      kInstallMs);
  ASSERT_TRUE(next) << "no window came after the click on Customize Units";
  EXPECT_EQ(next->title, kUnitsSheetTitle)
      << "Return in the open spelling list pressed Install: the installer showed \"" << next->title
      << "\" in place of the units sheet (windows now: " << OtherWindows() << ")";
  EXPECT_FALSE(fs::exists(pod_->Notes() / "Atomnote"))
      << "Return in the open spelling list pressed Install: the notes were written to the iPod";
}

// In the units sheet a unit's popup opens at a click, and Down with Return or Escape, pressed on
// the compositor's keyboard, act on its open list alone: the sheet is neither saved nor cancelled.
// Another popup of the sheet, clicked after the keys, still opens in it.
struct UnitListKeyCase {
  const char* what;
  const char* keys;
};

void PrintTo(const UnitListKeyCase& c, std::ostream* out) { *out << c.what; }

class UnitListKeysOnWaylandTest : public PopupKeysOnWaylandTest,
                                  public ::testing::WithParamInterface<UnitListKeyCase> {};

TEST_P(UnitListKeysOnWaylandTest, TheKeyActsOnTheOpenListAlone) {
  const UnitListKeyCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartInstaller());
  ASSERT_NO_FATAL_FAILURE(Click(kCustomizeUnitsButton));
  const auto sheet = wayland_->WaitForWindow(installer_->Pid(), TitledOnWayland(kUnitsSheetTitle), kStartMs);
  ASSERT_TRUE(sheet) << "the units sheet never came down";
  ASSERT_FALSE(wayland_->CaptureWhenDrawn(*sheet, kStartMs).isNull()) << "the units sheet was never drawn";
  const QPoint sheetTopLeft = sheet->geometry.topLeft();

  const QRect boilingPoint = kBoilingPointPopup.translated(sheetTopLeft);
  const QImage list = OpenList(boilingPoint);
  ASSERT_FALSE(list.isNull()) << "the boiling point's popup never opened";
  ASSERT_TRUE(wayland_->Type(c.keys));
  ASSERT_TRUE(WaitForListGone(boilingPoint, list)) << "the boiling point's popup stayed open";

  // The click is taken after the keys: once its list shows, the keys have done all they do. A sheet
  // they closed shows no list.
  const QRect meltingPoint = kMeltingPointPopup.translated(sheetTopLeft);
  const QImage before = wayland_->Capture(BelowPopup(meltingPoint));
  ASSERT_TRUE(wayland_->ClickAt(meltingPoint.center()));
  const auto sheetShown = [&] {
    const std::vector<HeadlessWayland::WindowInfo> windows = wayland_->WindowsOf(installer_->Pid());
    return std::any_of(windows.begin(), windows.end(), TitledOnWayland(kUnitsSheetTitle));
  };
  wayland_->WaitUntil([&] { return wayland_->Capture(BelowPopup(meltingPoint)) != before || !sheetShown(); },
                      kStartMs);
  EXPECT_TRUE(sheetShown()) << c.keys << " in the open unit list answered the sheet: it closed (windows now: "
                            << OtherWindows() << ")";
}

INSTANTIATE_TEST_SUITE_P(Keys, UnitListKeysOnWaylandTest,
                         ::testing::Values(UnitListKeyCase{"Down then Return", "Down Return"},
                                           UnitListKeyCase{"Down then Escape", "Down Escape"}),
                         [](const auto& info) { return TestNameOf(info.param.what); });

}  // namespace
