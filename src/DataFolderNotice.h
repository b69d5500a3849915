#pragma once

#include <QMessageBox>

class QPushButton;

namespace Nestra {

// What a start tells the user when another run of the application holds its data folder: that
// Ombrel is already running with it, which folder, and Quit. Shown before the splash screen;
// the start ends when it closes.
class DataFolderNotice : public QMessageBox
{
    Q_OBJECT

public:
    explicit DataFolderNotice(const QString& dataFolder, QWidget* parent = nullptr);

    QPushButton* quitButton() const { return m_quit; }

    // The same news for the log, naming the folder.
    static QString logText(const QString& dataFolder);

private:
    QPushButton* m_quit = nullptr;
};

} // namespace Nestra
