#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

// The key-value store. It lives in memory, so reading it in every frame is fine.
// A key that is absent, or that holds another kind of value, reads as the fallback.
namespace kb::store {

using Value = std::variant<int, float, std::string>;

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

const std::map<std::string, Value, std::less<>>& All();

// For the platform, which keeps the store between runs.
void Clear();
// Grows with every change.
int Revision();
std::string ToText();
// Replaces the content. False, and an empty store, if the text makes no sense.
bool FromText(std::string_view text);

}  // namespace kb::store
