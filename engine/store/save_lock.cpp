/*
 * Holds an flock on a file beside the save; fd_ is set only once the lock is won, so a failed
 * acquire leaves nothing held.
 */
#include "engine/store/save_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/store/kv_store.hpp"

namespace eng {

save_lock::result save_lock::acquire(const std::filesystem::path& save, std::string& why) {
  // The lock belongs to the open file, so one still held here would make the new descriptor's
  // attempt report taken.
  release();
  if (!make_private_folders(save.parent_path(), why)) return result::unavailable;
  const std::filesystem::path path = lock_path(save);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    why = "cannot open " + path.string() + ": " + std::strerror(errno);
    return result::unavailable;
  }
  ::fchmod(fd, 0600);  // whatever the umask
  int rc = 0;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Saved first, since close() may overwrite errno.
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return result::taken;
    why = "cannot lock " + path.string() + ": " + std::strerror(err);
    return result::unavailable;
  }
  fd_ = fd;
  return result::held;
}

void save_lock::release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the only descriptor lets go of the lock
  fd_ = -1;
}

}  // namespace eng
