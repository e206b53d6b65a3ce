#include "engine/platform/session_bus.hpp"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"

namespace eng::platform {

namespace {
bool executable(const std::string& file) { return !file.empty() && ::access(file.c_str(), X_OK) == 0; }
}  // namespace

bool session_bus_launch_hopeless(const char* address, const char* runtime_dir, const char* path) {
  if (address != nullptr && *address != '\0') return false;
  if (runtime_dir != nullptr && *runtime_dir == '/' &&
      ::access((std::string(runtime_dir) + "/bus").c_str(), F_OK) == 0) {
    return false;
  }
  // libdbus runs its own build's dbus-launch first, then the one the search path finds.
  if (executable("/usr/bin/dbus-launch")) return false;
  std::string_view rest = path != nullptr ? std::string_view(path) : std::string_view();
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    // An empty entry is the working folder.
    if (executable((dir.empty() ? std::string(".") : std::string(dir)) + "/dbus-launch")) return false;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return true;
}

void skip_unlaunchable_session_bus() {
  if (!session_bus_launch_hopeless(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"),
                                   std::getenv("PATH"))) {
    return;
  }
  // An address of no known kind: libdbus reports it and SDL goes on without a bus, as it would after the fork.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  log::debug("window: no D-Bus session bus and no dbus-launch to start one; SDL is not asked to look");
}

}  // namespace eng::platform
