/*
 * Checks a path's kind twice, by name before opening and on the descriptor afterwards, so the
 * stream returned reads the very file that passed; the caller closes it.
 */
#include "base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ribaso {

namespace {

FileKind kind_of(const struct stat &st) {
  if (S_ISREG(st.st_mode)) return FileKind::regular;
  return S_ISDIR(st.st_mode) ? FileKind::folder : FileKind::special;
}

}  // namespace

FILE *open_regular_file(const char *path, FileKind *kind) {
  struct stat st {};
  // A failed stat falls through to open, whose errno then tells the caller the reason.
  if (stat(path, &st) == 0 && kind_of(st) != FileKind::regular) {
    *kind = kind_of(st);
    return nullptr;
  }
  // Not blocking, in case a FIFO took the file's place since the stat.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *kind = FileKind::unopenable;
    return nullptr;
  }
  if (fstat(fd, &st) != 0 || kind_of(st) != FileKind::regular) {
    *kind = fstat(fd, &st) == 0 ? kind_of(st) : FileKind::unopenable;
    close(fd);
    return nullptr;
  }
  // Only the opening needed non-blocking mode; reads go back to the ordinary one.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  FILE *f = fdopen(fd, "r");
  if (f == nullptr) {
    // close may overwrite errno, so fdopen's reason is kept across it.
    const int error = errno;
    close(fd);
    errno = error;
    *kind = FileKind::unopenable;
    return nullptr;
  }
  *kind = FileKind::regular;
  return f;
}

const char *special_file_name(const char *path) {
  struct stat st {};
  if (stat(path, &st) == 0 && S_ISFIFO(st.st_mode)) return "FIFO";
  if (stat(path, &st) == 0 && S_ISSOCK(st.st_mode)) return "ソケット";
  // Also the answer when stat fails.
  return "デバイス";
}

}  // namespace ribaso
