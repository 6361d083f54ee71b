# TARVEX_RELEASE_DATE (YYYY-MM-DD, as AppStream writes it) in the form of a Debian changelog's
# trailer, whose day of the week lintian checks: sets TARVEX_RELEASE_DATE_RFC2822.

if(NOT TARVEX_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "TARVEX_RELEASE_DATE must read YYYY-MM-DD, not '${TARVEX_RELEASE_DATE}'")
endif()
set(_year ${CMAKE_MATCH_1})
set(_month ${CMAKE_MATCH_2})
set(_day ${CMAKE_MATCH_3})
# math() would read a leading zero as an octal prefix on some CMake versions. (Each REGEX
# command resets CMAKE_MATCH_n, hence the copies above.)
string(REGEX REPLACE "^0" "" _month "${_month}")
string(REGEX REPLACE "^0" "" _day "${_day}")

# Zeller's congruence, with January and February counted as months 13 and 14 of the year before.
set(_m ${_month})
set(_y ${_year})
if(_m LESS 3)
    math(EXPR _m "${_m} + 12")
    math(EXPR _y "${_y} - 1")
endif()
math(EXPR _weekday
    "(${_day} + (13 * (${_m} + 1)) / 5 + ${_y} + ${_y} / 4 - ${_y} / 100 + ${_y} / 400) % 7")
set(_weekdays Sat Sun Mon Tue Wed Thu Fri)
set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET _weekdays ${_weekday} _weekday_name)
math(EXPR _month_index "${_month} - 1")
list(GET _months ${_month_index} _month_name)
set(TARVEX_RELEASE_DATE_RFC2822 "${_weekday_name}, ${_day} ${_month_name} ${_year} 12:00:00 +0000")

# The same moment as seconds since 1970 (TARVEX_RELEASE_EPOCH), the SOURCE_DATE_EPOCH of the
# package: every time stamp in it is the release's, so two builds of one source give the same
# bytes. Days from the civil date by the era arithmetic (400-year cycles of 146097 days).
set(_y ${_year})
if(_month LESS_EQUAL 2)
    math(EXPR _y "${_y} - 1")
    math(EXPR _shifted_month "${_month} + 9")
else()
    math(EXPR _shifted_month "${_month} - 3")
endif()
math(EXPR _era "${_y} / 400")
math(EXPR _year_of_era "${_y} - ${_era} * 400")
math(EXPR _day_of_year "(153 * ${_shifted_month} + 2) / 5 + ${_day} - 1")
math(EXPR _day_of_era
     "${_year_of_era} * 365 + ${_year_of_era} / 4 - ${_year_of_era} / 100 + ${_day_of_year}")
math(EXPR _days "${_era} * 146097 + ${_day_of_era} - 719468")
math(EXPR TARVEX_RELEASE_EPOCH "${_days} * 86400 + 12 * 3600")
