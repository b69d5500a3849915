#pragma once

#include <QMessageBox>

class QPushButton;

namespace Nestra {

// What a start tells the user about its data folder before the splash screen, naming the folder:
//   - AlreadyRunning: another run of the application holds it; Quit, and the start ends;
//   - Unguarded: no lock could be taken on it (why is said), so another run, as another user or
//     on another computer sharing it, may use it unseen; Continue (the default) or Quit.
class StartNotice : public QMessageBox
{
    Q_OBJECT

public:
    enum class Kind
    {
        AlreadyRunning,
        Unguarded
    };

    // The reason is the lock's own words (Unguarded only).
    StartNotice(Kind kind, const QString& dataFolder, const QString& reason = {}, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    QPushButton* quitButton() const { return m_quit; }
    // Null for AlreadyRunning.
    QPushButton* continueButton() const { return m_continue; }

    // The same news for the log.
    static QString logText(Kind kind, const QString& dataFolder, const QString& reason = {});

private:
    Kind m_kind;
    QPushButton* m_quit = nullptr;
    QPushButton* m_continue = nullptr;
};

} // namespace Nestra
