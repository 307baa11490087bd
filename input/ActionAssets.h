/*
 * Names the input assets and ties each to a layout, from which AssetText writes the asset's text
 * and Load parses it. Games that share a layout differ only in the asset's name.
 */
#pragma once

#include <string>

#include "engine/input/ActionAsset.h"

namespace kb::controls {

// The three four-player layouts start from the same maps, and two of them then change a few
// entries.
enum class Layout {
    FourPlayers,
    FourPlayersButtonFirst,  // The first player's "Move" is a button.
    FourPlayersPressOnly,    // No "Move" is performed on release.
    TwoPlayers,
};

// Holds a bare pointer, so the name must outlive it; the string literals below do.
struct AssetName {
    const char* name;
    Layout layout;
};

inline constexpr AssetName InputControlBoat{"InputControlBoat", Layout::FourPlayersButtonFirst};
inline constexpr AssetName InputControlCar{"InputControlCar", Layout::FourPlayers};
inline constexpr AssetName InputControlPong{"InputControlPong", Layout::FourPlayersButtonFirst};
inline constexpr AssetName InputControlsHeli{"InputControlsHeli", Layout::FourPlayers};
inline constexpr AssetName InputControlsZuvozid{"InputControlsZuvozid", Layout::FourPlayersPressOnly};
inline constexpr AssetName InputControlsSpace{"InputControlsSpace", Layout::FourPlayers};
inline constexpr AssetName InputControlsTank{"InputControlsTank", Layout::FourPlayers};
inline constexpr AssetName InputControlBuca{"InputControlBuca", Layout::TwoPlayers};
inline constexpr AssetName InputControlCheckers{"InputControlCheckers", Layout::TwoPlayers};
inline constexpr AssetName InputControlMatchers{"InputControlMatchers", Layout::TwoPlayers};
inline constexpr AssetName InputControlSliders{"InputControlSliders", Layout::TwoPlayers};
// For the games that have none of their own.
inline constexpr AssetName InputControlsParty{"InputControlsParty", Layout::FourPlayers};

// Writes the text afresh on each call, with the UI map after the players' maps.
std::string AssetText(AssetName asset);
// A scene's own copy.
ActionAssetPtr Load(AssetName asset);

}  // namespace kb::controls
