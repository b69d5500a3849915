// ombrel-fake-mixer: a mixer on a loopback address, for trying the mixer screen by hand (see
// README.md next to this file). The same fake mixer serves the link and strip tests.
//
//   ombrel-fake-mixer [--address A] [--port P] [--discovery-port D] [--model rivoa|rivob|rivoc]
//                     [--serial S] [--engines dump|later|never] [--keep-alive answer|never|other-list]
//                     [--says nothing]
//
// It answers the application's discovery probe, takes its connection, says which model it
// is, answers the factory preset lists and presets, and prints every line the application
// sends. It keeps every value of its channels, Line In, player and masters it is sent or that is
// typed, and reports them in its opening dump and in answer to "INIT", as a mixer does. Its
// effects engines are reported there too (dump, the default), or only when "engines" is typed
// (later), or never: a mixer without effects engines. Lines on standard input go to the
// application as the mixer's ("SETD^i.2.mix^0.25"), and are kept, also while no application is
// connected; "engines" reports the engines (again), "state" prints what it keeps, "status" tells
// whether the application is connected and counts the lines and keep-alive requests it read,
// "silent" and "back" take its network away with the connection open and bring it back
// (FakeMixerSilence.h), "restart" has it start again with every control it has at its power-on
// value, as after a power blip, "after PATH LINE" sends LINE as the
// desk's change right after the application's next line for PATH is run, before the keep-alive
// request behind it is answered, "quit" (or Ctrl+C) ends it. It answers the keep-alive's request,
// or (--keep-alive never, or "noanswer" typed) never answers it and says a spectrum line every
// second, or (other-list, "otherlist") says a line of another snapshot list every second instead;
// "answer" makes it answer again. With "--says nothing", or from "hang" on, it takes every
// connection and says nothing, as a mixer whose program hangs while its network still accepts;
// "unhang" has it talk again, from the next connection on.

#include "FakeMixer.h"
#include "FakeMixerEngines.h"
#include "FakeMixerPresets.h"
#include "FakeMixerSilence.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QSocketNotifier>
#include <QStringList>
#include <QTextStream>
#include <QUdpSocket>

#include <iostream>
#include <string>

#include <unistd.h>

namespace {

struct Options
{
    QHostAddress address{QStringLiteral("127.0.0.1")};
    quint16 port = 80;
    quint16 discoveryPort = 8088;
    QString model = QStringLiteral("rivoc");
    QString serial = QStringLiteral("FAKE-0001");
    // When the fake reports its effects engines: "dump" (in its opening dump, as a mixer does),
    // "later" (only on "engines") or "never" (it has none).
    QString engines = QStringLiteral("dump");
    // How it answers the keep-alive's request (KeepAlive below).
    QString keepAlive = QStringLiteral("answer");
    // "nothing": it takes every connection and never answers (until "unhang" is typed).
    bool saysNothing = false;
};

// The ways the fake answers the keep-alive's request "SNAPSHOTLIST^Default": as a live mixer
// does; never, while it goes on talking (a spectrum line every second); or never, while every
// second it says a line of another snapshot list unasked, as a mixer may when its snapshots
// change. By option and by the word typed.
struct KeepAlive
{
    const char* option;
    const char* word;
    bool answers;
    const char* talk; // said every second, or nothing
    const char* said;
};
constexpr KeepAlive KeepAlives[] = {
    {"answer", "answer", true, nullptr, "answers the keep-alive's request"},
    {"never", "noanswer", false, "RTA^AAAAAAAA",
     "never answers the keep-alive's request; a spectrum line every second"},
    {"other-list", "otherlist", false, "SNAPSHOTLIST^Bank2^4",
     "never answers the keep-alive's request; a line of another snapshot list every second"},
};

const KeepAlive* keepAliveOf(const QString& name, bool word)
{
    for (const KeepAlive& way : KeepAlives) {
        if (name == QLatin1String(word ? way.word : way.option)) {
            return &way;
        }
    }
    return nullptr;
}

void answerKeepAlive(FakeMixer& mixer, const KeepAlive& way)
{
    mixer.answerKeepAlive = way.answers;
    mixer.talkEvery(way.talk ? 1000 : 0, way.talk ? QByteArray(way.talk) : QByteArray());
}

int usage()
{
    std::cerr << "usage: ombrel-fake-mixer [--address A] [--port P] [--discovery-port D]\n"
                 "                         [--model rivoa|rivob|rivoc] [--serial S]\n"
                 "                         [--engines dump|later|never]\n"
                 "                         [--keep-alive answer|never|other-list] [--says nothing]\n";
    return 2;
}

bool readPort(const QString& text, quint16& port)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value > 65535) {
        return false;
    }
    port = quint16(value);
    return true;
}

