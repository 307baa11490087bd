#include "engine/platform/Store.h"

#include <nlohmann/json.hpp>

namespace kb::store {
namespace {

std::map<std::string, Value, std::less<>> values;
int revision = 0;

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    values[std::string(key)] = std::move(value);
    ++revision;
}

}  // namespace

bool Has(std::string_view key) {
    return values.find(key) != values.end();
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}
float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}
std::string GetString(std::string_view key, std::string fallback) {
    return Get(key, std::move(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

const std::map<std::string, Value, std::less<>>& All() {
    return values;
}

void Clear() {
    values.clear();
    ++revision;
}

int Revision() {
    return revision;
}

std::string ToText() {
    auto json = nlohmann::json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

bool FromText(std::string_view text) {
    Clear();
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return false;
    for (const auto& entry : json.items()) {
        const nlohmann::json& value = entry.value();
        if (value.is_number_integer()) {
            SetInt(entry.key(), value.get<int>());
        } else if (value.is_number_float()) {
            SetFloat(entry.key(), value.get<float>());
        } else if (value.is_string()) {
            SetString(entry.key(), value.get<std::string>());
        } else {
            Clear();
            return false;
        }
    }
    return true;
}

}  // namespace kb::store
