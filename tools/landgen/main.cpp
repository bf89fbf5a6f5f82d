// skyclimb_landgen [--no-route-hints] <course recipe.json> <content folder>: builds the course from
// a short recipe per land (tools/landgen/Course.json). The output is the same on every run for the
// same recipe, and a file whose text would not change is left untouched.
#include "tools/landgen/CourseWriter.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    bool routeHints = true;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--no-route-hints") routeHints = false;
        else args.push_back(a);
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: skyclimb_landgen [--no-route-hints] <course recipe.json> <content folder>\n");
        return 2;
    }
    try {
        landgen::WriteCourse(args[0], args[1], routeHints);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skyclimb_landgen: %s\n", e.what());
        return 1;
    }
}
