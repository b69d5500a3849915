#pragma once

#include <exception>

// An exception that carries a constant message text (not copied).
class MyException : public std::exception
{
public:
    explicit MyException(const char* message = nullptr)
        : m_message(message)
    {}

    const char* what() const noexcept override { return m_message ? m_message : std::exception::what(); }

private:
    const char* m_message;
};
