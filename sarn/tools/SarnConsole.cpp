// sarnconsole: explore a loudspeaker's model by hand through the framework's text console.
//
//   sarnconsole [--definitions FOLDER] DESIGN     feed standard input to the console of DESIGN
//   sarnconsole [--definitions FOLDER] --list     print the designs of the folder
//
// The definitions are read from FOLDER (the shipped "resources/Definitions" of the source tree
// by default). Each line of standard input goes to the console; its reply is printed as it is,
// followed by the notifications the line caused. "exit" ends the program.

#include "sarn/console/Console.h"
#include "sarn/readers/DefinitionFolder.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/FrameworkRun.h"
#include "sarn/runtime/OstInterface.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#ifndef SARN_DEFAULT_DEFINITIONS
#define SARN_DEFAULT_DEFINITIONS "Definitions"
#endif

namespace {

int usage()
{
    std::cerr << "usage: sarnconsole [--definitions FOLDER] DESIGN\n"
                 "       sarnconsole [--definitions FOLDER] --list\n";
    return 2;
}

int run(const std::string& folder, const std::string& design, bool listDesigns)
{
    Sarn::FrameworkRun framework;
    Sarn::DefinitionFolder definitions(folder);
    definitions.load();
    for (const std::string& error : definitions.errors()) {
        std::cerr << "not loaded: " << error << '\n';
    }
    if (listDesigns) {
        for (const Sarn::OstString& name : definitions.designNames()) {
            std::cout << name << '\n';
        }
        return 0;
    }

    auto device = std::make_unique<Sarn::Device>(1);
    definitions.activate(Sarn::OstString(design), *device);
    auto console = std::make_unique<Sarn::Console>(&device->getOstInterface(), true);

    std::string text;
    Sarn::OstString notification;
    while (std::getline(std::cin, text)) {
        const Sarn::OstString reply = console->parseCommand(Sarn::OstString(text + '\n'));
        std::cout << reply;
        while (console->getResponse(notification)) {
            std::cout << notification;
        }
        if (reply == "bye") {
            std::cout << '\n';
            break;
        }
        std::cout.flush();
    }
    console.reset();
    device.reset();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string folder = SARN_DEFAULT_DEFINITIONS;
    std::string design;
    bool listDesigns = false;
    for (int index = 1; index < argc; ++index) {
        if (std::strcmp(argv[index], "--definitions") == 0 && index + 1 < argc) {
            folder = argv[++index];
        } else if (std::strcmp(argv[index], "--list") == 0) {
            listDesigns = true;
        } else if (argv[index][0] == '-' || !design.empty()) {
            return usage();
        } else {
            design = argv[index];
        }
    }
    if (design.empty() && !listDesigns) {
        return usage();
    }
    try {
        return run(folder, design, listDesigns);
    } catch (const std::exception& error) {
        std::cerr << "sarnconsole: " << error.what() << '\n';
        return 1;
    }
}
