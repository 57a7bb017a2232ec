#pragma once
// How the viewer presents a help file: a topic as rich text, the index in
// alphabetical order.

#include "HelpFile.h"

#include <QString>

#include <vector>

// The topic's title as a heading, then its paragraphs and list items. Every
// text is escaped, and spaces are kept as written.
QString TopicHtml(const THelpTopic& topic);

// The index terms in alphabetical order, without regard to case or accents
// ("école" sorts with "ecole", before "Effacer"); terms that fold alike keep
// the order of the file.
std::vector<const THelpIndexTerm*> SortedIndex(const THelpFile& file);
