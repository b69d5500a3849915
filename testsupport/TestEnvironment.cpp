/*
 * Builds a throwaway folder tree, then points the process's home and XDG variables into it and
 * turns proxies off. Destruction deletes the tree but leaves the variables set, so paths must not
 * be resolved through them afterwards.
 */
#include "TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace OmbrelTest {

namespace {

void setVariable(const char* name, const std::string& value)
{
    ::setenv(name, value.c_str(), 1);
}

} // namespace

TestEnvironment::TestEnvironment()
{
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset and falls back to /tmp.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/ombrel-test-XXXXXX";
    // Replaces the six X's in place, so pattern then holds the created folder's name.
    if (!::mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary test folder from " + pattern);
    }
    m_root = pattern;

    namespace fs = std::filesystem;
    for (const char* sub :
         {"home", "home/Documents", "home/Downloads", "data", "config", "cache", "runtime"}) {
        fs::create_directories(fs::path(m_root) / sub);
    }
    // The XDG rules want the runtime folder at mode 0700, whatever the umask gave it.
    fs::permissions(fs::path(m_root) / "runtime", fs::perms::owner_all, fs::perm_options::replace);

    setVariable("HOME", m_root + "/home");
    setVariable("XDG_DATA_HOME", m_root + "/data");
    setVariable("XDG_CONFIG_HOME", m_root + "/config");
    setVariable("XDG_CACHE_HOME", m_root + "/cache");
    setVariable("XDG_RUNTIME_DIR", m_root + "/runtime");
    // Loopback peers must never be reached through a proxy.
    setVariable("no_proxy", "127.0.0.1,localhost,::1");
    setVariable("NO_PROXY", "127.0.0.1,localhost,::1");
    ::unsetenv("http_proxy");
    ::unsetenv("HTTP_PROXY");
}

TestEnvironment::~TestEnvironment()
{
    // With an error code, a failed removal cannot throw out of the destructor and end the process.
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

} // namespace OmbrelTest
