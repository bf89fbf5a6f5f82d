// A player, a mod or a broken download can hand the game any file. Each hostile file is planted in
// a copy of the shipped content: the content check names it and the reason, and the game, run
// headless with a picture of its last frame, never crashes. Content the game needs that does not
// load stops it with a clear line and exit code 1, rather than playing on without it.
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testsupport::GameRun;
using testsupport::Quoted;
using testsupport::Shell;

namespace {

// A file that cannot be opened reads as an empty string, without an error. Binary mode keeps the
// bytes as they are, which the fonts, models and sounds need.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Replaces the first match of `pattern` in a text file.
void Edit(const fs::path& file, const std::string& pattern, const std::string& replacement) {
    // Without a match the file is written back unchanged; the content check then finds nothing
    // wrong and the case fails, so a pattern that no longer fits the shipped content shows up. A
    // `$` in the replacement has the special meaning std::regex_replace gives it.
    WriteAll(file, std::regex_replace(ReadAll(file), std::regex(pattern), replacement, std::regex_constants::format_first_only));
}

// Empties the first array named `key` in a JSON file: `"key": [...]` becomes `"key": []`.
void EmptyArray(const fs::path& file, const std::string& key) {
    std::string text = ReadAll(file);
    // The search for the bracket starts at the quoted key, so arrays before it are left alone. If
    // the key is absent, both searches end in npos and the replace below throws std::out_of_range.
    const size_t open = text.find('[', text.find("\"" + key + "\""));
    size_t close = open;
    // Counting depth finds the bracket that closes the outer array: for `[[1], [2]]` the depth
    // goes 1, 2, 1, 2, 1, 0 and the loop stops at the last character. Brackets inside strings are
    // counted as well.
    for (int depth = 0; close < text.size(); ++close) {
        depth += text[close] == '[' ? 1 : text[close] == ']' ? -1 : 0;
        if (depth == 0) break;
    }
    WriteAll(file, text.replace(open, close - open + 1, "[]"));
}

// The four bytes are written in the machine's own order and the string does not grow, so `at + 4`
// must lie within it.
void Put32(std::string& bytes, size_t at, uint32_t value) { std::memcpy(bytes.data() + at, &value, 4); }

// One kind of damage and what it must lead to. `plant` gets the root of a private copy of the
// content, and `file` is relative to that root, as the check prints it.
struct Case {
    const char* what;
    std::function<void(const fs::path& content)> plant;
    const char* file;    // the file the check names
    const char* reason;  // and what it says about it
    bool gameStops;      // the game needs the file (or what names it) at once
};

const Case kCases[] = {
    {"a font whose table offsets all lie",
     [](const fs::path& c) {
         std::string font = ReadAll(c / "Fonts/DejaVuSans.ttf");
         // A TrueType file keeps its table count at bytes 4 and 5, high byte first, so the two are
         // put together by hand. The casts keep a byte above 127 from turning negative.
         const int tables = (static_cast<unsigned char>(font[4]) << 8) | static_cast<unsigned char>(font[5]);
         // The header takes 12 bytes and each table record 16, with the table's offset 8 bytes
         // into the record: for table 1 that is 12 + 16 + 8 = 36. On a little-endian machine the
         // value lands as 7F FF FF F0, which a font reader takes as an offset of almost 2 GB.
         for (int t = 0; t < tables; ++t) Put32(font, 12 + 16 * size_t(t) + 8, 0xF0FFFF7Fu);
         WriteAll(c / "Fonts/DejaVuSans.ttf", font);
     },
     "Fonts/DejaVuSans.ttf", "not a font", false},
    {"a font of random bytes",
     [](const fs::path& c) {
         // The fixed seed gives the same bytes in each run, so a failure can be repeated.
         std::mt19937 random(30);
         std::string bytes(65536, '\0');
         for (char& b : bytes) b = static_cast<char>(random());
         // The four leading bytes are the version tag of a TrueType file, so a reader gets past
         // the tag and into the noise. The length is given because the tag holds zero bytes, where
         // a plain literal would end.
         WriteAll(c / "Fonts/DejaVuSans.ttf", std::string("\0\1\0\0", 4) + bytes);
     },
     "Fonts/DejaVuSans.ttf", "font", false},
    {"a model cut off halfway",
     [](const fs::path& c) {
         const std::string model = ReadAll(c / "Models/Coin.glb");
         WriteAll(c / "Models/Coin.glb", model.substr(0, model.size() / 2));
     },
     "Models/Coin.glb", "not a glTF model", true},
    {"an 18-byte 16-bit PGM named .png",
     [](const fs::path& c) { WriteAll(c / "Textures/UI/Button.png", std::string("P5 1 1 65535\n\xFF\xFF\0\0\0", 18)); },
     "Textures/UI/Button.png", "not a PNG file", true},
    {"a WAV whose data chunk claims 3.37 GB",
     [](const fs::path& c) {
         // A 16-bit mono sound at 22,050 Hz with a few samples, whose data chunk lies about its size.
         std::string wav = std::string("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xAC\0\0\x02\0\x10\0data", 40) +
                           std::string(4, '\0') + std::string(64, '\x10');
         // The RIFF size leaves out the first 8 bytes: 40 + 4 + 64 makes 108, so 100 is stored.
         // This size is true, so the data chunk's is the one lie in the file.
         Put32(wav, 4, static_cast<uint32_t>(wav.size() - 8));
         // The real chunk holds 64 bytes. The claimed size fits an unsigned 32-bit number but not
         // a signed one.
         Put32(wav, 40, 3370000000u);
         // The shipped sound goes away so that the planted one is the one left under the name
         // `jump`.
         fs::remove(c / "Sounds/jump.ogg");
         WriteAll(c / "Sounds/jump.wav", wav);
     },
     "Sounds/jump.wav", "the 'data' chunk claims 3370000000 bytes", true},
    {"a field nested a million levels deep",
     [](const fs::path& c) {
         Edit(c / "Datas/Configs/PlayerMoveConfigs.json", R"("Gravity": [^,]*,)",
              "\"Gravity\": " + std::string(1000000, '[') + "1" + std::string(1000000, ']') + ",");
     },
     "Datas/Configs/PlayerMoveConfigs.json", "nested deeper than 200 levels", true},
    {"a land template past the size cap",
     [](const fs::path& c) { std::ofstream(c / "Lands/Hub.json", std::ios::app) << std::string(17 << 20, ' '); },
     "Lands/Hub.json", "larger than the 16 MB a content file may be", true},
    {"a land record whose template is missing", [](const fs::path& c) { fs::remove(c / "Lands/Hub.json"); },
     "Datas/Lands/Hub.json", "has no template Lands/Hub.json", true},
    {"a folder named like a land template",
     [](const fs::path& c) {
         // The file has to go first, as a folder cannot be made where a file has the name.
         fs::remove(c / "Lands/Hub.json");
         fs::create_directory(c / "Lands/Hub.json");
     },
     "Lands/Hub.json", "a folder named like a content file", true},
    {"an empty route hint", [](const fs::path& c) { EmptyArray(c / "Lands/Hub.json", "Waypoints"); },
     "Lands/Hub.json", "a route hint without waypoints", false},
    {"player tuning of zeros",
     [](const fs::path& c) {
         // Unlike Edit this replaces each match, so `: -9.81` and `: 12` both become `: 0`. The
         // file stays valid JSON with its fields in place, and what is refused is the values.
         WriteAll(c / "Datas/Configs/PlayerMoveConfigs.json",
                  std::regex_replace(ReadAll(c / "Datas/Configs/PlayerMoveConfigs.json"), std::regex(R"(: -?[0-9.]+)"), ": 0"));
     },
     "Datas/Configs/PlayerMoveConfigs.json", "the player cannot climb: BaseMoveSpeed, Gravity, NormalJumpForce", true},
    {"a missing advert screen", [](const fs::path& c) { Edit(c / "Services/AdNetwork.json", "Services/HouseAdvert", "Services/Gone"); },
     "Services/AdNetwork.json", "missing template 'Services/Gone'", true},
    {"an advert screen outside the content", [](const fs::path& c) { Edit(c / "Services/AdNetwork.json", "Services/HouseBanner", "../HouseBanner"); },
     "Services/AdNetwork.json", "bad resource path '../HouseBanner'", true},
    {"no house adverts", [](const fs::path& c) { EmptyArray(c / "Services/AdNetwork.json", "adverts"); },
     "Services/AdNetwork.json", "no house adverts", true},
};

// GoogleTest finds this overload by the type's namespace and prints the case's description with a
// failure instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class HostileContentTest : public ::testing::TestWithParam<Case> {};

TEST_P(HostileContentTest, TheCheckNamesTheFileAndTheGameNeverCrashes) {
    const Case& c = GetParam();
    testsupport::TempDir dir;
    const fs::path content = dir.Path() / "content";
    // Each case damages its own copy, so the shipped content stays whole and the cases cannot
    // affect one another.
    fs::copy(SKYCLIMB_CONTENT_DIR, content, fs::copy_options::recursive);
    c.plant(content);

    const GameRun check = Shell(Quoted(SKYCLIMB_BINARY) + " --check-content --content-dir " + Quoted(content));
    EXPECT_EQ(check.exitCode, 1) << check.output;
    bool named = false;
    // File and reason must stand in the same line, with the file at its very start; a reason
    // reported for some other file does not count.
    for (const std::string& line : check.Lines())
        named = named || (line.rfind(std::string(c.file) + ":", 0) == 0 && line.find(c.reason) != std::string::npos);
    EXPECT_TRUE(named) << "no line names " << c.file << " and \"" << c.reason << "\" in\n" << check.output.substr(0, 4000);

    // The screenshot makes the run go through drawing and writing a picture too, so damaged fonts
    // and textures are put to use and not just loaded.
    const GameRun game = Shell(Quoted(SKYCLIMB_BINARY) + " --headless --frames 90 --content-dir " + Quoted(content) +
                               " --data-dir " + Quoted(dir.Path() / "data") + " --screenshot " + Quoted(dir.Path() / "last.png"));
    // A run ended by a signal is told apart from one that chose its exit code, so a crash cannot
    // pass for an orderly refusal.
    EXPECT_EQ(game.signal, 0);
    if (c.gameStops) {
        EXPECT_EQ(game.exitCode, 1);
        EXPECT_NE(game.output.find("did not load"), std::string::npos) << game.output.substr(0, 4000);
    } else {
        EXPECT_EQ(game.exitCode, 0) << game.output.substr(0, 4000);
    }
}

// GoogleTest takes letters and digits in the name of a case but no spaces or dots, so the rest is
// dropped: `a font of random bytes` becomes `afontofrandombytes`. Descriptions must still differ
// after that, as the names have to be unique.
INSTANTIATE_TEST_SUITE_P(Files, HostileContentTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

} // namespace
