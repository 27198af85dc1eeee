#include "app/catalogue_names.h"

#include "catalogue/ini_text.h"
#include "rules/game_ini_keys.h"

#include "platform/regular_file.h"

#include <QFileInfo>

namespace keys = rules::keys;

namespace {

// A name the file does not give is an empty text, never a missing one: the
// journal keeps "" for it.
QString orEmpty(const std::optional<QString>& text)
{
    return text && !text->isNull() ? *text : QStringLiteral("");
}

} // namespace

CatalogueNames::Names CatalogueNames::of(int category, int item) const
{
    const QString section = keys::categorySection(category);
    const auto name = categoryNames_.constFind(section.toCaseFolded());
    return {orEmpty(file_.value(section, keys::itemFileKey(item))),
            orEmpty(name == categoryNames_.cend() ? std::nullopt : std::optional(*name)),
            orEmpty(file_.value(section, keys::itemNameKey(item)))};
}

void CatalogueNames::readAgainIfChanged()
{
    // A look at the file's time and size; the file itself only when an adult
    // has changed it.
    const QFileInfo info(iniPath_);
    if (info.lastModified() == modified_ && info.size() == size_)
        return;
    modified_ = info.lastModified();
    size_ = info.size();
    QByteArray bytes = platform::readRegularFile(iniPath_, platform::kLargestGameIniBytes).bytes;
    categoryNames_ = catalogue::IniText::commentValues(bytes, QStringLiteral("Name"));
    file_ = platform::ini::IndexedFile::parse(std::move(bytes));
}
