/*
 * Builds a Game.ini and its pictures in a temporary folder, opens the main window on them, and
 * drives and inspects that window by image and panel names. A test fills `ini`, usually through
 * writeSkin, which also saves the file; showWindow then creates the window, and only after that
 * can the hover, click and query helpers be used. Picture file names link the two halves: the
 * names given out while the skin is written are what the queries read back from the images.
 */
#include "support/main_window_fixture.h"

#include "platform/cp1251.h"
#include "platform/picture.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

// Sections and keys keep the order in which they were first set, and names are compared
// case-sensitively. Setting an existing key replaces its value in place, so a test can change one
// entry after writeSkin without moving it or adding a duplicate.
IniBuilder& IniBuilder::set(const QString& section, const QString& key, const QString& value)
{
    auto it = std::find_if(sections_.begin(), sections_.end(), [&](const auto& s) { return s.first == section; });
    if (it == sections_.end()) {
        sections_.push_back({section, {}});
        // push_back may move the vector's storage, so the iterator is taken afresh.
        it = std::prev(sections_.end());
    }
    for (auto& entry : it->second) {
        if (entry.first == key) {
            entry.second = value;
            return *this;
        }
    }
    it->second.push_back({key, value});
    return *this;
}

// Only the entry goes: a section left without keys still has its header written. An unknown
// section or key changes nothing.
IniBuilder& IniBuilder::remove(const QString& section, const QString& key)
{
    for (auto& s : sections_) {
        if (s.first == section)
            std::erase_if(s.second, [&](const auto& entry) { return entry.first == key; });
    }
    return *this;
}

void IniBuilder::write(const QString& path) const
{
    QString text;
    for (const auto& [section, entries] : sections_) {
        text += QStringLiteral("[%1]\r\n").arg(section);
        for (const auto& [key, value] : entries)
            text += key + QLatin1Char('=') + value + QStringLiteral("\r\n");
        text += QStringLiteral("\r\n");
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    // value() throws if the encoder returns nothing, so a test does not carry on with text that
    // was never written.
    file.write(platform::encodeCp1251(text).value());
}

MainWindowTest::MainWindowTest()
{
    platform::setErrorReporter(&errors);
}

MainWindowTest::~MainWindowTest()
{
    // The window goes first, while the reporter is still registered, so an error raised during its
    // destruction is still recorded. The reporter is a member of this fixture and must not stay
    // registered after it.
    window.reset();
    platform::setErrorReporter(nullptr);
}

QString MainWindowTest::makePicture(const QString& fileName, QColor color, QSize size)
{
    const QString path = dir.filePath(fileName);
    // An existing file is reused as it is: a second call with the same name ignores its colour and
    // size.
    if (!QFileInfo::exists(path)) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(color);
        picture.save(path, "BMP");
    }
    return path;
}

QString MainWindowTest::itemFile(int category, int item)
{
    return QStringLiteral("c%1i%2.bmp").arg(category).arg(item);
}

