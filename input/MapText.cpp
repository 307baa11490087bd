/*
 * Builds the JSON of an action asset from the outside in: the asset writes its maps, a map writes
 * its actions and bindings, and the type in hand picks the overload of Write. Strings go between
 * the quotes exactly as given, so they must already be valid inside a JSON string.
 */
#include "input/MapText.h"

#include <fmt/core.h>

namespace kb::controls {
namespace {

std::string Write(const ActionText& action) {
    return fmt::format(R"(
                {{
                    "name": "{}",
                    "type": "{}",
                    "id": "{}",
                    "expectedControlType": "{}",
                    "processors": "",
                    "interactions": "{}"
                }})",
                       action.name, action.type, action.id, action.expectedControlType, action.interactions);
}

std::string Write(const BindingText& binding) {
    return fmt::format(R"(
                {{
                    "name": "{}",
                    "id": "{}",
                    "path": "{}",
                    "interactions": "{}",
                    "processors": "",
                    "groups": "{}",
                    "action": "{}",
                    "isComposite": {},
                    "isPartOfComposite": {}
                }})",
                       binding.name, binding.id, binding.path, binding.interactions, binding.groups, binding.action,
                       binding.kind == BindingKind::Composite, binding.kind == BindingKind::Part);
}

// Needed ahead of the template, which finds Write for its entries among the declarations before
// it; argument-dependent lookup does not reach into an unnamed namespace.
std::string Write(const MapText& map);

template <class Entry>
std::string Write(const std::vector<Entry>& entries) {
    std::string list;
    // The comma goes in front of an entry once the list has text, so two entries give "a,b" and an
    // empty vector gives nothing between the brackets.
    for (const Entry& entry : entries) list += (list.empty() ? "" : ",") + Write(entry);
    return list;
}

std::string Write(const MapText& map) {
    return fmt::format(R"(
        {{
            "name": "{}",
            "id": "{}",
            "actions": [{}
            ],
            "bindings": [{}
            ]
        }})",
                       map.name, map.id, Write(map.actions), Write(map.bindings));
}

}  // namespace

std::string WriteAsset(std::string_view name, const std::vector<MapText>& maps) {
    return fmt::format(R"({{
    "name": "{}",
    "maps": [{}
    ],
    "controlSchemes": []
}})",
                       name, Write(maps));
}

}  // namespace kb::controls
