// scripts/setup where it cannot install: not root, and no sudo that can ask for a password. It must not try,
// and it must print the apt-get line that would install what is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include <sys/stat.h>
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
  // A sudo that cannot ask for a password, as sudo without a terminal; it never runs anything.
  void add_sudo() {
    const fs::path sudo = bin / "sudo";
    std::ofstream(sudo) << "#!/bin/sh\necho \"$*\" >> \"" << (dir / "sudo-calls").string() << "\"\nexit 1\n";
    fs::permissions(sudo, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec |
                              fs::perms::group_read | fs::perms::group_exec);
    std::ofstream(dir / "sudo-calls").flush();
    fs::permissions(dir / "sudo-calls", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                            fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  }
  // Runs the script with no terminal; its exit status, its stderr in `err`.
  int run(const std::string& packages) {
    const fs::path err_file = dir / "stderr.txt";
    const std::string cmd = as_user + "/usr/bin/env -i PATH=\"" + bin.string() + "\" QM_SETUP_PACKAGES=\"" + packages +
                            "\" \"" QM_SOURCE_DIR "/scripts/setup\" </dev/null >/dev/null 2>\"" + err_file.string() + "\"";
    const int status = std::system(cmd.c_str());
    std::ifstream in(err_file);
    std::stringstream ss;
    ss << in.rdbuf();
    err = ss.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path dir;
  fs::path bin;
  std::string as_user;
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
  std::ifstream calls(dir / "sudo-calls");
  std::stringstream ss;
  ss << calls.rdbuf();
  EXPECT_EQ(ss.str(), "-n true\n");
}

TEST_F(SetupScript, NothingMissingIsQuietSuccess) {
  EXPECT_EQ(run("bash"), 0);
  EXPECT_EQ(err, "");
}

}  // namespace