bool readOptions(const QStringList& arguments, Options& options)
{
    for (int i = 1; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size()) {
            return false;
        }
        const QString& name = arguments.at(i);
        const QString& value = arguments.at(i + 1);
        if (name == QLatin1String("--address")) {
            if (!options.address.setAddress(value)) {
                return false;
            }
        } else if (name == QLatin1String("--port")) {
            if (!readPort(value, options.port)) {
                return false;
            }
        } else if (name == QLatin1String("--discovery-port")) {
            if (!readPort(value, options.discoveryPort)) {
                return false;
            }
        } else if (name == QLatin1String("--model")) {
            if (value != QLatin1String("rivoa") && value != QLatin1String("rivob") &&
                value != QLatin1String("rivoc")) {
                return false;
            }
            options.model = value;
        } else if (name == QLatin1String("--serial")) {
            options.serial = value;
        } else if (name == QLatin1String("--engines")) {
            if (value != QLatin1String("dump") && value != QLatin1String("later") &&
                value != QLatin1String("never")) {
                return false;
            }
            options.engines = value;
        } else if (name == QLatin1String("--keep-alive")) {
            if (!keepAliveOf(value, false)) {
                return false;
            }
            options.keepAlive = value;
        } else if (name == QLatin1String("--says")) {
            if (value != QLatin1String("nothing")) {
                return false;
            }
            options.saysNothing = true;
        } else {
            return false;
        }
    }
    return true;
}

