// The file-type selector's filter text, split into entries: for any text
// (UTF-8 or raw UTF-16, lone surrogates included), the entries are the
// fields between "|" taken two by two, and a last lone field gets none.

#include <filectrl/FilterText.h>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

QString TextOf(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return {};
    // The first byte chooses how the rest is read.
    if (data[0] & 1)
        return QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                 static_cast<qsizetype>(size - 1));
    QString text(static_cast<qsizetype>((size - 1) / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data + 1, static_cast<std::size_t>(text.size()) * 2);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString filter = TextOf(data, size);
    const std::vector<TFilterEntry> entries = SplitFilter(filter);

    const QStringList fields = filter.split(QLatin1Char('|'));
    const std::size_t pairs = static_cast<std::size_t>(fields.size() / 2);
    if (entries.size() != pairs)
        std::abort();
    for (std::size_t index = 0; index < pairs; ++index) {
        const auto field = static_cast<qsizetype>(2 * index);
        if (entries[index].Description != fields[field] || entries[index].Mask != fields[field + 1])
            std::abort();
    }
    return 0;
}
