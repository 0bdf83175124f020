#pragma once
// The report templates of the report screen, declared as tables: one per report, by name.
#include "platform/ReportTemplate.h"

namespace reports {

// The template as designed; throws std::invalid_argument for a name that is no template.
const platform::ReportTemplate &reportTemplate(const QString &name);
// Every template's name.
QStringList reportTemplateNames();

} // namespace reports
