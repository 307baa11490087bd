#pragma once

namespace kb::render {

// High: multisampling and soft shadows. Medium: plain shadows. Low: blob shadows.
enum class Quality { Low, Medium, High };

inline Quality quality = Quality::High;

}  // namespace kb::render
