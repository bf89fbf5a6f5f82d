// In the browser a file offered to the player is downloaded, and a file is picked through the
// page's file picker. The picked file's bytes are copied into the game's memory in one piece
// once it has been read whole, and handed over on the main thread, as everything is here.
#include "engine/platform/FileExchange.h"

#include "engine/core/Log.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <map>
#include <utility>

namespace {

std::map<int, engine::FileExchange::Picked>& Waiting() {
    static std::map<int, engine::FileExchange::Picked> waiting;
    return waiting;
}
std::string& Incoming() {
    static std::string incoming;
    return incoming;
}

EM_JS(void, skyclimb_download, (const char* name, const char* bytes, int size), {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], { type: 'application/octet-stream' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
});

EM_JS(void, skyclimb_pick_file, (int id, const char* accept, int maxBytes), {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = UTF8ToString(accept);
    input.style.display = 'none';
    input.addEventListener('change', function () {
        const file = input.files && input.files[0];
        input.remove();
        if (!file) return;
        if (file.size > maxBytes) { _SkyclimbFilePicked(id, -1, file.size); return; }
        file.arrayBuffer().then(function (buffer) {
            const bytes = new Uint8Array(buffer);
            const at = _SkyclimbFileBuffer(bytes.length);
            HEAPU8.set(bytes, at);
            _SkyclimbFilePicked(id, bytes.length, file.size);
        }, function () { _SkyclimbFilePicked(id, -2, file.size); });
    });
    document.body.appendChild(input);
    input.click();
});

} // namespace

// Room for the picked file's bytes, which the page copies in before it calls the next one.
extern "C" EMSCRIPTEN_KEEPALIVE char* SkyclimbFileBuffer(int size) {
    Incoming().assign(static_cast<size_t>(size > 0 ? size : 0), '\0');
    return Incoming().data();
}

// `size` is the bytes copied in, -1 for a file larger than asked for, -2 for one that did not read.
extern "C" EMSCRIPTEN_KEEPALIVE void SkyclimbFilePicked(int id, int size, double fileSize) {
    auto found = Waiting().find(id);
    if (found == Waiting().end()) return;
    engine::FileExchange::Picked done = std::move(found->second);
    Waiting().erase(found);
    if (size == -1) done({}, "the file is " + std::to_string(static_cast<long long>(fileSize)) + " bytes, more than a ghost takes");
    else if (size < 0) done({}, "the file could not be read");
    else done(std::move(Incoming()), {});
    Incoming().clear();
}

namespace engine {

bool FileExchange::Offer(std::string_view fileName, std::string_view bytes, std::string& where) {
    if (!IsPlainName(fileName)) {
        where = "'" + std::string(fileName) + "' is not a plain file name";
        return false;
    }
    const std::string name(fileName);
    skyclimb_download(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    where = "the browser's downloads";
    return true;
}

bool FileExchange::CanPick() { return true; }

void FileExchange::Pick(std::string_view accept, size_t maxBytes, Picked done) {
    static int next = 0;
    const int id = ++next;
    Waiting()[id] = std::move(done);
    const std::string kinds(accept);
    skyclimb_pick_file(id, kinds.c_str(), static_cast<int>(std::min<size_t>(maxBytes, 1 << 30)));
}

} // namespace engine
