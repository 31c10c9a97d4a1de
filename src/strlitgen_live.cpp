// The live library: a table's texts read again from their files while the
// program runs. One lock guards every table's state, so a lookup sees a text
// whole, old or new; a text once handed out is never changed or freed before
// the program ends, when the library's own static state goes.

#include "strlitgen_live.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "live_text.hpp"
#include "messages.hpp"

namespace {

using steady = std::chrono::steady_clock;

// What one stat tells of a file. Any change in it may mean new bytes; a
// file replaced through a rename shows as a new inode even when its size and
// times match the old one's.
struct file_stamp {
  bool exists = false;
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = 0;
  long long modified_s = 0;
  long long modified_ns = 0;
  long long changed_s = 0;
  long long changed_ns = 0;
};

bool operator==(const file_stamp& a, const file_stamp& b) {
  return a.exists == b.exists && a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.modified_s == b.modified_s && a.modified_ns == b.modified_ns && a.changed_s == b.changed_s &&
         a.changed_ns == b.changed_ns;
}
bool operator!=(const file_stamp& a, const file_stamp& b) { return !(a == b); }

// The path as the system takes it: UTF-16 on Windows, made from the UTF-8
// at each look; the bytes themselves elsewhere, with nothing to make.
#ifdef _WIN32
using system_path = std::filesystem::path;
system_path system_path_of(const char* path_utf8) { return std::filesystem::u8path(path_utf8); }
#else
using system_path = const char*;
system_path system_path_of(const char* path_utf8) { return path_utf8; }
#endif

file_stamp stamp_of(const system_path& path) {
  file_stamp stamp;
#ifdef _WIN32
  // Windows has no inode here, and times in seconds.
  struct _stat64 info {};
  if (_wstat64(path.c_str(), &info) != 0) return stamp;
  stamp.modified_s = info.st_mtime;
  stamp.changed_s = info.st_ctime;
#else
  struct stat info {};
  if (stat(path, &info) != 0) return stamp;
  stamp.device = static_cast<unsigned long long>(info.st_dev);
  stamp.inode = static_cast<unsigned long long>(info.st_ino);
#ifdef __APPLE__
  const struct timespec& modified = info.st_mtimespec;
  const struct timespec& changed = info.st_ctimespec;
#else
  const struct timespec& modified = info.st_mtim;
  const struct timespec& changed = info.st_ctim;
#endif
  stamp.modified_s = modified.tv_sec;
  stamp.modified_ns = modified.tv_nsec;
  stamp.changed_s = changed.tv_sec;
  stamp.changed_ns = changed.tv_nsec;
#endif
  stamp.exists = true;
  stamp.size = static_cast<long long>(info.st_size);
  return stamp;
}

// Binary: text mode would end a Windows file at a Ctrl-Z and change its line
// ends, which the text's own reading takes care of.
bool read_bytes(const system_path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::in | std::ios::binary);
  if (!in) return false;
  std::array<char, 1 << 16> buffer{};
  while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
    bytes.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
  }
  return !in.bad();
}

// A text read from the file, generation 2 on.
struct generation {
  std::string text;
  std::vector<unsigned long> joined;  // the line map as the table holds it
};

struct file_state {
  // Generation 1 is the embedded text, which the table holds itself.
  std::vector<std::unique_ptr<generation>> read;
  const char* text = nullptr;
  std::size_t length = 0;
  std::optional<file_stamp> seen;  // as of the last look that settled
  std::optional<steady::time_point> last_look;
  // Every problem handed out stays, so that its pointer stays valid.
  std::vector<std::unique_ptr<std::string>> problems;
  const std::string* problem = nullptr;
};

unsigned long current_generation(const file_state& file) {
  return static_cast<unsigned long>(file.read.size()) + 1;
}

struct table_state {
  std::vector<file_state> files;
};

