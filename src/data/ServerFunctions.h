#pragma once

// The SQL functions the program's statements call, made for PostgreSQL with the
// names and results they have in SQLite, so that the statement texts run
// unchanged on a server store. Only the forms the statements use are covered:
//  - datetime(date, time): the date text with the time text added as an
//    offset, "yyyy-mm-dd hh:nn:ss"; NULL when either is not in its form;
//  - date(date, '+N days'): the date text moved by whole days;
//  - strftime('%s', text): seconds since 1970 of a date, a date and time, or a
//    time of day (counted on 2000-01-01, as SQLite does); NULL otherwise.
//    Wall-clock texts without a time zone, so clock changes never count;
//  - sqlite_integer(text): CAST(text AS INTEGER) as SQLite reads it (leading
//    digits, 0 when there are none); used by the dialect in place of the cast;
//  - sum(bigint) giving bigint as SQLite's sum of integers does, so that the
//    divisions of the sums by 3600 and 60 stay integer divisions. It takes
//    precedence over the built-in one because the connection puts pg_catalog
//    after the program's schema in its search path.
// All IMMUTABLE: the index of long entries is built on date().
namespace ServerFunctions {

inline constexpr const char *Create[] = {
    "CREATE OR REPLACE FUNCTION datetime(d text, t text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ "
    "SELECT CASE WHEN d ~ '^\\d{4}-\\d{2}-\\d{2}$' AND t ~ '^[+-]?\\d{1,2}:\\d{2}(:\\d{2}(\\.\\d+)?)?$' "
    "THEN to_char(CAST(d AS timestamp) + CAST(t AS interval), 'YYYY-MM-DD HH24:MI:SS') END $$",

    "CREATE OR REPLACE FUNCTION date(d text, m text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ "
    "SELECT CASE WHEN d ~ '^\\d{4}-\\d{2}-\\d{2}( \\d{2}:\\d{2}(:\\d{2})?)?$' AND m ~ '^[+-]?\\d+ days?$' "
    "THEN to_char(CAST(d AS timestamp) + CAST(m AS interval), 'YYYY-MM-DD') END $$",

    "CREATE OR REPLACE FUNCTION strftime(f text, v text) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$ "
    "SELECT CASE WHEN f <> '%s' THEN NULL "
    "WHEN v ~ '^\\d{4}-\\d{2}-\\d{2}( ([01]\\d|2[0-4]):[0-5]\\d(:[0-5]\\d)?)?$' "
    "THEN CAST(extract(epoch FROM CAST(v AS timestamp)) AS bigint) "
    "WHEN v ~ '^([01]\\d|2[0-4]):[0-5]\\d(:[0-5]\\d)?$' "
    "THEN CAST(extract(epoch FROM CAST('2000-01-01 ' || v AS timestamp)) AS bigint) END $$",

    "CREATE OR REPLACE FUNCTION sqlite_integer(v text) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$ "
    "SELECT CASE WHEN v IS NULL THEN NULL "
    "ELSE COALESCE(CAST(substring(v FROM '^\\s*[+-]?\\d{1,18}') AS bigint), 0) END $$",

    "CREATE OR REPLACE AGGREGATE sum(bigint) (SFUNC = int8pl, STYPE = bigint)",
};

// The schema's version, one row: a later program changes the schema step by
// step from the number it finds.
inline constexpr int SchemaVersion = 1;
inline constexpr const char *CreateVersionTable
    = "CREATE TABLE IF NOT EXISTS Tempulin_Schema (Version INTEGER NOT NULL)";

} // namespace ServerFunctions
