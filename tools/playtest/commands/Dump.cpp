/*
 * Collects the state of the running app into one JSON object and prints it as a line. The helpers
 * each make one part from the active scene, the heard sounds or the store, and PrintDump joins
 * them. Floats go through Shortest on their way in.
 */
#include "tools/playtest/commands/Dump.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "tools/playtest/commands/Json.h"

namespace kb::playtest {
namespace {

Json ToJson(Vec2 v) {
    // Plain numbers in braces become a JSON array, while a list of pairs that begin with a string
    // becomes an object, as further down.
    return {Shortest(v.x), Shortest(v.y)};
}

Json ToJson(Vec3 v) {
    return {Shortest(v.x), Shortest(v.y), Shortest(v.z)};
}

Vec2 ViewportOf(const Object& object) {
    const Ref<ui::Canvas> canvas = object.GetInParents<ui::Canvas>();
    const Ref<ui::Rect> rect = object.GetInParents<ui::Rect>();
    // On a screen canvas the centre is divided by the screen's size: (960, 270) on 1920 x 1080
    // gives (0.5, 0.25). Anything else goes through the camera.
    if (rect && canvas && canvas->space == ui::CanvasSpace::Screen) return rect->ScreenCentre() / screen::Size();
    const Ref<Camera> camera = Camera::Main();
    const Vec3 point = camera ? camera->WorldToViewport(object.Position()) : kZero;
    // A projection can fail to be finite, and JSON has no number for infinity or NaN.
    return IsFinite(point) ? Vec2(point) : Vec2(0);
}

Json Objects(const Scene& scene) {
    // Made an array from the start, so that a scene with no active object gives [] and not null.
    Json objects = Json::array();
    for (const auto& object : scene.Objects()) {
        if (!object->IsActive()) continue;
        objects.push_back({{"path", object->Path()},
                           {"position", ToJson(object->Position())},
                           {"euler", ToJson(object->Euler())},
                           {"scale", ToJson(object->LocalScale())},
                           {"viewport", ToJson(ViewportOf(*object))}});
    }
    return objects;
}

Json Buttons() {
    Json names = Json::array();
    for (const Ref<ui::Button>& button : VisibleButtons()) names.push_back(button->object().name);
    return names;
}

Json Sounds(const std::vector<HeardSound>& heard) {
    Json sounds = Json::array();
    for (const HeardSound& sound : heard) {
        sounds.push_back({{"time", Shortest(sound.time)}, {"clip", sound.clip}, {"volume", Shortest(sound.volume)}});
    }
    return sounds;
}

float MusicVolume(const Scene& scene) {
    for (const Ref<AudioSource>& source : scene.FindAll<AudioSource>()) {
        // The first music source in scene order counts. A result of 0 can mean silent music or
        // none.
        if (source->clip.IsMusic()) return source->volume;
    }
    return 0;
}

Json Store() {
    Json values = Json::parse(store::ToText());
    for (Json& value : values) {
        // Parsing yields doubles; going back to float lets these values be written like the
        // others. Whole numbers and texts stay untouched.
        if (value.is_number_float()) value = Shortest(value.get<float>());
    }
    return values;
}

}  // namespace

void PrintDump(Driver& driver, const std::vector<std::string>& logLines) {
    PrintLine({{"scene", scenes::ActiveIndex()},
               {"status", Status()},
               {"time", Shortest(time::SinceSceneLoad())},
               {"objects", Objects(driver.scene())},
               {"texts", VisibleTexts()},
               {"buttons", Buttons()},
               {"sounds", Sounds(driver.TakeSounds())},
               {"music", Shortest(MusicVolume(driver.scene()))},
               {"log", logLines},
               {"store", Store()}});
}

}  // namespace kb::playtest
