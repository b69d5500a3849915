#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Ombrel {

// The names in a folder open as a descriptor. The folder is read through a duplicate of the
// descriptor that is closed on exec, as every descriptor of the application is: a program that
// another thread starts while the listing runs inherits nothing of it. The caller's descriptor
// stays open and where it was.
class FolderNames
{
public:
    // The names in the folder, "." and ".." left out, in the order the folder gives them. False,
    // with errno set, when it could not be read whole.
    static bool of(int folder, std::vector<std::string>* names);

    // Test support: called as soon as a listing holds its own descriptor, with that descriptor.
    static void setListingObserver(std::function<void(int descriptor)> observer);
};

} // namespace Ombrel
