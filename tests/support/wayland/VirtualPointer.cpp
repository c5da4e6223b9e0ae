// A pointer device for the tests on a Wayland compositor: it joins the compositor's seat through
// the virtual pointer protocol and moves and clicks as a mouse does, at screen points, so that the
// compositor itself routes each event to the window under the pointer (and ends a popup's grab at a
// click outside it). Commands come one a line on standard input:
//
//   move X Y     the pointer to the point of the screen
//   click X Y    the pointer there, then the left button pressed and released
//
// The n-th command is answered "ok n" once the compositor has taken it in, "error n" when it is
// not understood.
// It prints "ready" once the pointer is part of the seat, and ends at the end of its input.
//
//   wayland_pointer <screen width> <screen height>
#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

struct Globals {
  wl_seat* seat = nullptr;
  zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void AddGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
               uint32_t /*version*/) {
  auto* globals = static_cast<Globals*>(data);
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
    globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
    globals->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
  }
}

void RemoveGlobal(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

const wl_registry_listener kRegistryListener = {AddGlobal, RemoveGlobal};

uint32_t NowMs() {
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: wayland_pointer <screen width> <screen height>\n";
    return 2;
  }
  const uint32_t width = static_cast<uint32_t>(std::stoul(argv[1]));
  const uint32_t height = static_cast<uint32_t>(std::stoul(argv[2]));
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    std::cerr << "wayland_pointer: no Wayland compositor to connect to\n";
    return 1;
  }
  Globals globals;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &globals);
  wl_display_roundtrip(display);
  if (globals.manager == nullptr) {
    std::cerr << "wayland_pointer: the compositor offers no virtual pointers\n";
    return 1;
  }
  zwlr_virtual_pointer_v1* pointer =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
  wl_display_roundtrip(display);
  std::cout << "ready" << std::endl;

  std::string line;
  for (int number = 1; std::getline(std::cin, line); ++number) {
    std::istringstream words(line);
    std::string command;
    uint32_t x = 0;
    uint32_t y = 0;
    if (!(words >> command >> x >> y) || (command != "move" && command != "click") || x >= width ||
        y >= height) {
      std::cout << "error " << number << std::endl;
      continue;
    }
    zwlr_virtual_pointer_v1_motion_absolute(pointer, NowMs(), x, y, width, height);
    zwlr_virtual_pointer_v1_frame(pointer);
    if (command == "click") {
      zwlr_virtual_pointer_v1_button(pointer, NowMs(), BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
      zwlr_virtual_pointer_v1_frame(pointer);
      zwlr_virtual_pointer_v1_button(pointer, NowMs(), BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
      zwlr_virtual_pointer_v1_frame(pointer);
    }
    if (wl_display_roundtrip(display) < 0) {
      std::cerr << "wayland_pointer: the compositor went away\n";
      return 1;
    }
    std::cout << "ok " << number << std::endl;
  }
  zwlr_virtual_pointer_v1_destroy(pointer);
  wl_display_disconnect(display);
  return 0;
}
