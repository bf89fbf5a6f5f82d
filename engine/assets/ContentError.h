// One problem found in a content file, told so that its author can find and mend it.
#pragma once

#include <string>

namespace engine {

struct ContentError {
    std::string file;   // relative to the content folder: "Lands/Forest1.json"
    std::string path;   // inside the file: "children[0].components[1].minVelY"
    std::string reason;

    // "Lands/Forest1.json: children[0].components[1].minVelY: unknown field ..."
    std::string Message() const {
        std::string out;
        out.reserve(file.size() + path.size() + reason.size() + 10);
        out.append(file).append(": ").append(path.empty() ? "(root)" : path).append(": ").append(reason);
        return out;
    }
};

} // namespace engine
