#include "sarn/runtime/StorageManager.h"

#include "sarn/streams/SarnException.h"

namespace Sarn {

void StorageManager::addDataProvider(const OstString& name, DataBlockProvider* provider)
{
    if (!m_providers.emplace(name, provider).second) {
        throw SarnException("Provider already exists");
    }
}

void StorageManager::removeDataProvider(const OstString& name)
{
    m_providers.erase(name);
}

bool StorageManager::hasDataProvider(const OstString& name) const
{
    return m_providers.count(name) != 0;
}

DataBlockProvider* StorageManager::getDataProvider(const OstString& name) const
{
    const auto found = m_providers.find(name);
    if (found == m_providers.end()) {
        throw SarnException("Data provider does not exist : " + name);
    }
    return found->second;
}

} // namespace Sarn
