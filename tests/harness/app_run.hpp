// Runs the built game as a child process with no display and no sound device, its output caught in files.
// Shared by the tests that drive the real app from outside (its options, its screenshots).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qm_test {

// Starts the app at app_path with args and the environment given; stdout goes to out, stderr to err (the
// same file when they are equal). Its process id.
inline pid_t start_app_process(const std::string& app_path, const std::vector<std::string>& args,
                               const std::filesystem::path& out, const std::filesystem::path& err,
                               const std::vector<std::pair<std::string, std::string>>& env = {}) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("SDL_VIDEODRIVER");
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
    const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = err == out ? o : ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (o < 0 || e < 0) std::_Exit(126);
    ::dup2(o, 1);
    ::dup2(e, 2);
    std::vector<char*> argv;
    std::string app = app_path;
    argv.push_back(app.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(app.c_str(), argv.data());
    std::_Exit(127);
  }
  return pid;
}

// The same, waiting for its end: its exit code, or -1 when it did not exit.
inline int run_app_process(const std::string& app_path, const std::vector<std::string>& args,
                           const std::filesystem::path& out, const std::filesystem::path& err,
                           const std::vector<std::pair<std::string, std::string>>& env = {}) {
  const pid_t pid = start_app_process(app_path, args, out, err, env);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace qm_test
