// Threads looking a text up while another replaces its file many times:
// every text seen is exactly one of the versions written (or the embedded
// one), a generation never goes back, and one generation is one text. Built
// also under ThreadSanitizer, which finds what this cannot see.
//
// Usage: live_threads_test WORK-FOLDER

#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "strlitgen_live.h"

namespace {

constexpr int versions = 300;
constexpr int readers = 3;

// Each version of its own size, so that no two share what a stat shows.
std::string version(int k) { return "version " + std::to_string(k) + " " + std::string(k % 50, 'x') + "\n"; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Usage: live_threads_test WORK-FOLDER\n", stdout);
    return 2;
  }
  // Static, as a table's source has it.
  static const std::string path = std::string(argv[1]) + "/threads.cl";
  const std::string temporary = path + ".new";
  std::remove(path.c_str());

  static const char embedded[] = "embedded\n";
  static const unsigned long embedded_joined[] = {0, 1};
  static const char* const paths[] = {path.c_str()};
  static const char* const texts[] = {embedded};
  static const std::size_t lengths[] = {sizeof embedded - 1};
  static const unsigned long* const joined[] = {embedded_joined};
  static strlitgen_live_table table = {1, paths, texts, lengths, joined, nullptr};

  // A file that ends in a line feed has one more, empty, line after it.
  std::set<std::string> written = {embedded};
  for (int k = 0; k < versions; ++k) written.insert(version(k) + "\n");

  std::atomic<bool> done{false};
  std::atomic<int> failures{0};
  std::atomic<long> lookups{0};
  std::vector<std::thread> threads;
  for (int r = 0; r < readers; ++r) {
    threads.emplace_back([&] {
      unsigned long last = 0;
      std::map<unsigned long, const char*> seen;
      while (!done.load()) {
        std::size_t length = 0;
        unsigned long generation = 0;
        const char* text = strlitgen_live_text(&table, 0, &length, &generation);
        lookups.fetch_add(1);
        const bool known = text != nullptr && written.count(std::string(text, length)) == 1;
        const auto [at, fresh] = seen.emplace(generation, text);
        if (!known || generation < last || (!fresh && at->second != text) ||
            strlitgen_live_joined(&table, 0, generation) == nullptr) {
          if (failures.fetch_add(1) < 5) {
            std::printf("generation %lu after %lu: %s\n", generation, last,
                        text == nullptr ? "(null)" : std::string(text, length).c_str());
          }
        }
        last = generation;
      }
    });
  }
  for (int k = 0; k < versions; ++k) {
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out << version(k);
      if (!out.flush()) {
        std::printf("can not write %s\n", temporary.c_str());
        failures.fetch_add(1);
      }
    }
#ifdef _WIN32
    std::remove(path.c_str());
#endif
    if (std::rename(temporary.c_str(), path.c_str()) != 0) failures.fetch_add(1);
    std::this_thread::yield();
  }
  // The last version is what a lookup gives once the writer is done.
  std::size_t length = 0;
  const char* last = strlitgen_live_text(&table, 0, &length, nullptr);
  done.store(true);
  for (std::thread& thread : threads) thread.join();
  if (last == nullptr || std::string(last, length) != version(versions - 1) + "\n") {
    std::puts("the last version is not the text");
    failures.fetch_add(1);
  }
  std::printf("live_threads_test: %ld lookups, generation %lu, %d failures\n", lookups.load(),
              strlitgen_live_generation(&table, 0), failures.load());
  return failures.load() == 0 ? 0 : 1;
}
