// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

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

// Reading and rendering must not depend on the locale: runs `check` under the
// C locale and under a German one, whose decimal separator is a comma, so
// that a locale leaking into either shows up.
template <typename Check> void UnderEachPinnedLocale(Check check)
{
    for (const std::string locale : {"C", "de_DE.UTF-8"}) {
        const LocaleScope scope(locale);
        if (!scope.Active()) {
            ADD_FAILURE() << locale << " is not installed (scripts/install-deps.sh installs locales-all)";
            continue;
        }
        SCOPED_TRACE("locale " + locale);
        check();
    }
}
