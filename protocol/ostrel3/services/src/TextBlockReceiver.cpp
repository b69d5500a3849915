#include "ostrel3/services/TextBlockReceiver.h"

namespace Ostrel3 {

void TextBlockReceiver::SetJSONID(const Json::Value& id)
{
    m_jsonID.clear();
    if (id.isNumeric() || id.isString()) {
        m_jsonID = id.asString();
    }
}

} // namespace Ostrel3
