/*
 * Checks a whole content folder: it walks the tree, sorts what it finds into JSON assets and
 * media, loads or decodes them, and runs the registered rules on the assets that loaded. Loading
 * goes through the engine's shared state, so the check resets the engine and switches the content
 * folder first, then resets again and puts the earlier folder back. Errors from the walk, the
 * loader, the rules and the decoders end up in one list, which also decides the exit code.
 */
#include "engine/assets/ContentCheck.h"

#include "engine/assets/ResourceCache.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "engine/text/Localization.h"
#include "engine/text/TextCoverage.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Model.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace engine {
namespace {

const std::vector<std::string> kPictures = {".png", ".jpg", ".jpeg", ".tga"};
const std::vector<std::string> kSounds = {".wav", ".ogg"};
const std::vector<std::string> kModels = {".glb", ".gltf"};
const std::vector<std::string> kFonts = {".ttf", ".otf"};

// The match is exact, with the dot and the letter case counted.
bool OneOf(const std::string& extension, const std::vector<std::string>& extensions) {
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

// A decoder's "<full path>: reason" as the reason alone: the error names the file already.
std::string ReasonOf(const std::string& error, const std::string& file) {
    // With file "a/b.png", "a/b.png: bad header" becomes "bad header"; a text that does not start
    // with the prefix comes back whole.
    const std::string prefix = file + ": ";
    return error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : error;
}

// The list is a local static, built on first use, so a rule added while another file's statics are
// initialised still finds it constructed.
std::vector<ContentRule>& Rules() {
    static std::vector<ContentRule> rules;
    return rules;
}

std::vector<DataRule>& DataRules() {
    static std::vector<DataRule> rules;
    return rules;
}

// Decodes a picture, sound or font as the game does; the reason when it cannot.
std::string DecodeMedia(const std::string& file, const std::string& extension) {
    if (OneOf(extension, kPictures)) return ImageFile::Load(file).error;
    if (OneOf(extension, kModels)) return Model::Load(file).error;
    if (OneOf(extension, kFonts)) {
        std::string error;
        return Font::Load(file, error) ? std::string() : error;
    }
    // Whatever matched no list above is taken for a sound, so callers must pass only extensions
    // from the lists.
    return AudioClip::Load(file).error;
}

} // namespace

bool AddContentRule(ContentRule rule) {
    Rules().push_back(std::move(rule));
    return true;
}

bool AddDataRule(DataRule rule) {
    DataRules().push_back(std::move(rule));
    return true;
}

int RunContentCheck(const std::string& contentFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(contentFolder, ec)) {
        std::fprintf(stderr, "content check: no content folder at %s\n", contentFolder.c_str());
        return 1;
    }
    std::vector<std::string> paths, media;
    std::vector<ContentError> errors;
    for (auto it = fs::recursive_directory_iterator(contentFolder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string relative = it->path().lexically_relative(contentFolder).generic_string();
        const std::string extension = it->path().extension().string();
        // Links are judged before their extension, so one that leads outside is reported whatever
        // its name and is never loaded. A link that stays inside goes on like an ordinary entry.
        std::error_code linkError;
        if (it->is_symlink(linkError) && !Resources::LiesInside(contentFolder, it->path().string())) {
            errors.push_back(ContentError{relative, "", "a link that leads outside the content folder"});
            continue;
        }
        const bool content = extension == ".json" || OneOf(extension, kPictures) || OneOf(extension, kSounds) ||
                             OneOf(extension, kFonts) || OneOf(extension, kModels);
        if (!content) continue;
        if (!it->is_regular_file()) {
            // The game looks for a file by this name and finds none.
            if (it->is_directory()) errors.push_back(ContentError{relative, "", "a folder named like a content file"});
            continue;
        }
        // Assets are loaded by resource path, which has no extension: "Lands/Forest1.json" is kept
        // as "Lands/Forest1". Media keep theirs, since it picks the decoder.
        if (extension == ".json") paths.push_back(relative.substr(0, relative.size() - extension.size()));
        else media.push_back(relative);
    }
    // Directory order is unspecified; sorting makes the load order and the report the same on each
    // run.
    std::sort(paths.begin(), paths.end());
    std::sort(media.begin(), media.end());

    // Must be read before the folder is switched below, or there would be nothing to restore.
    std::string previousFolder = Resources::ContentFolder();
    ResetEngine();
    Resources::SetContentFolder(contentFolder);
    {
        LogCapture quiet; // each error is printed once below, not also through the log
        // Kept apart from `errors` so that load errors are printed ahead of what the rules find.
        std::vector<ContentError> broken;
        for (const std::string& path : paths) {
            ResourceCache::Loaded loaded = ResourceCache::Instance().Load(path);
            if (!loaded.valid) continue;
            if (loaded.root)
                for (const ContentRule& rule : Rules()) rule(path + ".json", *loaded.root, broken);
            if (loaded.data)
                for (const DataRule& rule : DataRules()) rule(path + ".json", *loaded.data, broken);
        }
        // Every shown text is noted now: each language must have it, and the fonts its characters.
        if (std::find(paths.begin(), paths.end(), Localization::ListPath) != paths.end()) TextCoverage::Check(broken);
        std::vector<ContentError> loadErrors = Resources::AllErrors();
        errors.insert(errors.end(), loadErrors.begin(), loadErrors.end());
        errors.insert(errors.end(), broken.begin(), broken.end());
        // Pictures, sounds, fonts and models are decoded, so a truncated or mislabelled file shows here too.
        for (const std::string& relative : media) {
            const std::string file = (fs::path(contentFolder) / relative).string();
            const std::string error = DecodeMedia(file, fs::path(relative).extension().string());
            if (!error.empty()) errors.push_back(ContentError{relative, "", ReasonOf(error, file)});
        }
    }
    for (const ContentError& error : errors) std::fprintf(stderr, "%s\n", error.Message().c_str());
    // Rejected links and folders count as errors but not as files: three assets, two pictures and
    // one bad link print "5 files, 1 errors".
    std::printf("content check: %zu files, %zu errors\n", paths.size() + media.size(), errors.size());
    ResetEngine();
    Resources::SetContentFolder(previousFolder);
    return errors.empty() ? 0 : 1;
}

} // namespace engine
