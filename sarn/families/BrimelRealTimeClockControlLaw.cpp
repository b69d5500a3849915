#include "sarn/families/BrimelRealTimeClockControlLaw.h"

#include "sarn/core/ValueText.h"

namespace Sarn {

namespace {

constexpr std::uint32_t SECONDS_PER_DAY = 86400;
constexpr std::uint32_t SECONDS_PER_HOUR = 3600;
constexpr std::uint32_t SECONDS_PER_MINUTE = 60;
// 1970-01-01 was a Thursday.
constexpr std::uint32_t WEEKDAY_OF_DAY_0 = 4;

constexpr const char* WEEKDAYS[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};
constexpr const char* MONTHS[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

struct CivilDate
{
    long long year;
    unsigned month; // 1 to 12
    unsigned day;   // 1 to 31
};

// The proleptic Gregorian date of a count of days since 1970-01-01 (not negative here).
CivilDate civilDate(long long days)
{
    // Counted in 400-year eras from 0000-03-01, so that the leap day ends each year.
    const long long shifted = days + 719468;
    const long long era = shifted / 146097;
    const long long dayOfEra = shifted - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<unsigned>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const auto month = static_cast<unsigned>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// A field of two figures.
void appendTwoFigures(OstString& text, std::uint32_t number)
{
    text += static_cast<char>('0' + number / 10);
    text += static_cast<char>('0' + number % 10);
}

} // namespace

OstString BrimelRealTimeClockControlLaw::toString(const int& value, const int&, const int&, bool, bool,
                                                  const ControlLawStringFormat&) const
{
    const std::uint32_t seconds = asUnsigned(value);
    const std::uint32_t days = seconds / SECONDS_PER_DAY;
    const std::uint32_t time = seconds % SECONDS_PER_DAY;
    const CivilDate date = civilDate(days);
    OstString text(WEEKDAYS[(days + WEEKDAY_OF_DAY_0) % 7]);
    text += ", ";
    text += MONTHS[date.month - 1];
    text += ' ';
    appendTwoFigures(text, date.day);
    text += ", ";
    text += Sarn::toString(static_cast<long long>(date.year));
    text += ' ';
    appendTwoFigures(text, time / SECONDS_PER_HOUR);
    text += ':';
    appendTwoFigures(text, time % SECONDS_PER_HOUR / SECONDS_PER_MINUTE);
    text += ':';
    appendTwoFigures(text, time % SECONDS_PER_MINUTE);
    return text;
}

int BrimelRealTimeClockControlLaw::fromString(const OstString& text) const
{
    int number = 0;
    Sarn::fromString(number, text);
    return number;
}

} // namespace Sarn
