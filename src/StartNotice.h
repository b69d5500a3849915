#pragma once

#include <QMessageBox>

class QPushButton;

namespace Nestra {

// What a start tells the user before the splash screen, naming the data folder or a file:
//   - AlreadyRunning: another run of the application holds the data folder; Quit, and the start
//     ends;
//   - Unguarded: no lock could be taken on the data folder (why is said), so another run, as
//     another user or on another computer sharing it, may use it unseen; Continue (the default)
//     or Quit;
//   - SettingsNotPlain: a file the settings stores are read from is not a plain file (what it is
//     is said: a named pipe, whose reading would wait without end, a socket, a folder...); Quit,
//     and the start ends until it is moved away.
class StartNotice : public QMessageBox
{
    Q_OBJECT

public:
    enum class Kind
    {
        AlreadyRunning,
        Unguarded,
        SettingsNotPlain
    };

    // The subject is the data folder, or the settings file (SettingsNotPlain). The detail is the
    // lock's own words (Unguarded) or what the file is (SettingsNotPlain: "a named pipe").
    StartNotice(Kind kind, const QString& subject, const QString& detail = {}, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    QPushButton* quitButton() const { return m_quit; }
    // Unguarded only; null for the others.
    QPushButton* continueButton() const { return m_continue; }

    // The same news for the log.
    static QString logText(Kind kind, const QString& subject, const QString& detail = {});

private:
    Kind m_kind;
    QPushButton* m_quit = nullptr;
    QPushButton* m_continue = nullptr;
};

} // namespace Nestra
