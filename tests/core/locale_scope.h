// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <clocale>
#include <string>
#include <vector>

// Reading and rendering must not depend on the locale: the tables run under
// the C locale and under a German one, whose decimal separator is a comma.
inline std::vector<std::string> LocalesToPin()
{
    return {"C", "de_DE.UTF-8"};
}

// Switches the process locale for one scope; Active() is false where the
// locale is not installed.
class LocaleScope {
public:
    explicit LocaleScope(const std::string &name)
        : m_previous(std::setlocale(LC_ALL, nullptr)), m_active(std::setlocale(LC_ALL, name.c_str()) != nullptr)
    {
    }
    ~LocaleScope() { std::setlocale(LC_ALL, m_previous.c_str()); }
    LocaleScope(const LocaleScope &) = delete;
    LocaleScope &operator=(const LocaleScope &) = delete;

    bool Active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active;
};