void MainWindowTest::writeSkin(int categories, int items)
{
    const QString main = QStringLiteral("Main");
    ini.set(main, QStringLiteral("BackGroundPicture"),
            makePicture(QStringLiteral("background.bmp"), QColor(200, 230, 255)));
    const QStringList buttons = {"Game1", "Game2", "Game3", "Game4", "Close", "Back", "Change", "Yes", "No", "Ok"};
    for (int index = 0; index < buttons.size(); ++index) {
        const QString& button = buttons[index];
        for (const QString& look : {QString(), QStringLiteral("Over"), QStringLiteral("Press")}) {
            const QString key = button + QStringLiteral("Button") + look;
            // Key and file share a name, such as YesButtonOver and YesButtonOver.bmp. Hues are 36
            // degrees apart, from 0 for Game1 to 324 for Ok. Over and Press have the same colour,
            // so only the file name tells them apart.
            ini.set(main, key,
                    makePicture(key + QStringLiteral(".bmp"),
                                QColor::fromHsv(index * 36, 200, look.isEmpty() ? 200 : 255)));
        }
    }
    ini.set(main, QStringLiteral("TextFont"), QStringLiteral("Comic Sans MS"));
    ini.set(main, QStringLiteral("TextSize"), QStringLiteral("20"));
    ini.set(main, QStringLiteral("TextColor"), QStringLiteral("$FF"));
    ini.set(main, QStringLiteral("Result1"), QStringLiteral("Отлично!"));
    ini.set(main, QStringLiteral("Result2"), QStringLiteral("Хорошо!"));
    ini.set(main, QStringLiteral("Result3"), QStringLiteral("Попробуй ещё."));
    ini.set(main, QStringLiteral("CategoryCount"), QString::number(categories));
    for (int game = 1; game <= 4; ++game) {
        const QString section = QStringLiteral("Game%1").arg(game);
        ini.set(section, QStringLiteral("Info"), QStringLiteral("Описание игры %1").arg(game));
        ini.set(section, QStringLiteral("Repeat"), QStringLiteral("3"));
        ini.set(section, QStringLiteral("Time1"), QStringLiteral("10"));
        ini.set(section, QStringLiteral("Time2"), QStringLiteral("20"));
    }
    for (int category = 1; category <= categories; ++category) {
        ini.set(QStringLiteral("Category"), QStringLiteral("Category%1ItemsCount").arg(category),
                QString::number(items));
        for (int item = 1; item <= items; ++item) {
            const QString section = QStringLiteral("Category%1").arg(category);
            // The hue shows the category and the brightness the item: category 2, item 3 gets hue
            // 80 and value 120. Hues repeat from category 10 on, and the value stays within 255 up
            // to item 9 (240).
            ini.set(section, QStringLiteral("Item%1File").arg(item),
                    makePicture(itemFile(category, item), QColor::fromHsv((category * 40) % 360, 255, 60 + item * 20)));
            ini.set(section, QStringLiteral("Item%1Name").arg(item),
                    QStringLiteral("Имя %1-%2").arg(category).arg(item));
        }
    }
    // Later changes to `ini` reach the file only through another writeIni.
    writeIni();
}

void MainWindowTest::showWindow(QSize desktopSize)
{
    // Kept in the member because the window is given a function that reads it at each call, so a
    // test can change `desktop` while the window is open.
    desktop = desktopSize;
    const auto countedRead = [this](const QString& section, const QString& key) {
        ++iniReads;
        return platform::ini::readValue(iniPath(), section, key);
    };
    window = std::make_unique<T_Main>(MainWindowServices {clock,
                                                          pictures,
                                                          iniPath(),
                                                          [this] { return desktop; },
                                                          predecodeCatalogue,
                                                          nullptr,
                                                          {},
                                                          childSettings,
                                                          countedRead});
    window->show();
}

QString MainWindowTest::shown(const QString& imageName)
{
    const platform::Picture& picture = img(imageName).picture();
    return picture.isNull() ? QString() : QFileInfo(picture.sourcePath).fileName();
}

std::pair<int, int> MainWindowTest::shownItem(const QString& imageName)
{
    // The inverse of itemFile, so both must change together: c3i12.bmp gives {3, 12}, while
    // background.bmp does not match. Numbering starts at 1, which leaves {0, 0} free to mean none.
    static const QRegularExpression pattern(QStringLiteral("^c(\\d+)i(\\d+)\\.bmp$"));
    const auto match = pattern.match(shown(imageName));
    if (!match.hasMatch())
        return {0, 0};
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

QString MainWindowTest::visibleScreen()
{
    QStringList visible;
    for (const char* name : {"paMenu", "paGame1", "paGame2", "paGame3", "paGame4", "paInfo"}) {
        // isHidden looks at the panel's own state, not at whether its parents are on screen.
        // Several open panels are joined in the order listed, as in "paMenu,paInfo".
        if (!window->panel(QString::fromLatin1(name)).isHidden())
            visible << QString::fromLatin1(name);
    }
    return visible.join(QLatin1Char(','));
}

void MainWindowTest::hover(const QString& imageName)
{
    auto& target = img(imageName);
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), target.mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Delivered straight to the image and handled before the call returns, without moving the real
    // pointer.
    QApplication::sendEvent(&target, &move);
}

void MainWindowTest::click(const QString& imageName)
{
    QTest::mouseClick(&img(imageName), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
}

void MainWindowTest::startPlay(int game)
{
    // Sets the game directly instead of going through the menu; it must be in place before the
    // click on Yes. The half second passes on the manual clock, not in real time.
    window->panel(QStringLiteral("paInfo")).tag = game;
    click(QStringLiteral("imYes"));
    advance(500);
}
