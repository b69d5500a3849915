#pragma once

#include <string>

namespace Ostrel3 {

class Attribute;

// Where a tree element keeps its value when it does not keep it as its own text. The
// format text readers and writers pass is handed through unchanged.
class IStorageElement
{
public:
    virtual ~IStorageElement() = default;

    // The owning element lets go of the storage (an in-memory storage deletes itself).
    virtual void Release(Attribute& owner) = 0;
    // Absent texts count as empty.
    virtual void SetValue(const char* value, const char* format) = 0;
    virtual std::string GetValue(const char* format) const = 0;
    // The text the storage holds for that value.
    virtual std::string ConvertValue(const char* value, const char* format) = 0;
    virtual std::string NormalizeValue(const char* value, const char* format) = 0;
};

} // namespace Ostrel3
