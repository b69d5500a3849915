/*
 * Plays an input against a live console and checks the console after each line.
 * startConsoleFramework must run first, since it fills the definition folder from which
 * checkConsoleLines activates its device. Each call builds its own device, storage and security
 * manager, and stops feeding lines at the first violation.
 */
#include "ConsoleFuzzCheck.h"

#include "SarnFuzzChecks.h"

#include "sarn/console/Console.h"
#include "sarn/core/SecurityManager.h"
#include "sarn/core/User.h"
#include "sarn/readers/DefinitionFolder.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/MemDataBlockProvider.h"
#include "sarn/runtime/Sarn.h"
#include "sarn/runtime/StorageManager.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

namespace SarnFuzz {

namespace {

std::unique_ptr<Sarn::DefinitionFolder>& definitions()
{
    static std::unique_ptr<Sarn::DefinitionFolder> folder;
    return folder;
}

} // namespace

void startConsoleFramework(int* argc, char*** argv)
{
    startFramework(argc, argv);
    // This call also constructs the static pointer, before atexit registers the handler below.
    // Exit work runs in reverse order, so the handler still finds the pointer alive.
    definitions() = std::make_unique<Sarn::DefinitionFolder>(OMBREL_DEFINITIONS_DIR);
    definitions()->load();
    // The framework's registries hold the classes the designs defined until it is shut down.
    std::atexit([] {
        definitions().reset();
        Sarn::shutdown();
    });
}

std::string checkConsoleLines(const std::uint8_t* data, std::size_t size)
{
    const std::uint8_t flags = size > 0 ? data[0] : 0;
    auto device = std::make_unique<Sarn::Device>(1);
    definitions()->activate(Sarn::OstString("My Velk TarnF1"), *device);

    Sarn::MemDataBlockProvider memory;
    memory.addBlock("data", new std::vector<unsigned char>(2500, 'd'));
    memory.addBlock("empty", new std::vector<unsigned char>());
    Sarn::StorageManager storage;
    storage.addDataProvider("mem", &memory);
    Sarn::SecurityManager security;
    security.addUser(Sarn::User("operator", "pw", 2));

    auto console = std::make_unique<Sarn::Console>(&device->getOstInterface(), true);
    console->enableStorage(&storage);
    if (flags & 1) {
        console->enableSecurity(&security);
    }

    std::string violation;
    const char* text = reinterpret_cast<const char*>(data);
    Sarn::OstString notification;
    Sarn::OstString path;
    for (std::size_t start = size > 0 ? 1 : 0; start < size && violation.empty();) {
        std::size_t end = start;
        while (end < size && text[end] != '\n') {
            ++end;
        }
        // The newline stays part of its line; a last line without one reaches the console
        // unterminated.
        end = end < size ? end + 1 : end;
        const Sarn::OstString line(text + start, end - start);
        start = end;
        try {
            console->parseCommand(line);
        } catch (const std::exception& error) {
            violation = std::string("an exception left parseCommand: ") + error.what();
        } catch (...) {
            violation = "an exception left parseCommand";
        }
        // Empties the response queue so that no answer is left over for the next line.
        while (console->getResponse(notification)) {
        }
        console->getPathString(path);
        // Searching backwards from position 0 can match only at the start. The literal stands for
        // two backslash characters.
        if (violation.empty() && path.rfind("\\\\", 0) != 0) {
            violation = "the scope is no path from the root: " + path;
        }
    }

    // With bit 1 the console still exists while its device is destroyed. Otherwise the console
    // goes first, and resetting the device pointer a second time does nothing.
    if (flags & 2) {
        device.reset();
    }
    console.reset();
    device.reset();
    return violation;
}

} // namespace SarnFuzz
