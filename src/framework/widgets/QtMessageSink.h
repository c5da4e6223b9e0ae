#pragma once

#include "framework/MessageSink.h"

// Shows each message as a real application-modal Qt message box and waits for OK; a message
// dialog likewise, with its captions, waiting for one of its buttons or for it to be closed (its
// close box, Escape): closed, it answers with its cancel button, with its one button when it
// shows only one, else with none.
class QtMessageSink : public MessageSink {
 public:
  void ShowMessageBox(const MessageBoxRecord& message) override;
  MessageDialogAnswer ShowMessageDialog(const MessageDialogRecord& dialog) override;
};
