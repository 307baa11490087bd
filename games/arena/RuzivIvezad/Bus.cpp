/*
 * Animates a bus and a bobbing pointer with endless tweens, and works the bus's door, exhaust puff
 * and arrow on call. The arrow's scale is recorded on wake, before CloseArrow can shrink it to
 * zero, so that OpenArrow can bring it back.
 */
#include "games/arena/RuzivIvezad/Bus.h"

#include "engine/base/Random.h"
#include "engine/tween/Tween.h"

namespace kb::RuzivIvezad {

void Bus::OnWake() {
    if (arrow) arrowScale_ = arrow->LocalScale();
}

void Bus::OnStart() {
    if (!materials.empty() && materialTarget) {
        materialTarget->material = materials.at(random::Int(0, static_cast<int>(materials.size())));
    }

    if (!target) target = object();
    const Vec3 rest = target->LocalScale();
    // Only y and z breathe. With max and min both 1, they grow by 1 and then to 2 above rest, and
    // the yoyo runs back.
    const Vec3 swell = rest + Vec3{0, max, max};
    Sequence breathing;
    breathing.Append(tween::Scale(*target, swell, 0.5f)).Append(tween::Scale(*target, swell + Vec3{0, min, min}, 0.5f));
    breathing.SetLoops(kForever, LoopType::Yoyo).SetEase(Ease::Linear);

    if (lights.size() >= 3) {
        Sequence blinking;
        blinking.Append(tween::Intensity(*lights[0], 70, 0.5f)).Append(tween::Intensity(*lights[2], 0, 0.5f));
        blinking.SetLoops(kForever, LoopType::Yoyo).SetEase(Ease::Linear);
    }
}

void Bus::BusDoorOpen() {
    BusDoor->SetBool("open", true);
    // The flag stays set for 3.3 + 2.7 = 6 s, so opening the door again meanwhile starts no second
    // puff.
    if (teksefer) return;
    teksefer = true;
    StartRoutine(Puff());
}

Routine Bus::Puff() {
    co_await Seconds(3.3f);
    puffTime->SetActive(true);
    co_await Seconds(2.7f);
    puffTime->SetActive(false);
    teksefer = false;
}

void Bus::OpenArrow() {
    tween::Scale(*arrow, arrowScale_, 0.25f);
}

void Bus::CloseArrow() {
    tween::Scale(*arrow, 0.0f, 0.25f);
}

void ArrowRoutine::OnStart() {
    startPos = transform().Position();
    interval = random::Float(0, 0.1f);
    if (!target) target = object();
    Sequence bobbing;
    bobbing.Append(tween::MoveY(*target, startPos.y + 3, 0.5f)).AppendInterval(interval);
    bobbing.SetLoops(kForever, LoopType::Yoyo).SetEase(Ease::Linear);
}

}  // namespace kb::RuzivIvezad
