#pragma once

namespace Ostrel3 {

class Attribute;
class IStorageElement;

// Makes the storage of a tree element's value, or none (the value is then kept as text).
class IStorageElementFactory
{
public:
    virtual ~IStorageElementFactory() = default;

    virtual IStorageElement* MakeStorageElement(Attribute& attribute) = 0;
};

} // namespace Ostrel3
