// Files the player hands to the game or takes from it, by the platform's own means: a file
// offered to the player (the browser downloads it; the desktop writes it into the data folder's
// "exports" folder), and a file the player picks (the browser's file picker; the desktop has
// none, and takes such files on the command line). What comes in is outside input: it is read
// only up to a size and handed on as bytes, for its reader to check.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class FileExchange {
public:
    // The picked file's bytes, or why it was not read (too large, unreadable).
    using Picked = std::function<void(std::string bytes, std::string error)>;

    // Hands `bytes` to the player as the file `fileName` (a plain name: letters, digits, '.',
    // '-' and '_'); false with the reason in `where`, else where it went.
    static bool Offer(std::string_view fileName, std::string_view bytes, std::string& where);
    static bool CanPick();
    // Asks the player for a file of the `accept` kinds (".ghost"); `done` runs on the main thread
    // once one is picked, and never when the player cancels.
    static void Pick(std::string_view accept, size_t maxBytes, Picked done);

    // Whether `fileName` is a plain name that names no folder.
    static bool IsPlainName(std::string_view fileName);
};

} // namespace engine
