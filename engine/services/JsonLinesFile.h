// A file of one JSON document per line, appended to and flushed line by line, so that a quit or
// a crash right after a write loses nothing. The folder is made on the first write; a file that
// cannot be written is reported once.
#pragma once

#include <fstream>
#include <string>

namespace engine {

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string path) : path(std::move(path)) {}

    void Append(const std::string& line);
    const std::string& Path() const { return path; }

private:
    std::string path;
    std::ofstream file;
    bool reportedError = false;
};

} // namespace engine
