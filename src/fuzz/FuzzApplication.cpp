/*
 * Creates one QCoreApplication for the whole process; the caller's argc and argv must stay valid
 * as long.
 */
#include "FuzzApplication.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace NestraFuzz {

void startApplication(int* argc, char*** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    static QCoreApplication application(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

} // namespace NestraFuzz
