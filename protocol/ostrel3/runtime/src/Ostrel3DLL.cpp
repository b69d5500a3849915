#include "ostrel3/runtime/Ostrel3DLL.h"

#include "ostrel3/runtime/COstrel3DLL.h"

using Ostrel3::COstrel3DLL;

namespace {

COstrel3DLL* driverOf(OSTREL3_DRIVER driver)
{
    return static_cast<COstrel3DLL*>(driver);
}

} // namespace

extern "C" {

int fnOstrel3DLL(void)
{
    return 42;
}

OSTREL3_DRIVER fnCreateDriver(const Ostrel3::DELEGATE_STRUCT* callbacks)
{
    return new COstrel3DLL(callbacks);
}

void fnDestroyDriver(OSTREL3_DRIVER driver)
{
    delete driverOf(driver);
}

void fnAddEndpoint(OSTREL3_DRIVER driver, std::uint32_t address, std::uint16_t port, std::uint32_t mask)
{
    if (driver) {
        driverOf(driver)->AddEndpoint(address, port, mask);
    }
}

bool fnRunDriver(OSTREL3_DRIVER driver)
{
    return driver && driverOf(driver)->RunDriver(false, nullptr, nullptr, nullptr);
}

char* fnGetPath(OSTREL3_DRIVER driver, const Ostrel3::SV_ADDR* address)
{
    return driver && address ? driverOf(driver)->GetPath(*address) : nullptr;
}

char* fnGetName(OSTREL3_DRIVER driver, const Ostrel3::SV_ADDR* address)
{
    return driver && address ? driverOf(driver)->GetName(*address) : nullptr;
}

char* fnGetClassname(OSTREL3_DRIVER driver, const Ostrel3::SV_ADDR* address)
{
    return driver && address ? driverOf(driver)->GetClassname(*address) : nullptr;
}

char* fnGetValue(OSTREL3_DRIVER driver, const Ostrel3::SV_ADDR* address, const char* format)
{
    return driver && address ? driverOf(driver)->GetValue(*address, format) : nullptr;
}

void fnSetValue(OSTREL3_DRIVER driver, const Ostrel3::SV_ADDR* address, const char* value, const char* format,
                std::uint16_t notify)
{
    if (driver && address) {
        driverOf(driver)->SetValue(*address, value, format, notify != 0);
    }
}

void fnAddValue(OSTREL3_DRIVER driver, const Ostrel3::SV_ADDR* address, const char* text, const char* second,
                std::uint16_t flag)
{
    if (driver && address) {
        driverOf(driver)->AddValue(*address, text, second, flag != 0);
    }
}

void fnAddNode(OSTREL3_DRIVER driver, std::uint16_t node, const char* className, const char* name)
{
    if (driver) {
        driverOf(driver)->AddNode(node, className, name);
    }
}

void fnAddVDObject(OSTREL3_DRIVER driver, std::uint16_t node, std::uint8_t virtualDevice,
                   std::uint32_t object)
{
    if (driver) {
        driverOf(driver)->AddVDObject(node, virtualDevice, object);
    }
}

void fnCleanupStringAnsi(char* text)
{
    delete[] text;
}
}
