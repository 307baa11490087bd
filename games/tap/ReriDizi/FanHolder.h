#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kb::ReriDizi {

struct FanHolderSettings {
    std::string name;  // Of the boat they cheer for.
};

// The fans of one boat.
class FanHolder : public ComponentWith<FanHolderSettings> {
public:
    void CheerAtWin() { SetOnAll("Won"); }
    void LoseAnim() { SetOnAll("Lost"); }

private:
    void SetOnAll(std::string_view flag);
};

}  // namespace kb::ReriDizi
