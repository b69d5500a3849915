#pragma once

#include <QByteArray>

#include <array>
#include <optional>

namespace Nestra {

// One meter frame of the mixer ("VU2^" + base64): an 8-byte header of record counts
// followed by seven blocks of fixed-size records. Decoding only slices; the values are
// read record by record, and a record cut short by the end of the frame yields only the
// values it holds.
class MixerMeterFrame
{
public:
    enum Block
    {
        Inputs = 0,     // 6-byte records
        Player = 1,     // 6-byte records
        Subgroups = 2,  // 7-byte records, not shown
        Effects = 3,    // 7-byte records
        AuxMasters = 4, // 5-byte records
        MainMaster = 5, // 5-byte records, left then right
        LineIn = 6,     // 6-byte records, left then right
        BlockCount = 7
    };

    static constexpr int HeaderSize = 8;
    static constexpr double LevelScale = 0.004167508166392142;

    // One record; byte(i) is empty where the frame ended.
    class Record
    {
    public:
        explicit Record(const QByteArray& bytes = QByteArray())
            : m_bytes(bytes)
        {}
        int size() const { return m_bytes.size(); }
        std::optional<quint8> byte(int i) const;
        // The level of byte i (byte × LevelScale, not clamped).
        std::optional<double> level(int i) const;

    private:
        QByteArray m_bytes;
    };

    static MixerMeterFrame decode(const QByteArray& base64);

    // The header's count for the block; a count byte above 127 reads as negative.
    int count(Block block) const { return m_counts[block]; }
    // The block's bytes as far as the frame holds them.
    const QByteArray& block(Block block) const { return m_blocks[block]; }
    // Record i of the block, possibly short or empty.
    Record record(Block block, int i) const;
    static int recordSize(Block block);

    // The dynamics byte: bit 7 is set while the gate is closed; bits 0-6 give the gain
    // reduction, 1 for none down to 0 for full reduction.
    static bool gated(quint8 dynamics);
    static double gainReduction(quint8 dynamics);

private:
    std::array<int, BlockCount> m_counts{};
    std::array<QByteArray, BlockCount> m_blocks;
};

} // namespace Nestra
