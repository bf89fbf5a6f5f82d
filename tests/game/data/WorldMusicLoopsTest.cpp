// The music the shipped worlds name, measured as a listener would judge it: a change of loop at
// each step to the next world, small to ship, not too loud or too quiet, in tune, and seamless where it wraps around.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioResources.h"
#include "game/data/ListWorldDataC.h"
#include "game/data/WorldDatasC.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <string>

namespace {

class WorldMusicLoopsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::SetContentFolder(SKYCLIMB_CONTENT_DIR);
    }
};

// The power of `samples` at `hz` (the Goertzel filter: one bin of a Fourier transform).
double PowerAt(const std::vector<float>& samples, size_t count, double hz, int rate) {
    const double w = 2 * 3.14159265358979323846 * hz / rate, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < count; ++i) {
        const double s0 = samples[i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

TEST_F(WorldMusicLoopsTest, EveryWorldHasItsOwnGoodLoop) {
    auto* worlds = engine::Resources::Load<ListWorldDataC>("Datas/_List/Worlds");
    ASSERT_NE(worlds, nullptr);
    const WorldDatasC* previous = nullptr;
    for (WorldDatasC* world : worlds->Datas) {
        SCOPED_TRACE(world->ID);
        ASSERT_FALSE(world->Music.IsEmpty()) << "a world without music plays on whatever played before";
        auto clip = engine::AudioResources::LoadClip(world->Music.path);
        ASSERT_TRUE(clip);
        if (previous) {
            EXPECT_NE(world->Music, previous->Music) << "the next world sounds like the last one";
        }
        previous = world;
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_LE(clip->Frequency(), 22050);
        EXPECT_GE(clip->Length(), 8.0f);
        EXPECT_LE(clip->Length(), 30.0f);

        const std::vector<float>& s = clip->Samples();
        double peak = 0, energy = 0;
        for (float v : s) {
            peak = std::max(peak, double(std::abs(v)));
            energy += double(v) * v;
        }
        const double rms = std::sqrt(energy / double(s.size()));
        EXPECT_LE(peak, 0.7) << "music plays under the effects";
        EXPECT_GE(rms, 0.05) << "too quiet to carry";
        EXPECT_LE(rms, 0.3) << "too dense to sit under play";

        // Wrapping around is no bigger a step than the loop's own steps from sample to sample.
        double largestStep = 0;
        for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, double(std::abs(s[i] - s[i - 1])));
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep);

        // In tune with A at 440 Hz: the notes from C4 to B5 carry far more than the quarter tones
        // between them (a loop a quarter tone off would turn the ratio round).
        const size_t window = std::min(s.size(), size_t(clip->Frequency()) * 8);
        double onPitch = 0, between = 0;
        for (int midi = 60; midi < 84; ++midi) {
            const double hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
            onPitch += PowerAt(s, window, hz, clip->Frequency());
            between += PowerAt(s, window, hz * std::pow(2.0, 0.5 / 12.0), clip->Frequency());
        }
        EXPECT_GT(onPitch, 8 * between);
    }
}

} // namespace
