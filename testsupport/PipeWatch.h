#pragma once

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace OmbrelTest {

// A named pipe that tells whether anything opened it to read. A thread of its own keeps opening
// it for writing, which it can do only while a reader has it open: whatever opens it to read,
// and would wait there without end for a writer, or for data, is let go at once (it reads
// nothing) and is seen. So a test of code that must never open the pipe ends by itself, also
// where that code does open it, and tells which it was; no clock is involved.
//
//     OmbrelTest::PipeWatch pipe(folder + "/ch3");
//     ... the code under test ...
//     EXPECT_FALSE(pipe.end()) << "the pipe was opened";
class PipeWatch
{
public:
    explicit PipeWatch(const std::string& path)
    {
        // Watched through a descriptor of its own, which neither reads nor writes: whatever
        // becomes of its name (renamed with its folder, replaced, removed), the watch stays on
        // this pipe and can always be ended.
        m_made = ::mkfifo(path.c_str(), 0600) == 0;
        m_pipe = m_made ? ::open(path.c_str(), O_PATH | O_CLOEXEC) : -1;
        m_made = m_pipe >= 0;
        m_path = "/proc/self/fd/" + std::to_string(m_pipe);
        if (m_made) {
            m_thread = std::thread([this] { watch(); });
        }
    }
    ~PipeWatch()
    {
        end();
        if (m_pipe >= 0) {
            ::close(m_pipe);
        }
    }
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    bool made() const { return m_made; }

    // Ends the watch: true when something opened the pipe to read before.
    bool end()
    {
        if (m_thread.joinable()) {
            m_ending = true;
            // Held open until the thread has gone, so that its last opening finds a reader
            // whenever it comes.
            const int reader = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            m_thread.join();
            if (reader >= 0) {
                ::close(reader);
            }
        }
        return m_opened;
    }

private:
    void watch()
    {
        while (!m_ending) {
            const int writer = ::open(m_path.c_str(), O_WRONLY | O_CLOEXEC);
            if (writer < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return;
            }
            if (!m_ending) {
                m_opened = true;
            }
            ::close(writer);
        }
    }

    int m_pipe = -1;
    // The pipe, reached through its descriptor.
    std::string m_path;
    bool m_made = false;
    std::atomic<bool> m_ending{false};
    std::atomic<bool> m_opened{false};
    std::thread m_thread;
};

} // namespace OmbrelTest
