#include "ModelChecks.h"

#ifdef DOMIRA_MODEL_CHECKS
#include <QAbstractItemModelTester>
#endif

namespace platform {

void watchModel([[maybe_unused]] QAbstractItemModel *model)
{
#ifdef DOMIRA_MODEL_CHECKS
    // Owned by the model, so it lives exactly as long.
    new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal, model);
#endif
}

} // namespace platform
