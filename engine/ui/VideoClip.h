#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace kb::ui {

// Decodes an Ogg Theora file, round and round.
class VideoClip {
public:
    // Begins at the first frame. Throws FatalError, with the name in it, if the bytes are not such a file.
    VideoClip(std::string name, const std::vector<std::uint8_t>& bytes);
    ~VideoClip();

    const std::string& Name() const { return name_; }
    void Advance(float seconds);
    const Picture& Frame() const { return frame_; }
    // Differs for every frame that any clip has shown.
    std::uint64_t FrameStamp() const { return stamp_; }

private:
    struct Decoder;

    void DecodeNext();
    void ConvertFrame();

    std::string name_;
    std::unique_ptr<Decoder> decoder_;
    std::vector<std::vector<std::uint8_t>> packets_;  // One for each frame.
    std::size_t next_ = 0;
    float framesDue_ = 0;
    Picture frame_;
    std::uint64_t stamp_ = 0;
};

}  // namespace kb::ui
