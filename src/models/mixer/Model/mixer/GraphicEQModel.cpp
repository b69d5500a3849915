/*
 * Keeps one gain per equaliser bar and serves the gains, together with a fixed colour table, as
 * the rows of a Qt list model. Gain writes go through setGainAtBar, which stores the value and
 * then announces the row and the flatness; flattenAll reuses it for each bar. Flatness is worked
 * out from the gains whenever it is read, so there is no stored flag to keep in step. Bar numbers
 * from callers pass validBar before they index an array.
 */
#include "Model/mixer/GraphicEQModel.h"

#include <algorithm>

namespace Nestra {

namespace {

// Red through yellow, green and blue to purple, bar 0 first.
constexpr unsigned char BarColors[GraphicEQModel::BarCount][3] = {
    {190, 61, 55},  {202, 74, 54},  {213, 86, 54},  {224, 98, 54},  {234, 110, 53}, {243, 124, 50},
    {246, 138, 40}, {248, 151, 29}, {249, 165, 19}, {251, 179, 8},  {241, 186, 3},  {202, 175, 9},
    {165, 164, 17}, {126, 154, 24}, {88, 140, 32},  {52, 130, 42},  {49, 131, 67},  {50, 135, 95},
    {52, 138, 121}, {53, 141, 148}, {54, 144, 176}, {47, 135, 181}, {30, 100, 160}, {25, 109, 172},
    {14, 95, 168},  {5, 82, 163},   {33, 70, 151},  {75, 60, 137},  {116, 50, 112}, {156, 40, 109},
    {197, 30, 94},
};

bool validBar(int bar)
{
    return bar >= 0 && bar < GraphicEQModel::BarCount;
}

} // namespace

GraphicEQModel::GraphicEQModel(QObject* parent)
    : QAbstractListModel(parent)
{}

int GraphicEQModel::rowCount(const QModelIndex&) const
{
    return BarCount;
}

QVariant GraphicEQModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    // An invalid index has row -1, so this check catches it as well as rows past 30.
    if (!validBar(row)) {
        return QVariant();
    }
    return role == GainRole ? QVariant(m_gains[std::size_t(row)]) : QVariant(barColor(row));
}

QHash<int, QByteArray> GraphicEQModel::roleNames() const
{
    return {{GainRole, "gain"}, {BarColorRole, "barcolor"}};
}

QColor GraphicEQModel::barColor(int bar)
{
    if (!validBar(bar)) {
        return QColor();
    }
    const unsigned char* rgb = BarColors[bar];
    return QColor(rgb[0], rgb[1], rgb[2]);
}

double GraphicEQModel::gainAt(int bar) const
{
    return validBar(bar) ? m_gains[std::size_t(bar)] : 0.0;
}

void GraphicEQModel::setGainAtBar(int x, double gain)
{
    if (!validBar(x)) {
        return;
    }
    m_gains[std::size_t(x)] = gain;
    const QModelIndex changed = index(x, 0);
    // The empty role list tells views that every role of the row may have changed.
    emit dataChanged(changed, changed, {});
    emit isFlatChanged();
}

void GraphicEQModel::flattenAll()
{
    for (int bar = 0; bar < BarCount; ++bar) {
        setGainAtBar(bar, 0.0);
    }
    emit isFlatChanged();
}

bool GraphicEQModel::isFlat() const
{
    // The comparison has no tolerance: a single gain of 0.01 makes the result false, while -0.0
    // still counts as flat.
    return std::all_of(m_gains.begin(), m_gains.end(), [](double gain) { return gain == 0.0; });
}

void GraphicEQModel::setIsBypassed(bool val)
{
    m_bypassed = val;
    emit bypassedChanged();
}

void GraphicEQModel::setDoDraw(bool val)
{
    m_doDraw = val;
    emit doDrawChanged();
}

} // namespace Nestra
