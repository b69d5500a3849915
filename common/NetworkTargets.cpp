/*
 * Resolves a setting by key, first from a map of in-process overrides, then from the environment,
 * and last from the caller's default. text(), port() and list() all go through lookup() and differ
 * only in how they read the string it finds. Nothing is cached, so a changed override takes effect
 * at the next call. One mutex guards the map.
 */
#include "common/NetworkTargets.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>

namespace Ombrel {

namespace {

struct Overrides
{
    std::mutex mutex;
    std::map<std::string, std::string> values;
};

Overrides& overrides()
{
    static Overrides instance;
    return instance;
}

std::optional<std::string> lookup(const std::string& key)
{
    {
        Overrides& o = overrides();
        std::lock_guard<std::mutex> lock(o.mutex);
        const auto it = o.values.find(key);
        if (it != o.values.end()) {
            // Returned as a copy, since the map may change once the lock is released. An empty
            // override is still a value and hides the environment.
            return it->second;
        }
    }
    if (const char* value = std::getenv(NetworkTargets::environmentName(key).c_str())) {
        return std::string(value);
    }
    return std::nullopt;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

std::string NetworkTargets::environmentName(const std::string& key)
{
    return "OMBREL_" + key;
}

std::string NetworkTargets::text(const std::string& key, const std::string& defaultValue)
{
    return lookup(key).value_or(defaultValue);
}

std::uint16_t NetworkTargets::port(const std::string& key, std::uint16_t defaultPort)
{
    const auto value = lookup(key);
    if (!value) {
        return defaultPort;
    }
    const std::string digits = trimmed(*value);
    // Five digits at most keep std::stoul from overflowing, and the digit check rules out signs,
    // so it cannot throw. " 8080 " passes; "+80" and "80a" give the default.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) {
        return defaultPort;
    }
    const unsigned long number = std::stoul(digits);
    // "70000" and "0" get this far and fall back to the default.
    return number >= 1 && number <= 65535 ? static_cast<std::uint16_t>(number) : defaultPort;
}

std::vector<std::string> NetworkTargets::list(const std::string& key,
                                              const std::vector<std::string>& defaults)
{
    const auto value = lookup(key);
    if (!value) {
        return defaults;
    }
    std::vector<std::string> items;
    std::string::size_type start = 0;
    // start may equal the size after a trailing comma: "a," leaves an empty last item, which is
    // dropped.
    while (start <= value->size()) {
        const auto comma = value->find(',', start);
        const auto end = comma == std::string::npos ? value->size() : comma;
        std::string item = trimmed(value->substr(start, end - start));
        if (!item.empty()) {
            items.push_back(std::move(item));
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    // Can be empty: a value of blanks or commas replaces the defaults with no items.
    return items;
}

void NetworkTargets::setOverride(const std::string& key, const std::string& value)
{
    Overrides& o = overrides();
    std::lock_guard<std::mutex> lock(o.mutex);
    o.values[key] = value;
}

void NetworkTargets::clearOverride(const std::string& key)
{
    Overrides& o = overrides();
    std::lock_guard<std::mutex> lock(o.mutex);
    // The environment variable, if set, applies again after this.
    o.values.erase(key);
}

void NetworkTargets::clearOverrides()
{
    Overrides& o = overrides();
    std::lock_guard<std::mutex> lock(o.mutex);
    o.values.clear();
}

} // namespace Ombrel
