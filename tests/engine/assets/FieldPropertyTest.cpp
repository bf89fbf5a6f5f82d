/*
 * Loads small JSON prefabs into a component whose state sits behind getters and setters. For each
 * property the reader takes the getter's value, overlays the members found in the file and hands
 * the result to the setter, but only if all of it could be read. `Dial` counts its setter calls
 * and marks its label, so the tests can see which path a value took.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/ContentFolderFixture.h"

#include <gtest/gtest.h>

namespace {

struct Span {
    // Defaults that differ from the values in the files, so a member left out can be told from one
    // that was read.
    float from = 2, to = 4;
    static void Describe(engine::FieldList& f) { f.field("from", &Span::from).field("to", &Span::to); }
};

// State behind accessors, as the engine's own components keep it.
class Dial : public engine::Component {
public:
    Span Range() const { return range; }
    void SetRange(const Span& value) {
        range = value;
        ++sets;
    }
    std::string Label() const { return label; }
    void SetLabel(std::string value) {
        // The brackets prove the setter ran; a value stored past it would read plain "gain".
        label = "[" + value + "]";
        ++sets;
    }
    // Static because a failed load returns no dial to ask; it outlives each test, so `SetUp` puts
    // it back to zero.
    static inline int sets = 0; // setter calls on every dial, the failed ones included

    static void Describe(engine::FieldList& f) {
        f.property("range", &Dial::Range, &Dial::SetRange).property("label", &Dial::Label, &Dial::SetLabel);
    }

private:
    Span range;
    std::string label;
};
ENGINE_SERIALIZABLE(Dial);

class FieldPropertyTest : public testsupport::ContentFolderFixture {
protected:
    void SetUp() override {
        ContentFolderFixture::SetUp();
        Dial::sets = 0;
    }
};

TEST_F(FieldPropertyTest, ReadsIntoTheGettersValueAndHandsItToTheSetterOnce) {
    Write("Prefabs/Dial", R"({"components": [{"type": "Dial", "range": {"to": 9}, "label": "gain"}]})");
    auto* dial = engine::Resources::Load<Dial>("Prefabs/Dial");
    ASSERT_NE(dial, nullptr);
    EXPECT_FLOAT_EQ(dial->Range().from, 2.0f) << "a member left out keeps the current value";
    EXPECT_FLOAT_EQ(dial->Range().to, 9.0f);
    EXPECT_EQ(Dial::sets, 2) << "once per property";
    EXPECT_EQ(dial->Label(), "[gain]") << "the value goes through the setter";
}

TEST_F(FieldPropertyTest, AValueThatDoesNotReadFailsTheFileWithoutReachingTheSetter) {
    Write("Prefabs/Dial", R"({"components": [{"type": "Dial", "range": {"from": 1, "to": "far"}, "label": 3}]})");
    engine::LogCapture quiet;
    EXPECT_EQ(engine::Resources::Load<Dial>("Prefabs/Dial"), nullptr);
    const auto errors = engine::Resources::Errors("Prefabs/Dial");
    // Reading goes on after the first bad value, so one load reports both.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].Message(),
              "Prefabs/Dial.json: components[0].range.to: wrong kind of value: expected a number, found a string");
    EXPECT_EQ(errors[1].Message(),
              "Prefabs/Dial.json: components[0].label: wrong kind of value: expected a string, found an integer");
    // Even `range` stays unset, though its "from" is a good number: one bad member holds back the
    // whole property.
    EXPECT_EQ(Dial::sets, 0);
}

} // namespace
