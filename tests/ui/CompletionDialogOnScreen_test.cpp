#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>
#include <string>
#include <utility>

#include "framework/AtomnoteState.h"
#include "framework/MessageSink.h"
#include "framework/widgets/QtMessageSink.h"
#include "notes/threadClass.h"
#include "support/widgets/WindowEvents.h"

namespace {

const std::string kEjectExplanation =
    "If you choose \"Eject iPod and Quit\" your iPod should be ejected so that it can be safely disconnected.  "
    "When your iPod is disconnected, you may access Atomnote under the \"Extras > Notes\" menu on your iPod.";

// The completion dialog shown by the Qt message sink, as the installer shows it.
class CompletionDialogOnScreenTest : public ::testing::Test {
 protected:
  ~CompletionDialogOnScreenTest() override {
    InstallMessageSink(previousSink_);
    App().globalMacOSVersion = savedVersion_;
  }

  const threadClass worker_;

 private:
  std::shared_ptr<MessageSink> previousSink_ = InstallMessageSink(std::make_shared<QtMessageSink>());
  double savedVersion_ = App().globalMacOSVersion;
};

// On screen: a real modal dialog, answered here by pressing its buttons.
TEST_F(CompletionDialogOnScreenTest, AnswersWithTheButtonPressed) {
  App().globalMacOSVersion = 10.4;
  for (const auto& [caption, result] :
       {std::pair<QString, bool>{"Eject iPod and Quit", true}, {"Continue Using Installer", false}}) {
    QString shownExplanation;
    QTimer::singleShot(0, [caption, &shownExplanation] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      shownExplanation = box->informativeText();
      for (QAbstractButton* button : box->buttons()) {
        if (button->text() == caption) return button->click();
      }
      box->buttons().first()->click();
      ADD_FAILURE() << "no button " << caption.toStdString();
    });
    EXPECT_EQ(worker_.successInstall(), result) << caption.toStdString();
    EXPECT_EQ(shownExplanation.toStdString(), kEjectExplanation);
  }
}

// Closed with its close box, as the window manager closes it, or with Escape, the dialog keeps
// the installer open, as "Continue Using Installer" does. (That a dialog of its buttons closes, and
// with no answer, the message sink's tests check.)
TEST_F(CompletionDialogOnScreenTest, ClosedWithoutAButtonKeepsTheInstallerOpen) {
  App().globalMacOSVersion = 10.4;
  for (const bool closeBox : {true, false}) {
    SCOPED_TRACE(closeBox ? "close box" : "Escape");
    QTimer::singleShot(0, [closeBox] {
      QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_FALSE(box.isNull());
      if (closeBox) {
        CloseFromTheWindowingSystem(*box);
      } else {
        PressKey(*box, Qt::Key_Escape);
      }
      if (box.isNull() || !box->isVisible()) return;
      // Left up: answered with the eject, which the test does not expect.
      for (QAbstractButton* button : box->buttons()) {
        if (button->text() == "Eject iPod and Quit") return button->click();
      }
    });
    EXPECT_FALSE(worker_.successInstall());
  }
}

}  // namespace
