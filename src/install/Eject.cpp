#include "install/Eject.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstring>
#include <string>

#include "framework/Application.h"
#include "framework/AtomnoteState.h"
#include "framework/Exceptions.h"
#include "framework/HelperProcess.h"
#include "framework/Launch.h"
#include "framework/MessageSink.h"
#include "framework/TextOutputStream.h"
#include "framework/Yield.h"
#include "install/InstallMessages.h"
#include "install/ProgressDisplay.h"

namespace {

// Unmounting flushes what is still to be written to the iPod, which may take a while on a slow
// one; a helper still running after this long is stopped.
constexpr std::chrono::milliseconds kEjectTimeLimit = std::chrono::minutes(2);
const char* const kHelperPrefix = "EjectIpod: ";

std::chrono::milliseconds& EjectTimeLimitForTesting() {
  static std::chrono::milliseconds limit{0};
  return limit;
}

// What the helper said on standard error, one line per reason, without its name in front; its
// exit code when it said nothing.
std::string HelperReason(const HelperProcess& helper) {
  std::string reason;
  const std::string said = helper.ErrorOutput();
  for (const QString& line :
       QString::fromLocal8Bit(QByteArray(said.data(), static_cast<qsizetype>(said.size()))).split('\n')) {
    QString text = line.trimmed();
    if (text.startsWith(kHelperPrefix))
      text = text.mid(static_cast<int>(std::strlen(kHelperPrefix))).trimmed();
    if (text.isEmpty()) continue;
    if (!reason.empty()) reason += EndOfLine;
    reason += text.toStdString();
  }
  if (!reason.empty()) return reason;
  if (!helper.ExitedNormally()) return EjectHelperStoppedReason();
  return EjectHelperExitCodeReason(helper.ExitCode());
}

}  // namespace

FolderItem EjectHelper() {
  return Application::RunningExecutable().Parent().Parent().Child("Resources").Child("EjectIpod.app");
}

void ejectiPodMethod() {
  if (App().globalMacOSVersion < kFirstVersionWithEject) return;
  const FolderItem helper = EjectHelper();
  if (!helper.Exists()) {
    MsgBox(EjectFailedMessage());
    return;
  }
  // A helper that is there but cannot be started is an error for the caller to report; the
  // person would otherwise think the iPod was being ejected.
  if (!Launch(helper, true)) throw RuntimeException("could not start " + helper.ShellPath());
}

bool ejectmenuitem::Event_Action() {
  ejectiPodMethod();
  return false;
}

bool ejectiPodAndWait() {
  if (App().globalMacOSVersion < kFirstVersionWithEject) return true;
  const FolderItem helper = EjectHelper();
  // Without the helper the iPod stays mounted: the person hears how to eject it by hand, and the
  // installer stays open, as when the helper fails.
  if (!helper.Exists()) {
    MsgBox(EjectFailedMessage());
    return false;
  }
  HelperProcess process;
  if (!process.Start(helper)) throw RuntimeException("could not start " + helper.ShellPath());
  CurrentProgressDisplay().Open("Ejecting…", "Ejecting iPod...");
  process.WaitForEnd(EjectTimeLimitForTesting().count() > 0 ? EjectTimeLimitForTesting() : kEjectTimeLimit);
  CurrentProgressDisplay().Close();
  // The person quit while the iPod was being ejected: the eject they asked for goes on to its end
  // without the installer, which neither stops the helper nor waits for it, and says nothing.
  EndWorkIfQuitAsked();
  if (process.IsRunning()) {
    process.Kill();
    MsgBox(EjectFailedBecauseMessage(EjectTookTooLongReason()));
    return false;
  }
  if (process.ExitedNormally() && process.ExitCode() == 0) return true;
  MsgBox(EjectFailedBecauseMessage(HelperReason(process)));
  return false;
}

void SetEjectTimeLimitForTesting(std::chrono::milliseconds limit) { EjectTimeLimitForTesting() = limit; }
