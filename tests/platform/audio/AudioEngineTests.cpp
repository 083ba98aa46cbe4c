/*
 * Plays a small sound bank through the loopback output and judges the engine by the samples it
 * renders. A test posts events or sets states, switches and parameters, then asks for peaks:
 * frames and rendering advance together in steps of 0.05 s, and the step after them is measured.
 * Volumes are compared as ratios to a first reading, so they do not depend on the tone's own
 * level.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioEngine.h"
#include "platform/scene/Engine.h"

using namespace Platform;

namespace {

// Half a second long, so an unlooped sound is over well within one second.
SoundClip Tone() {
    SoundClip clip;
    for (int i = 0; i < clip.sampleRate / 2; ++i)
        clip.samples.push_back(0.3f * std::sin(2 * Math::Pi * 440 * i / clip.sampleRate));
    return clip;
}

SoundBank TestBank() {
    SoundBank bank;
    bank.clips["tone"] = Tone;
    // Volume maps 0 to 100 onto 0 to 1, and the bus drops to a tenth while the state Game is
    // Pause.
    bank.buses["effects"] = {.volumeCurves = {{"Volume", Curve::Linear({{0, 0}, {100, 1}})}},
                             .duckings = {{"Game", "Pause", 0.1f}}};
    bank.parameterDefaults["Volume"] = 100;
    bank.events["Hum_Start"] = {
        .layers = {{.clips = {"tone"}, .bus = "effects", .loop = true, .fullVolumeDistance = 10}}};
    bank.events["Hum_Stop"] = {.stops = {"Hum_Start"}};
    bank.events["Shot"] = {.layers = {{.clips = {"tone"}, .when = {{"Gun", "Heavy"}}}}};
    bank.states[{"Music", "Port"}] = {.layers = {{.clips = {"tone"}, .loop = true}}};
    return bank;
}

class AudioEngineTest : public testing::Test {
protected:
    void SetUp() override {
        audio.LoadBank(TestBank());
        ASSERT_TRUE(audio.Open(AudioOutput::Loopback));
        // Ten units away is the edge of full volume for the hum, so moving further makes it
        // quieter.
        source.SetPosition({0, 0, 10});
    }

    /// The left and right peaks, after that long has been played.
    Vec2 PeaksAfter(float seconds) {
        for (float time = 0; time < seconds; time += 0.05f) {
            engine.RunFrame(0.05);
            audio.Render(0.05f);
        }
        Vec2 peaks;
        const std::vector<float> samples = audio.Render(0.05f);
        // The samples alternate left and right, hence the step of two.
        for (size_t i = 0; i < samples.size(); i += 2)
            peaks = glm::max(peaks, glm::abs(Vec2(samples[i], samples[i + 1])));
        return peaks;
    }
    float Loudness(float seconds = 0.1f) { return glm::length(PeaksAfter(seconds)); }

    static constexpr float Silence = 0.001f;
    Engine engine;
    AudioEngine& audio = engine.Get<AudioEngine>();
    Node& source = engine.AddRoot("Source");
};

TEST_F(AudioEngineTest, ALoopStartsOnceAndEndsWithItsStopEventOrItsNode) {
    audio.PostEvent("Hum_Start", source);
    const float once = Loudness(1);
    EXPECT_GT(once, 0.1f);
    // Neither a second start on the same node nor a stop sent to another node may change the
    // loudness.
    audio.PostEvent("Hum_Start", source);
    audio.PostEvent("Hum_Stop", engine.AddRoot("Other"));
    EXPECT_NEAR(Loudness(), once, 0.01f);
    audio.PostEvent("Hum_Stop", source);
    EXPECT_LT(Loudness(0.5f), Silence);

    audio.PostEvent("Hum_Start", source);
    source.Destroy();
    EXPECT_LT(Loudness(0.5f), Silence);
}

TEST_F(AudioEngineTest, ParametersStatesAndDistanceSetTheVolume) {
    audio.PostEvent("Hum_Start", source);
    const float full = Loudness();
    audio.SetParameter("Volume", 50);
    EXPECT_NEAR(Loudness() / full, 0.5f, 0.02f);
    audio.ResetParameter("Volume");
    source.SetPosition({0, 0, 40});
    // The volume falls with distance: 10 / 40 = 0.25. Pausing then multiplies it by 0.1, giving
    // 0.025.
    EXPECT_NEAR(Loudness() / full, 0.25f, 0.02f);
    audio.SetState("Game", "Pause");
    EXPECT_NEAR(Loudness() / full, 0.025f, 0.005f);
}

TEST_F(AudioEngineTest, ASoundIsHeardOnItsSideOfTheListener) {
    Node& listener = engine.AddRoot("Listener");
    // The turn puts the source on the listener's right, which is the second channel.
    listener.SetEulerAngles({0, -90, 0});
    audio.SetListener(listener);
    audio.PostEvent("Hum_Start", source);
    const Vec2 peaks = PeaksAfter(0.1f);
    EXPECT_GT(peaks.y, 2 * peaks.x);
}

TEST_F(AudioEngineTest, SwitchesChooseWhatIsHeardAndTheEndIsReportedOnRequest) {
    audio.PostEvent("Shot", source);
    EXPECT_LT(Loudness(), Silence);

    int ends = 0;
    audio.SetSwitch("Gun", "Heavy", source);
    audio.PostEvent("Shot", source, static_cast<int>(AudioCallback::EndOfEvent), [&](AudioCallback) { ++ends; });
    // This call passes no callback flag, so its end is not reported and the count stops at 1.
    audio.PostEvent("Shot", source, 0, [&](AudioCallback) { ++ends; });
    EXPECT_GT(Loudness(), 0.1f);
    EXPECT_EQ(ends, 0);
    EXPECT_LT(Loudness(1), Silence);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(audio.PostEvent("Unheard of", source), AudioResult::IdNotFound);
}

TEST_F(AudioEngineTest, MusicPlaysWhileItsStateHolds) {
    audio.SetState("Music", "Port");
    EXPECT_GT(Loudness(1), 0.1f);
    // The bank has no music for Battle, so leaving Port ends the loop.
    audio.SetState("Music", "Battle");
    EXPECT_LT(Loudness(0.5f), Silence);
}

}  // namespace
