#pragma once

#include <string>

namespace OmbrelTest {

// Gives the test process a private home: HOME and the XDG folders point into a fresh
// temporary directory that is removed again when the environment is destroyed. Create it
// before any Qt object, so that standard locations and settings resolve inside it.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    const std::string& root() const { return m_root; }

private:
    std::string m_root;
};

} // namespace OmbrelTest
