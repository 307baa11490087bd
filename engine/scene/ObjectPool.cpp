/*
 * Lends out instances and takes them back by switching them on and off. Get drops the destroyed
 * ones, then reuses the first free one or builds another. Each member remembers its starting
 * position and rotation for reuse.
 */
#include "engine/scene/ObjectPool.h"

namespace kb {

Object& ObjectPool::Get() {
    std::erase_if(members_, [](const Member& member) { return !member.instance; });
    for (Member& member : members_) {
        if (member.handedOut) continue;
        member.handedOut = true;
        Object& instance = *member.instance;
        instance.SetPosition(member.position);
        instance.SetRotation(member.rotation);
        instance.SetActive(true);
        return instance;
    }
    Ref<Object> instance;
    // The outer Build holds back waking until the instance is switched on and recorded, so OnWake
    // cannot shift the remembered pose.
    scene().Build([&] {
        instance = scene().Instantiate(recipe_, object());
        instance->SetActive(true);
        members_.push_back({instance, instance->Position(), instance->Rotation()});
    });
    return *instance;
}

void ObjectPool::Release(Object& instance) {
    for (Member& member : members_) {
        if (member.instance != &instance || !member.handedOut) continue;
        member.handedOut = false;
        return instance.SetActive(false);
    }
}

void ObjectPool::ReleaseAll() {
    // Walks a copy, since disable callbacks may call Get and change `members_`.
    for (const Member& member : std::vector(members_)) {
        if (member.instance) Release(*member.instance);
    }
}

}  // namespace kb
