// Where a row of lined-up children sits relative to its parent.
#pragma once

namespace KeloExtension {

enum class SortAnchor { First = 0, Middle = 1, Last = 2 };

} // namespace KeloExtension
