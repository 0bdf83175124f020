#pragma once
// Reading a rendered report as the user sees it: every control's cell with its section, name, detail row and text.
#include <QList>
#include <QString>
#include <QStringList>

namespace testing {

struct ReportCell {
    QString section;
    QString control;
    int row = -1; // the detail row; -1 outside the detail
    QString text; // <br/> read as a line feed
};

struct ReportHtml {
    bool wellFormed = false;
    QString error;
    QString title;
    QList<ReportCell> cells;

    // The text of a control (the first one found); "" when absent. `exists` tells whether it was found.
    QString text(const QString &section, const QString &control, int row = -1, bool *exists = nullptr) const;
    bool has(const QString &section, const QString &control) const;
    // A detail column: the texts of a text box, row after row.
    QStringList column(const QString &control) const;
    int detailRows() const;
};

ReportHtml readReportHtml(const QString &html);
ReportHtml readReportFile(const QString &path);

} // namespace testing
