/*
 * Keeps two multimaps from a number to node addresses, one for presets and one for scenes, and
 * serves both through the same pair of static helpers. A preset and a scene of the same number
 * therefore never mix.
 */
#include "sarn/runtime/RecallTable.h"

#include <set>

namespace Sarn {

void RecallTable::clear()
{
    m_presetNodes.clear();
    m_sceneNodes.clear();
}

void RecallTable::setNodes(Table& table, unsigned short number, const std::vector<unsigned short>& nodes)
{
    // Erasing first makes this a replacement; an empty list leaves the number without entries.
    table.erase(number);
    for (unsigned short node : nodes) {
        // A multimap puts an equal key after the existing ones, so 7, 3, 7 reads back as 7, 3, 7.
        table.emplace(number, node);
    }
}

void RecallTable::getNodes(const Table& table, unsigned short number, std::vector<unsigned short>& nodes)
{
    nodes.clear();
    const auto [first, last] = table.equal_range(number);
    for (auto it = first; it != last; ++it) {
        nodes.push_back(it->second);
    }
}

void RecallTable::setNodesForPreset(unsigned short preset, const std::vector<unsigned short>& nodes)
{
    setNodes(m_presetNodes, preset, nodes);
}

void RecallTable::setNodesForScene(unsigned short scene, const std::vector<unsigned short>& nodes)
{
    setNodes(m_sceneNodes, scene, nodes);
}

void RecallTable::getNodesForPreset(unsigned short preset, std::vector<unsigned short>& nodes) const
{
    getNodes(m_presetNodes, preset, nodes);
}

void RecallTable::getNodesForScene(unsigned short scene, std::vector<unsigned short>& nodes) const
{
    getNodes(m_sceneNodes, scene, nodes);
}

void RecallTable::getAllNodes(std::vector<unsigned short>& nodes) const
{
    // The set sorts and drops repeats: preset nodes 5, 2 and scene node 2 give 2, 5.
    std::set<unsigned short> all;
    for (const Table* table : {&m_presetNodes, &m_sceneNodes}) {
        for (const auto& [number, node] : *table) {
            all.insert(node);
        }
    }
    nodes.assign(all.begin(), all.end());
}

} // namespace Sarn
