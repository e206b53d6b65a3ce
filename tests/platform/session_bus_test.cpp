// Whether the window's start would fork the game for a session bus that cannot be started.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/session_bus.hpp"

namespace {

using eng::platform::session_bus_launch_hopeless;

// Checks when a session bus launch counts as hopeless, using throwaway folders in place of the
// machine's own. Each test puts dbus-launch or bus files into folders made by the fixture, then
// passes an address, a runtime folder and a search path as plain strings, so the environment is
// never changed. The files only need to exist with the right mode; none is run.
class SessionBus : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::access("/usr/bin/dbus-launch", X_OK) == 0) GTEST_SKIP() << "dbus-launch is installed in /usr/bin";
    std::string tmpl = (std::filesystem::temp_directory_path() / "qm-bus-test-XXXXXX").string();
    // mkdtemp fills in the X's inside tmpl itself, so dir can only be taken from it afterwards.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    std::filesystem::create_directories(dir / "bin");
    std::filesystem::create_directories(dir / "empty");
    std::filesystem::create_directories(dir / "run");
    std::filesystem::create_directories(dir / "plain");
  }
  void TearDown() override {
    std::error_code ec;
    // Still empty when SetUp skipped, since gtest runs TearDown even then.
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
  // A file at p, executable or not.
  static void make_file(const std::filesystem::path& p, bool exec) {
    // The temporary stream closes at the end of this statement, so the file exists before its mode
    // is set.
    std::ofstream(p) << "#!/bin/sh\n";
    ::chmod(p.c_str(), exec ? 0755 : 0644);
  }
  std::string at(const char* sub) const { return (dir / sub).string(); }
  std::filesystem::path dir;
};

TEST_F(SessionBus, OnlyABusNobodyCanStartIsSkipped) {
  make_file(dir / "bin" / "dbus-launch", true);
  make_file(dir / "plain" / "dbus-launch", false);  // there, but it cannot run
  // An ordinary file, not a socket: its presence alone has to count as a bus.
  make_file(dir / "run" / "bus", false);
  const std::string none = at("empty") + ":" + at("plain");
  struct row {
    const char* what;
    const char* address;
    std::string runtime_dir;
    std::string path;
    bool hopeless;
  } rows[] = {
      {"no address, no bus, no dbus-launch", nullptr, at("empty"), none, true},
      {"an empty address is none", "", "", none, true},
      {"no search path at all", nullptr, "", "", true},
      {"an address names a bus", "unix:path=/run/user/1000/bus", "", none, false},
      {"a bus in the runtime folder", nullptr, at("run"), none, false},
      {"dbus-launch in the last folder of the path", nullptr, "", none + ":" + at("bin"), false},
      {"dbus-launch in the first folder, the path ending in a colon", nullptr, "", at("bin") + ":", false},
  };
  for (const row& r : rows) {
    EXPECT_EQ(session_bus_launch_hopeless(r.address, r.runtime_dir.c_str(), r.path.c_str()), r.hopeless) << r.what;
  }
  // The table's strings can be empty but not null, so null folders are tried here.
  EXPECT_TRUE(session_bus_launch_hopeless(nullptr, nullptr, nullptr)) << "nothing set at all";
}

TEST_F(SessionBus, AnEmptyEntryOfThePathIsTheWorkingFolder) {
  make_file(dir / "bin" / "dbus-launch", true);
  // The working folder belongs to the whole process, so it is put back before the results are
  // checked.
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(dir / "bin");
  const bool with_empty_entry = session_bus_launch_hopeless(nullptr, "", (at("empty") + "::" + at("plain")).c_str());
  // The control: still inside bin, but with no empty entry, dbus-launch must not be found.
  const bool without = session_bus_launch_hopeless(nullptr, "", (at("empty") + ":" + at("plain")).c_str());
  std::filesystem::current_path(was);
  EXPECT_FALSE(with_empty_entry) << "the working folder's dbus-launch would be run";
  EXPECT_TRUE(without);
}

}  // namespace
