/*
 * Builds an input asset's text from shared player maps, adjusts it to the layout, and parses it on
 * Load.
 */
#include "input/ActionAssets.h"

#include "input/MapText.h"

namespace kb::controls {

std::string AssetText(AssetName asset) {
    std::vector<MapText> maps = asset.layout == Layout::TwoPlayers ? TwoPlayerMaps() : FourPlayerMaps();
    if (asset.layout == Layout::FourPlayersButtonFirst) {
        ActionText& move = maps.front().actions.front();
        // Keeps the id and name, so whatever looks the action up still finds it.
        move = {move.id, move.name, "Button", "Button", "Press"};
    } else if (asset.layout == Layout::FourPlayersPressOnly) {
        for (MapText& map : maps) map.bindings.back().interactions = "Press";
    }
    // Added last, so that the press-only loop leaves the UI map's bindings alone.
    maps.push_back(UiMap());
    return WriteAsset(asset.name, maps);
}

ActionAssetPtr Load(AssetName asset) {
    return ActionAsset::Parse(AssetText(asset));
}

}  // namespace kb::controls
