/*
 * Runs the particle effects in a scene and counts the layers that have particles out. Bursts must
 * show fully at once and die away unaided, while streams must wait for Play, hold without a gap
 * and empty after Stop.
 */
#include "art/effects/Bursts.h"
#include "art/effects/Festive.h"
#include "art/effects/Streams.h"
#include "tests/support/SceneTest.h"

namespace kb::art {
namespace {

class EffectsTest : public SceneTest {
protected:
    // How many of the effect's layers have particles out.
    static int LayersShowing(const Object& effect) {
        int showing = 0;
        for (const auto& layer : effect.GetAllInChildren<ParticleSystem>()) showing += layer->ParticleCount() > 0;
        return showing;
    }
};

TEST_F(EffectsTest, BurstsShowEveryLayerWhenSwitchedOnAndEndByThemselves) {
    for (const auto add : {AddDust, AddPoof, AddSparks, AddHitStar, AddExplosion, AddSplash, AddFeathers, AddDebris,
                           AddSparkle, AddShockRing, AddConfetti, AddFirework}) {
        Object& effect = add(scene().Add("Parent"), {.playOnWake = true}).object();
        SCOPED_TRACE(effect.name);
        RunFrames(3);
        // A layer that starts late or emits nothing fails here, even if the others show.
        EXPECT_EQ(LayersShowing(effect), std::ssize(effect.GetAllInChildren<ParticleSystem>()));
        RunFor(3.5f);
        EXPECT_EQ(LayersShowing(effect), 0);
    }
}

TEST_F(EffectsTest, StreamsRunWithoutAGapFromPlayUntilStop) {
    for (const auto add : {AddFootDust, AddWake, AddSmoke, AddFlame, AddExhaust, AddGlitter, AddStunStars, AddSnowfall,
                           AddConfettiRain, AddFireworks}) {
        Object& parent = scene().Add("Parent");
        ParticleSystem& stream = add(parent, {});
        SCOPED_TRACE(stream.object().name);
        RunFor(0.5f);
        // Added without playOnWake, a stream must stay empty until it is played.
        EXPECT_EQ(LayersShowing(parent), 0);
        stream.Play();
        for (int frame = 0; frame < 120; ++frame) {
            // The source travels 18 units over the 120 frames, so the stream is tested on the
            // move.
            parent.Move({0.15f, 0, 0});
            RunFrames();
            // Frames 0 to 19 may be empty while the stream gets going.
            ASSERT_TRUE(frame < 20 || LayersShowing(parent) > 0) << "frame " << frame;
        }
        stream.Stop();
        RunFor(5);
        EXPECT_EQ(LayersShowing(parent), 0);
    }
}

}  // namespace
}  // namespace kb::art
