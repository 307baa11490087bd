/*
 * Checks the order in which scenes, objects and components come to life and go, and what handles,
 * events and pools do when something disappears. Components write their callbacks into one shared
 * string, which a test compares with the expected sequence after stepping frames. Reading the
 * string through the fixture also empties it, so a later check sees only what happened since.
 */
#include "engine/base/Time.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SingleInstance.h"
#include "tests/support/SceneTest.h"

namespace kb {
namespace {

std::string story;

struct Witness : Component {
    explicit Witness(std::string name) : name(std::move(name)) {}
    void Say(const char* what) { story += name + "." + what + " "; }

    void OnWake() override { Say("wake"); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }

    std::string name;
};

struct Lifecycle : SceneTest {
    Lifecycle() { story.clear(); }
    // The exchange returns the old text and leaves an empty string behind in one step.
    static std::string Told() { return std::exchange(story, {}); }
};

TEST_F(Lifecycle, ASceneIsBuiltBeforeItWakesAndUnloadedBeforeTheNext) {
    Restart({{0, "First",
              [](Scene& scene) {
                  scene.Add("A").Add<Witness>("a");
                  scene.Add("B").Add<Witness>("b");
                  Object& hidden = scene.Add("C");
                  hidden.Add<Witness>("c");
                  // Switched off while the scene is still being built, so "c" does not wake,
                  // enable or start in the frame below.
                  hidden.SetActive(false);
                  story += "built ";
              }},
             {1, "Second", [](Scene& scene) { scene.Add("D").Add<Witness>("d"); }}});
    RunFrames();
    EXPECT_EQ(Told(), "built a.wake b.wake a.enable b.enable a.start b.start ");

    scene().FindByName("B")->KeepAcrossLoads();
    time::SetPhysicsStep(0.015f);
    time::SetScale(0);
    time::SetTargetFrameRate(30);
    // Two loads are asked for within one frame and only the last takes place: "First" is not built
    // again, or "built " would appear in the text.
    scenes::Load(0);
    scenes::Load("Second");
    RunFrames();
    // "b" is silent because its object is kept, and "d" has woken but not yet started when the
    // frame ends.
    EXPECT_EQ(Told(), "a.disable a.destroy d.wake d.enable ");
    EXPECT_EQ(scenes::ActiveIndex(), 1);
    // A paused game that is left for the menu must not leave the menu frozen or slow.
    EXPECT_EQ(time::PhysicsStep(), time::kDefaultPhysicsStep);
    EXPECT_EQ(time::Scale(), 1);
    EXPECT_EQ(time::TargetFrameDuration(), 1.0f / time::kDefaultFrameRate);
    EXPECT_TRUE(scene().FindByName("B"));
}

TEST_F(Lifecycle, AnObjectDestroyedBeforeItsStartNeverStarts) {
    struct Spawner : Component {
        void OnFrame() override {
            // Instantiate wakes and enables the ball at once. Destroy only marks it, so it can
            // still be found by name on the next line, and it goes before its start is due.
            scene().Instantiate({"Ball", [](Object& ball) { ball.Add<Witness>("ball"); }}).Destroy();
            EXPECT_TRUE(scene().FindByName("Ball(Clone)"));
            // Keeps the second frame from spawning another ball, which would double the expected
            // text.
            SetEnabled(false);
        }
    };
    scene().Add("Spawner").Add<Spawner>();
    RunFrames(2);
    EXPECT_EQ(Told(), "ball.wake ball.enable ball.disable ball.destroy ");
}

TEST_F(Lifecycle, ADeadHandleReachesNothingAndEndsOnlyItsCallback) {
    struct Follower : Component {
        void OnFrame() override { story += target->name; }
        Ref<Object> target;
    };
    Object& parent = scene().Add("Parent");
    Ref<Object> child = parent.AddChild("x");
    scene().Add("Follower").Add<Follower>().target = child;
    // The delay lies between two and three frames of a sixtieth of a second (0.033 and 0.05), so
    // the follower still reads the name three times. Destroying the parent takes the child along.
    parent.Destroy(0.04f);
    RunFrames(3);
    // Added after the child has gone, so that a handle which merely remembered a place in storage
    // could wrongly point to this object.
    scene().Add("Newcomer");
    EXPECT_FALSE(child);

    ExpectErrors(1);
    // The fourth read goes through the dead handle and throws before anything is appended. That
    // makes the one expected error, and the text stays at three letters.
    RunFrames();
    EXPECT_EQ(Told(), "xxx");
}

TEST_F(Lifecycle, SubscribersMayComeAndGoDuringARaise) {
    Event<int> event;
    Subscription second, late;
    const Subscription first = event.Subscribe([&](int) {
        story += "first ";
        // Ending a subscription that is still to be called in this raise takes effect immediately,
        // while one added during the raise has to wait for the next.
        second.End();
        late = event.Subscribe([](int) { story += "late "; });
    });
    second = event.Subscribe([](int) { story += "second "; });
    const Subscription third = event.Subscribe([](int) { story += "third "; });
    event.Raise(1);
    EXPECT_EQ(Told(), "first third ");
}

TEST_F(Lifecycle, ListeningEndsWhenDisabledAndANewcomerYields) {
    // Static because a local class may not use the automatic variables of the function around it.
    static Event<int> event;
    struct Manager : Component, SingleInstance<Manager> {
        // The first to claim stays the instance. The second finds the place taken, and its object
        // is gone after the next frame.
        void OnWake() override { ClaimInstance(); }
        void OnEnable() override { Listen(event, &Manager::Heard); }
        void Heard(int number) { story += std::to_string(number); }
    };
    Manager& first = scene().Add("First").Add<Manager>();
    const Ref<Manager> second = scene().Add("Second").Add<Manager>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Manager::Instance(), &first);

    for (int number = 1; number <= 3; ++number) {
        // Off only for number 2. Switching on again calls OnEnable, which listens anew, so 3 is
        // heard once.
        first.object().SetActive(number != 2);
        event.Raise(number);
    }
    EXPECT_EQ(Told(), "13");
}

TEST_F(Lifecycle, APoolReusesWhatIsReleasedAndForgetsWhatIsDestroyed) {
    ObjectPool& pool = scene().AddPool("Balls", {"Ball", [](Object& ball) { ball.SetPosition({0, 5, 0}); }});
    Object& first = pool.Get();
    first.SetPosition({9, 9, 9});
    // This second ball is destroyed instead of released, so the pool must not hand it out again.
    pool.Get().Destroy();
    pool.ReleaseAll();
    RunFrames();
    EXPECT_FALSE(first.IsActive());

    EXPECT_EQ(&pool.Get(), &first);
    EXPECT_TRUE(Near(first.Position(), {0, 5, 0}));
    // Only one ball was left to reuse and it is taken, so this call has to make a new one.
    EXPECT_NE(&pool.Get(), &first);
}

}  // namespace
}  // namespace kb
