#pragma once

#include <map>

namespace Sarn {

class OstStream;

// The properties a stream carries in its header: a map from key to value, sorted by key.
//
// Header layout: ULong 1, ULong number of pairs, then each (ULong key, ULong value) in ascending
// key order; key 0 (the version) is always present and written as 11.
class OstStreamProperties
{
public:
    static constexpr unsigned VERSION = 0;         // key of the format version
    static constexpr unsigned STRING_ENCODING = 1; // key of the string encoding
    static constexpr unsigned CURRENT_VERSION = 11;
    static constexpr unsigned NOT_SET = 0xFFFFFFFF;

    OstStreamProperties() = default;
    explicit OstStreamProperties(const std::map<unsigned, unsigned>& properties);
    virtual ~OstStreamProperties();

    // Writes the header; sets key 0 to the current version first.
    void serialize(OstStream& stream);
    // Reads the header: with a non-zero flag the map is replaced by the pairs read (a later pair
    // wins); then key 0 must hold a version below 12, else OstStreamVersionException. On any
    // failure the map is unchanged.
    void deserialize(OstStream& stream);

    // The stored value, or NOT_SET when the key is absent.
    unsigned getProperty(unsigned key) const;

    // What a stream answers for key: the stored value unless it is absent or NOT_SET, else the
    // default (11 for the version, 0 for the string encoding, NOT_SET for any other key).
    unsigned resolve(unsigned key) const;
    static unsigned defaultValue(unsigned key);

    const std::map<unsigned, unsigned>& getProperties() const { return m_properties; }

private:
    std::map<unsigned, unsigned> m_properties;
};

} // namespace Sarn
