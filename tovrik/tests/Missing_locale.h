#pragma once

// A locale that the environment names but the system lacks: the LANG an ssh client
// sends, or a locale that was never generated.

#include <QProcessEnvironment>
#include <QString>

#include <locale.h>

namespace Tovrik::Test {

// A locale that no system has.
inline char const missing_locale[] = "xx_YY.UTF-8";

inline bool system_has_locale(char const* name)
{
    locale_t const locale = newlocale(LC_ALL_MASK, name, locale_t());
    if (locale)
        freelocale(locale);
    return locale != locale_t();
}

// environment with the locale named only by variable (LANG, LC_ALL, LC_CTYPE, ...), and
// that locale one the system lacks.
inline QProcessEnvironment naming_a_missing_locale(QProcessEnvironment environment, QString const& variable)
{
    for (QString const& name : environment.keys()) {
        if (name == QLatin1String("LANG") || name.startsWith(QLatin1String("LC_")))
            environment.remove(name);
    }
    environment.insert(variable, QString::fromLatin1(missing_locale));
    return environment;
}

}
