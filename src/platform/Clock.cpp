/*
 * Reads a process-wide override first, so the date from ClockToday follows a fixed moment too.
 */
#include "platform/Clock.h"

namespace {
std::optional<QDateTime> g_override;
}

void SetClockOverride(std::optional<QDateTime> fixed) { g_override = std::move(fixed); }

QDateTime ClockNow() { return g_override ? *g_override : QDateTime::currentDateTime(); }

QDate ClockToday() { return ClockNow().date(); }
