#include "framework/widgets/QtMessageSink.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/widgets/Window.h"
#include "support/widgets/WindowEvents.h"

namespace {

// Joins the characters on either side, so a line never breaks between them; shows nothing.
constexpr QChar kWordJoiner(0x2060);

TEST(QtMessageSinkTest, ShowsAModalBoxWithTitleIconAndText) {
  QString seenTitle;
  QString seenText;
  QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
  bool seenModal = false;
  // Answers the box once it is on screen.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    seenTitle = box->windowTitle();
    seenText = box->text();
    seenIcon = box->icon();
    seenModal = box->isModal();
    box->accept();
  });

  QtMessageSink().ShowMessageBox({"Error #722: British translation failure.", 48, "Error"});

  EXPECT_EQ(seenTitle, "Error");
  EXPECT_EQ(seenText, "Error #722: British translation failure.");
  EXPECT_EQ(seenIcon, QMessageBox::Warning);
  EXPECT_TRUE(seenModal);
}

// Counts the times a window becomes the active window.
class ActivationCounter : public QObject {
 public:
  int activations = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
      ++activations;
    return false;
  }
};

// A box takes the keyboard back when a window it blocks becomes active. With a second box shown
// over the first (a message while it is up), only the box in front does: the two boxes never hand
// the keyboard to each other in turn.
TEST(QtMessageSinkTest, AWindowBlockedByTwoBoxesGivesTheKeyboardToTheFrontOne) {
  Window blocked;
  blocked.resize(200, 100);
  blocked.Show();
  ActivationCounter counter;
  int activationsAfterSettling = -1;
  QString frontTitle;
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      auto* front = qobject_cast<QMessageBox*>(modal);
      if (front == nullptr) {
        // No second box came up: the test finds none in front below, and nothing is left waiting.
        if (modal != nullptr) modal->close();
        return;
      }
      blocked.activateWindow();
      qApp->installEventFilter(&counter);
      for (int i = 0; i < 200; ++i) QCoreApplication::processEvents();
      activationsAfterSettling = counter.activations;
      frontTitle =
          QApplication::activeWindow() != nullptr ? QApplication::activeWindow()->windowTitle() : QString();
      qApp->removeEventFilter(&counter);
      front->accept();
    });
    QtMessageSink().ShowMessageBox({"the second message", 0, "Second"});
    if (auto* first = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) first->accept();
  });

  QtMessageSink().ShowMessageBox({"the first message", 0, "First"});

  EXPECT_EQ(frontTitle, "Second") << "the box in front did not get the keyboard back";
  EXPECT_LE(activationsAfterSettling, 10) << "the boxes handed the keyboard to each other in turn";
}

// The places where a word-wrapped line of the text starts, after the first, when it is laid out
// in the font at that width as a label lays out its text. Counted in the text as a person sees it:
// the characters that show nothing (word joiners) are left out.
std::vector<qsizetype> LineStartsSeen(const QString& text, const QFont& font, int width) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  std::vector<qsizetype> starts;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    if (line.textStart() > 0)
      starts.push_back(line.textStart() - text.left(line.textStart()).count(kWordJoiner));
  }
  layout.endLayout();
  return starts;
}

// The first line break inside one of the addresses when the label's text (text as a person sees
// it) is laid out in its font at each width from the widest address's own to the whole text's,
// told as a message; empty when every address stays whole on one line.
std::string FirstBreakInside(const QStringList& addresses, const QString& text, const QString& labelText,
                             const QFont& labelFont) {
  const QFontMetrics metrics(labelFont);
  int widest = 0;
  for (const QString& address : addresses) widest = std::max(widest, metrics.horizontalAdvance(address));
  for (int width = widest; width <= metrics.horizontalAdvance(text); ++width) {
    for (const qsizetype start : LineStartsSeen(labelText, labelFont, width)) {
      for (const QString& address : addresses) {
        const qsizetype begin = text.indexOf(address);
        if (start > begin && start < begin + address.size()) {
          return "at " + std::to_string(width) + " pixels a line starts with \"" +
                 text.mid(start, 20).toStdString() + "\", inside " + address.toStdString();
        }
      }
    }
  }
  return {};
}

// A web address in a message, an explanation or a message box stays whole on one line however
// wide its label is: from the widest address's own width to the whole text's, no line starts
// inside an address, and the label shows the text as it is.
TEST(QtMessageSinkTest, KeepsEachAddressWholeOnOneLine) {
  const QString text(
      "Your web browser could not be started. To see the page, open https://www.hollowbrookworks.com/downloads/ "
      "in your browser, or visit www.hollowbrookworks.com/support/ on another computer.");
  const QStringList addresses{"https://www.hollowbrookworks.com/downloads/",
                              "www.hollowbrookworks.com/support/"};
  struct Case {
    const char* what;
    std::function<void()> show;
  };
  const std::string shown = text.toStdString();
  const Case cases[] = {
      {"a message box",
       [&] {
         QtMessageSink().ShowMessageBox({shown, 0, ""});
       }},
      {"a dialog's message",
       [&] {
         QtMessageSink().ShowMessageDialog({0, shown, "", {"OK", true}, {}, {}});
       }},
      {"a dialog's explanation",
       [&] {
         QtMessageSink().ShowMessageDialog({0, "Done.", shown, {"OK", true}, {}, {}});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString labelText;
    QFont labelFont;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (QString(label->text()).remove(kWordJoiner) != text) continue;
        labelText = label->text();
        labelFont = label->font();
      }
      box->buttons().first()->click();
    });
    c.show();
    ASSERT_FALSE(labelText.isEmpty()) << "no label shows the text";
    const QFontMetrics metrics(labelFont);
    EXPECT_EQ(metrics.horizontalAdvance(labelText), metrics.horizontalAdvance(text))
        << "the label shows more";

    EXPECT_EQ(FirstBreakInside(addresses, text, labelText, labelFont), "");
  }
}

