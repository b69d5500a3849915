#pragma once

#include "sarn/streams/OstString.h"

#include <map>

namespace Sarn {

class DataBlockProvider;

// The data-block providers by name (ordered byte by byte). The manager does not own them.
class StorageManager
{
public:
    // SarnException "Provider already exists" for a name already registered.
    void addDataProvider(const OstString& name, DataBlockProvider* provider);
    // Forgets the name; an unknown name is ignored.
    void removeDataProvider(const OstString& name);
    bool hasDataProvider(const OstString& name) const;
    // SarnException "Data provider does not exist : " and the name for an unknown name.
    DataBlockProvider* getDataProvider(const OstString& name) const;

private:
    std::map<OstString, DataBlockProvider*> m_providers;
};

} // namespace Sarn
