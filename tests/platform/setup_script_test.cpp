// scripts/setup where it cannot install: not root, and no sudo that can ask for a password, or a sudo that
// refuses. It must not try, and it must print the apt-get line that would install what is missing. Where it
// installs, apt-get's own lines show its progress. And scripts/play's build: its job count, and a --help whose
// standard output is the options' list alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SetupScript : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "qm-setup-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    // Root runs the script as nobody: root would really install.
    if (::geteuid() == 0) {
      if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "running as root without setpriv";
      as_user = "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    // A PATH of only the tools the script needs, so a real sudo on this machine stays out of reach.
    bin = dir / "bin";
    fs::create_directories(bin);
    fs::permissions(bin, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec |
                             fs::perms::group_read | fs::perms::group_exec);
    for (const char* tool : {"bash", "dpkg-query", "grep", "id"}) {
      for (const char* folder : {"/usr/bin/", "/bin/", "/usr/sbin/", "/sbin/"}) {
        if (fs::exists(std::string(folder) + tool)) {
          fs::create_symlink(std::string(folder) + tool, bin / tool);
          break;
        }
      }
    }
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // A sudo that notes each call; by default it refuses everything, as sudo that cannot ask for a password (or
  // is refused one) does. It never runs anything.
  void add_sudo(const std::string& then = "exit 1\n") {
    const fs::path sudo = bin / "sudo";
    std::ofstream(sudo) << "#!/bin/sh\necho \"$*\" >> \"" << (dir / "sudo-calls").string() << "\"\n" << then;
    fs::permissions(sudo, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec |
                              fs::perms::group_read | fs::perms::group_exec);
    std::ofstream(dir / "sudo-calls").flush();
    fs::permissions(dir / "sudo-calls", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                            fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  }
  std::string command(const std::string& packages) const {
    return as_user + "/usr/bin/env -i PATH=\"" + bin.string() + "\" QM_SETUP_PACKAGES=\"" + packages +
           "\" \"" QM_SOURCE_DIR "/scripts/setup\"";
  }
  // Runs the script with no terminal; its exit status, its stdout in `out` and its stderr in `err`.
  int run(const std::string& packages) {
    const fs::path out_file = dir / "stdout.txt";
    const fs::path err_file = dir / "stderr.txt";
    const std::string cmd =
        command(packages) + " </dev/null >\"" + out_file.string() + "\" 2>\"" + err_file.string() + "\"";
    const int status = std::system(cmd.c_str());
    out = slurp(out_file);
    err = slurp(err_file);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Runs the script on a terminal, as someone typing it would; all it shows in `err` (a terminal shows both
  // streams as one).
  int run_on_terminal(const std::string& packages) {
    const std::string cmd = command(packages);
    int terminal = -1;
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid < 0) return -1;
    if (pid == 0) {
      ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
      std::_Exit(127);
    }
    err.clear();
    char buf[4096];
    for (;;) {
      const ssize_t n = ::read(terminal, buf, sizeof buf);
      if (n > 0) {
        err.append(buf, std::size_t(n));
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        break;  // the script has ended: its side of the terminal is closed
      }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(terminal);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string sudo_calls() const { return slurp(dir / "sudo-calls"); }
  static std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path dir;
  fs::path bin;
  std::string as_user;
  std::string out;
  std::string err;
};

TEST_F(SetupScript, WithoutSudoItPrintsTheLineToRunAsRoot) {
  EXPECT_EQ(run("bash qm-no-such-package"), 1);
  EXPECT_NE(err.find("su -c 'apt-get update && apt-get install -y --no-install-recommends qm-no-such-package'"),
            std::string::npos)
      << err;
  EXPECT_EQ(err.find("bash"), std::string::npos) << "only what is missing: " << err;
}

TEST_F(SetupScript, WithASudoThatCannotAskItPrintsTheSudoLine) {
  add_sudo();
  EXPECT_EQ(run("qm-no-such-package"), 1);
  EXPECT_NE(err.find("sudo apt-get update && sudo apt-get install -y --no-install-recommends qm-no-such-package"),
            std::string::npos)
      << err;
  // It asked sudo whether it could go on without a password, and nothing else.
  EXPECT_EQ(sudo_calls(), "-n true\n");
}

// On a terminal sudo asks for the password; refused (a wrong password, a user it does not know), the script
// still ends with the line to hand to root, having tried nothing else through sudo.
TEST_F(SetupScript, OnATerminalASudoThatRefusesStillLeavesTheLineToRunAsRoot) {
  add_sudo();
  EXPECT_EQ(run_on_terminal("qm-no-such-package"), 1) << err;
  EXPECT_NE(err.find("sudo apt-get update && sudo apt-get install -y --no-install-recommends qm-no-such-package"),
            std::string::npos)
      << err;
  EXPECT_EQ(sudo_calls(), "-n true\n-v\n");
}

// Installing, apt-get's lines show how far it has come instead of a long silence; when apt-get fails, the line
// to run again follows them.
TEST_F(SetupScript, AptGetsOwnLinesShowItsProgressAndAFailureLeavesTheLine) {
  add_sudo(
      "[ \"$1\" = -n ] && exit 0\n"
      "[ \"$1\" = apt-get ] && [ \"$2\" = update ] && { echo 'Hit:1 http://deb.example bookworm InRelease'; exit 0; }\n"
      "[ \"$1\" = apt-get ] && { echo 'Get:1 http://deb.example bookworm/main qm-pkg 1.0'; exit 100; }\n"
      "exit 1\n");
  EXPECT_EQ(run("qm-pkg"), 1);
  EXPECT_NE(out.find("Hit:1 http://deb.example bookworm InRelease"), std::string::npos) << out;
  EXPECT_NE(out.find("Get:1 http://deb.example bookworm/main qm-pkg 1.0"), std::string::npos) << out;
  EXPECT_NE(err.find("apt-get update && apt-get install -y --no-install-recommends qm-pkg"), std::string::npos)
      << err;
}

// scripts/play, from a copy of the scripts whose cmake only notes its calls and prints a build line: QM_JOBS
// sets the build's jobs, and --help's standard output is the options' list alone.
TEST_F(SetupScript, PlaysHelpIsTheOptionsAloneAndQmJobsSetsTheBuildsJobs) {
  const fs::path root = dir / "root";
  fs::create_directories(root / "scripts");
  for (const char* s : {"play", "setup"}) fs::copy_file(fs::path(QM_SOURCE_DIR) / "scripts" / s, root / "scripts" / s);
  for (const char* tool : {"dirname", "nproc", "mkdir", "cat", "chmod", "sh", "env"}) {
    for (const char* folder : {"/usr/bin/", "/bin/"}) {
      if (!fs::exists(bin / tool) && fs::exists(std::string(folder) + tool)) {
        fs::create_symlink(std::string(folder) + tool, bin / tool);
      }
    }
  }
  std::ofstream(bin / "cmake") << "#!/bin/sh\n"
                                  "echo \"$*\" >> \"" << (dir / "cmake-calls").string() << "\"\n"
                                  "if [ \"$1\" = --build ]; then\n"
                                  "  echo '[ 50%] Building CXX object game.cpp.o'\n"
                                  "  printf '#!/bin/sh\\necho the options\\n' > \"$2/quillmoor\"\n"
                                  "  chmod +x \"$2/quillmoor\"\n"
                                  "else\n"
                                  "  echo '-- Configuring done'\n"
                                  "fi\n";
  fs::permissions(bin / "cmake", fs::perms::owner_all);
  const auto play = [&](const std::string& jobs) {
    const std::string cmd = "/usr/bin/env -i PATH=\"" + bin.string() + "\" QM_SETUP_PACKAGES=bash QM_JOBS=" + jobs +
                            " \"" + (root / "scripts/play").string() + "\" --help </dev/null >\"" +
                            (dir / "play.out").string() + "\" 2>\"" + (dir / "play.err").string() + "\"";
    const int status = std::system(cmd.c_str());
    out = slurp(dir / "play.out");
    err = slurp(dir / "play.err");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(play("3"), 0) << err;
  EXPECT_EQ(out, "the options\n");
  EXPECT_NE(slurp(dir / "cmake-calls").find("--build " + (root / "build/release").string() + " --target quillmoor -j3"),
            std::string::npos)
      << slurp(dir / "cmake-calls");
  EXPECT_EQ(play("many"), 2);
  EXPECT_NE(err.find("QM_JOBS"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(SetupScript, NothingMissingIsQuietSuccess) {
  EXPECT_EQ(run("bash"), 0);
  EXPECT_EQ(err, "");
}

}  // namespace
