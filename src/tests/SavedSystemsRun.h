#pragma once

#include "MixerTestFixtures.h"
#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/lobby/LobbySystemListModel.h"
#include "Model/loudspeakers/SpeakersModeModel.h"
#include "Model/mixer/MasterAux.h"
#include "Model/mixer/MixerModel.h"
#include "QtTestHelpers.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QMap>
#include <QSignalSpy>
#include <QStringList>

// One run of the application's saved systems: the mixer model with its link (no mixer
// connected: a system is loaded through the simulated mixer, whose effects engines come
// `settleMs` after its model) and its aux masters, and the list over the data folder. Records
// every command the models hand to the link.
struct SavedSystemsRun
{
    SavedSystemsRun(const QString& dataFolder, int settleMs)
        : SavedSystemsRun(dataFolder, timings(settleMs))
    {}
    SavedSystemsRun(const QString& dataFolder, const Nestra::MixerLinkTimings& linkTimings)
        : mixer(linkTimings)
        , auxes(mixer, speakers)
        , list(&mixer, nullptr, dataFolder)
        , commands(mixer.mixerConnect(), &Nestra::MixerConnect::requestAppendCommand)
    {}
    // The end of the run: the application saves the system in use as it goes inactive.
    ~SavedSystemsRun()
    {
        list.onApplicationStateChanged(Qt::ApplicationInactive);
        list.saveIndex();
    }
    SavedSystemsRun(const SavedSystemsRun&) = delete;
    SavedSystemsRun& operator=(const SavedSystemsRun&) = delete;

    static Nestra::MixerLinkTimings timings(int settleMs)
    {
        Nestra::MixerLinkTimings t = fastLinkTimings();
        t.simulationSettleMs = settleMs;
        return t;
    }

    int rowOf(const QString& name) const
    {
        for (int row = 1; row < list.rowCount(); ++row) {
            if (list.getIndexData(row).toString() == name) {
                return row;
            }
        }
        return -1;
    }

    // My Systems' Load with no mixer connected, as the screen asks for it.
    bool startLoad(const QString& name)
    {
        const int row = rowOf(name);
        if (row < 0) {
            return false;
        }
        list.loadSystem(row);
        return true;
    }

    // The system is in use, loaded as the model it was made for.
    bool loaded(const QString& name) const
    {
        const int row = rowOf(name);
        const int type = list.getIndexData(row, Nestra::LobbySystemListModel::SystemTypeIndexRole).toInt();
        return list.currentSystemName() == name && static_cast<int>(mixer.rivoModel()) == type &&
               mixer.systemPath() == list.systemPath();
    }

    // My Systems' Load with no mixer connected; true once the system is in use.
    bool load(const QString& name)
    {
        if (!startLoad(name)) {
            return false;
        }
        const bool done = OmbrelTest::waitFor([&] { return loaded(name); });
        // From now on every change of the application's state saves the system in use.
        list.onApplicationStateChanged(Qt::ApplicationActive);
        return done;
    }

    // My Systems' new system of the type (a row of the lobby's device list), as the lobby makes it;
    // true once it is in use.
    bool make(const QString& name, int type)
    {
        list.createNewSystem(name);
        list.editingLobbySystem()->setSystemTypeIndex(type);
        list.addSystemToExistingList(true);
        return OmbrelTest::waitFor([&] { return loaded(name); });
    }

    // Everything the models handed to the link so far has reached the fake mixer, or was
    // dropped with a session that ended: a line handed over behind it has reached the mixer.
    bool handedOverReached(const FakeMixer& fake)
    {
        const QByteArray probe = "SETS^probe^" + QByteArray::number(++probes);
        mixer.appendCommand(probe);
        return OmbrelTest::waitFor([&] { return fake.received(probe); });
    }

    bool engineMade()
    {
        return OmbrelTest::waitFor([&] { return mixer.fxModel1() != nullptr; });
    }

    // The effects slots of the model in use ("f.<slot>") whose engine the simulation has not
    // made yet, or that hold no preset yet; none once every engine is there.
    QStringList enginesLacking() const
    {
        QStringList lacking;
        for (int slot = 0; slot < mixer.numFxReturns(); ++slot) {
            if (!mixer.fxModel(slot) || !mixer.effectsState().slot(slot).held()) {
                lacking.append(QStringLiteral("f.%1").arg(slot));
            }
        }
        return lacking;
    }

    // Every effects engine of the model in use is made and holds a preset. The engines come one
    // after another: a system saved while one is missing has it stored only at its next Load,
    // by the engines then reporting.
    bool enginesMade()
    {
        return OmbrelTest::waitFor([&] { return enginesLacking().isEmpty(); });
    }

    // The commands handed to the link so far, oldest first.
    QList<QByteArray> sent() const
    {
        QList<QByteArray> lines;
        for (const QList<QVariant>& args : commands) {
            lines.append(args.at(0).toByteArray());
        }
        return lines;
    }

    // Every file of every system below the data folder, by path below it (the index aside).
    static QMap<QString, QByteArray> storedFiles(const QString& dataFolder)
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(dataFolder + QStringLiteral("/MySystems"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.endsWith(QLatin1String("mySystems.json"))) {
                files.insert(path.mid(dataFolder.size() + 1), OmbrelTest::readFile(path));
            }
        }
        return files;
    }
    // Every file of every system below the data folder is as it was before, file by file.
    static void expectFilesAsBefore(const QString& dataFolder, const QMap<QString, QByteArray>& before,
                                    const char* when)
    {
        SCOPED_TRACE(when);
        const QMap<QString, QByteArray> after = storedFiles(dataFolder);
        EXPECT_EQ(after.keys(), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
        }
    }

    Nestra::MixerModel mixer;
    Nestra::SpeakersModeModel speakers;
    Nestra::MasterAux auxes;
    Nestra::LobbySystemListModel list;
    QSignalSpy commands;
    int probes = 0;
};
