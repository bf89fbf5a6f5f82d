// Writes the whole course from its recipe into a content folder: the course materials, per world
// its record (Datas/Worlds), per land its record (Datas/Lands, with the ScenePosition and
// SceneEulerAngles that stack the lands into one tall climb) and its template (Lands/<asset>),
// and the world catalogue. A template's root holds the LandC and the route hints the autopilot
// follows, a child "Generated" that every run rewrites, and a child "Hand" that is read back from
// the existing file and kept as it is, so hand-placed pieces survive a rebuild.
#pragma once

#include <filesystem>

namespace landgen {

// Throws std::runtime_error naming the file or land at fault. Prints one line per land.
void WriteCourse(const std::filesystem::path& recipePath, const std::filesystem::path& content, bool routeHints);

} // namespace landgen
