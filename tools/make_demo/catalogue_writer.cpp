#include "catalogue_writer.h"

#include "emoji_tile_painter.h"
#include "ini_document.h"
#include "picture_catalogue.h"
#include "rules/game_ini_keys.h"

namespace make_demo {
namespace {

// The icon format holds at most 256 by 256 pixels.
int tileSize(PictureFormat format)
{
    return format == PictureFormat::Icon ? 256 : 512;
}

QString itemPath(const CatalogueCategory& category, std::size_t itemIndex)
{
    return QStringLiteral("Pictures/%1/%2.%3")
        .arg(category.folder)
        .arg(itemIndex + 1, 2, 10, QLatin1Char('0'))
        .arg(extensionOf(category.format));
}

// NOTE: cards take their colour from a palette that runs across categories, so
// every category has cards of many colours and a child matches what the
// pictures show, not the colour behind them.
QColor cardTint(std::size_t category, std::size_t item)
{
    static const QColor palette[] = {
        QColor(255, 236, 179), QColor(200, 230, 201), QColor(187, 222, 251), QColor(248, 187, 208),
        QColor(225, 190, 231), QColor(255, 204, 188), QColor(178, 235, 242), QColor(240, 244, 195),
    };
    return palette[(category * 3 + item) % std::size(palette)];
}

} // namespace

void writeCatalogue(const QString& demoFolder, IniDocument& ini)
{
    const std::vector<CatalogueCategory>& catalogue = pictureCatalogue();

    ini.beginSection(rules::keys::kCategory);
    for (std::size_t c = 0; c < catalogue.size(); ++c)
        ini.setValue(rules::keys::itemsCountKey(int(c) + 1), int(catalogue[c].items.size()));

    for (std::size_t c = 0; c < catalogue.size(); ++c) {
        const CatalogueCategory& category = catalogue[c];
        ini.beginSection(rules::keys::categorySection(int(c) + 1));
        for (std::size_t i = 0; i < category.items.size(); ++i) {
            const DemoPicture& item = category.items[i];
            const QString relative = itemPath(category, i);
            savePicture(paintEmojiTile(item.emoji, cardTint(c, i), tileSize(category.format)),
                        demoFolder + QLatin1Char('/') + relative, category.format);
            ini.setValue(rules::keys::itemFileKey(int(i) + 1), windowsPath(relative));
            ini.setValue(rules::keys::itemNameKey(int(i) + 1), item.name);
        }
    }
}

} // namespace make_demo
