/*
 * Writes the bytes as mySystems.json in a new temporary folder, builds a LobbySystemListModel on
 * it and tests the rows, their folders and the last-system indexes. That list is then saved and
 * destroyed, and a second one built from the saved file must load without an error, show the same
 * names in the same order and pass the same tests. The folder goes with the call, so inputs do not
 * affect each other through it.
 */
#include "SystemsIndexFuzzCheck.h"

#include "Model/lobby/LobbySystemDataModel.h"
#include "Model/lobby/LobbySystemListModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace SystemsIndexFuzz {

namespace {

using Nestra::LobbySystemListModel;

QStringList names(const LobbySystemListModel& list)
{
    QStringList out;
    for (int row = 0; row < list.rowCount(); ++row) {
        out << list.getIndexData(row).toString();
    }
    return out;
}

std::string checkList(const LobbySystemListModel& list, const QString& systems)
{
    if (list.rowCount() < 1 || list.getIndexData(0).toString() != QLatin1String("Create New System")) {
        return "row 0 is not the placeholder";
    }
    // The count takes in the placeholder, so two stored systems give 3 on both sides.
    if (list.systemCount() != list.rowCount()) {
        return "systemCount differs from the rows";
    }
    QSet<QString> seen;
    for (int row = 1; row < list.rowCount(); ++row) {
        const QString name = list.getIndexData(row).toString();
        if (seen.contains(name) || name == QLatin1String("Create New System")) {
            return "a system name is listed twice: " + name.toStdString();
        }
        seen.insert(name);
        const QString folder = list.systemFolder(name);
        // The folder's parent must be the systems folder itself: "MySystems/A" passes, while
        // "MySystems/A/B" has the parent "MySystems/A" and fails.
        if (folder.isEmpty() || QFileInfo(folder).absolutePath() != QFileInfo(systems).absoluteFilePath()) {
            return "system without a plain folder of its own: " + name.toStdString();
        }
        // A listed system's folder is never made at start: one that is not there is said.
        if (QFileInfo(folder).isDir() ==
            list.getIndexData(row, LobbySystemListModel::FolderMissingRole).toBool()) {
            return "a system's folder is not where its row says: " + name.toStdString();
        }
    }
    // Accepts -1 for no such system; otherwise the row must exist and, unless kind is negative,
    // have that type. With 4 rows, row 4 fails for being past the end.
    const auto kindOk = [&](int row, int kind) {
        return row == -1 ||
               (row >= 0 && row < list.rowCount() &&
                (kind < 0 ||
                 list.getIndexData(row, LobbySystemListModel::SystemTypeIndexRole).toInt() == kind));
    };
    if (!kindOk(list.lastSystem(), -1) || !kindOk(list.lastSpeakerSystem(), 0) ||
        !kindOk(list.lastRivoSystem(1), 1) || !kindOk(list.lastRivoSystem(2), 2) ||
        !kindOk(list.lastRivoSystem(3), 3)) {
        return "a last-system index names no row of its kind";
    }
    return {};
}

} // namespace

std::string checkIndexBytes(const std::uint8_t* data, std::size_t size)
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        return "no temporary folder";
    }
    const QString root = folder.path() + QStringLiteral("/Ombrel");
    const QString systems = root + QStringLiteral("/MySystems");
    const QString sentinel = folder.path() + QStringLiteral("/outside/keep");
    QDir().mkpath(systems);
    QDir().mkpath(folder.path() + QStringLiteral("/outside"));
    {
        QFile keep(sentinel);
        keep.open(QIODevice::WriteOnly);
        keep.write("keep");
    }
    {
        // The inner scope closes the file, so its bytes are written out before the list opens it.
        QFile index(systems + QStringLiteral("/mySystems.json"));
        if (!index.open(QIODevice::WriteOnly)) {
            return "cannot write the input";
        }
        index.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }

    QStringList first;
    {
        LobbySystemListModel list(nullptr, nullptr, root);
        const std::string broken = checkList(list, systems);
        if (!broken.empty()) {
            return broken;
        }
        // Taken before the save, so that a change made by saving shows up as a difference from the
        // second list.
        first = names(list);
        // As the user does once told that the index could not be read: it is set aside and
        // the list stored.
        list.acknowledgeIndexNotice();
        list.saveIndex();
    }
    if (!QFile::exists(sentinel)) {
        return "a file outside the systems folder was removed";
    }
    LobbySystemListModel again(nullptr, nullptr, root);
    // The fuzzed index may well fail to load, but this one was written by saveIndex, so an error
    // here is a violation.
    if (!again.loadError().isEmpty()) {
        return "the index written back does not read: " + again.loadError().toStdString();
    }
    if (names(again) != first) {
        return "the index written back reads as another list";
    }
    return checkList(again, systems);
}

} // namespace SystemsIndexFuzz
