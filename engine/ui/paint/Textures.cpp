/*
 * Turns the font atlas, sprite files and video frames into GL textures and finds the sheet for an
 * image. A video frame comes before the sprite. A sprite is read, premultiplied and uploaded with
 * its smaller levels once, then found by its path; a video sheet belongs to its player and is
 * uploaded again when the clip's frame stamp changes. The sheets live in a map and a list, whose
 * entries do not move, so a returned pointer holds for as long as its entry does.
 */
#include "engine/ui/paint/Textures.h"

// The browser has no library to link, so there the header brings the code.
#ifdef __EMSCRIPTEN__
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#endif
#include <stb_image.h>

#include <algorithm>

#include "engine/platform/Assets.h"
#include "engine/ui/Font.h"
#include "engine/ui/VideoClip.h"

namespace kb::ui {
namespace {

// The decoder is asked for four channels whatever the file holds, so the steps of 4 below always
// fit. ThrowDamaged must not return, as the copy after it reads the pixels.
Picture ReadPremultiplied(const std::string& path) {
    const std::vector<std::uint8_t> file = assets::Read(path);
    Picture picture;
    stbi_uc* pixels =
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &picture.width, &picture.height, nullptr, 4);
    if (!pixels) assets::ThrowDamaged(path);
    picture.pixels.assign(pixels, pixels + picture.width * picture.height * 4);
    stbi_image_free(pixels);

    for (auto pixel = picture.pixels.begin(); pixel != picture.pixels.end(); pixel += 4) {
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 255
        // leaves a colour as it is, and alpha 0 turns it to 0.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return picture;
}

// The next level down: each texel the mean of the (up to) four below it. Colours are premultiplied, so a plain mean
// blends edges cleanly.
Picture Halved(const Picture& picture) {
    // A side stops at 1 while the other goes on shrinking: 5 by 1 becomes 2 by 1, then 1 by 1.
    Picture half{.width = std::max(1, picture.width / 2), .height = std::max(1, picture.height / 2)};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * 4);
    // Clamping matters when a side is 1: the same texel is then read twice, and the sum still has
    // four parts to divide.
    const auto at = [&](int x, int y, int channel) {
        x = std::min(x, picture.width - 1);
        y = std::min(y, picture.height - 1);
        return picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4 + channel];
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                half.pixels[(static_cast<std::size_t>(y) * half.width + x) * 4 + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

void UploadLevel(int level, const Picture& picture) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
}

// Leaves the texture bound, which UploadWithLevels relies on for its further levels. The filter
// must suit the levels that exist: a mipmap filter on a texture with level 0 alone makes it
// incomplete.
void Upload(Textures::Sheet& sheet, const Picture& picture, GLint shrinkFilter) {
    sheet.size = {picture.width, picture.height};
    glBindTexture(GL_TEXTURE_2D, sheet.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinkFilter);
    UploadLevel(0, picture);
}

// The levels are made here rather than by the driver: a software driver takes over 20 ms a sprite for that, which
// would hold up the first frame by a quarter of a second.
void UploadWithLevels(Textures::Sheet& sheet, const Picture& picture) {
    // Blending two levels would double the cost on a software driver.
    Upload(sheet, picture, GL_LINEAR_MIPMAP_NEAREST);
    Picture level = picture;
    // A mipmap filter needs the chain down to 1 by 1, so 8 by 2 is followed by 4 by 1, 2 by 1 and
    // 1 by 1.
    for (int index = 1; level.width > 1 || level.height > 1; ++index) {
        level = Halved(level);
        UploadLevel(index, level);
    }
}

}  // namespace

GLuint Textures::FontAtlas() {
    if (!fontAtlas_) {
        const Font& font = Font::Get();
        glBindTexture(GL_TEXTURE_2D, fontAtlas_.emplace());
        // The atlas has a single level, and GL's default filter would look for more.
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
    return image.sprite ? SheetOf(image.sprite) : nullptr;
}

const Textures::Sheet* Textures::SheetOf(const Sprite& sprite) {
    if (const auto known = sprites_.find(sprite.path); known != sprites_.end()) return &known->second;
    // Nothing is stored for a sprite that is not ready, so the next call asks again.
    if (!assets::IsReady(sprite.path)) return nullptr;
    const Picture picture = ReadPremultiplied(sprite.path);
    // The entry is made after the read, so a read that throws leaves no empty sheet to be found
    // later.
    Sheet& sheet = sprites_[sprite.path];
    UploadWithLevels(sheet, picture);
    return &sheet;
}

const Textures::Sheet& Textures::SheetOf(VideoPlayer& player, const VideoClip& clip) {
    // Each lookup first drops the sheets whose player is gone, or the list would grow with every
    // video shown.
    screenings_.remove_if([](const Screening& screening) { return !screening.player; });
    const auto known = std::find_if(screenings_.begin(), screenings_.end(),
                                    [&](const Screening& screening) { return screening.player == player; });
    Screening& screening = known != screenings_.end() ? *known : screenings_.emplace_back();
    screening.player = player;
    // The stamp spares the upload when the same frame is drawn again.
    if (screening.frameStamp != clip.FrameStamp()) Upload(screening.sheet, clip.Frame(), GL_LINEAR);
    screening.frameStamp = clip.FrameStamp();
    return screening.sheet;
}

}  // namespace kb::ui
