#pragma once
// The event schedule: the report template of the calendar's events, one line per event under the headings
// Employee, Date, Time and Event, exported as Reports/EventSchedule.htm.
#include "platform/ReportTemplate.h"

namespace calendar {

// The template as designed; its header caption Label1 of Section4 is set by every run.
const platform::ReportTemplate &eventScheduleTemplate();

} // namespace calendar
