// The INI reader on any bytes: the whole-file parse, the index of a
// section's keys, the indexed file and the integer conversion must neither
// crash nor read out of bounds, and the indexes must find what the plain
// lookup finds.
#include "platform/ini_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const platform::ini::Document document = platform::ini::Document::parse(bytes);
    const platform::ini::IndexedFile indexed = platform::ini::IndexedFile::parse(bytes);
    for (const platform::ini::Section& section : document.sections()) {
        const platform::ini::SectionIndex index(document.firstSection(section.name));
        for (const platform::ini::Entry& entry : section.entries) {
            platform::ini::toInteger(entry.value);
            const std::optional<QString> value = document.value(section.name, entry.key);
            if (index.value(entry.key) != value || indexed.value(section.name, entry.key) != value)
                std::abort();
        }
    }
    platform::ini::sectionName(QByteArrayView(bytes));
    return 0;
}
