#pragma once

#include <QObject>
#include <QString>

#include <memory>

class LogCapture;

// The log lines written while a case records them, for cases that check a line a component
// writes with console.log (which the test framework's expectations do not cover):
//
//   LogRecorder { id: log }
//   ... log.start(); fader.faderValue = 20; verify(log.contains("bad value")); log.stop()
//
// Lines recorded are not passed on to the test log. One recorder records at a time.
class LogRecorder : public QObject
{
    Q_OBJECT

public:
    explicit LogRecorder(QObject* parent = nullptr);
    ~LogRecorder() override;

    // Forgets what was recorded and records from now on.
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    // Whether a recorded line holds text.
    Q_INVOKABLE bool contains(const QString& text) const;

private:
    std::unique_ptr<LogCapture> m_capture;
};
