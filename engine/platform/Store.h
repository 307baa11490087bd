#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The key-value store. It lives in memory, so reading it in every frame is fine.
// A key that is absent reads as the fallback. One that holds another kind of value reads as the fallback too, and
// says so once in a warning that names it: such a key was edited by hand, and the player should hear why it is ignored.
namespace kb::store {

using Value = std::variant<int, float, std::string>;

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
// A whole number reads as the same number.
float GetFloat(std::string_view key, float fallback = 0);
// For a caller that can only use a number from low to high: one outside is brought inside, with a warning.
// An absent key reads as 0, brought inside.
float GetFloatWithin(std::string_view key, float low, float high);
std::string GetString(std::string_view key, std::string fallback = {});
void SetInt(std::string_view key, int value);
// A value that is not finite is refused, as an error, and the key keeps what it held.
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

const std::map<std::string, Value, std::less<>>& All();

// For the platform, which keeps the store between runs.
void Clear();
// Grows with every change.
int Revision();
std::string ToText();
// Replaces the content. False, and an empty store, if the text makes no sense as a whole. A key whose value no
// setting can hold (not a number or text, not finite, or beyond an int or a float) is left out with a warning that
// names it, so that one bad value never costs the others.
bool FromText(std::string_view text);

// Damaged text is kept under a name of its own, "<name>.damaged-<UTC time>", for somebody who wants it back.
// Names made later sort later.
constexpr std::size_t kDamagedCopiesKept = 5;
std::string DamagedCopyName(std::string_view name, std::chrono::system_clock::time_point when);
// Those of these names that are damaged copies of name, beyond the newest kDamagedCopiesKept, oldest first.
std::vector<std::string> SurplusDamagedCopies(std::string_view name, std::vector<std::string> names);

}  // namespace kb::store
