/*
 * Cuts a filter text into entries in one pass from left to right, each round taking a description
 * and its mask off the front of a view, so the caller's string stays whole.
 */
#include "FilterText.h"

std::vector<TFilterEntry> SplitFilter(const QString& filter) {
    std::vector<TFilterEntry> entries;
    QStringView rest(filter);
    qsizetype bar;
    while ((bar = rest.indexOf(QLatin1Char('|'))) >= 0) {
        TFilterEntry entry;
        entry.Description = rest.left(bar).toString();
        rest = rest.mid(bar + 1);
        const qsizetype next = rest.indexOf(QLatin1Char('|'));
        if (next >= 0) {
            entry.Mask = rest.left(next).toString();
            rest = rest.mid(next + 1);
        } else {
            entry.Mask = rest.toString();
            rest = {};
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}
