// probe.cpp: a tiny program with a stack buffer and bounded writes into it, built once per
// mitigation left out so the hardening check is seen to notice each one.
#include <algorithm>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    char line[32];
    // Each compiler fortifies a different one of these writes: g++ the formatted one (glibc
    // checks its stdio for g++ only), clang++ the copy (g++ proves its length fits and drops it).
    std::snprintf(line, sizeof line, "%d", argc);
    const std::size_t length = std::min(std::strlen(argv[0]), sizeof line - 1);
    std::memcpy(line, argv[0], length);
    line[length] = '\0';
    return std::puts(line) < 0 ? 1 : 0;
}
