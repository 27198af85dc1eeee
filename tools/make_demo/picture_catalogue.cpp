/*
 * Holds the demo's pictures as one table, built on the first request and then shared by reference.
 * Positions in it carry meaning: the catalogue writer numbers the category sections and the
 * picture files from them, starting at 1. Inserting or moving a row therefore renumbers the
 * sections after it, and moving an item within its row changes its file name. The counts written
 * to Game.ini come from the table's sizes, so there is no separate number to update.
 */
#include "picture_catalogue.h"

namespace make_demo {
namespace {

// Turns one category's literals into pictures, keeping the order given. Both halves of a pair are
// decoded as UTF-8, so the literals must be compiled as UTF-8, or the emoji and Cyrillic names
// become other characters. The text is copied into each QString, so nothing refers to the list
// afterwards.
std::vector<DemoPicture> items(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    std::vector<DemoPicture> list;
    for (const auto& [emoji, name] : pairs)
        list.push_back({QString::fromUtf8(emoji), QString::fromUtf8(name)});
    return list;
}

std::vector<CatalogueCategory> buildCatalogue()
{
    // Each row needs a folder of its own: files are numbered from 01 in every category, so two
    // rows sharing a folder and a format would overwrite each other's pictures. The eleventh row,
    // for example, becomes the eleventh category section, and its first item is written as
    // Pictures/Weather/01.ico. An emoji needs a glyph in the emoji font and a name needs a
    // Windows-1251 form, or the run stops with GenerationError. Rows may differ in length: Insects
    // has nine items, Vehicles eleven.
    return {
        {QStringLiteral("Animals"), QColor(0xEE, 0xD7, 0xBE), PictureFormat::Jpeg,
         items({{"🐱", "Кошка"}, {"🐶", "Собака"}, {"🐮", "Корова"}, {"🐷", "Свинья"}, {"🐴", "Лошадь"},
                {"🐰", "Кролик"}, {"🐻", "Медведь"}, {"🦊", "Лиса"}, {"🐯", "Тигр"}, {"🐵", "Обезьяна"}})},
        {QStringLiteral("SeaLife"), QColor(0xB5, 0xE3, 0xF5), PictureFormat::Jpeg,
         items({{"🐟", "Рыбка"}, {"🐠", "Тропическая рыбка"}, {"🐡", "Рыба-ёж"}, {"🦈", "Акула"}, {"🐙", "Осьминог"},
                {"🦀", "Краб"}, {"🐬", "Дельфин"}, {"🐳", "Кит"}, {"🦑", "Кальмар"}, {"🐢", "Черепаха"}})},
        {QStringLiteral("Insects"), QColor(0xF4, 0xEF, 0xA6), PictureFormat::Jpeg,
         items({{"🐝", "Пчела"}, {"🐞", "Божья коровка"}, {"🦋", "Бабочка"}, {"🐛", "Гусеница"}, {"🐜", "Муравей"},
                {"🦗", "Кузнечик"}, {"🪲", "Жук"}, {"🦟", "Комар"}, {"🪰", "Муха"}})},
        {QStringLiteral("Fruit"), QColor(0xFF, 0xD3, 0xD3), PictureFormat::Jpeg,
         items({{"🍎", "Яблоко"}, {"🍐", "Груша"}, {"🍊", "Апельсин"}, {"🍋", "Лимон"}, {"🍌", "Банан"},
                {"🍉", "Арбуз"}, {"🍇", "Виноград"}, {"🍓", "Клубника"}, {"🍒", "Вишня"}, {"🍍", "Ананас"}})},
        {QStringLiteral("Vegetables"), QColor(0xD3, 0xED, 0xB6), PictureFormat::Jpeg,
         items({{"🥕", "Морковь"}, {"🍅", "Помидор"}, {"🥒", "Огурец"}, {"🌽", "Кукуруза"}, {"🥔", "Картошка"},
                {"🧅", "Лук"}, {"🧄", "Чеснок"}, {"🥦", "Брокколи"}, {"🍆", "Баклажан"}, {"🫑", "Перец"}})},
        {QStringLiteral("Food"), QColor(0xFF, 0xE6, 0xAE), PictureFormat::Jpeg,
         items({{"🍕", "Пицца"}, {"🍔", "Гамбургер"}, {"🍞", "Хлеб"}, {"🧀", "Сыр"}, {"🍦", "Мороженое"},
                {"🎂", "Торт"}, {"🍪", "Печенье"}, {"🥞", "Блины"}, {"🍩", "Пончик"}, {"🍭", "Леденец"}})},
        {QStringLiteral("Vehicles"), QColor(0xC8, 0xD2, 0xF6), PictureFormat::Jpeg,
         items({{"🚗", "Машина"}, {"🚌", "Автобус"}, {"🚒", "Пожарная машина"}, {"🚑", "Скорая помощь"},
                {"🚜", "Трактор"}, {"🚲", "Велосипед"}, {"✈️", "Самолёт"}, {"🚂", "Паровоз"}, {"🚀", "Ракета"},
                {"🚁", "Вертолёт"}, {"⛵", "Парусник"}})},
        {QStringLiteral("Sports"), QColor(0xDF, 0xD0, 0xF6), PictureFormat::Jpeg,
         items({{"⚽", "Футбольный мяч"}, {"🏀", "Баскетбольный мяч"}, {"🏐", "Волейбольный мяч"},
                {"🎾", "Теннисный мяч"}, {"🏓", "Настольный теннис"}, {"🏒", "Хоккейная клюшка"}, {"⛸️", "Коньки"},
                {"🎿", "Лыжи"}, {"🥊", "Боксёрская перчатка"}, {"🏸", "Бадминтон"}})},
        {QStringLiteral("Music"), QColor(0xF7, 0xCC, 0xE5), PictureFormat::Jpeg,
         items({{"🎸", "Гитара"}, {"🎹", "Пианино"}, {"🎺", "Труба"}, {"🎻", "Скрипка"}, {"🥁", "Барабан"},
                {"🎷", "Саксофон"}, {"🪗", "Гармошка"}, {"🪕", "Банджо"}, {"🔔", "Колокольчик"}, {"📯", "Рожок"}})},
        {QStringLiteral("Clothes"), QColor(0xBD, 0xE8, 0xE4), PictureFormat::Jpeg,
         items({{"👕", "Футболка"}, {"👖", "Джинсы"}, {"👗", "Платье"}, {"🧥", "Пальто"}, {"🧣", "Шарф"},
                {"🧤", "Перчатки"}, {"🧦", "Носки"}, {"👟", "Кроссовки"}, {"🧢", "Кепка"}, {"👒", "Шляпка"}})},
        // Icons, so the demo exercises the icon decoder.
        {QStringLiteral("Weather"), QColor(0x9F, 0xCB, 0xF0), PictureFormat::Icon,
         items({{"☀️", "Солнце"}, {"☁️", "Облако"}, {"🌧️", "Дождь"}, {"⛈️", "Гроза"}, {"❄️", "Снежинка"},
                {"🌈", "Радуга"}, {"⛄", "Снеговик"}, {"🌪️", "Смерч"}, {"⚡", "Молния"}, {"🌬️", "Ветер"}})},
        // Uncompressed bitmaps, so the demo exercises the bitmap decoder.
        {QStringLiteral("Tools"), QColor(0xDD, 0xDF, 0xE4), PictureFormat::Bitmap,
         items({{"🔨", "Молоток"}, {"🪛", "Отвёртка"}, {"🔧", "Гаечный ключ"}, {"🪚", "Пила"}, {"🪓", "Топор"},
                {"✂️", "Ножницы"}, {"📏", "Линейка"}, {"🪜", "Лестница"}, {"🧲", "Магнит"}, {"🔦", "Фонарик"}})},
        {QStringLiteral("Plants"), QColor(0xBD, 0xEB, 0xD3), PictureFormat::Jpeg,
         items({{"🌻", "Подсолнух"}, {"🌷", "Тюльпан"}, {"🌹", "Роза"}, {"🌵", "Кактус"}, {"🌲", "Ёлка"},
                {"🌳", "Дерево"}, {"🍀", "Клевер"}, {"🍄", "Гриб"}, {"🌴", "Пальма"}, {"🪴", "Цветок в горшке"}})},
        {QStringLiteral("Buildings"), QColor(0xE6, 0xDD, 0xD2), PictureFormat::Jpeg,
         items({{"🏠", "Дом"}, {"🏰", "Замок"}, {"🏥", "Больница"}, {"🏫", "Школа"}, {"🏭", "Завод"},
                {"⛺", "Палатка"}, {"🏟️", "Стадион"}, {"🗼", "Башня"}, {"🛖", "Хижина"}, {"🎪", "Цирк"}})},
    };
}

} // namespace

const std::vector<CatalogueCategory>& pictureCatalogue()
{
    // Built once, on the first call. main takes CategoryCount from the same object that
    // writeCatalogue later walks, so the two agree. The reference stays valid until the program
    // exits.
    static const std::vector<CatalogueCategory> catalogue = buildCatalogue();
    return catalogue;
}

} // namespace make_demo
