#pragma once

#include "ostrellibrary/messages/OstrelMessage.h"

#include <functional>
#include <memory>
#include <vector>

namespace OstrelTest {

// One example of every message class (and a few more forms), with the payload it must encode to.
struct GoldenMessage
{
    const char* className;
    std::function<std::unique_ptr<ostrellibrary::OstrelMessage>()> build;
    const char* payload;
    ostrellibrary::Flags flags;
};

// Every example is built from node 1 to node 2, VD 0, object 0x000102.
const std::vector<GoldenMessage>& goldenMessages();

} // namespace OstrelTest
