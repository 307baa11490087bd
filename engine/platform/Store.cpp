/*
 * Holds the settings in a sorted map and turns them into JSON text and back. The typed getters
 * share Get, which falls back and warns when the kind is wrong; the setters share Set, which
 * raises the revision only for a real change. FromText empties the store, then admits values one
 * by one. Separate from that state, two functions name copies of damaged text and pick out the
 * surplus ones.
 */
#include "engine/platform/Store.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Log.h"

namespace kb::store {
namespace {

// Numbers are read wider than a double, so that one beyond a double still parses and costs only its own key.
using WideJson =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, long double>;

std::map<std::string, Value, std::less<>> values;
int revision = 0;
// Keys whose value was reported since the store was filled: a game may read a key in every frame.
std::set<std::string, std::less<>> reported;

std::string Shown(const Value& value) {
    // Shown as JSON, so text keeps its quotes and cannot be mistaken for a number in a warning.
    return std::visit([](const auto& held) { return nlohmann::json(held).dump(); }, value);
}

template <class T>
std::string Shown(const T& value) {
    return Shown(Value(value));
}

void ReportOnce(std::string_view key, std::string_view holds, const std::string& readsAs) {
    // The insertion fails for a key that is already there, so a key warns once until Clear.
    if (!reported.emplace(key).second) return;
    log::Warning("the setting \"{}\" holds {}; it reads as {}", key, holds, readsAs);
}

template <class T>
T Get(std::string_view key, T fallback, std::string_view wanted) {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    // A whole number in the text is stored as an int, so a float getter has to accept it: 2 reads
    // as 2.0. The reverse does not hold: GetInt on 2.0 gives the fallback.
    if constexpr (std::is_same_v<T, float>) {
        if (const int* whole = std::get_if<int>(&found->second)) return static_cast<float>(*whole);
    }
    ReportOnce(key, fmt::format("{}, not {}", Shown(found->second), wanted), Shown(fallback));
    return fallback;
}

void Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    // Writing the same value again is no change. The kind counts as well: the float 1 over the int
    // 1 does raise the revision.
    if (found != values.end() && found->second == value) return;
    values[std::string(key)] = std::move(value);
    ++revision;
}

template <class Number>
bool Within(long double value) {
    // For floating types, min would be the smallest positive number, so the lower end has to be
    // lowest.
    return value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max();
}

// The value as the store holds it, or what is wrong with it.
std::variant<Value, std::string> Read(const WideJson& json) {
    if (json.is_string()) return Value(json.get<std::string>());
    if (json.is_number_integer()) {
        // Signed and unsigned numbers both arrive here, and going through long double keeps a
        // large one from wrapping: 3000000000 is refused instead of turning negative.
        const long double whole = json.get<long double>();
        if (Within<int>(whole)) return Value(static_cast<int>(whole));
        return fmt::format("{}, a whole number beyond what a setting holds", whole);
    }
    if (json.is_number_float()) {
        // Read as a double, as it was written; one that is not finite as a double is beyond a float too.
        const long double wide = json.get<long double>();
        // The infinity fails the float check below, so both cases end in the same message. 1e39
        // fits a double but not a float and is refused there.
        const double number = Within<double>(wide) ? static_cast<double>(wide) : HUGE_VAL;
        if (Within<float>(number)) return Value(static_cast<float>(number));
        return fmt::format("{}, a number beyond what a setting holds", wide);
    }
    return fmt::format("{}, which is neither a number nor text", json.dump());
}

}  // namespace

bool Has(std::string_view key) {
    return values.find(key) != values.end();
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback, "a whole number");
}
float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback, "a number");
}
std::string GetString(std::string_view key, std::string fallback) {
    return Get(key, std::move(fallback), "text");
}

float GetFloatWithin(std::string_view key, float low, float high) {
    const float value = GetFloat(key);
    const float inside = std::clamp(value, low, high);
    // An absent key is brought inside silently: from 1 to 5 it gives 1, while a stored 9 gives 5
    // and a warning. low must not exceed high, as std::clamp requires.
    if (inside != value && Has(key))
        ReportOnce(key, fmt::format("{}, outside {} to {}", value, low, high), Shown(inside));
    return inside;
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    // JSON cannot write infinity or NaN: they would be saved as null and be lost on the next load.
    if (!std::isfinite(value)) {
        log::Error("the setting \"{}\" cannot hold {}; it keeps what it held", key, value);
        return;
    }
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
    reported.clear();
    // Counts on instead of starting again at 0, so that whoever compares revisions notices the
    // clearing.
    ++revision;
}

int Revision() {
    return revision;
}

std::string ToText() {
    auto json = nlohmann::json::object();
    // Each value is written as the kind it holds, an int as 3 and a float as 3.0, so FromText
    // restores the same kind.
    for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    // Text that is not valid UTF-8 would make dump throw; its bad bytes are replaced instead.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

bool FromText(std::string_view text) {
    Clear();
    // With exceptions off, broken text yields a discarded value. That is no object, so it fails
    // the same test as a bare number or a list.
    const auto json = WideJson::parse(text, nullptr, false);
    if (!json.is_object()) return false;
    for (const auto& entry : json.items()) {
        auto value = Read(entry.value());
        if (const Value* good = std::get_if<Value>(&value)) {
            Set(entry.key(), *good);
        } else {
            ReportOnce(entry.key(), std::get<std::string>(value), "absent");
        }
    }
    return true;
}

std::string DamagedCopyName(std::string_view name, std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    // Rounding down keeps the remainder from being negative, even for times before the epoch.
    const auto seconds = floor<std::chrono::seconds>(when);
    const std::time_t whole = system_clock::to_time_t(seconds);
    std::tm utc{};
    gmtime_r(&whole, &utc);
    // Every part has a fixed width, 42 microseconds being written as 000042, so that the order of
    // the names is the order of the times.
    return fmt::format("{}.damaged-{:%Y%m%dT%H%M%S}.{:06}Z", name, utc,
                       duration_cast<microseconds>(when - seconds).count());
}

std::vector<std::string> SurplusDamagedCopies(std::string_view name, std::vector<std::string> names) {
    const std::string prefix = fmt::format("{}.damaged-", name);
    std::erase_if(names, [&](const std::string& other) { return other.rfind(prefix, 0) != 0; });
    std::sort(names.begin(), names.end());
    // Sorted oldest first, so cutting the tail spares the newest: of seven names the first two
    // remain, and of five or fewer none.
    names.resize(names.size() > kDamagedCopiesKept ? names.size() - kDamagedCopiesKept : 0);
    return names;
}

}  // namespace kb::store