// What the real dialog showed when the timer answered it.
struct ShownDialog {
  QString text;
  QString informativeText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList captions;
  Qt::TextFormat explanationFormat = Qt::AutoText;
  bool modal = false;
};

// Presses the button captioned caption once the dialog is on screen, noting what it showed.
void PressWhenShown(const QString& caption, ShownDialog& shown) {
  QTimer::singleShot(0, [caption, &shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown.text = box->text();
    shown.informativeText = box->informativeText();
    shown.icon = box->icon();
    shown.modal = box->isModal();
    for (const QLabel* label : box->findChildren<QLabel*>()) {
      if (label->text() == box->informativeText()) shown.explanationFormat = label->textFormat();
    }
    QAbstractButton* pressed = nullptr;
    for (QAbstractButton* button : box->buttons()) {
      shown.captions.append(button->text());
      if (button->text() == caption) pressed = button;
    }
    if (pressed == nullptr) pressed = box->buttons().first();  // the test fails on the answer
    pressed->click();
  });
}

MessageDialogRecord CompletionLikeDialog() {
  return {0,
          "Done & installed.",
          "Look under the \"Extras > Notes\" menu <b>now</b>.",
          {"Eject & Quit", true},
          {"Continue", true},
          {"Cancel", false}};
}

TEST(QtMessageDialogTest, ShowsTheTextsAndTheShownButtonsAsPlainText) {
  ShownDialog shown;
  PressWhenShown("Continue", shown);
  QtMessageSink().ShowMessageDialog(CompletionLikeDialog());

  EXPECT_EQ(shown.text, "Done & installed.");
  EXPECT_EQ(shown.informativeText, "Look under the \"Extras > Notes\" menu <b>now</b>.");
  EXPECT_EQ(shown.explanationFormat, Qt::PlainText);
  EXPECT_EQ(shown.icon, QMessageBox::Information);
  EXPECT_TRUE(shown.modal);
  // An "&" in a caption is shown, not taken as a shortcut mark.
  EXPECT_EQ(shown.captions.size(), 2);
  EXPECT_TRUE(shown.captions.contains("Eject && Quit"));
  EXPECT_TRUE(shown.captions.contains("Continue"));
}

TEST(QtMessageDialogTest, AnswersWithTheButtonPressed) {
  struct Case {
    QString caption;
    MessageDialogAnswer answer;
  };
  for (const Case& c : {Case{"Eject && Quit", MessageDialogAnswer::Action},
                        Case{"Continue", MessageDialogAnswer::AlternateAction},
                        Case{"Cancel", MessageDialogAnswer::Cancel}}) {
    MessageDialogRecord dialog = CompletionLikeDialog();
    dialog.cancelButton.visible = true;
    ShownDialog shown;
    PressWhenShown(c.caption, shown);
    EXPECT_EQ(QtMessageSink().ShowMessageDialog(dialog), c.answer) << c.caption.toStdString();
  }
}

// How a person ends a dialog other than with a click on one of its buttons.
enum class Dismissal { CloseBox, Escape, Return };

void Dismiss(QMessageBox& box, Dismissal how) {
  switch (how) {
    case Dismissal::CloseBox:
      CloseFromTheWindowingSystem(box);
      break;
    case Dismissal::Escape:
      PressKey(box, Qt::Key_Escape);
      break;
    case Dismissal::Return:
      PressKey(box, Qt::Key_Return);
      break;
  }
}

// The dialogs by the buttons they show, and what closing each, or pressing Return in it, answers:
// the cancel button when it has one, the one button of a notice, no button when neither; Return
// presses the action button, the default.
TEST(QtMessageDialogTest, ClosedWithoutAClickAnswersWithItsCancelButtonOrNone) {
  struct Case {
    const char* what;
    bool alternate;
    bool cancel;
    Dismissal how;
    MessageDialogAnswer answer;
  };
  const Case cases[] = {
      {"two buttons, close box", true, false, Dismissal::CloseBox, MessageDialogAnswer::None},
      {"two buttons, Escape", true, false, Dismissal::Escape, MessageDialogAnswer::None},
      {"two buttons, Return", true, false, Dismissal::Return, MessageDialogAnswer::Action},
      {"with Cancel, close box", true, true, Dismissal::CloseBox, MessageDialogAnswer::Cancel},
      {"with Cancel, Escape", true, true, Dismissal::Escape, MessageDialogAnswer::Cancel},
      {"with Cancel, Return", true, true, Dismissal::Return, MessageDialogAnswer::Action},
      {"a notice, close box", false, false, Dismissal::CloseBox, MessageDialogAnswer::Action},
      {"a notice, Escape", false, false, Dismissal::Escape, MessageDialogAnswer::Action},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MessageDialogRecord dialog = CompletionLikeDialog();
    dialog.alternateActionButton.visible = c.alternate;
    dialog.cancelButton.visible = c.cancel;
    bool closeBox = false;
    bool closed = false;
    QTimer::singleShot(0, [&c, &closeBox, &closed] {
      QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_FALSE(box.isNull());
      closeBox = HasCloseBox(*box);
      Dismiss(*box, c.how);
      closed = box.isNull() || !box->isVisible();
      // A dialog left up is answered with one of its buttons, so the test ends.
      if (!closed) box->buttons().last()->click();
    });
    EXPECT_EQ(QtMessageSink().ShowMessageDialog(dialog), c.answer);
    EXPECT_TRUE(closed) << "the dialog stayed up";
    EXPECT_TRUE(closeBox);
  }
}

}  // namespace
