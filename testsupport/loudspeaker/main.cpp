// ombrel-test-loudspeaker: a loudspeaker on a loopback address, for trying the application by
// hand (see README.md next to this file).
//
//   ombrel-test-loudspeaker [--address A] [--port P] [--firmware-port F] [--design D]
//                           [--class C] [--name N] [--definitions FOLDER] [--identity FILE]
//                           [--settings FILE]
//
// With --identity it keeps its UUID and firmware version in FILE (written when missing), so that
// it is the same loudspeaker at every start and runs the firmware it was last given. With
// --settings it keeps its values (delay, equaliser, gains, ...) in FILE across starts, as a
// loudspeaker keeps them across a power cycle.
//
// It runs until SIGINT or SIGTERM (Ctrl+C), or until standard input reads "quit". Lines on
// standard input:
//   silent | back              stop answering / answer again
//   refuse | accept            answer firmware chunks with "NO" / "OK"
//   hold BYTES | release       keep back the answer to the chunk that brings an upload to
//                              BYTES, until release ("held" / "released")
//   lose N | lose all          take the next N requests for every value ("Sync") and answer
//                              none of them / none from now on; "lose 0" answers each again
//   hold reports               keep back the answers to "Sync" until "release reports", which
//                              sends them in the order asked
//   reports                    the requests "Sync" left unanswered so far and the answers kept
//   meters LINE                answer "Meters" requests with LINE ("@Meters^-20^0^...")
//   send LINE                  send LINE to every connection
//   get PATH | set PATH VALUE  read or change a value ("Node/Output Gain/Channel_1_Gain")
//   status                     connections, firmware bytes received, uploads, firmware run
//   network                    the Wi-Fi network it was told to join, as one line of JSON
//                              ({"name":...,"passPhrase":...,"security":...,"lead":...}), or "none"

#include "TestLoudspeaker.h"

#include "sarn/runtime/FrameworkRun.h"

#include <json/json.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <pthread.h>
#include <unistd.h>

