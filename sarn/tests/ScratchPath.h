#pragma once

#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

// A path in the tests' temporary folder for a file of the given name that belongs to this test
// program alone: copies of the tests run at once share the folder, and must not read each
// other's files.
inline std::string scratchPath(const std::string& name)
{
    return ::testing::TempDir() + "sarn-" + std::to_string(::getpid()) + "-" + name;
}
