// The land generator run as its users run it: over the shipped recipe into a copy of the content.
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LandGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { fs::copy(SKYCLIMB_CONTENT_DIR, content(), fs::copy_options::recursive); }
    fs::path content() const { return folder.Path() / "content"; }
    // Runs the generator over `recipe`; its exit code, with its output in `output`.
    int Generate(const fs::path& recipe) {
        const fs::path log = folder.Path() / "landgen.log";
        const std::string command = std::string("\"") + SKYCLIMB_LANDGEN + "\" \"" + recipe.string() + "\" \"" +
                                    content().string() + "\" > \"" + log.string() + "\" 2>&1";
        const int status = std::system(command.c_str());
        output = Read(log);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    testsupport::TempDir folder;
    std::string output;
};

// Every file the generator writes is committed as the recipe builds it, so the recipe is the
// source of the course.
TEST_F(LandGeneratorTest, TheShippedCourseIsWhatItsRecipeBuilds) {
    for (const auto& entry : fs::recursive_directory_iterator(content() / "Lands")) fs::remove(entry.path());
    ASSERT_EQ(Generate(SKYCLIMB_COURSE_RECIPE), 0) << output;
    for (const char* dir : {"Lands", "Datas/Lands", "Datas/Worlds", "Materials/Course"})
        for (const auto& entry : fs::directory_iterator(content() / dir)) {
            const fs::path shipped = fs::path(SKYCLIMB_CONTENT_DIR) / fs::relative(entry.path(), content());
            EXPECT_EQ(Read(entry.path()), Read(shipped)) << shipped << " is not what the recipe builds";
        }
    EXPECT_EQ(Read(content() / "Datas/_List/Worlds.json"), Read(fs::path(SKYCLIMB_CONTENT_DIR) / "Datas/_List/Worlds.json"));
}

// A land's hand-placed child and the transporters it lists are kept; the generated child is
// written again from the recipe, whatever was done to it.
TEST_F(LandGeneratorTest, HandPlacedPiecesSurviveARebuild) {
    const fs::path land = content() / "Lands/Park2.json";
    Json edited = Json::parse(Read(land));
    const Json hand{{"name", "Hand"},
                    {"children", Json::array({Json{{"name", "Bench"}, {"transform", Json{{"position", {1, 2, 3}}}},
                                                   {"components", Json::array({Json{{"type", "BoxCollider"}}})}}})}};
    for (Json& child : edited["children"]) {
        if (child["name"] == "Hand") child = hand;
        if (child["name"] == "Generated") child["children"] = Json::array();
    }
    edited["components"][0]["transporters"].push_back("./Hand/Bench");
    std::ofstream(land) << edited.dump(2);

    ASSERT_EQ(Generate(SKYCLIMB_COURSE_RECIPE), 0) << output;
    const Json rebuilt = Json::parse(Read(land));
    const Json shipped = Json::parse(Read(fs::path(SKYCLIMB_CONTENT_DIR) / "Lands/Park2.json"));
    Json keptHand, generated, shippedGenerated;
    for (const Json& child : rebuilt["children"]) {
        if (child["name"] == "Hand") keptHand = child;
        if (child["name"] == "Generated") generated = child;
    }
    for (const Json& child : shipped["children"])
        if (child["name"] == "Generated") shippedGenerated = child;
    EXPECT_EQ(keptHand, hand);
    EXPECT_EQ(generated, shippedGenerated);
    const Json& transporters = rebuilt["components"][0]["transporters"];
    EXPECT_EQ(transporters.back(), "./Hand/Bench");
    EXPECT_EQ(transporters.size(), shipped["components"][0]["transporters"].size() + 1);
}

// A recipe naming a piece the generator does not know fails, naming the land and the piece, and
// leaves that land's files as they were.
TEST_F(LandGeneratorTest, AnUnknownPieceIsOneClearError) {
    Json recipe = Json::parse(Read(SKYCLIMB_COURSE_RECIPE));
    recipe["worlds"][1]["lands"][2]["pieces"].push_back("trampoline:2");
    const fs::path path = folder.Path() / "Course.json";
    std::ofstream(path) << recipe.dump(2);
    const std::string before = Read(content() / "Lands/Park3.json");
    EXPECT_EQ(Generate(path), 1);
    EXPECT_NE(output.find("Park3: unknown piece \"trampoline\""), std::string::npos) << output;
    EXPECT_EQ(Read(content() / "Lands/Park3.json"), before);
}

} // namespace
