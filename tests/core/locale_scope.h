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

// A German locale, whose decimal separator is a comma, by the C runtime's
// own name: glibc names carry the encoding; Windows' runtime names language,
// country and code page, and has no UTF-8 locale of this kind.
#ifdef _WIN32
inline constexpr const char *CommaDecimalLocale = "German_Germany.1252";
#else
inline constexpr const char *CommaDecimalLocale = "de_DE.UTF-8";
#endif

// Reading and rendering must not depend on the locale: runs `check` under the
// C locale and under the German one, so that a locale leaking into either
// shows up. On Debian the test command installs every locale, so a missing
// one is a fault; Windows has the locales it was installed with, so there a
// missing one skips the test, by name, after the checks under the others.
template <typename Check> void UnderEachPinnedLocale(Check check)
{
    std::string missing;
    for (const std::string locale : {"C", CommaDecimalLocale}) {
        const LocaleScope scope(locale);
        if (!scope.Active()) {
            missing += locale + " ";
            continue;
        }
        SCOPED_TRACE("locale " + locale);
        check();
    }
    if (missing.empty())
        return;
#ifdef _WIN32
    GTEST_SKIP() << "locale not available on this Windows, checked without it: " << missing;
#else
    ADD_FAILURE() << "locale not installed (scripts/install-deps.sh installs locales-all): " << missing;
#endif
}