// "hang": from now on it takes every connection and says nothing; "unhang": it talks again,
// from the next connection on. False for any other line.
bool saysNothingWord(FakeMixer& mixer, const QByteArray& line)
{
    if (line != "hang" && line != "unhang") {
        return false;
    }
    mixer.saysNothing = line == "hang";
    std::cout << (mixer.saysNothing ? "  (takes connections and says nothing)\n"
                                    : "  (answers again, from the next connection)\n");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    Options options;
    if (!readOptions(application.arguments(), options)) {
        return usage();
    }
    std::cout.setf(std::ios::unitbuf);

    FakeMixer mixer("SETS^model^" + options.model.toUtf8() + '\n', options.address, options.port);
    if (!mixer.listening()) {
        std::cerr << "cannot listen on " << options.address.toString().toStdString() << ':' << options.port
                  << ": " << mixer.errorString().toStdString() << '\n';
        return 1;
    }
    answerKeepAlive(mixer, *keepAliveOf(options.keepAlive, false));
    mixer.saysNothing = options.saysNothing;
    // A mixer that reports its engines runs them: it reports what it was last sent, also after a
    // drop, and again on "INIT".
    if (options.engines == QLatin1String("dump")) {
        mixer.runEngines(options.model.toUtf8());
    }
    const QByteArray model = options.model.toUtf8();
    mixer.lineReceived = [&mixer](const QByteArray& line) {
        if (line == "ALIVE" || line == "SNAPSHOTLIST^Default" || line.isEmpty()) {
            return;
        }
        std::cout << "< " << line.toStdString() << '\n';
        if (mixer.saysNothing) {
            return;
        }
        QString error;
        const QByteArray answer = fakeMixerPresetAnswer(line, &error);
        if (!error.isEmpty()) {
            std::cout << "  (no answer: " << error.toStdString() << ")\n";
        }
        if (!answer.isEmpty()) {
            mixer.send(answer + '\n');
            std::cout << "> " << answer.left(80).toStdString() << (answer.size() > 80 ? "..." : "") << '\n';
        }
    };

    // The discovery probe is answered from the mixer's address with its model and serial.
    QUdpSocket discovery;
    if (!discovery.bind(options.address, options.discoveryPort)) {
        std::cerr << "cannot take discovery probes on " << options.address.toString().toStdString() << ':'
                  << options.discoveryPort << ": " << discovery.errorString().toStdString() << '\n';
        return 1;
    }
    const QByteArray identity = QJsonDocument(QJsonObject{{QStringLiteral("model"), options.model},
                                                          {QStringLiteral("serial"), options.serial}})
                                    .toJson(QJsonDocument::Compact);
    QObject::connect(&discovery, &QUdpSocket::readyRead, [&discovery, &identity] {
        while (discovery.hasPendingDatagrams()) {
            const QNetworkDatagram probe = discovery.receiveDatagram();
            if (probe.data().startsWith("hellorivo")) {
                discovery.writeDatagram(identity, probe.senderAddress(), quint16(probe.senderPort()));
            }
        }
    });

    FakeMixerSilence silence(mixer);

    // Standard input: lines for the application, "quit" to end.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    const bool noEngines = options.engines == QLatin1String("never");
    const bool runsEngines = options.engines == QLatin1String("dump");
    QObject::connect(&input, &QSocketNotifier::activated,
                     [&mixer, &input, &pending, &model, &silence, noEngines, runsEngines] {
                         char buffer[4096];
                         const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
                         if (count <= 0) {
                             input.setEnabled(false);
                             return;
                         }
                         pending.append(buffer, int(count));
                         for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
                             const QByteArray line = pending.left(end).trimmed();
                             pending.remove(0, end + 1);
                             if (silence.take(line)) {
                                 continue;
                             }
                             if (line == "quit") {
                                 QCoreApplication::quit();
                             } else if (const KeepAlive* way = keepAliveOf(QString::fromUtf8(line), true)) {
                                 answerKeepAlive(mixer, *way);
                                 std::cout << "  (" << way->said << ")\n";
                             } else if (saysNothingWord(mixer, line)) {
                                 // It has said what it does from now on.
                             } else if (line == "engines" && noEngines) {
                                 std::cout << "  (no effects engines: started with --engines never)\n";
                             } else if (line == "engines") {
                                 if (silence.silent()) {
                                     std::cout << "  (silent: held on the way until \"back\")\n";
                                 } else if (!mixer.clientConnected()) {
                                     std::cout << "  (no application connected)\n";
                                 }
                                 mixer.send(fakeMixerEngineReport(runsEngines ? mixer.engines()
                                                                              : fakeMixerEngines(model)));
                                 std::cout << "> the effects engines\n";
                             } else if (line.startsWith("after ")) {
                                 // "after i.0.mix SETD^i.0.mix^0.9": the desk's change right
                                 // after the mixer ran the application's next line for the path.
                                 const QList<QByteArray> words = line.split(' ');
                                 if (words.size() != 3) {
                                     std::cout << "  (usage: after PATH LINE)\n";
                                 } else {
                                     mixer.changeRightAfter(words.at(1), words.at(2));
                                     std::cout << "  (sent right after the next line for "
                                               << words.at(1).toStdString() << ")\n";
                                 }
                             } else if (line == "restart") {
                                 // A power blip: its connection goes, and it is back at once
                                 // holding nothing of before, every control at its power-on value.
                                 mixer.goAway();
                                 mixer.restart();
                                 mixer.comeBack();
                                 std::cout
                                     << "  (restarted: every control it has is at its power-on value)\n";
                             } else if (line == "state") {
                                 std::cout << mixer.report().toStdString() << "  (what it holds)\n";
                             } else if (line == "status") {
                                 const QList<QByteArray> read = mixer.texts();
                                 const int held = mixer.heldWhileSilent().count('\n');
                                 std::cout << (mixer.clientConnected() ? "connected" : "not connected")
                                           << (silence.silent() ? ", silent with " : "")
                                           << (silence.silent() ? std::to_string(held) + " line(s) held" : "")
                                           << ", " << mixer.commands().size() << " line(s) received, "
                                           << read.count("SNAPSHOTLIST^Default") + read.count("ALIVE")
                                           << " keep-alive request(s)\n";
                             } else if (!line.isEmpty()) {
                                 if (silence.silent()) {
                                     std::cout << "  (silent: held on the way until \"back\", what it "
                                                  "sets is kept)\n";
                                 } else if (!mixer.clientConnected()) {
                                     std::cout << "  (no application connected)\n";
                                 }
                                 mixer.send(line + '\n');
                             }
                         }
                     });

    std::cout << "fake " << options.model.toStdString() << " mixer on "
              << options.address.toString().toStdString() << ':' << mixer.port() << ", discovery on port "
              << discovery.localPort() << ", effects engines "
              << (options.engines == QLatin1String("dump")    ? "in its opening dump"
                  : options.engines == QLatin1String("later") ? "when \"engines\" is typed"
                                                              : "none")
              << "; it " << keepAliveOf(options.keepAlive, false)->said
              << (options.saysNothing ? ", saying nothing" : "") << '\n';
    return QCoreApplication::exec();
}
