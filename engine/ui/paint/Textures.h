#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>

#include "engine/render/Gl.h"
#include "engine/ui/Graphic.h"

namespace kb::ui {

// What the canvas draws from, uploaded on first use. Colours are premultiplied, and the top row comes first.
class Textures {
public:
    struct Sheet {
        gl::Texture texture;
        Vec2 size{0, 0};
    };

    GLuint FontAtlas();
    // The image's video frame or else its sprite; null for a plain shape, and for a sprite that is still on its way.
    const Sheet* SheetOf(const Image& image);

private:
    struct Screening {
        Ref<VideoPlayer> player;
        std::uint64_t frameStamp = 0;
        Sheet sheet;
    };

    const Sheet* SheetOf(const Sprite& sprite);
    const Sheet& SheetOf(VideoPlayer& player, const VideoClip& clip);

    std::optional<gl::Texture> fontAtlas_;
    std::map<std::string, Sheet> sprites_;
    std::list<Screening> screenings_;
};

}  // namespace kb::ui
