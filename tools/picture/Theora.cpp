/*
 * Encodes pictures as an Ogg Theora clip in memory, and writes the file only once the size is
 * settled. SaveTheora tries one quality after another, each with a complete run of Encode. In such
 * a run Planes turns a picture into the three planes that the encoder reads, and OggStream gathers
 * the packets that come out into pages. The first picture sets the size for the whole clip.
 */
#include "tools/picture/Theora.h"

#include <theora/theoraenc.h>

#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>

namespace kb {
namespace {

constexpr int kBestQuality = 56;  // Of 63.
constexpr int kQualityStep = 6;

// Theora codes whole blocks of 16 pixels.
int Padded(int side) {
    // 1080 becomes 1088, while 720 is a multiple of 16 and stays.
    return (side + 15) / 16 * 16;
}

// BT.601 with half as many colour samples each way. The padding repeats the edge.
class Planes {
public:
    // The last weight is an offset. The first three add up to 219 for brightness, so black is 16
    // and white 235. For the two colour planes they add up to 0, so any grey gives 128.
    explicit Planes(const Picture& picture) {
        Fill(0, picture, 1, {65.481f, 128.553f, 24.966f, 16});
        Fill(1, picture, 2, {-37.797f, -74.203f, 112, 128});
        Fill(2, picture, 2, {112, -93.786f, -18.214f, 128});
    }

    // Points into samples_, so it is valid only as long as this object lives.
    th_ycbcr_buffer buffer;

private:
    void Fill(int plane, const Picture& picture, int step, glm::vec4 weights) {
        const int width = Padded(picture.width) / step;
        const int height = Padded(picture.height) / step;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The fourth component of 1 lets the dot product add the offset.
                const glm::vec4 colour(Average(picture, x * step, y * step, step), 1);
                samples_[plane].push_back(static_cast<std::uint8_t>(glm::dot(colour, weights) + 0.5f));
            }
        }
        // Taken after the loop, because push_back may move the samples.
        buffer[plane] = {width, height, width, samples_[plane].data()};
    }

    static glm::vec3 Average(const Picture& picture, int left, int top, int side) {
        glm::vec3 sum(0);
        for (int i = 0; i < side * side; ++i) {
            // In a picture 1080 high, rows 1080 to 1087 of the padding read row 1079 again.
            // Columns work the same way.
            const int x = std::min(left + i % side, picture.width - 1);
            const int y = std::min(top + i / side, picture.height - 1);
            const std::uint8_t* pixel = &picture.pixels[(y * picture.width + x) * 4];
            sum += glm::vec3(pixel[0], pixel[1], pixel[2]);
        }
        return sum / (255.0f * side * side);
    }

    std::array<std::vector<std::uint8_t>, 3> samples_;
};

class OggStream {
public:
    OggStream() { ogg_stream_init(&stream_, 1); }
    // The state owns memory of libogg, which a copy would free a second time.
    OggStream(const OggStream&) = delete;
    ~OggStream() { ogg_stream_clear(&stream_); }

    void Add(ogg_packet& packet) { ogg_stream_packetin(&stream_, &packet); }

    // Whatever is added next begins a new page.
    const std::string& Flush() {
        // Forces out even a page that is not full. The page only points into the stream's memory,
        // so its bytes are copied before the next call.
        for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
            bytes_.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
        return bytes_;
    }

private:
    ogg_stream_state stream_;
    std::string bytes_;
};

using Encoder = std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)>;

Encoder MakeEncoder(const Picture& picture, int framesPerSecond, int quality) {
    th_info info;
    th_info_init(&info);
    // The frame is the padded size that is coded, and the picture below is the part of it that
    // players show.
    info.frame_width = Padded(picture.width);
    info.frame_height = Padded(picture.height);
    info.pic_width = picture.width;
    info.pic_height = picture.height;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
    // Has to agree with Planes, which halves the colour planes both ways.
    info.pixel_fmt = TH_PF_420;
    info.quality = quality;
    Encoder encoder(th_encode_alloc(&info), th_encode_free);
    if (!encoder) throw std::runtime_error("the video encoder refuses this format");
    return encoder;
}

std::string Encode(const std::vector<Picture>& frames, int framesPerSecond, int quality) {
    // Throws if there are no frames.
    const Encoder encoder = MakeEncoder(frames.at(0), framesPerSecond, quality);
    OggStream stream;
    ogg_packet packet;
    th_comment comment{};
    while (th_encode_flushheader(encoder.get(), &comment, &packet) > 0) {
        stream.Add(packet);
        // Ogg Theora wants the first header alone on its page, and the video to begin on a new
        // one.
        stream.Flush();
    }
    for (const Picture& frame : frames) {
        // The temporary Planes lives until this call returns, which is as long as its buffer is
        // needed. In the loop below, the flag for the last frame makes the encoder mark the end of
        // the stream.
        th_encode_ycbcr_in(encoder.get(), Planes(frame).buffer);
        while (th_encode_packetout(encoder.get(), &frame == &frames.back(), &packet) > 0) stream.Add(packet);
    }
    return stream.Flush();
}

}  // namespace

void SaveTheora(const std::vector<Picture>& frames, int framesPerSecond, std::size_t mostBytes,
                const std::string& path) {
    std::string bytes;
    // The size is known only after encoding, so each try starts from the pictures again. The
    // qualities run 56, 50 and so on down to 2, which makes ten tries at most.
    for (int quality = kBestQuality; quality >= 0; quality -= kQualityStep) {
        bytes = Encode(frames, framesPerSecond, quality);
        if (bytes.size() <= mostBytes) break;
    }
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace kb
