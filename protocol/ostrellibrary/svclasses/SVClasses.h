#pragma once

#include "ostrellibrary/codec/STRING.h"

#include <cstddef>
#include <map>

namespace ostrellibrary {

// The process-wide table of state-variable classes: the name of each 16-bit SV class id, for
// display and diagnostics. Its 318 rows are compiled in.
//
// The table exists while it has users: every initialize adds one (the first creates the table),
// every uninitialize removes one (the last destroys it), so one consumer going away does not
// take the table from another. instance is null while the table does not exist.
class SVClasses
{
public:
    static const STRING NotFound;

    static void initialize();
    static void uninitialize();
    static SVClasses* instance();

    // The name of the class id, or "not found"; valid while the table exists.
    const STRING& getSVClassName(unsigned short classId) const;

    // Copies the name of the class id and a terminating zero into buffer and returns the size
    // that takes (the name's length plus 1). It never writes past bufferSize bytes: a smaller
    // buffer gets the name cut to fit, still zero-terminated; a null buffer or a size of 0 gets
    // nothing. The result is the full size whatever the buffer, so a first call with a null
    // buffer tells the size to pass.
    std::size_t copySVClassName(unsigned short classId, char* buffer, std::size_t bufferSize) const;
    // The same for a name, in particular "not found" when no table exists.
    static std::size_t copyName(const STRING& name, char* buffer, std::size_t bufferSize);

    // The number of rows compiled in.
    static std::size_t rowCount();

private:
    SVClasses();

    std::map<unsigned short, STRING> _names;

    static SVClasses* _instance;
    static std::size_t _users;
};

} // namespace ostrellibrary
