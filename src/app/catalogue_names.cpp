#include "app/catalogue_names.h"

#include "catalogue/ini_text.h"
#include "rules/game_ini_keys.h"

#include <QFile>
#include <QFileInfo>

namespace keys = rules::keys;

CatalogueNames::Names CatalogueNames::of(int category, int item) const
{
    const QString section = keys::categorySection(category);
    return {document_.value(section, keys::itemFileKey(item)).value_or(QString()),
            categoryNames_.value(section.toCaseFolded()),
            document_.value(section, keys::itemNameKey(item)).value_or(QString())};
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
    QFile file(iniPath_);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    document_ = platform::ini::Document::parse(bytes);
    categoryNames_ = catalogue::IniText(bytes).commentValues(QStringLiteral("Name"));
}
