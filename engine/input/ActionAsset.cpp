/*
 * Builds maps of actions from a JSON text and finds them again by name. Parse reads a map in two
 * passes, actions before bindings, because a binding refers to its action by name. The small
 * readers throw on a missing field, a wrong type or an unknown word, and Parse turns that into one
 * FatalError.
 */
#include "engine/input/ActionAsset.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>

namespace kb {
namespace {

using Json = nlohmann::json;

// The first entry of that name wins. The lists are deques, which do not move their entries when
// they grow at the end, so references to them stay valid.
template <class Named>
Ref<Named> FindByName(std::deque<Named>& list, std::string_view name) {
    for (Named& entry : list) {
        if (entry.Name() == name) return entry;
    }
    return {};
}

std::string TextOf(const Json& entry, const char* field) {
    return entry.at(field).get<std::string>();
}

// Serves fixed words and also the names of a map's actions. A binding for an unknown action
// therefore throws here, before the result of FindAction is dereferenced in ReadMap.
template <class Meaning>
Meaning MeaningOf(const std::string& word, const std::map<std::string, Meaning>& vocabulary) {
    const auto found = vocabulary.find(word);
    if (found == vocabulary.end()) throw std::invalid_argument(fmt::format("unknown word \"{}\"", word));
    return found->second;
}

ActionType TypeOf(const Json& action) {
    return MeaningOf<ActionType>(
        TextOf(action, "type"),
        {{"Button", ActionType::Button}, {"Value", ActionType::Value}, {"PassThrough", ActionType::PassThrough}});
}

// An empty text takes `otherwise`: None for an action, and the action's own interaction for a
// binding. Spellings have to match exactly, so "Press(behavior=1)" throws.
Interaction InteractionOf(const Json& entry, Interaction otherwise) {
    return MeaningOf<Interaction>(
        TextOf(entry, "interactions"),
        {{"", otherwise}, {"Press", Interaction::Press}, {"Press(behavior=2)", Interaction::PressAndRelease}});
}

Vec2 DirectionOf(const Json& part) {
    return MeaningOf<Vec2>(TextOf(part, "name"),
                           {{"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}});
}

void ReadMap(const Json& source, ActionMap& map) {
    std::map<std::string, Interaction> interactionOfAction;
    for (const Json& action : source.at("actions")) {
        map.actions.emplace_back(TextOf(action, "name"), TypeOf(action));
        interactionOfAction[TextOf(action, "name")] = InteractionOf(action, Interaction::None);
    }
    for (const Json& binding : source.at("bindings")) {
        const std::string actionName = TextOf(binding, "action");
        const Interaction interaction = InteractionOf(binding, MeaningOf(actionName, interactionOfAction));
        std::vector<Binding>& bindings = map.FindAction(actionName)->bindings;
        if (binding.at("isComposite").get<bool>()) {
            // Opens a composite without controls; the parts that follow fill it. Its interaction
            // holds for the whole composite, and those of the parts are checked but not kept.
            bindings.push_back({.interaction = interaction});
        } else if (binding.at("isPartOfComposite").get<bool>()) {
            // A part joins the latest binding of its own action, so the composite has to come
            // before its parts. With no binding yet, size() - 1 wraps to a huge index and at()
            // throws.
            bindings.at(bindings.size() - 1).controls.push_back({TextOf(binding, "path"), DirectionOf(binding)});
        } else {
            // The direction keeps its default of (1, 0), so the value of a plain key is in x.
            bindings.push_back({{{TextOf(binding, "path")}}, interaction});
        }
    }
}

}  // namespace

Ref<Action> ActionMap::FindAction(std::string_view name) {
    return FindByName(actions, name);
}

std::shared_ptr<ActionAsset> ActionAsset::Parse(std::string_view json) try {
    const Json source = Json::parse(json);
    auto asset = std::make_shared<ActionAsset>();
    asset->name_ = TextOf(source, "name");
    // The map is filled in place inside the asset. If a later map fails, the whole asset is
    // dropped with it.
    for (const Json& map : source.at("maps")) ReadMap(map, asset->maps_.emplace_back(TextOf(map, "name")));
    return asset;
} catch (const std::exception& problem) {
    throw FatalError(fmt::format("an action asset is damaged: {}", problem.what()));
}

Ref<ActionMap> ActionAsset::FindActionMap(std::string_view name) {
    return FindByName(maps_, name);
}

void ActionAsset::Enable() {
    for (ActionMap& map : maps_) {
        for (Action& action : map.actions) action.Enable();
    }
}

void ActionAsset::Disable() {
    for (ActionMap& map : maps_) {
        for (Action& action : map.actions) action.Disable();
    }
}

}  // namespace kb
