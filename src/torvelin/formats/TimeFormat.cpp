/*
 * Shows the largest nonzero unit and the one below it, dropping the rest: 90061 seconds read "1d
 * 1h".
 */
#include "torvelin/formats/TimeFormat.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"

using namespace Engine;

namespace Torvelin::TimeFormat {

std::string FormatTime(float seconds)
{
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    if (span.Days() > 0) {
        return Format("{0}d {1}h", span.Days(), span.Hours());
    }
    if (span.Hours() > 0) {
        // The second unit shows even when zero: 3600 seconds read "1h 0m".
        return Format("{0}h {1}m", span.Hours(), span.Minutes());
    }
    if (span.Minutes() > 0) {
        return Format("{0}m {1}s", span.Minutes(), span.Seconds());
    }
    return Format("{0}s", span.Seconds());
}

} // namespace Torvelin::TimeFormat
