#include <set>
#include <string>

#include "games/buttons/ZarIzova/Props.h"
#include "tests/games/buttons/ZarIzova/RooftopShoveTest.h"

namespace kb::ZarIzova {
namespace {

// The first prop of its kind on this roof: it carries the rules, and its body is the one that comes loose.
template <class Prop>
Ref<RigidBody> BodyOf() {
    const Ref<Prop> prop = scenes::Active().Find<Prop>();
    return prop ? prop->object().template GetInParents<RigidBody>() : Ref<RigidBody>();
}

struct PropCase {
    const char* name;
    std::function<Ref<RigidBody>()> find;
};

TEST_F(RooftopShove, EveryPropThatACarDrivesIntoComesLoose) {
    const PropCase cases[] = {{"sign", BodyOf<RoofSign>},
                              {"water tower", BodyOf<WaterTower>},
                              {"metal", BodyOf<Throwable>},
                              {"crates", BodyOf<MultiPartFall>},
                              {"brick", BodyOf<Brick>}};
    Start(2);
    LevelGenerator& level = *scenes::Active().Find<LevelGenerator>();
    std::set<std::string> met;
    // Each roof shows some of the props; a few of them show every kind.
    for (int roof = 0; roof < 8 && met.size() < std::size(cases); ++roof) {
        level.ToggleRandomObjects();
        RunFrames(2);
        for (const PropCase& prop : cases) {
            const Ref<RigidBody> body = prop.find();
            if (!body || met.count(prop.name)) continue;
            ASSERT_TRUE(RunUntil([] { return Driver(0).IsStatusEqualsTo(PlayerStatus::Play); }, 3));
            // Two lengths away, facing it.
            const Vec3 at = body->transform().Position();
            const float towards = at.z > 0 ? 1 : -1;
            Driver(0).transform().SetPosition({at.x, 0, at.z - towards * 2.6f});
            Driver(0).transform().SetEuler({0, towards > 0 ? 0.0f : 180.0f, 0});
            fingers().Hold(0);
            EXPECT_TRUE(RunUntil([&] { return body && body->useGravity && !body->isKinematic; }, 1)) << prop.name;
            fingers().Release(0);
            RunFor(0.1f);
            met.insert(prop.name);
        }
    }
    EXPECT_EQ(met.size(), std::size(cases));
}

}  // namespace
}  // namespace kb::ZarIzova
