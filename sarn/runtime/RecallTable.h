#pragma once

#include <map>
#include <vector>

namespace Sarn {

// Which node addresses take part when a preset or a scene of a given number is recalled across a
// system. Entries of one number keep their insertion order; duplicates stay.
class RecallTable
{
public:
    void clear();
    // Replaces every entry of the number by the nodes, in order.
    void setNodesForPreset(unsigned short preset, const std::vector<unsigned short>& nodes);
    void setNodesForScene(unsigned short scene, const std::vector<unsigned short>& nodes);
    // The nodes of the number, in insertion order (the vector's content is replaced).
    void getNodesForPreset(unsigned short preset, std::vector<unsigned short>& nodes) const;
    void getNodesForScene(unsigned short scene, std::vector<unsigned short>& nodes) const;
    // Every node of either table, ascending, each once.
    void getAllNodes(std::vector<unsigned short>& nodes) const;

private:
    using Table = std::multimap<unsigned short, unsigned short>;

    static void setNodes(Table& table, unsigned short number, const std::vector<unsigned short>& nodes);
    static void getNodes(const Table& table, unsigned short number, std::vector<unsigned short>& nodes);

    Table m_presetNodes;
    Table m_sceneNodes;
};

} // namespace Sarn
