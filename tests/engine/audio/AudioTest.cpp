/*
 * Checks sound playback at two levels. The first tests only ask whether a source is playing as
 * time passes, including a file that arrives late. The mix tests render the output into memory and
 * measure its loudness, with Listen advancing the game and the sound together frame by frame.
 * Durations come from the sound files themselves, so the limits move with them.
 */
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Output.h"
#include "engine/audio/SoundFile.h"
#include "engine/base/Time.h"
#include "engine/platform/Assets.h"
#include "tests/support/SceneTest.h"

namespace kb {
namespace {

float SecondsOf(const AudioClip& clip) {
    return static_cast<float>(audio::SoundFile::Get(clip.path).Seconds());
}

class AudioTest : public SceneTest {
protected:
    AudioSource& source = scene().Add("Source").Add<AudioSource>();
};

TEST_F(AudioTest, PlayingFollowsTheUnscaledClockAndTheClampedPitch) {
    // Stops the scaled clock, so any progress below comes from the unscaled one.
    time::SetScale(0);
    source.pitch = 10;
    // Looping applies to the clip started by Play. The one-shots below still end.
    source.loop = true;
    source.PlayOneShot(Sound("victory"));
    source.PlayOneShot(Sound("click"));
    // A pitch of 10 is held to 3, so the sound lasts a third of its length. The two checks lie
    // 0.05 s on either side of that end.
    RunFor(SecondsOf(Sound("victory")) / 3 - 0.05f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopPlaysUntilItsObjectIsSwitchedOff) {
    source.clip = Sound("click");
    source.loop = true;
    source.Play();
    RunFor(1);
    EXPECT_TRUE(source.IsPlaying());
    source.object().SetActive(false);
    // Asking a switched-off source to play has no effect.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AMissingOrDamagedFileIsFatal) {
    EXPECT_THROW(source.PlayOneShot(Sound("no-such-sound")), FatalError);
    // This file exists but holds text, so it is the decoding that fails.
    EXPECT_THROW(source.PlayOneShot({"licenses/sound-font.txt"}), FatalError);
}

// As in the browser, where music comes from beside the page once it is wanted. It arrives among the built files.
class LaterFileTest : public AudioTest {
protected:
    const std::string path = "sounds/later-click.ogg";
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path arrival = home / "baked" / path;
    std::vector<std::string> asked;

    LaterFileTest() {
        assets::FetchLater({path}, [this](const std::string& wanted) { asked.push_back(wanted); });
    }
    // Takes the file away again so that the next test or run finds it absent, and clears the list
    // of late files, which outlives the fixture.
    ~LaterFileTest() override {
        std::filesystem::remove(arrival);
        assets::FetchLater({}, {});
    }
    void Arrive() {
        std::filesystem::create_directories(arrival.parent_path());
        std::filesystem::copy_file(home / "assets/sounds/click.ogg", arrival);
    }
};

TEST_F(LaterFileTest, ItIsAskedForOnceAndPlaysFromItsStartWhenItHasCome) {
    // A late file counts as existing from the start, so it is not fatal the way an unknown name
    // is.
    EXPECT_TRUE(assets::Exists(path));
    EXPECT_FALSE(assets::IsReady(path));
    source.PlayOneShot({path});
    RunFor(1);
    // Waiting for the file counts as playing.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(asked, std::vector{path});

    Arrive();
    // The full length is measured from the arrival, so the second spent waiting was not skipped
    // from the sound.
    RunFor(SecondsOf(Sound("click")) - 0.05f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(AudioTest, OpeningTheSpeakersSaysOneLineIfThereAreNone) {
    // Capturing has to begin before the output is opened, since the warning is written while it is
    // constructed.
    testing::internal::CaptureStderr();
    const audio::Output speakers;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              audio::Output::Current() ? "" : "warning: no sound device: playing silently\n");
}

// Levels are in dBFS.
struct Levels {
    float mean = 0;
    // Matches the value that complete silence gets in Listen.
    float loudestFrame = -200;
    float peak = 0;  // Linear.
    int silentFrames = 0;
};

class MixTest : public AudioTest {
protected:
    // Renders one frame's share of samples after each game frame, so sources and output stay in
    // step. Power is averaged within each frame for the loudest and silent frames, and over all
    // frames for the mean.
    Levels Listen(float seconds) {
        // The tiny addend keeps the logarithm finite: zero power gives 10 * log10(1e-20) = -200.
        const auto decibels = [](float power) { return 10 * std::log10(power + 1e-20f); };
        const int frames = static_cast<int>(seconds * time::kDefaultFrameRate);
        Levels levels;
        float total = 0;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            const auto samples = output.Render(audio::Output::kLoopbackRate / time::kDefaultFrameRate);
            float power = 0;
            for (float sample : samples) {
                power += sample * sample / static_cast<float>(samples.size());
                levels.peak = std::max(levels.peak, std::abs(sample));
            }
            levels.loudestFrame = std::max(levels.loudestFrame, decibels(power));
            levels.silentFrames += decibels(power) < -100;
            total += power;
        }
        // The average is taken over power and converted afterwards. Averaging decibels would let
        // quiet frames weigh too much.
        levels.mean = decibels(total / static_cast<float>(frames));
        return levels;
    }

    audio::Output output{audio::Output::Device::Loopback};
    AudioSource& music = scene().Add("Music").Add<AudioSource>(
        {.clip = Music("toy-box"), .volume = 0.04f, .loop = true, .playOnWake = true});
};

// The build keeps a link to the source tree's assets beside the program.
std::vector<std::string> TuneNames() {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    // Resolving the link first gives the program's real folder, next to which the assets link
    // lies.
    for (const auto& file : fs::directory_iterator(fs::canonical("/proc/self/exe").replace_filename("assets/music"))) {
        names.push_back(file.path().stem().string());
    }
    return names;
}

TEST_F(MixTest, FirstStartVolumesArePlainlyHeard) {
    for (const std::string& name : TuneNames()) {
        music.clip = Music(name);
        music.Play();
        EXPECT_GT(Listen(8).mean, -32) << name;
    }
    music.clip = Music("toy-box");
    music.Play();
    const Levels tune = Listen(8);
    music.Stop();
    // Half a second is 30 frames, which leaves a few for the sound to die away.
    EXPECT_GT(Listen(0.5f).silentFrames, 25);

    source.volume = 0.5f;
    source.PlayOneShot(Sound("coin"), 0.2f);
    const Levels effect = Listen(1);
    // Compares the effect's loudest frame with the tune's average, since a short sound's own mean
    // would be pulled down by the silence after it.
    EXPECT_GT(effect.loudestFrame, tune.mean + 7);
}

TEST_F(MixTest, FullVolumesDoNotClip) {
    music.volume = 1;
    // Twelve effects start together on top of the music at full volume.
    for (int i = 0; i < 4; ++i) {
        for (const char* name : {"explosion-big", "victory", "punch"}) source.PlayOneShot(Sound(name));
    }
    const Levels levels = Listen(3);
    // Shows that the mix really is loud. Without this a nearly silent output would pass the limit
    // below.
    EXPECT_GT(levels.peak, 0.7f);
    EXPECT_LE(levels.peak, 1.0f);
}

TEST_F(MixTest, AStreamLoopsWithoutAGapAndRecoversFromAStall) {
    music.clip = Sound("street-loop");
    music.Play();
    // One second more than the clip's length takes the listening across the seam.
    EXPECT_EQ(Listen(SecondsOf(music.clip) + 1).silentFrames, 0);
    // Draws two seconds of sound without running a game frame, as happens when the game stalls.
    output.Render(2 * audio::Output::kLoopbackRate);
    EXPECT_EQ(Listen(1).silentFrames, 0);
}

}  // namespace
}  // namespace kb
