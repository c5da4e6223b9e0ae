/*
 * Drives the test's X display through xdotool: each method builds one xdotool command and hands it
 * to Run, which runs it on this display with its output discarded. Run reports true only when
 * xdotool started, ended within a minute, was not killed by a signal and exited with code 0.
 */
#include "person/PersonAtScreen.h"

#include <sstream>
#include <vector>

#include "support/ChildProcess.h"

bool PersonAtScreen::Run(const std::vector<std::string>& arguments) const {
  ChildProcess xdotool("xdotool", arguments,
                       {.environment = {{"DISPLAY", displayName_}}, .output = "/dev/null"});
  return xdotool.Started() && xdotool.Finish(std::chrono::seconds(60)) && xdotool.ExitedNormally() &&
         xdotool.ExitCode() == 0;
}

bool PersonAtScreen::ClickAt(QPoint screenPoint) const {
  // --sync makes xdotool wait until the pointer has arrived before it clicks.
  return Run({"mousemove", "--sync", std::to_string(screenPoint.x()), std::to_string(screenPoint.y()),
              "click", "1"});
}

bool PersonAtScreen::MoveTo(QPoint screenPoint) const {
  return Run({"mousemove", "--sync", std::to_string(screenPoint.x()), std::to_string(screenPoint.y())});
}

bool PersonAtScreen::MoveWindow(unsigned long window, QPoint screenPoint) const {
  return Run({"windowmove", "--sync", std::to_string(window), std::to_string(screenPoint.x()),
              std::to_string(screenPoint.y())});
}

bool PersonAtScreen::TypeInto(unsigned long window, const std::string& keys) const {
  std::vector<std::string> arguments = {"windowfocus", std::to_string(window), "key", "--clearmodifiers"};
  std::istringstream names(keys);
  // Splits keys on whitespace, so "Tab space" gives two key names; an empty string adds no names.
  for (std::string name; names >> name;) arguments.push_back(name);
  return Run(arguments);
}

bool PersonAtScreen::Type(const std::string& keys) const {
  std::vector<std::string> arguments = {"key", "--clearmodifiers"};
  std::istringstream names(keys);
  for (std::string name; names >> name;) arguments.push_back(name);
  return Run(arguments);
}

// Each notch is one click of button 5, clicked again after 1 ms.
bool PersonAtScreen::ScrollDown(QPoint screenPoint, int notches) const {
  // Button 5 is the wheel turned towards the person.
  return Run({"mousemove", "--sync", std::to_string(screenPoint.x()), std::to_string(screenPoint.y()),
              "click", "--repeat", std::to_string(notches), "--delay", "1", "5"});
}
