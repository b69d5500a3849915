/*
 * Routes Qt's process-wide log messages into one static list while a capture exists, so that a
 * test can search what was logged. Construction installs the static handler and keeps the one it
 * replaces, and destruction puts that one back and empties the list. The list and its mutex belong
 * to the class, not to an object, so handler and queries from different threads meet on the same
 * lock.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

// Collects the log lines written while it exists, from any thread, with their categories.
class LogCapture
{
public:
    LogCapture() { m_previous = qInstallMessageHandler(&LogCapture::handle); }
    ~LogCapture()
    {
        // The old handler goes back first, so that messages logged from here on reach it and don't
        // land in the list being emptied.
        qInstallMessageHandler(m_previous);
        std::lock_guard<std::mutex> lock(mutex());
        lines().clear();
    }

    bool contains(const QString& part) const
    {
        std::lock_guard<std::mutex> lock(mutex());
        for (const Line& line : lines()) {
            if (line.text.contains(part)) {
                return true;
            }
        }
        return false;
    }

    // How many lines hold part.
    int count(const QString& part) const
    {
        std::lock_guard<std::mutex> lock(mutex());
        int found = 0;
        for (const Line& line : lines()) {
            // A line counts once, however often it holds part.
            found += line.text.contains(part) ? 1 : 0;
        }
        return found;
    }

    // The lines that hold part, in the order written.
    QStringList matching(const QString& part) const
    {
        std::lock_guard<std::mutex> lock(mutex());
        QStringList found;
        for (const Line& line : lines()) {
            if (line.text.contains(part)) {
                found.append(line.text);
            }
        }
        return found;
    }

    // Whether a line holding part was written under the category.
    bool containsIn(const char* category, const QString& part) const
    {
        std::lock_guard<std::mutex> lock(mutex());
        for (const Line& line : lines()) {
            // The category must be equal as a whole, while the text need only contain part: "net"
            // doesn't find a line logged under "net.http".
            if (line.category == category && line.text.contains(part)) {
                return true;
            }
        }
        return false;
    }

private:
    struct Line
    {
        QByteArray category;
        QString text;
    };

    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        std::lock_guard<std::mutex> lock(mutex());
        // A null category is stored as an empty one. QByteArray copies the characters, so the
        // entry doesn't depend on the context after the call.
        lines().append({QByteArray(context.category ? context.category : ""), message});
    }
    static std::mutex& mutex()
    {
        static std::mutex instance;
        return instance;
    }
    static QList<Line>& lines()
    {
        static QList<Line> instance;
        return instance;
    }

    QtMessageHandler m_previous;
};
