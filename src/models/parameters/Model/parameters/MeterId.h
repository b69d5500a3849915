#pragma once

#include <QHashFunctions>
#include <QMetaType>

namespace Nestra {

// Names one meter of the mixer: the strip it belongs to (kind and number) and the reading.
// It packs into one 32-bit key: kind in the top byte, the number (−1 allowed) in the middle
// 16 bits, the reading in the low byte.
class MeterId
{
public:
    enum Strip : quint8
    {
        Input,
        Player,
        SubGroup,
        FxReturn,
        AuxMaster,
        Master,
        LineIn
    };

    enum Reading : quint8
    {
        Pre,
        Post,
        PostFader,
        PreL,
        PostL,
        PostFaderL,
        PreR,
        PostR,
        PostFaderR,
        // The dynamics section: gate input, compressor output, gain reduction (1 for
        // none) and whether the gate is closed (0 or 1).
        GateIn,
        CompOut,
        GainReduction,
        Gated,
        // The signal sent to the selected aux bus, whole or by side.
        AuxSendPost,
        AuxSendPostL,
        AuxSendPostR
    };

    constexpr MeterId() = default;
    constexpr MeterId(Strip strip, int index, Reading reading)
        : m_key((quint32(strip) << 24) | (quint32(quint16(qint16(index))) << 8) | reading)
    {}

    constexpr Strip strip() const { return Strip(m_key >> 24); }
    constexpr int index() const { return qint16(quint16(m_key >> 8)); }
    constexpr Reading reading() const { return Reading(m_key & 0xFF); }
    // The same strip's meter of another reading.
    constexpr MeterId with(Reading reading) const { return MeterId((m_key & ~0xFFu) | reading); }
    // The strip without the reading: equal for every meter of one strip.
    constexpr quint32 stripKey() const { return m_key >> 8; }
    constexpr quint32 key() const { return m_key; }

    friend constexpr bool operator==(MeterId a, MeterId b) { return a.m_key == b.m_key; }
    friend constexpr bool operator!=(MeterId a, MeterId b) { return a.m_key != b.m_key; }

private:
    constexpr explicit MeterId(quint32 key)
        : m_key(key)
    {}

    quint32 m_key = 0;
};

inline uint qHash(MeterId id, uint seed = 0) noexcept
{
    return ::qHash(id.key(), seed);
}

} // namespace Nestra

Q_DECLARE_METATYPE(Nestra::MeterId)
