#pragma once
// Reading and writing the rows of Employees and PropertyOwners for the employee and owner screen: the picker
// entries of both tables, one row added, changed or deleted by its key, and the count of administrators.
#include "data/RowWriter.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace people {

// Column names with the values to store, in the order they are written.
using ColumnValues = data::ColumnValues;

// Every employee as "LastName, FirstName     EmployeeID", in table order.
QStringList employeeEntries();
// The employees whose work code is "01" (the supervisors), in the same form and order.
QStringList supervisorEntries();
// Every property owner as "CompanyName     PropertyCoID", in table order.
QStringList ownerEntries();

// The number of employees whose Admin flag is set.
qint64 administratorCount();

// Adds one row; returns its key.
qint64 addRecord(const QString &table, const ColumnValues &values);
// Rewrites the columns of the row whose key is `id`; false when no row has it.
bool changeRecord(const QString &table, const QString &keyColumn, qint64 id, const ColumnValues &values);
// Deletes the row whose key is `id`; false when no row has it.
bool deleteRecord(const QString &table, const QString &keyColumn, qint64 id);

} // namespace people
