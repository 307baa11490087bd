/*
 * Plays a Theora clip from memory. The constructor splits the file into packets, gives the headers
 * to the decoder, drops them and converts the first frame. From then on Advance turns elapsed time
 * into packets due, decodes each in order and converts only the last one to RGBA.
 */
#include "engine/ui/VideoClip.h"

#include <theora/theoradec.h>

#include <algorithm>

#include "engine/platform/Assets.h"

namespace kb::ui {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kHeaderPackets = 3;

// Shared by all clips, so that no two frames get the same stamp. It is a plain counter, so clips
// must be converted on one thread.
std::uint64_t framesShown = 0;

// Those of the file's first stream.
std::vector<Bytes> SplitIntoPackets(const Bytes& file) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::copy(file.begin(), file.end(), ogg_sync_buffer(&sync, std::ssize(file)));
    ogg_sync_wrote(&sync, std::ssize(file));

    std::vector<Bytes> packets;
    ogg_stream_state stream{};
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
        // The zeroed stream fails the check until the first page sets its serial number. After
        // that, ogg_stream_pagein turns away pages of other streams.
        if (ogg_stream_check(&stream) != 0) ogg_stream_init(&stream, ogg_page_serialno(&page));
        ogg_stream_pagein(&stream, &page);
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;) {
            // Copied, because the packet points into memory that libogg reuses.
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return packets;
}

ogg_packet AsPacket(Bytes& bytes, bool first = false) {
    // Only points at the bytes, which must outlive the packet. The decoder refuses the first
    // header unless it is marked as the beginning of the stream.
    return {.packet = bytes.data(), .bytes = static_cast<long>(bytes.size()), .b_o_s = first};
}

// BT.601 at studio range, in 256ths.
void WriteRgba(int y, int cb, int cr, std::uint8_t* pixel) {
    // White at 235 gives 298 * 219 + 128, which is 255 after the shift. The 128 rounds to nearest.
    const auto channel = [luma = 298 * (y - 16) + 128](int chroma) { return std::clamp((luma + chroma) >> 8, 0, 255); };
    pixel[0] = channel(409 * (cr - 128));
    pixel[1] = channel(-100 * (cb - 128) - 208 * (cr - 128));
    pixel[2] = channel(516 * (cb - 128));
    pixel[3] = 255;
}

}  // namespace

struct VideoClip::Decoder {
    th_info info;
    th_dec_ctx* context = nullptr;  // Stays null if the headers make no sense.

    explicit Decoder(std::vector<Bytes>& packets) {
        th_comment comment;
        th_setup_info* setup = nullptr;
        th_info_init(&info);
        th_comment_init(&comment);
        // More than the headers, so at least one frame is left for DecodeNext to go round.
        bool understood = packets.size() > kHeaderPackets;
        for (int i = 0; understood && i < kHeaderPackets; ++i) {
            ogg_packet packet = AsPacket(packets[i], i == 0);
            // 0 would mean a frame packet where a header belongs, which counts as failure too.
            understood = th_decode_headerin(&info, &comment, &setup, &packet) > 0;
        }
        if (understood) context = th_decode_alloc(&info, setup);
        // The decoder doesn't need the setup once it is allocated.
        th_setup_free(setup);
        th_comment_clear(&comment);
    }

    ~Decoder() { th_decode_free(context); }
};

VideoClip::VideoClip(std::string name, const Bytes& bytes) : name_(std::move(name)), packets_(SplitIntoPackets(bytes)) {
    decoder_ = std::make_unique<Decoder>(packets_);
    // Must come before the erase, which relies on the three headers being there.
    if (!decoder_->context) assets::ThrowDamaged(name_);
    packets_.erase(packets_.begin(), packets_.begin() + kHeaderPackets);
    frame_.width = static_cast<int>(decoder_->info.pic_width);
    frame_.height = static_cast<int>(decoder_->info.pic_height);
    frame_.pixels.resize(frame_.width * frame_.height * 4);
    DecodeNext();
    ConvertFrame();
}

VideoClip::~VideoClip() = default;

void VideoClip::Advance(float seconds) {
    // The fraction carries over: at 30 frames a second, 0.05 seconds make 1.5 frames, so one is
    // decoded and 0.5 waits.
    framesDue_ += seconds * decoder_->info.fps_numerator / decoder_->info.fps_denominator;
    if (framesDue_ < 1) return;
    // None can be skipped, since a frame may build on the one before.
    for (; framesDue_ >= 1; --framesDue_) DecodeNext();
    ConvertFrame();
}

// The first frame is a key frame, so going round needs no reset.
void VideoClip::DecodeNext() {
    const ogg_packet packet = AsPacket(packets_[next_]);
    // A positive result is no error: it marks a repeat of the last frame.
    if (th_decode_packetin(decoder_->context, &packet, nullptr) < 0) assets::ThrowDamaged(name_);
    next_ = (next_ + 1) % packets_.size();
}

void VideoClip::ConvertFrame() {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(decoder_->context, planes);
    // Used as shifts: 1 where the chroma planes have half the resolution, otherwise 0.
    const int halvedX = planes[1].width < planes[0].width;
    const int halvedY = planes[1].height < planes[0].height;
    // Coded frames are padded to multiples of 16, so the picture is a rectangle within them.
    const int left = static_cast<int>(decoder_->info.pic_x);
    const int top = static_cast<int>(decoder_->info.pic_y);
    const int right = left + frame_.width;

    std::uint8_t* pixel = frame_.pixels.data();
    for (int row = top; row < top + frame_.height; ++row) {
        const std::uint8_t* y = planes[0].data + row * planes[0].stride;
        const std::uint8_t* cb = planes[1].data + (row >> halvedY) * planes[1].stride;
        const std::uint8_t* cr = planes[2].data + (row >> halvedY) * planes[2].stride;
        for (int x = left; x < right; ++x, pixel += 4) WriteRgba(y[x], cb[x >> halvedX], cr[x >> halvedX], pixel);
    }
    stamp_ = ++framesShown;
}

}  // namespace kb::ui
