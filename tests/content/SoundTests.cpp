/*
 * Plays the sound bank through a loopback output and measures the samples that come out. Listen
 * runs the engine and renders the same stretch of sound in turn, and the other helpers judge its
 * result. A test has to wait for silence before it judges the next sound, or the tail of the last
 * one would be measured too.
 */
#include <gtest/gtest.h>

#include "content/sounds/Sounds.h"
#include "presentation/sound/AudioManager.h"
#include "support/Frames.h"

namespace Quorvane {
namespace {

struct Loudness {
    float peak = 0;
    float mean = 0;
};

class Sound : public testing::Test {
protected:
    void SetUp() override {
        audio.LoadBank(MakeSoundBank());
        ASSERT_TRUE(audio.Open(AudioOutput::Loopback));
    }

    // The time is cut into ten slices so that engine and sound advance together. Each sample is
    // divided by the samples of its slice times ten, which makes `mean` the average over all
    // slices.
    Loudness Listen(float seconds) {
        constexpr int Slices = 10;
        Loudness heard;
        for (int slice = 0; slice < Slices; ++slice) {
            RunFor(engine, seconds / Slices);
            const auto samples = audio.Render(seconds / Slices);
            for (const float sample : samples) {
                heard.peak = std::max(heard.peak, std::abs(sample));
                heard.mean += std::abs(sample) / static_cast<float>(samples.size() * Slices);
            }
        }
        return heard;
    }

    void ExpectAudibleAndClean(const std::string& name, float seconds) {
        const Loudness heard = Listen(seconds);
        EXPECT_GT(heard.peak, 0.01f) << name;
        EXPECT_LT(heard.peak, 0.95f) << name;
    }

    // Waits for half a second that stays below 0.001, and gives up after 20 tries, which is 10
    // seconds.
    void AwaitSilence() {
        for (int i = 0; i < 20; ++i) {
            if (Listen(0.5f).peak < 1e-3f) return;
        }
        FAIL() << "The sound never ends";
    }

    GameEngine engine{{.seed = 1}};
    AudioEngine& audio = engine.Get<AudioEngine>();
    AudioManager volumes;
};

TEST_F(Sound, EveryLayerOfEveryEventIsHeardUnclippedAndEnds) {
    for (const auto& [name, event] : audio.Bank().events) {
        for (const auto& layer : event.layers) {
            Node& emitter = engine.AddRoot("emitter");
            for (const auto& [group, value] : layer.when) audio.SetSwitch(group, value, emitter);
            audio.PostEvent(name, emitter);
            ExpectAudibleAndClean(name, layer.loop ? 2 : 0.5f);
            // A loop is ended by its partner event, named by replacing what follows the last
            // underscore: "Ambients2d_Loop_Start" becomes "Ambients2d_Loop_Stop".
            if (layer.loop) audio.PostEvent(name.substr(0, name.rfind('_')) + "_Stop", emitter);
            AwaitSilence();
        }
    }
}

TEST_F(Sound, EveryMusicStateHasATheme) {
    for (const char* state : {"Port", "PreBattle", "Battle", "Results", "Victory", "Defeat"}) {
        audio.SetState("State_Music", state);
        Listen(2);
        ExpectAudibleAndClean(state, 2);
    }
}

TEST_F(Sound, EachVolumeActsOnItsOwnSoundsAndThePauseDucksTheBattle) {
    audio.SetState("State_Music", "Port");
    Listen(2);
    // A volume below zero must silence the music just as zero would.
    volumes.SetMusicVolume(-0.2f);
    AwaitSilence();

    const auto surf = [&] {
        Listen(0.5f);
        return Listen(12).mean;
    };
    audio.PostEvent("Ambients2d_Loop_Start", engine.AddRoot("sea"));
    const float full = surf();
    audio.SetState("State_Game", "Pause");
    EXPECT_LT(surf(), full / 2);
    volumes.SetSoundVolume(0);
    AwaitSilence();
}

}  // namespace
}  // namespace Quorvane
