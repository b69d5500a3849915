#pragma once

#include "sarn/readers/XmlDocument.h"

#include <memory>
#include <string>

namespace SarnTest {

// A parsed XML text and its root element, for the reader tests.
struct XmlFixture
{
    explicit XmlFixture(const std::string& text) { document.parse(text); }

    Sarn::XmlElement root(const std::string& tag) const { return document.firstChildRequired(tag); }

    Sarn::XmlDocument document;
};

} // namespace SarnTest
