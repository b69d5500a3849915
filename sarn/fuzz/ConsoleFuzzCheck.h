#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace SarnFuzz {

// Starts the framework and reads the shipped loudspeaker definitions: the set-up of the console
// target (and of its corpus replay).
void startConsoleFramework(int* argc, char*** argv);

// Feeds the input, line by line, to a console on a fresh "My Velk TarnF1" device, as a remote
// client's lines reach it. The console can write and read blocks of an in-memory provider "mem"
// (holding "data", 2500 bytes, and "empty"); with bit 0 of the first byte set it also has a
// security manager (user "operator", password "pw"), and with bit 1 set the device ends before
// the console. Returns what was violated, empty when nothing was:
// - no exception leaves parseCommand;
// - after every line the scope is a path from the root.
// AddressSanitizer watches the callbacks, locks and blocks the lines leave behind when the
// console and the device end, in either order.
std::string checkConsoleLines(const std::uint8_t* data, std::size_t size);

} // namespace SarnFuzz
