// The D-Bus session bus SDL's window looks for as it starts (for the screen saver and input methods). Where
// no address names one and none lies at $XDG_RUNTIME_DIR/bus, libdbus forks the game to run dbus-launch, which
// would start one for the X display: with no dbus-launch installed that fork can only fail, and it costs the
// start-up a few milliseconds and, after it, a copy-on-write fault for every page the game writes first.
#pragma once

namespace eng::platform {

// Whether libdbus would try to launch a session bus (`address` empty or null, no entry at `runtime_dir`/bus)
// that cannot be launched (no executable dbus-launch in /usr/bin nor in any folder of `path`).
bool session_bus_launch_hopeless(const char* address, const char* runtime_dir, const char* path);

// Where that is so for this process, D-Bus is told there is no session bus (the game starts no other program,
// so nothing else reads it). Call before any thread starts.
void skip_unlaunchable_session_bus();

}  // namespace eng::platform
