#include "DataFolderNotice.h"

#include <QDir>
#include <QPushButton>

namespace Nestra {

DataFolderNotice::DataFolderNotice(const QString& dataFolder, QWidget* parent)
    : QMessageBox(parent)
{
    setIcon(QMessageBox::Warning);
    setWindowTitle(QStringLiteral("Ombrel"));
    setText(QStringLiteral("Ombrel is already running with this data folder."));
    setInformativeText(QStringLiteral("%1\n\nUse the Ombrel that is running, or quit it before starting "
                                      "Ombrel again.")
                           .arg(QDir::toNativeSeparators(dataFolder)));
    m_quit = addButton(QStringLiteral("Quit"), QMessageBox::RejectRole);
    setDefaultButton(m_quit);
    setEscapeButton(m_quit);
}

QString DataFolderNotice::logText(const QString& dataFolder)
{
    return QStringLiteral("Ombrel is already running with the data folder %1; this start ends without "
                          "using it")
        .arg(QDir::toNativeSeparators(dataFolder));
}

} // namespace Nestra
