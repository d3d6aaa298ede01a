/*
 * Chooses among three Russian count forms, but only for a text that equals its filled-in source
 * form.
 */
#include "RussianCount.h"

namespace {

QString WithCount(const char* form, std::int64_t n)
{
    return QString::fromUtf8(form).replace(QLatin1String("%n"), QString::number(n));
}

} // namespace

QString RussianCounted(
    const QString& translated, std::int64_t n, const char* one, const char* few, const char* many)
{
    if (translated != WithCount(one, n))
        return translated;
    // 21 takes one and 22 few, but 111 has tens 11 and stays many.
    const std::int64_t tens = n % 100;
    const std::int64_t units = n % 10;
    const char* form = many;
    if (units == 1 && tens != 11)
        form = one;
    else if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        form = few;
    return WithCount(form, n);
}