namespace {

int usage()
{
    std::cerr << "usage: ombrel-test-loudspeaker [--address A] [--port P] [--firmware-port F] [--design D]\n"
                 "                               [--class C] [--name N] [--definitions FOLDER]\n"
                 "                               [--identity FILE] [--settings FILE]\n";
    return 2;
}

// A decimal number of the type, digits only.
template <typename Number>
bool readNumber(const char* text, Number& number)
{
    if (*text < '0' || *text > '9') {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (*end != '\0' || errno == ERANGE || value > std::numeric_limits<Number>::max()) {
        return false;
    }
    number = static_cast<Number>(value);
    return true;
}

void command(OmbrelTest::TestLoudspeaker& loudspeaker, const std::string& line)
{
    const std::size_t space = line.find(' ');
    const std::string word = line.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
    if (word == "silent" || word == "back") {
        loudspeaker.SetSilent(word == "silent");
    } else if (word == "refuse" || word == "accept") {
        loudspeaker.Firmware().SetRefuse(word == "refuse");
    } else if (word == "hold" && rest == "reports") {
        loudspeaker.HoldReports(true);
        std::cout << "holding reports\n";
    } else if (word == "release" && rest == "reports") {
        loudspeaker.HoldReports(false);
        std::cout << "reports released\n";
    } else if (word == "hold") {
        std::uint32_t bytes = 0;
        if (!readNumber(rest.c_str(), bytes)) {
            std::cout << "hold takes BYTES or reports\n";
        } else {
            loudspeaker.Firmware().HoldAt(bytes);
            std::cout << "held\n";
        }
    } else if (word == "release") {
        loudspeaker.Firmware().Release();
        std::cout << "released\n";
    } else if (word == "lose") {
        std::uint32_t count = 0;
        if (rest == "all") {
            loudspeaker.LoseReports(-1);
            std::cout << "losing every report\n";
        } else if (!readNumber(rest.c_str(), count) || count > 1000000) {
            std::cout << "lose takes a count or all\n";
        } else {
            loudspeaker.LoseReports(static_cast<int>(count));
            std::cout << (count == 0 ? std::string("answering every report")
                                     : "losing the next " + std::to_string(count) + " report(s)")
                      << '\n';
        }
    } else if (word == "reports") {
        std::cout << loudspeaker.LostReports() << " report(s) lost, " << loudspeaker.HeldReports()
                  << " held\n";
    } else if (word == "meters") {
        loudspeaker.SetMeterReply(rest);
    } else if (word == "send") {
        std::cout << "sent to " << loudspeaker.SendToAll(rest) << " connection(s)\n";
    } else if (word == "get") {
        std::string value;
        std::string error;
        std::cout << (loudspeaker.Model().Value(rest, value, &error) ? value : error) << '\n';
    } else if (word == "set") {
        const std::size_t split = rest.rfind(' ');
        if (split == std::string::npos ||
            !loudspeaker.ChangeValue(rest.substr(0, split), rest.substr(split + 1))) {
            std::cout << "not set\n";
        }
    } else if (word == "network") {
        const std::optional<OmbrelTest::WifiNetwork> network = loudspeaker.ProvisionedNetwork();
        if (!network) {
            std::cout << "none\n";
        } else {
            Json::Value fields;
            fields["name"] = network->name;
            fields["passPhrase"] = network->passPhrase;
            fields["security"] = network->security;
            fields["lead"] = network->lead;
            Json::StreamWriterBuilder writer;
            writer["indentation"] = "";
            writer["emitUTF8"] = true;
            std::cout << Json::writeString(writer, fields) << '\n';
        }
    } else if (word == "status") {
        std::cout << loudspeaker.OpenConnections() << " connection(s), "
                  << loudspeaker.Firmware().BytesReceived() << " firmware byte(s), "
                  << loudspeaker.Firmware().CompletedUploads() << " upload(s), running "
                  << loudspeaker.FirmwareVersion() << '\n';
    } else if (!word.empty()) {
        std::cout << "unknown command: " << word << '\n';
    }
    std::cout.flush();
}

} // namespace

int main(int argc, char** argv)
{
    OmbrelTest::TestLoudspeaker::Options options;
    options.port = 3804;
    options.firmwarePort = 1216;
    for (int index = 1; index < argc; ++index) {
        const char* option = argv[index];
        const char* value = index + 1 < argc ? argv[index + 1] : nullptr;
        if (!value) {
            return usage();
        }
        ++index;
        if (std::strcmp(option, "--address") == 0) {
            options.address = value;
        } else if (std::strcmp(option, "--port") == 0) {
            if (!readNumber(value, options.port)) {
                return usage();
            }
        } else if (std::strcmp(option, "--firmware-port") == 0) {
            if (!readNumber(value, options.firmwarePort)) {
                return usage();
            }
        } else if (std::strcmp(option, "--design") == 0) {
            options.design = value;
        } else if (std::strcmp(option, "--class") == 0) {
            options.className = value;
        } else if (std::strcmp(option, "--name") == 0) {
            options.name = value;
        } else if (std::strcmp(option, "--definitions") == 0) {
            options.definitions = value;
        } else if (std::strcmp(option, "--identity") == 0) {
            options.identityFile = value;
        } else if (std::strcmp(option, "--settings") == 0) {
            options.settingsFile = value;
        } else {
            return usage();
        }
    }
    // Every thread started from here on leaves the two signals to the sigwait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        Sarn::FrameworkRun framework;
        OmbrelTest::TestLoudspeaker loudspeaker(options);
        if (!loudspeaker.Start()) {
            std::cerr << "ombrel-test-loudspeaker: cannot listen on " << options.address << " port "
                      << options.port << " (upload port " << options.firmwarePort << ")\n";
            return 1;
        }
        // The UUID stays the word before " on ", where the rigs read it.
        std::cout << loudspeaker.ClassName() << " \"" << loudspeaker.Name() << "\" (firmware "
                  << loudspeaker.FirmwareVersion() << ") " << loudspeaker.GuidText() << " on "
                  << loudspeaker.Address() << " port " << loudspeaker.Port() << " (UDP "
                  << loudspeaker.DatagramPort() << ", upload " << loudspeaker.FirmwarePort() << ")\n";
        std::cout.flush();

        // Standard input is read on a thread of its own; the program ends on a signal, which
        // "quit" sends. Commands and the stop take turns.
        static std::mutex turns;
        static bool stopped = false;
        std::thread input([&loudspeaker] {
            for (std::string line; std::getline(std::cin, line);) {
                if (line == "quit") {
                    kill(getpid(), SIGTERM);
                    return;
                }
                std::lock_guard<std::mutex> lock(turns);
                if (stopped) {
                    return;
                }
                command(loudspeaker, line);
            }
        });
        input.detach();
        int received = 0;
        sigwait(&stopSignals, &received);
        std::lock_guard<std::mutex> lock(turns);
        stopped = true;
        loudspeaker.Stop();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "ombrel-test-loudspeaker: " << error.what() << '\n';
        return 1;
    }
}
