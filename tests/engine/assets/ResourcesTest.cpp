/*
 * Loads small JSON files from a content folder and checks what comes out of them: data records,
 * object templates, references between them, and the exact error for content that is wrong. Two
 * types declared here, a data asset and a component, describe their fields to the loader, and the
 * tests write files that fill them in. Loaded records are shared by path, so several tests compare
 * pointers and not just values. The same bad content is also put through the content check, whose
 * output is read from stderr.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/ContentFolderFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>

namespace {

enum class Flavour { Plain = 0, Spicy = 1 };
// The names are what the JSON may use for the field, and their order here is the order in which
// the error for a wrong value lists them.
constexpr std::pair<const char*, Flavour> flavourNames[] = {{"Plain", Flavour::Plain}, {"Spicy", Flavour::Spicy}};
// The parameter has no name because its type alone matters: it picks the table that belongs to the
// enum.
const auto& EnumNames(Flavour) { return flavourNames; }

// A plain struct that describes its own fields can be a field of another type. Errors inside it
// get a joined path, such as `heat.min`.
struct Range {
    float min = 0, max = 1;
    static void Describe(engine::FieldList& f) { f.field("min", &Range::min).field("max", &Range::max); }
};

// A record with a field of each kind the tests need: text, number, enum, nested struct, a list of
// other records and a template. The pointers in `sides` refer to records that the loader shares,
// so nothing here deletes them.
class RecipeData : public engine::DataAsset {
public:
    std::string ID;
    int servings = 1;
    Flavour flavour = Flavour::Plain;
    Range heat;
    std::vector<RecipeData*> sides;
    engine::Ref<engine::GameObject> plate;
    // The strings are the keys the JSON uses. A key that is not described is refused as an unknown
    // field, so a new member needs its line here before content can set it.
    static void Describe(engine::FieldList& f) {
        f.field("ID", &RecipeData::ID)
            .field("servings", &RecipeData::servings)
            .field("flavour", &RecipeData::flavour)
            .field("heat", &RecipeData::heat)
            .field("sides", &RecipeData::sides)
            .field("plate", &RecipeData::plate);
    }
};
ENGINE_SERIALIZABLE(RecipeData);

// A component whose fields cover the ways a template can refer to something: an object, a
// component on an object, and a data record.
class Pointer : public engine::Component {
public:
    float speed = 0;
    engine::Vector3 offset{0, 0, 0};
    engine::Ref<engine::GameObject> target;
    engine::Ref<Pointer> buddy;
    RecipeData* recipe = nullptr;
    // It is left out of Describe, so content cannot set it and a true value means that Awake has
    // run.
    bool awoke = false;
    void Awake() override { awoke = true; }
    // The Range call applies to the field described just before it, here `speed`, which is why a
    // speed of 250 is refused with the limits -100 and 100 in the message.
    static void Describe(engine::FieldList& f) {
        f.field("speed", &Pointer::speed)
            .Range(-100, 100)
            .field("offset", &Pointer::offset)
            .field("target", &Pointer::target)
            .field("buddy", &Pointer::buddy)
            .field("recipe", &Pointer::recipe);
    }
};
ENGINE_SERIALIZABLE(Pointer);

class ResourcesTest : public testsupport::ContentFolderFixture {};

TEST_F(ResourcesTest, DataAssetsReferToEachOtherByPathAndAreLoadedOnce) {
    // Soup lists itself among its own sides, so the loader has to know the record before it has
    // finished filling it in, or the load would go round in circles. The flavour is given by name
    // here and by number in Bread, as both forms are accepted.
    Write("Datas/Soup", R"({"type": "RecipeData", "ID": "soup", "servings": 4, "flavour": "Spicy",
                            "heat": {"min": 0.5, "max": 2}, "sides": ["Datas/Bread", "Datas/Soup"]})");
    Write("Datas/Bread", R"({"type": "RecipeData", "ID": "bread", "flavour": 0})");
    auto* soup = engine::Resources::Load<RecipeData>("Datas/Soup");
    ASSERT_NE(soup, nullptr);
    EXPECT_EQ(soup->name(), "Soup");
    EXPECT_EQ(soup->servings, 4);
    EXPECT_EQ(soup->flavour, Flavour::Spicy);
    EXPECT_FLOAT_EQ(soup->heat.max, 2.0f);
    ASSERT_EQ(soup->sides.size(), 2u);
    EXPECT_EQ(soup->sides[0]->ID, "bread");
    EXPECT_EQ(soup->sides[1], soup);  // a cycle resolves to the same record
    // Bread came in as a side of Soup, and asking for it by its own path gives that same record.
    EXPECT_EQ(engine::Resources::Load<RecipeData>("Datas/Bread"), soup->sides[0]);
}

TEST_F(ResourcesTest, TemplateBuildsDormantAndCopiesPointIntoThemselves) {
    Write("Datas/Soup", R"({"type": "RecipeData", "ID": "soup"})");
    // References are written as paths from the object that holds them: `./Tip` is a child, `..`
    // the parent and `/` the root of the template. A part after a colon names the component wanted
    // there, and a component field given a bare path, like the tip's `buddy`, takes the component
    // of its own type.
    Write("Prefabs/Arrow", R"({
        "tag": "Player", "layer": 3,
        "transform": {"position": [1, 2, 3]},
        "components": [{"type": "Pointer", "speed": 2.5, "offset": [0, 1, 0], "target": "./Tip",
                        "buddy": "./Tip:Pointer", "recipe": "Datas/Soup"}],
        "children": [{"name": "Tip", "active": false, "components": [{"type": "Pointer", "buddy": "..", "target": "/"}]}]
    })");
    auto* arrow = engine::Resources::Load<Pointer>("Prefabs/Arrow");
    ASSERT_NE(arrow, nullptr);
    // The template itself stays asleep; the copy made below is what wakes up.
    EXPECT_FALSE(arrow->awoke);
    // The JSON gives the root no name, so it takes the last part of the path.
    EXPECT_EQ(arrow->gameObject().Name(), "Arrow");
    EXPECT_EQ(arrow->recipe->ID, "soup");

    Pointer* copy = engine::Instantiate(*arrow);
    EXPECT_TRUE(copy->awoke);
    EXPECT_EQ(copy->gameObject().Tag(), "Player");
    EXPECT_EQ(copy->gameObject().Layer(), 3);
    EXPECT_EQ(copy->transform().Position(), engine::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(copy->speed, 2.5f);
    // Find reaches the child although it is inactive.
    engine::GameObject* tip = &copy->transform().Find("Tip")->gameObject();
    EXPECT_FALSE(tip->ActiveSelf());
    // The references must have moved with the copy. If they still led into the template, these
    // comparisons with the copy's own objects would fail.
    EXPECT_EQ(copy->target.Get(), tip);
    EXPECT_EQ(copy->buddy.Get(), tip->GetComponent<Pointer>());
    EXPECT_EQ(tip->GetComponent<Pointer>()->buddy.Get(), copy);
    EXPECT_EQ(tip->GetComponent<Pointer>()->target.Get(), &copy->gameObject());
}

// One row of the table below. `path` is the place inside the file, empty when the text cannot be
// parsed at all, and `reason` is a part of the message. The members are bare pointers, so the text
// behind them must outlive the tests.
struct BadCase {
    const char* name;
    const char* file;
    const char* path;
    const char* reason;
};

class ResourcesErrorTest : public ResourcesTest, public ::testing::WithParamInterface<BadCase> {};

// Generated content for the table below, kept alive for the whole run.
const char* Keep(std::string text) {
    // A deque does not move its elements when it grows at the end, so pointers handed out earlier
    // stay valid. In a vector, a short string that keeps its characters inside itself would move
    // when the vector grows.
    static std::deque<std::string> kept;
    return kept.emplace_back(std::move(text)).c_str();
}

// A count of zero gives an empty string, so a template nested one level deep is just `{}`.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// A template whose objects nest `depth` levels (the root is level 1).
std::string NestedTemplate(int depth) { return Repeat(R"({"children": [)", depth - 1) + "{}" + Repeat("]}", depth - 1); }

// A template with a root and `children` children.
std::string WideTemplate(int children) {
    std::string list;
    // The comma goes in front of each child but the first, so two children give `{}, {}`.
    for (int i = 0; i < children; ++i) list += i ? ", {}" : "{}";
    return R"({"children": [)" + list + "]}";
}

TEST_P(ResourcesErrorTest, BadContentFailsWithFilePathAndReason) {
    // One row refers to this record where a template is wanted. It has to exist, or that row would
    // report a missing asset instead of the wrong kind.
    Write("Datas/Soup", R"({"type": "RecipeData", "ID": "soup"})");
    Write("Prefabs/Bad", GetParam().file);
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::Load<engine::GameObject>("Prefabs/Bad"), nullptr);
    auto errors = engine::Resources::Errors("Prefabs/Bad");
    // Exactly one error is expected: a mistake must not drag others along, and the checks below
    // read the first entry.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "Prefabs/Bad.json");
    EXPECT_EQ(errors[0].path, GetParam().path);
    EXPECT_NE(errors[0].reason.find(GetParam().reason), std::string::npos) << errors[0].reason;
    // The stored error and the logged line carry the same message, so whoever reads the log gets
    // file, place and reason too.
    EXPECT_TRUE(log.Contains(errors[0].Message()));
}

// The generated rows are one past their limits. 65 levels need 64 steps down from the root, so the
// path is 63 times `children[0].` and a last `children[0]`. With 10000 children the root makes
// 10001 objects, so the last child, index 9999, is the one refused. 1e39 does not fit a float,
// whose largest value is about 3.4e38, while 1e38 does fit and is caught by the field's range
// instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResourcesErrorTest,
    ::testing::Values(
        BadCase{"UnknownField", R"({"components": [{"type": "Pointer", "sped": 1}]})", "components[0].sped",
                "unknown field 'sped' for Pointer"},
        BadCase{"WrongKind", R"({"children": [{"components": [{"type": "Pointer", "speed": "fast"}]}]})",
                "children[0].components[0].speed", "wrong kind of value: expected a number, found a string"},
        BadCase{"BrokenReference", R"({"components": [{"type": "Pointer", "target": "./Nose"}]})",
                "components[0].target", "broken reference: no object at './Nose'"},
        BadCase{"WrongComponent", R"({"components": [{"type": "Pointer", "buddy": ".:Transform"}]})",
                "components[0].buddy", "broken reference: '.' has no Transform"},
        BadCase{"UnknownType", R"({"components": [{"type": "Pointr"}]})", "components[0]", "unknown type 'Pointr'"},
        BadCase{"MissingAsset", R"({"components": [{"type": "Pointer", "recipe": "Datas/Stew"}]})",
                "components[0].recipe", "missing asset 'Datas/Stew'"},
        BadCase{"PathOutsideContent", R"({"components": [{"type": "Pointer", "recipe": "../secret"}]})",
                "components[0].recipe", "bad resource path"},
        BadCase{"WrongAssetType", R"({"components": [{"type": "Pointer", "buddy": "Datas/Soup"}]})",
                "components[0].buddy", "is a data asset, not a template"},
        BadCase{"OutOfRange", R"({"type": "RecipeData", "servings": 3000000000})", "servings", "out of range"},
        BadCase{"BadEnumName", R"({"type": "RecipeData", "flavour": "Sour"})", "flavour",
                "unknown value 'Sour' (one of Plain, Spicy)"},
        BadCase{"NotJson", R"({"components": [)", "", "not valid JSON"},
        BadCase{"EnumIntegerNotAValue", R"({"type": "RecipeData", "flavour": 99})", "flavour",
                "value 99 is not one of Plain, Spicy"},
        BadCase{"NumberPastAFloat", R"({"type": "RecipeData", "heat": {"min": 1e39}})", "heat.min",
                "value 1e+39 is not a finite number"},
        BadCase{"VectorNumberPastAFloat", R"({"components": [{"type": "Pointer", "offset": [0, -1e39, 0]}]})",
                "components[0].offset[1]", "value -1e+39 is not a finite number"},
        BadCase{"NumberOutOfTheFieldsRange", R"({"components": [{"type": "Pointer", "speed": 250}]})",
                "components[0].speed", "value 250 is out of range (-100 to 100)"},
        BadCase{"NestedTooDeep", Keep(NestedTemplate(65)), Keep(Repeat("children[0].", 63) + "children[0]"),
                "objects nested deeper than 64 levels"},
        BadCase{"TooManyObjects", Keep(WideTemplate(10000)), "children[9999]",
                "more than 10000 objects in one template"},
        BadCase{"ParticleBurstTooLarge",
                R"({"components": [{"type": "ParticleSystem", "settings": {"burstCount": 2000000000}}]})",
                "components[0].settings.burstCount", "value 2000000000 is out of range (0 to 10000)"},
        BadCase{"ParticleRateTooLarge",
                R"({"components": [{"type": "ParticleSystem", "settings": {"rateOverTime": 1e30}}]})",
                "components[0].settings.rateOverTime", "value 1e+30 is out of range (0 to 10000)"},
        BadCase{"ParticleCycleTooShort",
                R"({"components": [{"type": "ParticleSystem", "settings": {"duration": 1e-30}}]})",
                "components[0].settings.duration", "value 1e-30 is out of range (0.01 to 3600)"},
        BadCase{"BoxPastTheWorld", R"({"components": [{"type": "BoxCollider", "size": [1, 1e38, 1]}]})",
                "components[0].size[1]", "value 1e+38 is out of range (0 to 100000)"},
        BadCase{"NegativeBox", R"({"components": [{"type": "BoxCollider", "size": [-2, 1, 1]}]})",
                "components[0].size[0]", "value -2 is out of range (0 to 100000)"},
        BadCase{"NegativeRadius", R"({"components": [{"type": "SphereCollider", "radius": -0.5}]})",
                "components[0].radius", "value -0.5 is out of range (0 to 100000)"},
        BadCase{"ClosedCameraLens", R"({"components": [{"type": "Camera", "fieldOfView": 0}]})",
                "components[0].fieldOfView", "value 0 is out of range (1 to 179)"},
        BadCase{"ObjectPastTheWorld", R"({"children": [{"transform": {"position": [0, 2e5, 0]}}]})",
                "children[0].transform.position[1]", "value 200000 is out of range (-100000 to 100000)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResourcesTest, MissingFileLoadsAsNoneAndLogsWhy) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::Load<RecipeData>("Datas/Nothing"), nullptr);
    // The caller just gets null, so the log is where the reason can be found.
    EXPECT_TRUE(log.Contains("missing asset 'Datas/Nothing'"));
}

TEST_F(ResourcesTest, TemplatesAtTheLimitsStillLoad) {
    // These are the other sides of the limits in the table: 64 levels, and 9999 children that make
    // 10000 objects with their root.
    Write("Prefabs/Deep", NestedTemplate(64));
    Write("Prefabs/Wide", WideTemplate(9999));
    EXPECT_NE(engine::Resources::Load<engine::GameObject>("Prefabs/Deep"), nullptr);
    EXPECT_NE(engine::Resources::Load<engine::GameObject>("Prefabs/Wide"), nullptr);
}

TEST_F(ResourcesTest, AChainOfFilesEachLoadingTheNextIsCutOffWithItsReason) {
    constexpr int kFiles = 200;
    // Each file names the next as a side, so loading R0 would need 201 files open inside one
    // another, well past the limit of 128.
    for (int i = 0; i < kFiles; ++i)
        Write("Datas/R" + std::to_string(i), R"({"type": "RecipeData", "sides": ["Datas/R)" + std::to_string(i + 1) + R"("]})");
    // The chain ends in a record without sides, so its length is the one thing wrong with it.
    Write("Datas/R" + std::to_string(kFiles), R"({"type": "RecipeData"})");
    engine::LogCapture log;
    // The failure deep down comes back through each file that was waiting for the next, so the
    // first load gives null as well.
    EXPECT_EQ(engine::Resources::Load<RecipeData>("Datas/R0"), nullptr);
    // R0 is the first file, so R127 is number 128 and the last one let in. Its side R128 would be
    // number 129, and the error is filed under R127 because that is where the refused reference
    // stands.
    auto errors = engine::Resources::Errors("Datas/R127");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].path, "sides[0]");
    EXPECT_NE(errors[0].reason.find("'Datas/R128' is loaded through more than 128 files"), std::string::npos)
        << errors[0].reason;
}

TEST_F(ResourcesTest, ALinkLeadingOutOfTheContentFolderIsRefusedInLoadingAndInTheCheck) {
    // The folder lies beside the content folder with a longer name, so a comparison of the bare
    // leading text of the two paths would take it for a part of the content.
    const std::filesystem::path outside = folder.string() + "_outside";
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "Secret.json") << R"({"type": "RecipeData", "ID": "secret"})";
    // Making a link does not create the folders above it, so this one must exist first.
    std::filesystem::create_directories(folder / "Datas");
    std::filesystem::create_symlink(outside / "Secret.json", folder / "Datas/Secret.json");
    std::filesystem::create_directory_symlink(outside, folder / "Elsewhere");
    Write("Datas/Inside", R"({"type": "RecipeData", "ID": "inside"})");
    // The third link stays within the content folder, which shows that a link is judged by where
    // it leads and not refused for being one.
    std::filesystem::create_symlink(folder / "Datas/Inside.json", folder / "Datas/Alias.json");

    {
        // The block ends this log capture before stderr is captured for the content check.
        engine::LogCapture log;
        EXPECT_EQ(engine::Resources::Load<RecipeData>("Datas/Secret"), nullptr);
        // Here the file itself is no link; the folder on the way to it is.
        EXPECT_EQ(engine::Resources::Load<RecipeData>("Elsewhere/Secret"), nullptr);
        ASSERT_EQ(engine::Resources::Errors("Datas/Secret").size(), 1u);
        EXPECT_EQ(engine::Resources::Errors("Datas/Secret")[0].reason,
                  "'Datas/Secret.json' leads outside the content folder (through a link)");
        ASSERT_NE(engine::Resources::Load<RecipeData>("Datas/Alias"), nullptr);  // a link within the folder is fine
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(engine::RunContentCheck(folder.string()), 1);
    std::string printed = testing::internal::GetCapturedStderr();
    // The folder is outside the content, so the test removes it itself, and does so before the
    // checks because they need nothing but the captured text.
    std::filesystem::remove_all(outside);
    EXPECT_NE(printed.find("Datas/Secret.json: (root): a link that leads outside the content folder"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("Elsewhere: (root): a link that leads outside the content folder"), std::string::npos)
        << printed;
    // The link within the folder must not be reported.
    EXPECT_EQ(printed.find("Alias"), std::string::npos) << printed;
}

TEST_F(ResourcesTest, ContentCheckDecodesPicturesAndSounds) {
    // A real sound is the counterpart to the two broken files: it shows that the check does not
    // simply complain about each media file.
    std::filesystem::copy_file(std::string(SKYCLIMB_CONTENT_DIR) + "/Sounds/click.ogg", folder / "Good.ogg");
    // The bytes come as a std::string so that zeros in them survive. The cut PNG needs its length
    // spelled out: 8 bytes of signature, 4 of chunk length, 4 of chunk type and 13 of header make
    // 29.
    auto writeBytes = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    };
    // A PNG cut off after its signature and header chunk, and a WAV that is only noise.
    writeBytes("Cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0", 29));
    writeBytes("Noise.wav", "RIFX this is no sound at all, only some bytes");
    testing::internal::CaptureStderr();
    // The exit code is 1 although two files are bad, so it tells that something is wrong and not
    // how much.
    EXPECT_EQ(engine::RunContentCheck(folder.string()), 1);
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("Cut.png: (root): "), std::string::npos) << printed;
    EXPECT_NE(printed.find("Noise.wav: (root): "), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Good.ogg"), std::string::npos) << printed;
}

TEST_F(ResourcesTest, LoadOfTheWrongTypeIsNone) {
    Write("Datas/Soup", R"({"type": "RecipeData"})");
    engine::LogCapture log;
    // The file is sound and would load as a RecipeData. What fails is the type asked for, and the
    // caller gets null rather than a pointer to the wrong type.
    EXPECT_EQ(engine::Resources::Load<Pointer>("Datas/Soup"), nullptr);
    EXPECT_TRUE(log.Contains("'Datas/Soup' is not a Pointer"));
}

TEST_F(ResourcesTest, AsyncLoadCompletesAtTheStartOfTheNextFrame) {
    Write("Datas/Soup", R"({"type": "RecipeData", "ID": "soup"})");
    auto request = engine::Resources::LoadAsync<RecipeData>("Datas/Soup");
    // The request is not done right after the call, even for a small file, so a caller has to be
    // ready to wait for a frame.
    EXPECT_FALSE(request.IsDone());
    EXPECT_EQ(request.asset(), nullptr);
    Step();
    ASSERT_TRUE(request.IsDone());
    ASSERT_NE(request.asset(), nullptr);
    EXPECT_EQ(request.asset()->ID, "soup");
    // Both ways of loading share one record per path.
    EXPECT_EQ(request.asset(), engine::Resources::Load<RecipeData>("Datas/Soup"));

    // A load that fails is done as well, with a null asset. Code that waits for IsDone therefore
    // does not hang on a missing file, but it has to check the asset.
    auto missing = engine::Resources::LoadAsync<RecipeData>("Datas/Stew");
    Step();
    EXPECT_TRUE(missing.IsDone());
    EXPECT_EQ(missing.asset(), nullptr);
}

// A file read ahead is there for the load that comes later, asynchronous or not.
TEST_F(ResourcesTest, AFileReadAheadServesTheLoadThatFollows) {
    Write("Datas/Soup", R"({"type": "RecipeData", "ID": "soup"})");
    Write("Datas/Stew", R"({"type": "RecipeData", "ID": "stew"})");
    // One of the two files is then loaded asynchronously and the other directly, so both ways are
    // tried after a read ahead.
    engine::Resources::Prefetch("Datas/Soup");
    engine::Resources::Prefetch("Datas/Stew");
    engine::Resources::Prefetch("../Outside"); // refused, as a load would be
    auto request = engine::Resources::LoadAsync<RecipeData>("Datas/Soup");
    Step();
    ASSERT_NE(request.asset(), nullptr);
    EXPECT_EQ(request.asset()->ID, "soup");
    ASSERT_NE(engine::Resources::Load<RecipeData>("Datas/Stew"), nullptr);
    EXPECT_EQ(engine::Resources::Load<RecipeData>("Datas/Stew")->ID, "stew");
    engine::Resources::Prefetch("Datas/Soup"); // loaded already: nothing to do
    // The late read ahead must not replace the record: the same pointer comes back.
    EXPECT_EQ(engine::Resources::Load<RecipeData>("Datas/Soup"), request.asset());
}

// A component that loads from inside a coroutine and notes how many frames the wait took.
class Loader : public engine::Component {
public:
    RecipeData* loaded = nullptr;
    int framesWaited = 0;
    engine::Routine LoadIt() {
        auto request = engine::Resources::LoadAsync<RecipeData>("Datas/Soup");
        // The frame number is taken before the wait, and the difference after it is the number of
        // frames the routine stood still.
        int before = static_cast<int>(engine::Time::FrameCount());
        // The routine goes on from here once the request is done, so the asset can be read without
        // asking IsDone.
        co_await request;
        framesWaited = static_cast<int>(engine::Time::FrameCount()) - before;
        loaded = request.asset();
    }
};

TEST_F(ResourcesTest, RoutineAwaitsAnAsyncLoad) {
    Write("Datas/Soup", R"({"type": "RecipeData", "ID": "soup"})");
    auto* loader = engine::GameObject::Create("Loader")->AddComponent<Loader>();
    loader->StartCoroutine(loader->LoadIt());
    // Starting the routine does not finish the load; frames have to pass first.
    EXPECT_EQ(loader->loaded, nullptr);
    Step();
    // The second step leaves room for the routine to go on. It does not blur the result, because
    // the routine itself counts its wait, which must come to one frame.
    Step();
    ASSERT_NE(loader->loaded, nullptr);
    EXPECT_EQ(loader->framesWaited, 1);
}

TEST_F(ResourcesTest, ResetForgetsLoadedAssets) {
    Write("Datas/Soup", R"({"type": "RecipeData", "ID": "soup"})");
    ASSERT_NE(engine::Resources::Load<RecipeData>("Datas/Soup"), nullptr);
    // The file changes under the same path. Without the reset the next load would hand back the
    // record already held, with the ID `soup`.
    Write("Datas/Soup", R"({"type": "RecipeData", "ID": "stew"})");
    // Pointers obtained before this call are not used after it, since the engine has let go of the
    // assets behind them.
    engine::ResetEngine();
    EXPECT_EQ(engine::Resources::Load<RecipeData>("Datas/Soup")->ID, "stew");
}

TEST_F(ResourcesTest, ContentCheckReportsEveryBadFile) {
    Write("Datas/Soup", R"({"type": "RecipeData", "ID": "soup"})");
    // The folder passes while it holds just the good record, so the 1 further down is due to the
    // two files added in between.
    EXPECT_EQ(engine::RunContentCheck(folder.string()), 0);
    Write("Prefabs/Bad", R"({"components": [{"type": "Pointer", "sped": 1}]})");
    Write("Datas/Worse", R"({"type": "RecipeData", "servings": "many"})");
    testing::internal::CaptureStderr();
    EXPECT_EQ(engine::RunContentCheck(folder.string()), 1);
    std::string printed = testing::internal::GetCapturedStderr();
    // Both bad files must appear in one run, so the check has to carry on after the first error.
    // One is a template and the other a data record, and both are reported as file, place and
    // reason.
    EXPECT_NE(printed.find("Prefabs/Bad.json: components[0].sped: unknown field"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Datas/Worse.json: servings: wrong kind of value"), std::string::npos) << printed;
}

} // namespace
