#pragma once

namespace Sarn {

// The framework started for the run of a program and shut down again at its end (startup,
// shutdown). What the framework writes to standard output while it starts goes to standard
// error instead, so that the program's standard output carries only its own text. For tools;
// the application object starts the framework itself.
class FrameworkRun
{
public:
    FrameworkRun();
    ~FrameworkRun();

    FrameworkRun(const FrameworkRun&) = delete;
    FrameworkRun& operator=(const FrameworkRun&) = delete;
};

} // namespace Sarn
