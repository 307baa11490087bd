#pragma once

#include "engine/base/Math.h"

// The measurements that the rules' scene and the models share. The board stands upright in the x-y plane, its front
// towards the camera at -z, with the floor at a height of 0.
namespace kb::Connect {

inline constexpr int kColumns = 7;
inline constexpr int kRows = 6;
inline constexpr int kLineLength = 4;

inline constexpr float kCell = 1.2f;
inline constexpr float kBottomRowY = 1.1f;
inline constexpr float kPuckZ = 0.25f;  // Between the two panels.
inline constexpr float kSpawnHeight = 8.5f;

inline constexpr float kPuckRadius = 0.5f;
inline constexpr float kPuckThickness = 0.28f;
inline constexpr float kHoleRadius = 0.53f;

inline constexpr float kFrameMargin = 0.45f;  // Around the outer holes.
inline constexpr float kHalfWidth = kColumns * kCell / 2 + kFrameMargin;
inline constexpr float kBoardBottom = kBottomRowY - kCell / 2 - kFrameMargin;
inline constexpr float kBoardTop = kBottomRowY + (kRows - 0.5f) * kCell + kFrameMargin;
inline constexpr float kPanelThickness = 0.16f;
inline constexpr float kFrontPanelZ = kPuckZ - 0.3f;  // Of its middle; the back panel mirrors it.
inline constexpr float kBackPanelZ = kPuckZ + 0.3f;

inline float ColumnX(int column) {
    return (column - (kColumns - 1) / 2.0f) * kCell;
}

inline float RowY(int row) {
    return kBottomRowY + row * kCell;
}

}  // namespace kb::Connect
