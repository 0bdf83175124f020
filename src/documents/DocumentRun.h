#pragma once
// What a document builder hands the report layer: the template to fill, the captions, visibility and pictures it
// sets by section and control, the query whose rows the detail repeats for, and the files mailed beside the export.
// Builders write no HTML; the one renderer turns the template and these values into the page.
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <optional>

namespace documents {

// A control of a template: its section ("Section4") and its name ("Label17").
struct Place {
    QString section;
    QString control;
    bool operator==(const Place &o) const
    {
        return section.compare(o.section, Qt::CaseInsensitive) == 0 &&
               control.compare(o.control, Qt::CaseInsensitive) == 0;
    }
};

struct DocumentRun {
    QString templateName;
    QVector<QPair<Place, QString>> captions;   // in the order the builder sets them
    QVector<QPair<Place, bool>> visibility;
    QVector<QPair<Place, QString>> pictures;   // image control and the picture file it shows ("" shows none)
    QString rowsSql;                           // the detail's rows; parameters bound, never pasted in
    QVariantList rowsParams;
    QStringList extraAttachments;              // mailed after the exported file (the handout's pictures)

    void setCaption(const QString &section, const QString &control, const QString &text)
    {
        captions.append({Place{section, control}, text});
    }
    void setVisible(const QString &section, const QString &control, bool visible)
    {
        visibility.append({Place{section, control}, visible});
    }
    // The last caption set for a control; nothing when the builder set none.
    std::optional<QString> captionOf(const QString &section, const QString &control) const
    {
        for (auto it = captions.crbegin(); it != captions.crend(); ++it)
            if (it->first == Place{section, control})
                return it->second;
        return std::nullopt;
    }
    std::optional<bool> visibleOf(const QString &section, const QString &control) const
    {
        for (auto it = visibility.crbegin(); it != visibility.crend(); ++it)
            if (it->first == Place{section, control})
                return it->second;
        return std::nullopt;
    }
};

// A builder's answer: the run, or the message that says why no document could be made.
struct BuildResult {
    std::optional<DocumentRun> run;
    QString refusal;
    static BuildResult refused(const QString &message) { return BuildResult{std::nullopt, message}; }
};

} // namespace documents
