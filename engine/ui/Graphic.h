#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/ui/Canvas.h"

namespace kb::ui {

class VideoClip;

// Something drawn in its object's rectangle.
class Graphic : public Component {
public:
    Color color;  // Multiplies all of it.

    // For building: `object.Add<Image>({.cornerRadius = 24}).Colored(kCream)`.
    Graphic& Colored(Color tint) {
        color = tint;
        return *this;
    }
};

// Names a picture under assets/, which is read when it is first drawn. One that comes later leaves its place empty
// until it has come.
// assets/sprites/heart.svg is baked into "sprites/heart.png" by the build.
struct Sprite {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Sprite&) const = default;
};

struct Gradient {
    Color top;
    Color bottom;
};

enum class Fill {
    Whole,
    Bar,     // From the left.
    Circle,  // Clockwise from the top.
};

inline constexpr float kRound = 1e6f;

struct ImageSettings {
    Sprite sprite;           // Empty: a plain shape.
    float cornerRadius = 0;  // kRound makes a disc or a pill. It rounds a sprite too.
    std::optional<Gradient> gradient;
    float outlineWidth = 0;  // Inside the edge.
    Color outlineColor = colors::kBlack;
    bool hollow = false;      // Only the outline.
    float softness = 0;       // Blurs the edge by so many units: shadows and glows.
    bool keepAspect = false;  // Fits the sprite inside the rectangle instead of stretching it.
    Vec2 tileSize{0, 0};      // Repeats the sprite at this size.
    Fill fill = Fill::Whole;
    float fillAmount = 1;
};

class Image : public ComponentWith<ImageSettings, Graphic> {};

enum class Align { Left, Centre, Right };

struct TextSettings {
    std::string text;             // UTF-8; '\n' breaks a line.
    float size = 40;              // Of the em, in canvas units.
    Align align = Align::Centre;  // Always centred from top to bottom.
    bool wrap = false;
    bool shrinkToFit = false;
    float lineSpacing = 1.25f;
    float weight = 0.025f;   // Thickens the strokes on each side, in ems.
    float outlineWidth = 0;  // In ems, up to 0.2.
    Color outlineColor = colors::kBlack;
    std::optional<Gradient> gradient;
};

class Text : public ComponentWith<TextSettings, Graphic> {
public:
    // Of the laid-out lines, in canvas units.
    Vec2 Measure() const;
};

struct ShineSettings {
    float duration = 1;
    float width = 0.25f;  // Of the band, as a share of the image.
    float brightness = 0.6f;
    bool loop = false;
    float loopDelay = 0;
};

// Sweeps a slanted band of light over the Image on its object.
class Shine : public ComponentWith<ShineSettings> {
public:
    void Play() { elapsed_ = 0; }
    void Stop() { elapsed_.reset(); }
    bool IsPlaying() const { return elapsed_.has_value(); }
    // How far the band has come, from 0 to 1; nothing between sweeps.
    std::optional<float> Progress() const;

protected:
    void OnFrame() override;

private:
    std::optional<float> elapsed_;
};

struct VideoSettings {
    std::string clip;  // A Theora file under assets/; empty for none.
};

// Loops a silent clip in the Image on its object, from the beginning each time it is enabled.
// The image's own sprite shows until there is a frame.
class VideoPlayer : public ComponentWith<VideoSettings> {
public:
    // For the painter: the clip at the frame that is due, or null. It moves on only while somebody asks.
    const VideoClip* Advance();

protected:
    void OnDisable() override { playing_.reset(); }

private:
    std::shared_ptr<VideoClip> playing_;
    double lastAdvance_ = 0;
};

}  // namespace kb::ui
