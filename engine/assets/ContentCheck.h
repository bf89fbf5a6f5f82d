// Loads every template and data asset under a content folder, decodes every picture, sound and font,
// refuses links that lead out of the folder, and reports each problem found, for
// `skyclimb --check-content` and the test suite.
#pragma once

#include "engine/assets/ContentError.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class DataAsset;
class GameObject;

// A rule that a template must keep beyond loading cleanly, such as how a game's pieces fit
// together: it looks at the template loaded from `file` and adds an error for each fault.
using ContentRule = std::function<void(const std::string& file, const GameObject& root, std::vector<ContentError>& errors)>;
// The same for a data asset: a rule on what the record leads to beyond its own fields (a land's
// template), which the game finds only when it gets there.
using DataRule = std::function<void(const std::string& file, const DataAsset& asset, std::vector<ContentError>& errors)>;

// Adds a rule to every content check; returns true, so that a game can add its rules when the
// program starts (`static const bool added = engine::AddContentRule(...)`).
bool AddContentRule(ContentRule rule);
bool AddDataRule(DataRule rule);

// Prints every error (file, JSON path, reason) to standard error; 1 if there was any, else 0.
int RunContentCheck(const std::string& contentFolder);

} // namespace engine
