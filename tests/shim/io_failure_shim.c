/* Loaded with LD_PRELOAD into strlitgen by cli_test.py, to make the failures
 * that a real disk or network file system gives at awkward moments:
 *
 *   IO_FAILURE_READS_OK=N   the first N reads from regular files succeed;
 *                           every later one fails with EIO
 *   IO_FAILURE_FCLOSE=1     closing a regular file opened for writing closes
 *                           it, then reports EIO
 *
 * Only regular files are touched, so the terminal and pipes behave as usual. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

static int is_regular(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

ssize_t read(int fd, void* buffer, size_t size) {
  static ssize_t (*real_read)(int, void*, size_t);
  static long reads;
  /* The form POSIX gives for turning dlsym's pointer into a function's. */
  if (!real_read) *(void**)&real_read = dlsym(RTLD_NEXT, "read");
  const char* limit = getenv("IO_FAILURE_READS_OK");
  if (limit && is_regular(fd) && reads++ >= atol(limit)) {
    errno = EIO;
    return -1;
  }
  return real_read(fd, buffer, size);
}

int fclose(FILE* stream) {
  static int (*real_fclose)(FILE*);
  if (!real_fclose) *(void**)&real_fclose = dlsym(RTLD_NEXT, "fclose");
  const int fd = fileno(stream);
  const int fail = getenv("IO_FAILURE_FCLOSE") && fd >= 0 && is_regular(fd) &&
                   (fcntl(fd, F_GETFL) & O_ACCMODE) != O_RDONLY;
  const int result = real_fclose(stream);
  if (fail && result == 0) {
    errno = EIO;
    return EOF;
  }
  return result;
}
