#pragma once
#include <optional>
#include <string>

// The serialised local date-time stored in "TimeSinceOpen": the decimal text of a signed 64-bit
// count of seconds since 1970-01-01 00:00:00 in local wall-clock time (UTC seconds plus the
// local UTC offset of that moment), for example "1798016400".

// The current local date-time in that form.
long long localNow();
// Parses the stored text; nullopt when it is not such a number (the key then counts as absent).
std::optional<long long> parseLocalTime(const std::string& text);
