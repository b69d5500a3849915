// libFuzzer entry for the mixer model's files (built with -DOMBREL_BUILD_FUZZERS=ON and clang).

#include "MixerFileFuzzCheck.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The model's objects and timers need an application object; the settings it might
    // touch go to the test locations.
    QStandardPaths::setTestModeEnabled(true);
    static QCoreApplication application(*argc, *argv);
    // Every damaged file is logged; the fuzzer provokes millions.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string violation = MixerFuzz::checkMixerFileBytes(data, size);
    if (!violation.empty()) {
        std::fprintf(stderr, "%s\n", violation.c_str());
        std::abort();
    }
    return 0;
}
