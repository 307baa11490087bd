#include "engine/ui/paint/Textures.h"

// The browser has no library to link, so there the header brings the code.
#ifdef __EMSCRIPTEN__
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#endif
#include <stb_image.h>

#include "engine/platform/Assets.h"
#include "engine/ui/Font.h"
#include "engine/ui/VideoClip.h"

namespace kb::ui {
namespace {

Picture ReadPremultiplied(const std::string& path) {
    const std::vector<std::uint8_t> file = assets::Read(path);
    Picture picture;
    stbi_uc* pixels =
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &picture.width, &picture.height, nullptr, 4);
    if (!pixels) assets::ThrowDamaged(path);
    picture.pixels.assign(pixels, pixels + picture.width * picture.height * 4);
    stbi_image_free(pixels);

    for (auto pixel = picture.pixels.begin(); pixel != picture.pixels.end(); pixel += 4) {
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return picture;
}

void Upload(Textures::Sheet& sheet, const Picture& picture, GLint shrinkFilter) {
    sheet.size = {picture.width, picture.height};
    glBindTexture(GL_TEXTURE_2D, sheet.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinkFilter);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
}

}  // namespace

GLuint Textures::FontAtlas() {
    if (!fontAtlas_) {
        const Font& font = Font::Get();
        glBindTexture(GL_TEXTURE_2D, fontAtlas_.emplace());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.AtlasWidth(), font.AtlasHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     font.AtlasTexels());
    }
    return *fontAtlas_;
}

const Textures::Sheet* Textures::SheetOf(const Image& image) {
    if (const Ref<VideoPlayer> player = image.object().Get<VideoPlayer>()) {
        if (const VideoClip* clip = player->Advance()) return &SheetOf(*player, *clip);
    }
    return image.sprite ? &SheetOf(image.sprite) : nullptr;
}

const Textures::Sheet& Textures::SheetOf(const Sprite& sprite) {
    if (const auto known = sprites_.find(sprite.path); known != sprites_.end()) return known->second;
    const Picture picture = ReadPremultiplied(sprite.path);
    Sheet& sheet = sprites_[sprite.path];
    // Blending two levels would double the cost on a software driver.
    Upload(sheet, picture, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
    return sheet;
}

const Textures::Sheet& Textures::SheetOf(VideoPlayer& player, const VideoClip& clip) {
    screenings_.remove_if([](const Screening& screening) { return !screening.player; });
    const auto known = std::find_if(screenings_.begin(), screenings_.end(),
                                    [&](const Screening& screening) { return screening.player == player; });
    Screening& screening = known != screenings_.end() ? *known : screenings_.emplace_back();
    screening.player = player;
    if (screening.frameStamp != clip.FrameStamp()) Upload(screening.sheet, clip.Frame(), GL_LINEAR);
    screening.frameStamp = clip.FrameStamp();
    return screening.sheet;
}

}  // namespace kb::ui
