#pragma once

#include <string>

namespace Ombrel {

// Removes a folder with everything in it through descriptors of its folders, each opened without
// following a link, and each entry removed relative to its folder's descriptor. A link is removed
// itself, never what it leads to: one at the path, one found in the folder, and one that takes a
// folder's place while the removal runs (a sync tool restoring it) alike. Whatever else stands at
// the path (a file, a pipe) is removed as well.
class FolderRemover
{
public:
    // True when nothing is left at the path (nothing there counts as removed). Otherwise false,
    // with *error "Cannot remove <path>: <why>" naming the first entry that stayed; the rest is
    // removed all the same.
    static bool remove(const std::string& path, std::string* error = nullptr);
};

} // namespace Ombrel
