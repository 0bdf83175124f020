#pragma once
// Qt's rules for item models, checked while the program runs: in a debug build (DOMIRA_MODEL_CHECKS) every item
// model the platform makes, the grids' and the list boxes', is watched by QtTest's model tester from its first
// moment, so every test that shows a screen checks its models too. A broken rule (a row count that does not match
// the insertions announced, a changed range that is no range) ends the program at once with the rule it broke.
// In a release build watchModel() does nothing and the program carries no part of QtTest.
class QAbstractItemModel;

namespace platform {

void watchModel(QAbstractItemModel *model);

} // namespace platform
