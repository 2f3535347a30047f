// Test helper for the crash-safety test: writes an endless stream of values into a store and,
// after each write that returned, prints "<key> <value>" on stdout (unbuffered, one write(2)
// per line) so that the parent knows exactly which writes were reported as done.
//
// Usage: store_writer <db path> <first value> <number of keys>
// Key i % n gets value first + i, so every key only ever grows.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/store/pref_store.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <db> <first value> <keys>\n", argv[0]);
        return 64;
    }
    const int first = std::atoi(argv[2]);
    const int keys = std::atoi(argv[3]);
    rt::PrefStore store(argv[1], [](const std::string& line) {
        std::fprintf(stderr, "store_writer: %s\n", line.c_str());
    });
    if (!store.persistent() || keys <= 0) return 2;
    for (int i = 0; i < 1'000'000; ++i) {
        const std::string key = "k" + std::to_string(i % keys);
        const int value = first + i;
        if (!store.setInt(key, value)) return 3;
        const std::string line = key + " " + std::to_string(value) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) != ssize_t(line.size())) return 4;
    }
    return 0;
}
