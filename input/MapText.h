#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pieces of an action asset's text. Every id is fixed, and means the same thing in every asset.
namespace kb::controls {

struct ActionText {
    const char* id;
    const char* name;
    const char* type;
    const char* expectedControlType = "";
    const char* interactions = "";
};

enum class BindingKind { Plain, Composite, Part };

struct BindingText {
    const char* id;
    const char* action;
    const char* path;
    const char* interactions = "";
    const char* groups = "";
    BindingKind kind = BindingKind::Plain;
    const char* name = "";
};

struct MapText {
    const char* id;
    const char* name;
    std::vector<ActionText> actions;
    std::vector<BindingText> bindings;
};

// The map that all assets share. Its action "Back" is the device's back key.
MapText UiMap();
// "Player1" to "Player4", on the keyboard. "Move" is the first action and the last binding of each.
std::vector<MapText> FourPlayerMaps();
// "Player1" on the touch screen and "Player2" on the mouse.
std::vector<MapText> TwoPlayerMaps();

// The asset as JSON.
std::string WriteAsset(std::string_view name, const std::vector<MapText>& maps);

}  // namespace kb::controls
