// Loads every template and data asset under a content folder, decodes every picture and sound,
// refuses links that lead out of the folder, and reports each problem found, for
// `skyclimb --check-content` and the test suite.
#pragma once

#include <string>

namespace engine {

// Prints every error (file, JSON path, reason) to standard error; 1 if there was any, else 0.
int RunContentCheck(const std::string& contentFolder);

} // namespace engine
