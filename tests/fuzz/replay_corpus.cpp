// replay_corpus.cpp: runs the engine fuzz target once on every file of the committed corpus.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Gathers input paths from the arguments, sorts them, then reads each file whole and passes its
// bytes to the fuzz entry point within this one process. An empty list or an unreadable file ends
// the run with status 1, so a run that replayed nothing does not count as a pass.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (std::filesystem::is_directory(argv[i])) {
            for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
                if (entry.is_regular_file()) {
                    inputs.push_back(entry.path());
                }
            }
        } else {
            // Whatever is not a directory is kept, even a path that does not exist; that one fails
            // when it is opened below.
            inputs.emplace_back(argv[i]);
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR_OR_FILE...: no input found\n", argv[0]);
        return 1;
    }
    // Directory iteration has no specified order, so sorting makes runs over the same paths replay
    // them alike.
    std::sort(inputs.begin(), inputs.end());

    for (const auto& path : inputs) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", path.string().c_str());
            return 1;
        }
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        // Named before it runs: a disagreement aborts with its own message right after.
        std::printf("%s (%zu bytes)\n", path.filename().string().c_str(), bytes.size());
        // An abort need not flush stdio buffers, so without this the name of the failing input
        // could be lost.
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("replayed %zu inputs\n", inputs.size());
    return 0;
}
