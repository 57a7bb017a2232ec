#pragma once
// The entries of a file-type selector, read from its filter text: descriptions
// and masks alternating, separated by "|".
//
// While the rest of the text holds a "|", the text before it is a description;
// the mask is the text up to the next "|", or the whole rest when there is no
// further "|". So a text without "|" gives no entry, "Name|" gives one entry
// with an empty mask, and with an odd number of fields the last one gets no
// entry.

#include <QString>

#include <vector>

struct TFilterEntry {
    QString Description;
    QString Mask;
    friend bool operator==(const TFilterEntry&, const TFilterEntry&) = default;
};

std::vector<TFilterEntry> SplitFilter(const QString& filter);
