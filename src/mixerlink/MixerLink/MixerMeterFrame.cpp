/*
 * Cuts one base64 meter frame into its seven blocks up front, by the header's counts and a fixed
 * record size per block; record() then slices a block on demand. Reads past the held bytes give
 * empty values, so callers need no length checks.
 */
#include "MixerLink/MixerMeterFrame.h"

namespace Nestra {

namespace {

// Bytes per record, indexed by Block, so the order must follow that enumeration.
constexpr int RecordSizes[MixerMeterFrame::BlockCount] = {6, 6, 7, 7, 5, 5, 6};

} // namespace

std::optional<quint8> MixerMeterFrame::Record::byte(int i) const
{
    if (i < 0 || i >= m_bytes.size()) {
        return std::nullopt;
    }
    return static_cast<quint8>(m_bytes.at(i));
}

std::optional<double> MixerMeterFrame::Record::level(int i) const
{
    const auto b = byte(i);
    if (!b) {
        return std::nullopt;
    }
    return *b * LevelScale;
}

int MixerMeterFrame::recordSize(Block block)
{
    return RecordSizes[block];
}

MixerMeterFrame MixerMeterFrame::decode(const QByteArray& base64)
{
    MixerMeterFrame frame;
    const QByteArray bytes = QByteArray::fromBase64(base64);
    for (int b = 0; b < BlockCount; ++b) {
        // The count is read as signed: byte 0xFF becomes -1, which is kept for count() but yields
        // no records.
        frame.m_counts[b] = b < bytes.size() ? static_cast<qint8>(bytes.at(b)) : 0;
    }
    int offset = HeaderSize;
    for (int b = 0; b < BlockCount; ++b) {
        const int length = qMax(0, frame.m_counts[b]) * RecordSizes[b];
        if (offset < bytes.size()) {
            frame.m_blocks[b] = bytes.mid(offset, length);
        }
        // The offset advances by the announced length even where the frame has ended, so a later
        // block cannot take an earlier one's bytes. With 2 inputs and 1 player record, Inputs
        // starts at 8 and Player at 20.
        offset += length;
    }
    return frame;
}

MixerMeterFrame::Record MixerMeterFrame::record(Block block, int i) const
{
    const int size = RecordSizes[block];
    if (i < 0 || i >= qMax(0, m_counts[block])) {
        return Record();
    }
    return Record(m_blocks[block].mid(i * size, size));
}

bool MixerMeterFrame::gated(quint8 dynamics)
{
    return (dynamics & 0x80) != 0;
}

double MixerMeterFrame::gainReduction(quint8 dynamics)
{
    // Doubling modulo 256 drops the gate bit. A byte of 100 gives 2 × (1 - 200 × LevelScale),
    // about 0.33; 0 gives 2, capped to 1; 127 falls below zero and returns 0.
    const double r = 2.0 * (1.0 - ((dynamics * 2) % 256) * LevelScale);
    if (r < 0.008) {
        return 0.0;
    }
    return r > 1.0 ? 1.0 : r;
}

} // namespace Nestra
