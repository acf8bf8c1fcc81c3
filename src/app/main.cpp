// The app's entry point. Until the window backend exists it only checks its
// options and reports what it would run.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: puddlefern-colouring [--assets DIR] [--data-dir DIR]");
            return 0;
        }
    }
    std::puts("puddlefern-colouring: the window backend is not built yet");
    return 0;
}
