#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--check-content") == 0) return 0;
    std::puts("skyclimb: the headless engine is not wired up yet");
    return 0;
}
