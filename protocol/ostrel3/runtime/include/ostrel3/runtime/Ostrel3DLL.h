#pragma once

#include "ostrel3/runtime/DELEGATE_STRUCT.h"
#include "ostrel3/runtime/SV_ADDR.h"

#include <cstdint>

// The driver's function interface for host programs, which run it in navigator mode. The
// driver handle is the driver object; texts returned are new and freed with
// fnCleanupStringAnsi.
extern "C" {

typedef void* OSTREL3_DRIVER; // NOLINT(modernize-use-using): a C interface

int fnOstrel3DLL(void);
OSTREL3_DRIVER fnCreateDriver(const Ostrel3::DELEGATE_STRUCT* callbacks);
void fnDestroyDriver(OSTREL3_DRIVER driver);
void fnAddEndpoint(OSTREL3_DRIVER driver, std::uint32_t address, std::uint16_t port, std::uint32_t mask);
bool fnRunDriver(OSTREL3_DRIVER driver);
char* fnGetPath(OSTREL3_DRIVER driver, const Ostrel3::SV_ADDR* address);
char* fnGetName(OSTREL3_DRIVER driver, const Ostrel3::SV_ADDR* address);
char* fnGetClassname(OSTREL3_DRIVER driver, const Ostrel3::SV_ADDR* address);
char* fnGetValue(OSTREL3_DRIVER driver, const Ostrel3::SV_ADDR* address, const char* format);
void fnSetValue(OSTREL3_DRIVER driver, const Ostrel3::SV_ADDR* address, const char* value, const char* format,
                std::uint16_t notify);
void fnAddValue(OSTREL3_DRIVER driver, const Ostrel3::SV_ADDR* address, const char* text, const char* second,
                std::uint16_t flag);
void fnAddNode(OSTREL3_DRIVER driver, std::uint16_t node, const char* className, const char* name);
void fnAddVDObject(OSTREL3_DRIVER driver, std::uint16_t node, std::uint8_t virtualDevice,
                   std::uint32_t object);
void fnCleanupStringAnsi(char* text);
}