#if defined(__GLIBCXX__) && !defined(_GLIBCXX_HAS_GTHREADS)
// MinGW-w64's win32 thread model has no std::mutex before GCC 13. A lookup
// holds the lock for a stat, and a read now and then: a flag that waits by
// yielding does for that.
class library_lock {
 public:
  void lock() {
    while (flag_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
  }
  void unlock() { flag_.clear(std::memory_order_release); }

 private:
  std::atomic_flag flag_ = ATOMIC_FLAG_INIT;
};
#else
using library_lock = std::mutex;
#endif

// Static: at exit the states go with it, and with them every text and
// problem handed out.
struct library {
  library_lock lock;
  unsigned long check_every = 0;
  std::vector<std::unique_ptr<table_state>> tables;
};

library& the_library() {
  static library instance;
  return instance;
}

file_state* file_of(library& lib, strlitgen_live_table* table, std::size_t index) {
  if (table == nullptr || index >= table->count) return nullptr;
  if (table->state == nullptr) {
    auto state = std::make_unique<table_state>();
    state->files.resize(table->count);
    for (std::size_t i = 0; i < table->count; ++i) {
      state->files[i].text = table->texts[i];
      state->files[i].length = table->lengths[i];
    }
    table->state = state.get();
    lib.tables.push_back(std::move(state));
  }
  return &static_cast<table_state*>(table->state)->files[index];
}

void fail(file_state& file, std::string problem) {
  if (file.problem != nullptr && *file.problem == problem) return;
  print_message("strlitgen: live: " + problem);
  file.problems.push_back(std::make_unique<std::string>(std::move(problem)));
  file.problem = file.problems.back().get();
}

// Reads the file when a stat shows that it changed since the last look, and
// makes its text the next generation when it is good and its bytes are new.
void look(const library& lib, const char* path_utf8, file_state& file) {
  const steady::time_point now = steady::now();
  if (file.last_look && now - *file.last_look < std::chrono::milliseconds(lib.check_every)) return;
  file.last_look = now;
  const system_path path = system_path_of(path_utf8);
  const file_stamp before = stamp_of(path);
  if (file.seen && *file.seen == before) return;
  const std::string name = path_utf8;
  if (!before.exists) {
    file.seen = before;
    return fail(file, name + ": missing");
  }
  std::string bytes;
  if (!read_bytes(path, bytes)) {
    file.seen = before;
    return fail(file, name + ": can not be read");
  }
  // An editor that saves in steps can be caught between them; the next look
  // reads the file again, since what it last settled on is not this.
  if (stamp_of(path) != before) return fail(file, name + ": changed while it was read");
  file.seen = before;
  if (bytes.empty()) return fail(file, name + ": empty");
  file_text read = read_file_text(bytes);
  if (read.bad_line != 0) return fail(file, name + ":" + std::to_string(read.bad_line) + ": " + read.problem);
  file.problem = nullptr;
  if (std::string_view(file.text, file.length) == read.text) return;
  auto made = std::make_unique<generation>();
  made->text = std::move(read.text);
  made->joined = std::move(read.joined);
  made->joined.push_back(0);
  made->joined.push_back(read.lines);
  file.text = made->text.c_str();
  file.length = made->text.size();
  file.read.push_back(std::move(made));
}

// Runs `answer` on the file's state under the lock, after a look at the file
// when `looks`; `fallback` when there is no such file, or when memory ran out.
template <typename Answer, typename Result>
Result with_file(strlitgen_live_table* table, std::size_t index, bool looks, Result fallback, Answer answer) {
  try {
    library& lib = the_library();
    const std::lock_guard<library_lock> hold(lib.lock);
    file_state* file = file_of(lib, table, index);
    if (file == nullptr) return fallback;
    if (looks) look(lib, table->paths[index], *file);
    return answer(*file);
  } catch (...) {
    return fallback;
  }
}

}  // namespace

extern "C" {

const char* strlitgen_live_text(strlitgen_live_table* table, std::size_t index, std::size_t* length,
                                unsigned long* generation) {
  return with_file(table, index, true, static_cast<const char*>(nullptr), [&](const file_state& file) {
    if (length != nullptr) *length = file.length;
    if (generation != nullptr) *generation = current_generation(file);
    return file.text;
  });
}

unsigned long strlitgen_live_generation(strlitgen_live_table* table, std::size_t index) {
  return with_file(table, index, true, 0UL, [](const file_state& file) { return current_generation(file); });
}

const unsigned long* strlitgen_live_joined(strlitgen_live_table* table, std::size_t index,
                                           unsigned long generation) {
  return with_file(table, index, false, static_cast<const unsigned long*>(nullptr),
                   [&](const file_state& file) -> const unsigned long* {
                     if (generation == 1) return table->joined[index];
                     if (generation < 2 || generation > current_generation(file)) return nullptr;
                     return file.read[generation - 2]->joined.data();
                   });
}

const char* strlitgen_live_error(strlitgen_live_table* table, std::size_t index) {
  return with_file(table, index, false, static_cast<const char*>(nullptr), [](const file_state& file) {
    return file.problem == nullptr ? nullptr : file.problem->c_str();
  });
}

void strlitgen_live_check_every(unsigned long milliseconds) {
  library& lib = the_library();
  const std::lock_guard<library_lock> hold(lib.lock);
  lib.check_every = milliseconds;
}

}  // extern "C"
