#pragma once
// The computer's clock, read in this one place: the date that reports and
// printouts print, and the moment a save records for the message another
// copy of the program shows while it waits. Tests fix it, so that nothing a
// test compares depends on the day or the hour it runs.
#include <QDate>
#include <QDateTime>
#include <optional>

QDateTime ClockNow();
QDate ClockToday();
// A fixed moment the clock reads from now on (tests); nullopt: the computer's.
void SetClockOverride(std::optional<QDateTime> fixed);
