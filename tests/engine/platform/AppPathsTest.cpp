/*
 * Checks where the content folder is looked for, using throwaway directory trees, and that the
 * running program can find its own folder. FindContentDir gets the executable's folder and a
 * source-tree path as strings, so a layout can be imitated without installing anything.
 */
#include "engine/platform/AppPaths.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using engine::AppPaths;

// Which content folder a build or an install finds, for the folders that exist around it.
TEST(AppPathsTest, ContentIsFoundBesideTheExecutableThenUnderItsPrefixThenInTheSourceTree) {
    struct Case {
        const char* name;
        bool beside, underPrefix, sourceTree;
        const char* found; // relative to the temporary root; "" for none
    };
    const Case cases[] = {
        {"a moved build", true, true, true, "prefix/bin/content"},
        {"an install", false, true, true, "prefix/share/skyclimb/content"},
        {"a development build", false, false, true, "source/content"},
        {"nothing anywhere", false, false, false, ""},
    };
    for (const Case& c : cases) {
        // A new root for each case keeps the folders of the previous one from being found.
        testsupport::TempDir root;
        const fs::path bin = root.Path() / "prefix/bin";
        fs::create_directories(bin);
        if (c.beside) fs::create_directories(bin / "content");
        if (c.underPrefix) fs::create_directories(root.Path() / "prefix/share/skyclimb/content");
        if (c.sourceTree) fs::create_directories(root.Path() / "source/content");
        const std::string found = AppPaths::FindContentDir(bin.string(), (root.Path() / "source/content").string());
        const std::string expected = *c.found ? (root.Path() / c.found).lexically_normal().string() : "";
        // Both paths are normalised, since bin/../share and share name the same folder but differ
        // as text.
        EXPECT_EQ(fs::path(found).lexically_normal().string(), expected) << c.name;
    }
}

TEST(AppPathsTest, AFileNamedContentIsNoContentFolder) {
    testsupport::TempDir root;
    std::FILE* file = std::fopen((root.Path() / "content").c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    // The name exists but belongs to a plain file, so a bare existence test would wrongly accept
    // it.
    EXPECT_EQ(AppPaths::FindContentDir(root.Path().string(), ""), "");
}

TEST(AppPathsTest, TheRunningExecutableHasAFolder) {
    const fs::path dir = AppPaths::ExecutableDir();
    EXPECT_TRUE(fs::is_directory(dir)) << dir;
}

} // namespace
