<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BuilderText</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>  skipped %1: its name has characters Windows-1251 cannot hold (%2); rename the file</source>
        <translation>  пропущен %1: в имени есть знаки, которых нет в Windows-1251 (%2); переименуйте файл</translation>
    </message>
    <message>
        <source>  skipped %1: %2 exists; add --force to write over it</source>
        <translation>  пропущен %1: %2 уже есть; добавьте --force, чтобы записать поверх</translation>
    </message>
    <message>
        <source>  skipped %1: cannot be read as a picture (%2)</source>
        <translation>  пропущен %1: не читается как картинка (%2)</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>no pictures in the subfolders of %1 (one subfolder per category)</source>
        <translation>во вложенных папках %1 нет картинок (нужна одна папка на категорию)</translation>
    </message>
    <message>
        <source>  %1 has no picture that could be used; the category is left out</source>
        <translation>  в %1 нет ни одной пригодной картинки; категория пропущена</translation>
    </message>
    <message>
        <source>wrote %1: %2, %3</source>
        <translation>записан %1: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n categories</source>
        <translation>
            <numerusform>%n категория</numerusform>
            <numerusform>%n категории</numerusform>
            <numerusform>%n категорий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n картинка</numerusform>
            <numerusform>%n картинки</numerusform>
            <numerusform>%n картинок</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 exists and is not a folder</source>
        <translation>%1 уже есть, и это не папка</translation>
    </message>
    <message>
        <source>the output folder %1 is not empty; choose a new folder or add --force to write over its files</source>
        <translation>папка %1 не пуста; выберите новую папку или добавьте --force, чтобы записать поверх её файлов</translation>
    </message>
    <message numerus="yes">
        <source>, %n files skipped or missing</source>
        <translation>
            <numerusform>, %n файл пропущен или не найден</numerusform>
            <numerusform>, %n файла пропущено или не найдено</numerusform>
            <numerusform>, %n файлов пропущено или не найдено</numerusform>
        </translation>
    </message>
    <message>
        <source>Check it with: picture-games-check &quot;%1&quot;</source>
        <translation>Проверить: picture-games-check &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Play it with: picture-games &quot;%1&quot;</source>
        <translation>Играть: picture-games &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No skin found beside the program; Game.ini gets the catalogue alone (add --skin FOLDER).</source>
        <translation>Рядом с программой не найдено оформление; в Game.ini будет только каталог (добавьте --skin ПАПКА).</translation>
    </message>
    <message>
        <source>  the skin picture %1=%2 was not found; the key is left as it was</source>
        <translation>  картинка оформления %1=%2 не найдена; ключ оставлен как был</translation>
    </message>
    <message>
        <source>  cannot copy the skin picture %1 into %2</source>
        <translation>  не удаётся скопировать картинку оформления %1 в %2</translation>
    </message>
    <message>
        <source>usage: picture-games-catalogue [--merge EXISTING/Game.ini | --skin FOLDER] [--fit] [--force] SOURCE_FOLDER OUTPUT_FOLDER
Writes OUTPUT_FOLDER/Game.ini and OUTPUT_FOLDER/Pictures from SOURCE_FOLDER, which holds one
subfolder per category (sorted by name) of pictures (sorted by name; the item name is the
file name without extension, underscores as spaces). Pictures become square JPEGs of at most
1024 pixels, their middle cut out. The output carries a skin (background, buttons, texts), by default
the demo installed with the game, so that picture-games OUTPUT_FOLDER plays it at once.
  --merge FILE   copy FILE with its CategoryCount and Category sections replaced, and the
                 pictures its [Main] keys name
  --skin FOLDER  the same with FOLDER/Game.ini
  --fit          keep pictures whole, their sides filled with the background&apos;s colour
  --force        write into a non-empty OUTPUT_FOLDER, over existing files
Exit status: 0 written, 1 written with pictures skipped, 2 nothing written.
</source>
        <translation>использование: picture-games-catalogue [--merge ИМЕЮЩИЙСЯ/Game.ini | --skin ПАПКА] [--fit] [--force] ИСХОДНАЯ_ПАПКА НОВАЯ_ПАПКА
Записывает НОВАЯ_ПАПКА/Game.ini и НОВАЯ_ПАПКА/Pictures из ИСХОДНОЙ_ПАПКИ, в которой на каждую
категорию своя вложенная папка (по порядку имён) с картинками (по порядку имён; название
картинки — имя файла без расширения, подчёркивания заменяются пробелами). Картинки
сохраняются квадратными в JPEG не больше 1024 точек, из них вырезается середина. В новую
папку переносится оформление (фон, кнопки, тексты), по умолчанию демонстрационное,
установленное с игрой, так что picture-games НОВАЯ_ПАПКА сразу в неё играет.
  --merge ФАЙЛ   скопировать ФАЙЛ, заменив в нём CategoryCount и разделы Category, и картинки,
                 названные в его ключах [Main]
  --skin ПАПКА   то же с ПАПКА/Game.ini
  --fit          вписывать картинки целиком, заполняя края цветом фона
  --force        писать в непустую НОВУЮ_ПАПКУ поверх имеющихся файлов
Код выхода: 0 — записано, 1 — записано, но часть картинок пропущена, 2 — ничего не записано.
</translation>
    </message>
    <message>
        <source>  the sound %1 could not be copied; the picture has none</source>
        <translation>  звук %1 не удалось скопировать; у картинки его нет</translation>
    </message>
    <message>
        <source>  skipped %1/%2: no picture of the same name to give the sound to</source>
        <translation>  пропущен %1/%2: нет картинки с тем же именем, которой принадлежал бы этот звук</translation>
    </message>
    <message>
        <source>the skin cannot be merged</source>
        <translation>оформление не удаётся объединить с каталогом</translation>
    </message>
</context>
<context>
    <name>CatalogueText</name>
    <message numerus="yes">
        <source>%1 needs at least %n categories; the catalogue has %2</source>
        <translation>
            <numerusform>Для игры «%1» нужна хотя бы %n категория, а в каталоге их %2</numerusform>
            <numerusform>Для игры «%1» нужны хотя бы %n категории, а в каталоге их %2</numerusform>
            <numerusform>Для игры «%1» нужно хотя бы %n категорий, а в каталоге их %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 needs at least 1 picture in category %2; it has %3</source>
        <translation>Для игры «%1» нужна хотя бы 1 картинка в категории %2, а в ней их %3</translation>
    </message>
    <message>
        <source>Match the category</source>
        <translation>Подбери по смыслу</translation>
    </message>
    <message>
        <source>Find the pair</source>
        <translation>Найди пару</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs at least %n pictures in category %2, drawn %n times on this board; it has %3</source>
        <translation>
            <numerusform>Для игры «%1» нужна хотя бы %n картинка в категории %2: на этом поле она выпала %n раз, а в ней картинок %3</numerusform>
            <numerusform>Для игры «%1» нужны хотя бы %n картинки в категории %2: на этом поле она выпала %n раза, а в ней картинок %3</numerusform>
            <numerusform>Для игры «%1» нужно хотя бы %n картинок в категории %2: на этом поле она выпала %n раз, а в ней картинок %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Odd one out</source>
        <translation>Что лишнее?</translation>
    </message>
    <message>
        <source>%1 needs at least 3 pictures in every category; category %2 has %3</source>
        <translation>Для игры «%1» в каждой категории нужно хотя бы 3 картинки, а в категории %2 их %3</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Что изменилось?</translation>
    </message>
</context>
<context>
    <name>CheckerText</name>
    <message>
        <source>missing: the game reads 0 items, and every game that draws this category shows an error message</source>
        <translation>нет ключа: игра читает 0 картинок, и каждая игра, которой выпадет эта категория, покажет сообщение об ошибке</translation>
    </message>
    <message>
        <source>all missing: the game reads 0 items, and every game that draws these categories shows an error message</source>
        <translation>нет всех этих ключей: игра читает 0 картинок, и каждая игра, которой выпадет одна из этих категорий, покажет сообщение об ошибке</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number the game reads (it reads 0): every game that draws category %2 shows an error message</source>
        <translation>«%1» — не число, понятное игре (она читает 0): каждая игра, которой выпадет категория %2, покажет сообщение об ошибке</translation>
    </message>
    <message>
        <source>category %1 has %2 items: every game that draws it shows an error message</source>
        <translation>в категории %1 картинок: %2 — каждая игра, которой она выпадет, покажет сообщение об ошибке</translation>
    </message>
    <message numerus="yes">
        <source>section missing: none of the %n pictures of category %1 can be loaded</source>
        <translation>
            <numerusform>нет раздела: %n картинку категории %1 нельзя загрузить</numerusform>
            <numerusform>нет раздела: ни одну из %n картинок категории %1 нельзя загрузить</numerusform>
            <numerusform>нет раздела: ни одну из %n картинок категории %1 нельзя загрузить</numerusform>
        </translation>
    </message>
    <message>
        <source>missing: games 2 to 4 show an error message when they draw this item; game 1 shows the name instead</source>
        <translation>нет ключа: игры 2–4 покажут сообщение об ошибке, когда им выпадет эта картинка; игра 1 покажет вместо неё название</translation>
    </message>
    <message>
        <source>all missing: games 2 to 4 show an error message when they draw these items; game 1 shows the name instead</source>
        <translation>нет всех этих ключей: игры 2–4 покажут сообщение об ошибке, когда им выпадет одна из этих картинок; игра 1 покажет вместо неё название</translation>
    </message>
    <message>
        <source>empty: games 2 to 4 show an error message when they draw this item; game 1 shows the name instead</source>
        <translation>пустое значение: игры 2–4 покажут сообщение об ошибке, когда им выпадет эта картинка; игра 1 покажет вместо неё название</translation>
    </message>
    <message>
        <source>missing: if the picture cannot be loaded, game 1 shows an empty tile instead of the name</source>
        <translation>нет ключа: если картинку нельзя загрузить, игра 1 покажет пустую клетку вместо названия</translation>
    </message>
    <message>
        <source>all missing: if the picture cannot be loaded, game 1 shows an empty tile instead of the name</source>
        <translation>нет всех этих ключей: если картинку нельзя загрузить, игра 1 покажет пустую клетку вместо названия</translation>
    </message>
    <message>
        <source>this text looks like UTF-8; save the file in Windows-1251 (the game would show wrong letters)</source>
        <translation>этот текст похож на UTF-8; сохраните файл в Windows-1251 (иначе игра покажет не те буквы)</translation>
    </message>
    <message>
        <source>missing: %1</source>
        <translation>нет ключа: %1</translation>
    </message>
    <message>
        <source>empty: %1</source>
        <translation>пустое значение: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number the game reads (it reads 0): %2</source>
        <translation>«%1» — не число, понятное игре (она читает 0): %2</translation>
    </message>
    <message>
        <source>the button shows an error message when it is hovered</source>
        <translation>кнопка покажет сообщение об ошибке, когда на неё наведут указатель</translation>
    </message>
    <message>
        <source>the button shows an error message when it is pressed, and its action does not follow</source>
        <translation>кнопка покажет сообщение об ошибке, когда её нажмут, и её действие не выполнится</translation>
    </message>
    <message>
        <source>an error message appears at start-up and the menu is not shown</source>
        <translation>при запуске появится сообщение об ошибке, и меню не покажется</translation>
    </message>
    <message>
        <source>the information and result texts are shown in the default font</source>
        <translation>описания игр и результаты будут показаны шрифтом по умолчанию</translation>
    </message>
    <message>
        <source>the information and result texts are shown at the default size</source>
        <translation>описания игр и результаты будут показаны размером по умолчанию</translation>
    </message>
    <message>
        <source>the information and result texts are black</source>
        <translation>описания игр и результаты будут чёрными</translation>
    </message>
    <message>
        <source>the result screen shows only the time for this verdict</source>
        <translation>при этой оценке экран результата покажет только время</translation>
    </message>
    <message>
        <source>the catalogue has no categories, so no game can draw a board</source>
        <translation>в каталоге нет категорий, и ни одна игра не сможет составить поле</translation>
    </message>
    <message>
        <source>the information screen shows no text</source>
        <translation>на экране с описанием игры не будет текста</translation>
    </message>
    <message>
        <source>the game reads 0 tasks, so a play never ends by its tasks (the first wrong click ends it, a right one first makes it endless)</source>
        <translation>игра читает 0 заданий, и игра не закончится по числу заданий (первый неверный щелчок закончит её, а если первый щелчок верный, она станет бесконечной)</translation>
    </message>
    <message>
        <source>the game reads 0 seconds, so Result1 is given only within the first second</source>
        <translation>игра читает 0 секунд, и Result1 будет показан, только если уложиться в первую секунду</translation>
    </message>
    <message>
        <source>the game reads 0 seconds, so every play longer than Time1 gets Result3</source>
        <translation>игра читает 0 секунд, и каждая игра дольше Time1 получит Result3</translation>
    </message>
    <message>
        <source>match the category</source>
        <translation>подбери по смыслу</translation>
    </message>
    <message>
        <source>find the pair</source>
        <translation>найди пару</translation>
    </message>
    <message>
        <source>odd one out</source>
        <translation>что лишнее?</translation>
    </message>
    <message>
        <source>what changed</source>
        <translation>что изменилось?</translation>
    </message>
    <message numerus="yes">
        <source>game %1 (%2) needs at least %n categories; the catalogue has %3, so the game shows an error message instead of a board</source>
        <translation>
            <numerusform>для игры %1 («%2») нужна хотя бы %n категория, а в каталоге их %3, поэтому вместо поля игра покажет сообщение об ошибке</numerusform>
            <numerusform>для игры %1 («%2») нужны хотя бы %n категории, а в каталоге их %3, поэтому вместо поля игра покажет сообщение об ошибке</numerusform>
            <numerusform>для игры %1 («%2») нужно хотя бы %n категорий, а в каталоге их %3, поэтому вместо поля игра покажет сообщение об ошибке</numerusform>
        </translation>
    </message>
    <message>
        <source>on about %1% of boards</source>
        <translation>примерно на %1% полей</translation>
    </message>
    <message>
        <source>on about 1 board in %1</source>
        <translation>примерно на 1 поле из %1</translation>
    </message>
    <message>
        <source> (every board: the catalogue has one category)</source>
        <translation> (на каждом поле: в каталоге одна категория)</translation>
    </message>
    <message>
        <source> (occasionally, %1)</source>
        <translation> (изредка, %1)</translation>
    </message>
    <message>
        <source> (often, %1)</source>
        <translation> (часто, %1)</translation>
    </message>
    <message numerus="yes">
        <source>game 2 (find the pair) draws the categories of a board&apos;s 8 pictures independently, and category %1 has only %n items: a board that draws it more often than that shows an error message%2; give it at least 8 items</source>
        <translation>
            <numerusform>игра 2 («найди пару») выбирает категории 8 картинок поля независимо, а в категории %1 всего %n картинка: поле, на котором она выпадет чаще, покажет сообщение об ошибке%2; дайте ей хотя бы 8 картинок</numerusform>
            <numerusform>игра 2 («найди пару») выбирает категории 8 картинок поля независимо, а в категории %1 всего %n картинки: поле, на котором она выпадет чаще, покажет сообщение об ошибке%2; дайте ей хотя бы 8 картинок</numerusform>
            <numerusform>игра 2 («найди пару») выбирает категории 8 картинок поля независимо, а в категории %1 всего %n картинок: поле, на котором она выпадет чаще, покажет сообщение об ошибке%2; дайте ей хотя бы 8 картинок</numerusform>
        </translation>
    </message>
    <message>
        <source>game 3 (odd one out) needs at least 3 items in every category; category %1 has %2, so the game shows an error message</source>
        <translation>для игры 3 («что лишнее?») в каждой категории нужно хотя бы 3 картинки, а в категории %1 их %2, поэтому игра покажет сообщение об ошибке</translation>
    </message>
    <message>
        <source>is %1, below 1: a play never ends by its tasks (the first wrong click ends it, a right one first makes it endless)</source>
        <translation>равно %1, меньше 1: игра не закончится по числу заданий (первый неверный щелчок закончит её, а если первый щелчок верный, она станет бесконечной)</translation>
    </message>
    <message numerus="yes">
        <source>Time1 (%1) is above Time2 (%n): Result2 is never given; a play gets Result1 up to %n seconds and Result3 after that</source>
        <translation>
            <numerusform>Time1 (%1) больше Time2 (%n): Result2 никогда не будет показан; игра получит Result1 до %n секунды и Result3 после</numerusform>
            <numerusform>Time1 (%1) больше Time2 (%n): Result2 никогда не будет показан; игра получит Result1 до %n секунд и Result3 после</numerusform>
            <numerusform>Time1 (%1) больше Time2 (%n): Result2 никогда не будет показан; игра получит Result1 до %n секунд и Result3 после</numerusform>
        </translation>
    </message>
    <message>
        <source>not read by the game</source>
        <translation>игра это не читает</translation>
    </message>
    <message>
        <source>not read by the game: CategoryCount is %1</source>
        <translation>игра это не читает: CategoryCount равно %1</translation>
    </message>
    <message>
        <source>not read by the game: %1 is %2</source>
        <translation>игра это не читает: %1 равно %2</translation>
    </message>
    <message>
        <source>section not read by the game</source>
        <translation>игра не читает этот раздел</translation>
    </message>
    <message>
        <source>section not read by the game: CategoryCount is %1</source>
        <translation>игра не читает этот раздел: CategoryCount равно %1</translation>
    </message>
    <message>
        <source>appears again; the game reads only the first one, at line %1, so this value is never read</source>
        <translation>встречается снова; игра читает только первый, в строке %1, так что это значение не читается</translation>
    </message>
    <message>
        <source>a second [%1]; the game reads only the first one, at line %2, so the keys here are never read</source>
        <translation>второй раздел [%1]; игра читает только первый, в строке %2, так что ключи здесь не читаются</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be loaded: %2</source>
        <translation>«%1» нельзя загрузить: %2</translation>
    </message>
    <message>
        <source>Errors (the player will meet these)</source>
        <translation>Ошибки (с ними столкнётся игрок)</translation>
    </message>
    <message>
        <source>Warnings (likely mistakes the game survives)</source>
        <translation>Предупреждения (вероятные промахи, с которыми игра справится)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Замечания</translation>
    </message>
    <message>
        <source> (line %1)</source>
        <translation> (строка %1)</translation>
    </message>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: не удаётся прочитать: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n ошибка</numerusform>
            <numerusform>%n ошибки</numerusform>
            <numerusform>%n ошибок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n предупреждение</numerusform>
            <numerusform>%n предупреждения</numerusform>
            <numerusform>%n предупреждений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n замечание</numerusform>
            <numerusform>%n замечания</numerusform>
            <numerusform>%n замечаний</numerusform>
        </translation>
    </message>
    <message>
        <source>The game can use this file.</source>
        <translation>Игра может работать с этим файлом.</translation>
    </message>
    <message>
        <source>Fix the errors before giving this file to players.</source>
        <translation>Исправьте ошибки, прежде чем давать этот файл игрокам.</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>missing ([%1] has no key %2; the game reads an empty text)</source>
        <translation>нет ([%1] не содержит ключа %2; игра читает пустой текст)</translation>
    </message>
    <message>
        <source>(missing)</source>
        <translation>(нет ключа)</translation>
    </message>
    <message>
        <source>(not a number the game converts)</source>
        <translation>(не число, понятное игре)</translation>
    </message>
    <message>
        <source>usage: picture-games-check [--json] [FOLDER | FOLDER/Game.ini]
       picture-games-check get SECTION KEY [FOLDER | FOLDER/Game.ini]
Checks the Game.ini of a game folder (default: the current folder) as the game
started on that folder reads it: relative picture paths resolve against the folder.
Exit status: 0 no errors (warnings allowed), 1 errors, 2 file cannot be read.
</source>
        <translation>использование: picture-games-check [--json] [ПАПКА | ПАПКА/Game.ini]
               picture-games-check get РАЗДЕЛ КЛЮЧ [ПАПКА | ПАПКА/Game.ini]
Проверяет Game.ini папки с игрой (по умолчанию текущей папки) так, как его читает игра,
запущенная с этой папкой: относительные пути к картинкам отсчитываются от папки.
Код выхода: 0 — ошибок нет (предупреждения возможны), 1 — есть ошибки, 2 — файл не читается.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be loaded: %2 (a path that starts with a drive letter names a place on the computer the catalogue was made on; copy the picture into the game folder and write its path relative to it, e.g. Pictures\Cat.jpg)</source>
        <translation>«%1» нельзя загрузить: %2 (путь, начинающийся с буквы диска, указывает место на компьютере, где делали каталог; скопируйте картинку в папку с игрой и запишите путь относительно неё, например Pictures\Cat.jpg)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be loaded: %2 (looked for %3: the game resolves relative paths against its game folder, here %4)</source>
        <translation>«%1» нельзя загрузить: %2 (искали %3: игра отсчитывает относительные пути от своей папки, здесь это %4)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; found as %2; Windows would find it, other systems only through this program&apos;s fallback; several names differ only in case there, and the first in sorted order is taken</source>
        <translation>«%1» найден как %2; Windows нашла бы его, другие системы — только благодаря запасному поиску этой программы; там несколько имён отличаются лишь регистром букв, и берётся первое по порядку</translation>
    </message>
    <message>
        <source>&quot;%1&quot; found as %2; Windows would find it, other systems only through this program&apos;s fallback</source>
        <translation>«%1» найден как %2; Windows нашла бы его, другие системы — только благодаря запасному поиску этой программы</translation>
    </message>
    <message>
        <source>on the menu and the information screen of game 1</source>
        <translation>в меню и на экране с описанием игры 1</translation>
    </message>
    <message>
        <source>on the menu and the information screen of game 2</source>
        <translation>в меню и на экране с описанием игры 2</translation>
    </message>
    <message>
        <source>on the menu and the information screen of game 3</source>
        <translation>в меню и на экране с описанием игры 3</translation>
    </message>
    <message>
        <source>on the menu and the information screen of game 4</source>
        <translation>в меню и на экране с описанием игры 4</translation>
    </message>
    <message>
        <source>on the menu</source>
        <translation>в меню</translation>
    </message>
    <message>
        <source>on every game screen</source>
        <translation>на экране каждой игры</translation>
    </message>
    <message>
        <source>on the screen of game 4</source>
        <translation>на экране игры 4</translation>
    </message>
    <message>
        <source>on the information screen</source>
        <translation>на экране с описанием игры</translation>
    </message>
    <message>
        <source>on the result screen</source>
        <translation>на экране результата</translation>
    </message>
    <message>
        <source>the button shows an error message when it is shown (%1), and that screen does not open</source>
        <translation>кнопка покажет сообщение об ошибке, когда появится (%1), и этот экран не откроется</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number the game reads: %2</source>
        <translation>«%1» — не число, которое игра может прочитать: %2</translation>
    </message>
    <message>
        <source>scanning is off</source>
        <translation>перебор выключен</translation>
    </message>
    <message>
        <source>is %1, below 0: scanning is off (leave the key out or write 0 for that)</source>
        <translation>равно %1, меньше 0: перебор выключен (для этого лучше убрать ключ или написать 0)</translation>
    </message>
    <message>
        <source>is %1 ms, too fast to follow: the focus moves every %2 ms (the value is in milliseconds, 2 seconds is 2000)</source>
        <translation>равно %1 мс, слишком быстро: выделение переходит раз в %2 мс (значение в миллисекундах, 2 секунды — это 2000)</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;: only 1 switches it on, so %2</source>
        <translation>равно «%1»: включает только 1, поэтому %2</translation>
    </message>
    <message>
        <source>speech has the normal speed</source>
        <translation>речь звучит с обычной скоростью</translation>
    </message>
    <message>
        <source>is %1, outside %2 to %3: speech has the speed of %4</source>
        <translation>равно %1, вне диапазона от %2 до %3: скорость речи будет %4</translation>
    </message>
    <message>
        <source>the focus frame is orange</source>
        <translation>рамка выделения оранжевая</translation>
    </message>
    <message>
        <source>the focus frame is %1 pixels wide</source>
        <translation>рамка выделения шириной %1 пикселей</translation>
    </message>
    <message>
        <source>is %1, outside 1 to %2: the focus frame is %3 pixels wide</source>
        <translation>равно %1, вне диапазона от 1 до %2: рамка выделения шириной %3 пикселей</translation>
    </message>
    <message>
        <source>the information and result texts are not spoken</source>
        <translation>тексты описания и результата не озвучиваются</translation>
    </message>
    <message>
        <source>picture names are not spoken</source>
        <translation>названия картинок не озвучиваются</translation>
    </message>
    <message>
        <source>nothing is spoken: neither Speak nor SpeakNames is 1</source>
        <translation>ничего не озвучивается: ни Speak, ни SpeakNames не равны 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither 1 nor 0: only 1 keeps a sample from showing the very picture of its answer tile, so game 1 plays as without the key</source>
        <translation>«%1» — не 1 и не 0: только 1 не даёт образцу показывать ту же самую картинку, что и его подходящая плитка, поэтому игра 1 идёт как без этого ключа</translation>
    </message>
    <message>
        <source>the window leaves the desktop&apos;s margin free</source>
        <translation>окно оставляет свободными поля рабочего стола</translation>
    </message>
    <message>
        <source>scanning leaves Close out</source>
        <translation>сканирование пропускает кнопку выхода</translation>
    </message>
    <message>
        <source>the file is saved in %1, which the game cannot read: it finds none of the keys; save the file in Windows-1251</source>
        <translation>файл сохранён в кодировке %1, которую игра не читает: она не найдёт ни одного ключа; сохраните файл в Windows-1251</translation>
    </message>
    <message>
        <source>the file starts with two byte-order marks: the game reads the second as text at the start of the first line, which then does not mean what it says; save the file in Windows-1251</source>
        <translation>файл начинается с двух меток порядка байтов: вторую игра читает как текст в начале первой строки, и та значит уже не то, что написано; сохраните файл в Windows-1251</translation>
    </message>
    <message>
        <source>%1 more lines look like UTF-8 (not listed one by one); save the file in Windows-1251</source>
        <translation>ещё строк, похожих на UTF-8: %1 (по отдельности не перечислены); сохраните файл в Windows-1251</translation>
    </message>
    <message>
        <source>%1 more keys of this section are repeated or never read by the game (not listed one by one)</source>
        <translation>ещё ключей этого раздела, повторённых или не читаемых игрой: %1 (по отдельности не перечислены)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a NUL byte: the game refuses the path (the system would open &quot;%2&quot; instead)</source>
        <translation>в «%1» есть нулевой байт: игра не примет такой путь (система открыла бы вместо него «%2»)</translation>
    </message>
    <message>
        <source>sound &quot;%1&quot; not found</source>
        <translation>звук «%1» не найден</translation>
    </message>
    <message>
        <source>sound &quot;%1&quot; cannot be played: %2</source>
        <translation>звук «%1» не воспроизводится: %2</translation>
    </message>
    <message>
        <source>sound &quot;%1&quot; is %2 KB, above 1024 KB</source>
        <translation>звук «%1» занимает %2 КБ, больше 1024 КБ</translation>
    </message>
    <message>
        <source>sound &quot;%1&quot; lasts over 10 s</source>
        <translation>звук «%1» длится дольше 10 с</translation>
    </message>
    <message>
        <source>&quot;%1&quot; leads out of the game folder through a link, to %2: a copy of the folder lacks it, and the editor leaves it alone; put the file itself into the folder</source>
        <translation>«%1» ведёт по ссылке за пределы папки с игрой, в %2: в копии папки его не будет, и редактор его не трогает; положите в папку сам файл</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;: only 1 switches it on, so recordings play only where names are spoken and their tiles chosen</source>
        <translation>равно «%1»: включает только 1, поэтому записи звучат только там, где произносятся названия, и при выборе картинки</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;: only 0 switches it off, so the recorded names play</source>
        <translation>равно «%1»: выключает только 0, поэтому записанные названия звучат</translation>
    </message>
    <message>
        <source>is &quot;%1&quot;: only 1 (sounds and a mark) or 0 (nothing) is read, so RightSound and WrongSound play alone</source>
        <translation>равно «%1»: игра понимает только 1 (звуки и отметка) или 0 (ничего), поэтому звучат только RightSound и WrongSound</translation>
    </message>
</context>
<context>
    <name>ChildSettings</name>
    <message>
        <source>A child has no setting %1; the settings are %2.</source>
        <translation>У ребёнка нет настройки %1; настройки такие: %2.</translation>
    </message>
    <message>
        <source>%1 is a number of milliseconds, 0 or more (0: off), not &quot;%2&quot;.</source>
        <translation>%1 — это число миллисекунд, 0 или больше (0 — выключено), а не «%2».</translation>
    </message>
    <message>
        <source>%1 is 1 (on) or 0 (off), not &quot;%2&quot;.</source>
        <translation>%1 — это 1 (включено) или 0 (выключено), а не «%2».</translation>
    </message>
</context>
<context>
    <name>CsvFormat</name>
    <message>
        <source>Table for a spreadsheet, separated by semicolons (*.csv)</source>
        <translation>Таблица для электронных таблиц, через точку с запятой (*.csv)</translation>
    </message>
    <message>
        <source>Table for a spreadsheet, separated by commas (*.csv)</source>
        <translation>Таблица для электронных таблиц, через запятую (*.csv)</translation>
    </message>
</context>
<context>
    <name>FileText</name>
    <message>
        <source>there is no such file</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>его не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is not an ordinary file (a device, a pipe or a socket)</source>
        <translation>это не обычный файл (устройство, канал или сокет)</translation>
    </message>
    <message>
        <source>it is %1 MB, larger than the %2 MB a file may be</source>
        <translation>в нём %1 МБ, больше допустимых %2 МБ</translation>
    </message>
    <message>
        <source>it grew beyond the %1 MB a file may be while it was read</source>
        <translation>пока его читали, он вырос больше допустимых %1 МБ</translation>
    </message>
</context>
<context>
    <name>FolderText</name>
    <message>
        <source>%1 was left alone: it lies outside the game folder %2.</source>
        <translation>%1 не тронут: он лежит вне папки с игрой %2.</translation>
    </message>
    <message>
        <source>%1 was left alone: the game folder %2 is gone.</source>
        <translation>%1 не тронут: папки с игрой %2 больше нет.</translation>
    </message>
    <message>
        <source>%1 was left alone: %2 is not a folder.</source>
        <translation>%1 не тронут: %2 — не папка.</translation>
    </message>
    <message>
        <source>%1 was left alone: it is a folder.</source>
        <translation>%1 не тронут: это папка.</translation>
    </message>
    <message>
        <source>%1 was left alone: it is not an ordinary file but a device, a pipe or a socket.</source>
        <translation>%1 не тронут: это не обычный файл, а устройство, канал или сокет.</translation>
    </message>
    <message>
        <source>%1 was not copied: %2.</source>
        <translation>%1 не скопирован: %2.</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2.</source>
        <translation>%1 не удалось удалить: %2.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2.</source>
        <translation>Не удалось создать папку %1: %2.</translation>
    </message>
    <message>
        <source>%1 was left alone: %2 is a link that leads out of the game folder.</source>
        <translation>%1 не тронут: %2 — ссылка, ведущая за пределы папки с игрой.</translation>
    </message>
    <message>
        <source>%1 was left alone: %2 is a link that leads out of the game folder, to %3.</source>
        <translation>%1 не тронут: %2 — ссылка, ведущая за пределы папки с игрой, в %3.</translation>
    </message>
</context>
<context>
    <name>GameArguments</name>
    <message>
        <source>The child&apos;s name is empty.</source>
        <translation>Имя ребёнка пустое.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>usage: picture-games [--child NAME] [FOLDER]
Plays the game of FOLDER, a folder that holds a Game.ini: its pictures are
looked for from that folder. Without FOLDER, the game beside the program.

  --child NAME  record the plays in the results journal under this child
                (made on first use); without it, under &quot;%1&quot;.
</source>
        <translation>использование: picture-games [--child ИМЯ] [ПАПКА]
Запускает игру из ПАПКИ, в которой лежит Game.ini: картинки ищутся от этой папки.
Без ПАПКИ — игру, установленную рядом с программой.

  --child ИМЯ  записывать игры в журнал результатов под именем этого ребёнка
               (он заводится при первой игре); без него — под «%1».
</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>The game folder %1 does not exist.</source>
        <translation>Папка с игрой %1 не найдена.</translation>
    </message>
    <message>
        <source>The folder %1 holds no Game.ini, so it is not a game folder.</source>
        <translation>В папке %1 нет Game.ini, так что это не папка с игрой.</translation>
    </message>
    <message>
        <source>The game cannot read %1: %2.</source>
        <translation>Игра не может прочитать %1: %2.</translation>
    </message>
    <message>
        <source>The game cannot read %1: it is saved in %2. Save it again in Windows-1251.</source>
        <translation>Игра не может прочитать %1: он сохранён в кодировке %2. Сохраните его заново в Windows-1251.</translation>
    </message>
    <message>
        <source>The game of %1 is open for %2. End it and play %3 instead?</source>
        <translation>Открыта игра из папки %1 для ребёнка %2. Закончить её и играть в %3?</translation>
    </message>
    <message>
        <source>The game is open for %1. End %1&apos;s play and start it for %2?</source>
        <translation>Игра открыта для ребёнка %1. Закончить игру ребёнка %1 и начать её для ребёнка %2?</translation>
    </message>
    <message>
        <source>End and start the new game</source>
        <translation>Закончить и начать новую игру</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>Продолжить игру</translation>
    </message>
</context>
<context>
    <name>GameNames</name>
    <message>
        <source>Match the category</source>
        <translation>Подбери по смыслу</translation>
    </message>
    <message>
        <source>Find the pair</source>
        <translation>Найди пару</translation>
    </message>
    <message>
        <source>Odd one out?</source>
        <translation>Что лишнее?</translation>
    </message>
    <message>
        <source>What changed?</source>
        <translation>Что изменилось?</translation>
    </message>
    <message>
        <source>Close (menu)</source>
        <translation>Закрыть (меню)</translation>
    </message>
    <message>
        <source>Back (in a game)</source>
        <translation>Назад (в игре)</translation>
    </message>
    <message>
        <source>Change (&quot;What changed?&quot;)</source>
        <translation>Поменять («Что изменилось?»)</translation>
    </message>
    <message>
        <source>Yes (start the game)</source>
        <translation>Да (начать игру)</translation>
    </message>
    <message>
        <source>No (back to the menu)</source>
        <translation>Нет (назад в меню)</translation>
    </message>
    <message>
        <source>Ok (after the result)</source>
        <translation>Ок (после результата)</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>%1, pointer over it</source>
        <translation>%1, под указателем</translation>
    </message>
    <message>
        <source>%1, pressed</source>
        <translation>%1, нажатая</translation>
    </message>
</context>
<context>
    <name>JournalCommandText</name>
    <message>
        <source>Several children are named %1; rename one of them in the editor&apos;s &quot;Children and results&quot;.</source>
        <translation>Несколько детей зовут %1; переименуйте одного из них в редакторе, в окне «Дети и результаты».</translation>
    </message>
    <message>
        <source>There is no child named %1 in the journal.</source>
        <translation>В журнале нет ребёнка по имени %1.</translation>
    </message>
    <message>
        <source>--set takes KEY=VALUE, for example ScanInterval=2000, not &quot;%1&quot;.</source>
        <translation>--set принимает КЛЮЧ=ЗНАЧЕНИЕ, например ScanInterval=2000, а не «%1».</translation>
    </message>
    <message>
        <source>usage: picture-games-journal list
       picture-games-journal export --csv [--child NAME]
       picture-games-journal export --child NAME FILE
       picture-games-journal import FILE
       picture-games-journal child NAME [--set KEY=VALUE]... [--unset KEY]... [--show]
       picture-games-journal check
The results journal of the picture games.
  list       one line per child: name, number of plays, last play (tab-separated)
  export --csv [--child NAME]
             one row per choice, as CSV in UTF-8 with a header, to standard output
  export --child NAME FILE
             the child&apos;s journal in a file of its own, to take to another computer
  import FILE
             adds what a child&apos;s journal file holds and this journal does not
  child NAME --set KEY=VALUE | --unset KEY | --show
             the child&apos;s own settings, which win over the game folder&apos;s: ScanInterval
             (milliseconds, 0: off), ScanClose, Speak, SpeakNames, RecordedNames and
             Feedback (1: on, 0: off); --show prints them as KEY=VALUE lines
  check      reads the whole journal file and says whether it is sound or damaged
The journal: PICTURE_GAMES_JOURNAL (an SQLite file, or postgresql://USER@HOST/DATABASE;
keep a password in ~/.pgpass), else the game&apos;s journal.sqlite.
Exit status: 0 done (check: sound), 1 not (check: damaged, or it cannot be read).
</source>
        <translation>использование: picture-games-journal list
       picture-games-journal export --csv [--child ИМЯ]
       picture-games-journal export --child ИМЯ ФАЙЛ
       picture-games-journal import ФАЙЛ
       picture-games-journal child ИМЯ [--set КЛЮЧ=ЗНАЧЕНИЕ]... [--unset КЛЮЧ]... [--show]
       picture-games-journal check
Журнал результатов игр с картинками.
  list       по строке на ребёнка: имя, число игр, последняя игра (через табуляцию)
  export --csv [--child ИМЯ]
             по строке на каждый выбор, CSV в UTF-8 с заголовком, в стандартный вывод
  export --child ИМЯ ФАЙЛ
             журнал ребёнка в отдельном файле, чтобы перенести на другой компьютер
  import ФАЙЛ
             добавляет из файла журнала ребёнка то, чего в этом журнале нет
  child ИМЯ --set КЛЮЧ=ЗНАЧЕНИЕ | --unset КЛЮЧ | --show
             собственные настройки ребёнка, которые важнее настроек папки: ScanInterval
             (миллисекунды, 0 — выключено), ScanClose, Speak, SpeakNames, RecordedNames и
             Feedback (1 — включено, 0 — выключено); --show выводит их строками КЛЮЧ=ЗНАЧЕНИЕ
  check      читает весь файл журнала и говорит, цел он или повреждён
Журнал: PICTURE_GAMES_JOURNAL (файл SQLite или postgresql://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР/БАЗА;
пароль храните в ~/.pgpass), иначе journal.sqlite игры.
Код возврата: 0 сделано (check: журнал цел), 1 нет (check: повреждён или не читается).
</translation>
    </message>
    <message>
        <source>The journal %1 answers.</source>
        <translation>Журнал %1 отвечает.</translation>
    </message>
    <message>
        <source>There is no journal at %1 yet.</source>
        <translation>Журнала %1 пока нет.</translation>
    </message>
    <message>
        <source>The journal %1 is damaged: %2</source>
        <translation>Журнал %1 повреждён: %2</translation>
    </message>
    <message>
        <source>The journal %1 is sound.</source>
        <translation>Журнал %1 цел.</translation>
    </message>
</context>
<context>
    <name>JournalPlace</name>
    <message>
        <source>Write the server as postgresql://USER@HOST/DATABASE.</source>
        <translation>Запишите сервер так: postgresql://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР/БАЗА.</translation>
    </message>
    <message>
        <source>Leave the password out: it is read from ~/.pgpass on this computer.</source>
        <translation>Пароль не пишите: он берётся из ~/.pgpass на этом компьютере.</translation>
    </message>
    <message>
        <source>The address needs a user and a server: postgresql://USER@HOST/DATABASE.</source>
        <translation>В адресе нужны пользователь и сервер: postgresql://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР/БАЗА.</translation>
    </message>
    <message>
        <source>The address needs the name of the database after the server: postgresql://USER@HOST/DATABASE.</source>
        <translation>В адресе после сервера нужно имя базы данных: postgresql://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР/БАЗА.</translation>
    </message>
</context>
<context>
    <name>JournalText</name>
    <message>
        <source>The results journal %1 cannot be used: %2</source>
        <translation>Журнал результатов %1 недоступен: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>the address is not of the form postgresql://USER@HOST/DATABASE</source>
        <translation>адрес не имеет вида postgresql://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР/БАЗА</translation>
    </message>
    <message>
        <source>the PostgreSQL driver of Qt SQL is not installed (libqt6sql6-psql)</source>
        <translation>драйвер PostgreSQL для Qt SQL не установлен (libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>this SQLite file is not a results journal of this program</source>
        <translation>этот файл SQLite — не журнал результатов этой программы</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>в файл нельзя записывать</translation>
    </message>
    <message>
        <source>A child needs a name.</source>
        <translation>У ребёнка должно быть имя.</translation>
    </message>
    <message>
        <source>There is a child named %1 already.</source>
        <translation>Ребёнок по имени %1 уже есть.</translation>
    </message>
    <message>
        <source>There is no such child.</source>
        <translation>Такого ребёнка нет.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program (journal version %1, this program knows up to %2); it was left as it is</source>
        <translation>он записан более новой версией программы (версия журнала %1, эта программа знает версии до %2); журнал оставлен как есть</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>его не удаётся прочитать</translation>
    </message>
    <message>
        <source>it is not a results journal (%1)</source>
        <translation>это не журнал результатов (%1)</translation>
    </message>
    <message>
        <source>it is not a results journal of this program</source>
        <translation>это не журнал результатов этой программы</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>он повреждён</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Не удаётся записать файл %1: %2</translation>
    </message>
    <message>
        <source>it cannot be replaced</source>
        <translation>его нельзя заменить</translation>
    </message>
    <message>
        <source>%1 was not imported: %2. Nothing was changed.</source>
        <translation>%1 не импортирован: %2. Ничего не изменено.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>такого файла нет</translation>
    </message>
    <message numerus="yes">
        <source>%n play(s) added.</source>
        <translation>
            <numerusform>Добавлена %n игра.</numerusform>
            <numerusform>Добавлено %n игры.</numerusform>
            <numerusform>Добавлено %n игр.</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal had another child named %1; the imported one is kept apart under the same name and can be renamed.</source>
        <translation>В журнале уже был другой ребёнок по имени %1; импортированный сохранён отдельно под тем же именем, его можно переименовать.</translation>
    </message>
    <message>
        <source>The results journal %1 cannot be written: %2</source>
        <translation>Не удаётся записать журнал результатов %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is the journal itself.</source>
        <translation>Файл %1 — это сам журнал.</translation>
    </message>
    <message>
        <source>started</source>
        <comment>CSV column: when the play began</comment>
        <translation>начало</translation>
    </message>
    <message>
        <source>child</source>
        <comment>CSV column</comment>
        <translation>ребёнок</translation>
    </message>
    <message>
        <source>game</source>
        <comment>CSV column: the game&apos;s number</comment>
        <translation>игра</translation>
    </message>
    <message>
        <source>folder</source>
        <comment>CSV column: the game folder</comment>
        <translation>папка</translation>
    </message>
    <message>
        <source>play</source>
        <comment>CSV column: the play&apos;s id</comment>
        <translation>занятие</translation>
    </message>
    <message>
        <source>task</source>
        <comment>CSV column: the board&apos;s number in the play</comment>
        <translation>задание</translation>
    </message>
    <message>
        <source>answer</source>
        <comment>CSV column: the picture to find</comment>
        <translation>что найти</translation>
    </message>
    <message>
        <source>chosen</source>
        <comment>CSV column: the picture chosen</comment>
        <translation>что выбрано</translation>
    </message>
    <message>
        <source>right</source>
        <comment>CSV column: 1 when the choice was right</comment>
        <translation>верно</translation>
    </message>
    <message>
        <source>ms</source>
        <comment>CSV column: milliseconds from the board to the choice</comment>
        <translation>мс</translation>
    </message>
    <message>
        <source>input</source>
        <comment>CSV column: mouse, keyboard or switch</comment>
        <translation>ввод</translation>
    </message>
    <message>
        <source>A child cannot be joined with itself.</source>
        <translation>Нельзя объединить ребёнка с самим собой.</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 — не файл</translation>
    </message>
    <message>
        <source>the address holds a password; write it into ~/.pgpass instead (a line HOST:PORT:DATABASE:USER:PASSWORD, readable by you only) and leave it out of the address</source>
        <translation>в адресе записан пароль; запишите его вместо этого в ~/.pgpass (строкой СЕРВЕР:ПОРТ:БАЗА:ПОЛЬЗОВАТЕЛЬ:ПАРОЛЬ, файл доступен только вам) и уберите его из адреса</translation>
    </message>
    <message>
        <source>a play&apos;s child is missing</source>
        <translation>нет ребёнка, к которому относится игра</translation>
    </message>
    <message>
        <source>The results journal %1 cannot be sent to: %2</source>
        <translation>В журнал результатов %1 не удаётся отправить записи: %2</translation>
    </message>
    <message>
        <source>The child named %1 in the file is %2 in this journal; what was added is %2&apos;s.</source>
        <translation>Ребёнок, который в файле записан как %1, в этом журнале называется %2; добавленное записано на %2.</translation>
    </message>
    <message>
        <source>Nothing could be copied from %1: %2</source>
        <translation>Из %1 ничего не удалось скопировать: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n play(s) copied from the damaged journal.</source>
        <translation>
            <numerusform>Из повреждённого журнала скопирована %n игра.</numerusform>
            <numerusform>Из повреждённого журнала скопированы %n игры.</numerusform>
            <numerusform>Из повреждённого журнала скопировано %n игр.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be written to the results journal %1 before the game closed: %2</source>
        <translation>
            <numerusform>%n запись не удалось записать в журнал результатов %1 до закрытия игры: %2</numerusform>
            <numerusform>%n записи не удалось записать в журнал результатов %1 до закрытия игры: %2</numerusform>
            <numerusform>%n записей не удалось записать в журнал результатов %1 до закрытия игры: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>A child&apos;s name can be at most %1 characters long.</source>
        <translation>Имя ребёнка может быть длиной не более %1 знаков.</translation>
    </message>
</context>
<context>
    <name>MissedByPicture</name>
    <message>
        <source>“%1” mixed up among themselves: %2 of %3</source>
        <translation>«%1» путали между собой: %2 из %3</translation>
    </message>
    <message>
        <source>“%1” confused with “%2”: %3 of %4</source>
        <translation>«%1» путали с «%2»: %3 из %4</translation>
    </message>
</context>
<context>
    <name>OneGameWindow</name>
    <message>
        <source>The game that was open did not end; it stays open.</source>
        <translation>Открытая игра не закрылась; она остаётся открытой.</translation>
    </message>
    <message>
        <source>A game is open already; it was brought to the front.</source>
        <translation>Игра уже открыта; её окно выведено на передний план.</translation>
    </message>
</context>
<context>
    <name>OpenFolder</name>
    <message>
        <source>Open a game folder</source>
        <translation>Открыть папку с игрой</translation>
    </message>
    <message>
        <source>The game could not be started: %1 is missing.</source>
        <translation>Не удалось запустить игру: нет %1.</translation>
    </message>
    <message>
        <source>The folder %1 holds no Game.ini, so it is not a game folder. Choose the folder that holds Game.ini and Pictures.</source>
        <translation>В папке %1 нет Game.ini, так что это не папка с игрой. Выберите папку, в которой лежат Game.ini и Pictures.</translation>
    </message>
</context>
<context>
    <name>PictureText</name>
    <message>
        <source>Cannot load the picture &quot;%1&quot;: %2</source>
        <translation>Не удаётся загрузить картинку «%1»: %2</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>file cannot be read</source>
        <translation>файл не читается</translation>
    </message>
    <message>
        <source>file too large: %1 MB, the limit is %2 MB</source>
        <translation>файл слишком большой: %1 МБ, а можно не больше %2 МБ</translation>
    </message>
    <message>
        <source>file cannot be read: %1</source>
        <translation>файл не читается: %1</translation>
    </message>
    <message>
        <source>no picture file named</source>
        <translation>файл картинки не указан</translation>
    </message>
    <message>
        <source>file name has no extension</source>
        <translation>у имени файла нет расширения</translation>
    </message>
    <message>
        <source>unsupported picture type &quot;%1&quot;</source>
        <translation>неподдерживаемый тип картинки «%1»</translation>
    </message>
    <message>
        <source>file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>не хватает памяти для картинки</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>в картинке нет ни одной точки</translation>
    </message>
    <message>
        <source>damaged EMF data: not an enhanced metafile</source>
        <translation>повреждённые данные EMF: это не расширенный метафайл</translation>
    </message>
    <message>
        <source>damaged EMF data: bad header size</source>
        <translation>повреждённые данные EMF: неверный размер заголовка</translation>
    </message>
    <message>
        <source>damaged EMF data: libemf2svg %1</source>
        <translation>повреждённые данные EMF: libemf2svg — %1</translation>
    </message>
    <message>
        <source>damaged EMF data: libemf2svg could not read it</source>
        <translation>повреждённые данные EMF: libemf2svg не смогла их прочитать</translation>
    </message>
    <message>
        <source>damaged EMF data: the drawing could not be read</source>
        <translation>повреждённые данные EMF: рисунок не читается</translation>
    </message>
    <message>
        <source>damaged ICO data: no icons in the file</source>
        <translation>повреждённые данные ICO: в файле нет значков</translation>
    </message>
    <message>
        <source>damaged ICO data</source>
        <translation>повреждённые данные ICO</translation>
    </message>
    <message>
        <source>took too long</source>
        <translation>чтение заняло слишком много времени</translation>
    </message>
    <message>
        <source>produced too much data</source>
        <translation>получилось слишком много данных</translation>
    </message>
    <message>
        <source>could not start a helper process</source>
        <translation>не удалось запустить вспомогательный процесс</translation>
    </message>
    <message>
        <source>crashed the reader (signal %1)</source>
        <translation>чтение аварийно прервалось (сигнал %1)</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>не удалось прочитать</translation>
    </message>
    <message>
        <source>unsupported JPEG: %1</source>
        <translation>неподдерживаемый JPEG: %1</translation>
    </message>
    <message>
        <source>damaged JPEG data: %1</source>
        <translation>повреждённые данные JPEG: %1</translation>
    </message>
    <message>
        <source>picture has no pixels (%1×%2)</source>
        <translation>в картинке нет точек (%1×%2)</translation>
    </message>
    <message>
        <source>picture too large: %1×%2 pixels, the limit is %3 megapixels</source>
        <translation>картинка слишком большая: %1×%2 точек, а можно не больше %3 мегапикселей</translation>
    </message>
    <message>
        <source>damaged %1 data: %2</source>
        <translation>повреждённые данные %1: %2</translation>
    </message>
    <message>
        <source>damaged WMF data: %1 (error %2)</source>
        <translation>повреждённые данные WMF: %1 (ошибка %2)</translation>
    </message>
    <message>
        <source>libwmf could not start on it</source>
        <translation>libwmf не смогла начать чтение</translation>
    </message>
    <message>
        <source>libwmf could not open it</source>
        <translation>libwmf не смогла их открыть</translation>
    </message>
    <message>
        <source>libwmf could not read it</source>
        <translation>libwmf не смогла их прочитать</translation>
    </message>
    <message>
        <source>damaged WMF data: the picture has no extent</source>
        <translation>повреждённые данные WMF: у картинки нет размеров</translation>
    </message>
    <message>
        <source>libwmf could not draw it</source>
        <translation>libwmf не смогла их нарисовать</translation>
    </message>
    <message>
        <source>damaged WMF data: incomplete answer from libwmf</source>
        <translation>повреждённые данные WMF: libwmf ответила не полностью</translation>
    </message>
    <message>
        <source>damaged WMF data: libwmf %1</source>
        <translation>повреждённые данные WMF: libwmf — %1</translation>
    </message>
    <message>
        <source>damaged WMF data: %1</source>
        <translation>повреждённые данные WMF: %1</translation>
    </message>
    <message>
        <source>record too short for its contents</source>
        <translation>запись короче своего содержимого</translation>
    </message>
    <message>
        <source>polypolygon without polygons</source>
        <translation>набор многоугольников без многоугольников</translation>
    </message>
    <message>
        <source>more objects than the header declares</source>
        <translation>объектов больше, чем указано в заголовке</translation>
    </message>
    <message>
        <source>object number past the object table</source>
        <translation>номер объекта за пределами таблицы объектов</translation>
    </message>
    <message>
        <source>object number names no object</source>
        <translation>по номеру объекта нет объекта</translation>
    </message>
    <message>
        <source>file too short for a metafile header</source>
        <translation>файл короче заголовка метафайла</translation>
    </message>
    <message>
        <source>not a Windows metafile</source>
        <translation>это не метафайл Windows</translation>
    </message>
    <message>
        <source>record shorter than its header</source>
        <translation>запись короче своего заголовка</translation>
    </message>
    <message>
        <source>record runs past the end of the file</source>
        <translation>запись выходит за конец файла</translation>
    </message>
    <message>
        <source>unknown record type</source>
        <translation>неизвестный тип записи</translation>
    </message>
    <message>
        <source>the path names a drive of another computer; write it relative to the game folder, e.g. Pictures\Cat.jpg</source>
        <translation>путь указывает на диск другого компьютера; запишите его относительно папки с игрой, например Pictures\Cat.jpg</translation>
    </message>
    <message>
        <source>the path holds a NUL byte, which would open &quot;%1&quot; instead</source>
        <translation>в пути есть нулевой байт, из-за которого открылся бы «%1»</translation>
    </message>
    <message>
        <source>damaged %1 data: the header claims %2×%3 pixels, far more than %4 bytes can hold (the file is cut short or damaged)</source>
        <translation>повреждённые данные %1: заголовок заявляет %2×%3 точек, намного больше, чем вмещают %4 байт (файл обрезан или испорчен)</translation>
    </message>
    <message>
        <source>picture too large to show: %1×%2 pixels even at the smallest scale for a place of %3×%4</source>
        <translation>картинка слишком велика для показа: %1×%2 точек даже в самом малом масштабе для места %3×%4</translation>
    </message>
    <message>
        <source>was stopped from outside (signal %1)</source>
        <translation>была остановлена извне (сигнал %1)</translation>
    </message>
    <message>
        <source>was stopped, the picture is no longer needed</source>
        <translation>была остановлена: картинка больше не нужна</translation>
    </message>
    <message>
        <source>damaged JPEG data: the header claims %1×%2 pixels, far more than a progressive file of %3 bytes can hold (the file is cut short or damaged)</source>
        <translation>повреждённые данные JPEG: заголовок заявляет %1×%2 точек, намного больше, чем вмещает прогрессивный файл в %3 байт (файл обрезан или испорчен)</translation>
    </message>
    <message>
        <source>the program is not installed completely: its helper for WMF and EMF pictures, %1, is missing or cannot run; install the picture games again</source>
        <translation>программа установлена не полностью: её помощник для картинок WMF и EMF, %1, отсутствует или не запускается; установите игры с картинками заново</translation>
    </message>
    <message>
        <source>not a file but a named pipe</source>
        <translation>это не файл, а именованный канал</translation>
    </message>
    <message>
        <source>not a file but a device</source>
        <translation>это не файл, а устройство</translation>
    </message>
    <message>
        <source>not a file but a socket</source>
        <translation>это не файл, а сокет</translation>
    </message>
</context>
<context>
    <name>PlainWords</name>
    <message>
        <source>Add pictures: drag folders of photos here</source>
        <translation>Добавьте картинки: перетащите папки с фотографиями сюда</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%2&quot; needs %n categories; there are %1: add folders of photos</source>
        <translation>
            <numerusform>Игре «%2» нужна %n категория, а сейчас их %1: добавьте папки с фотографиями</numerusform>
            <numerusform>Игре «%2» нужны %n категории, а сейчас их %1: добавьте папки с фотографиями</numerusform>
            <numerusform>Игре «%2» нужно %n категорий, а сейчас их %1: добавьте папки с фотографиями</numerusform>
        </translation>
    </message>
    <message>
        <source>Category &quot;%1&quot; has no pictures: drag photos onto it</source>
        <translation>В категории «%1» нет картинок: перетащите на неё фотографии</translation>
    </message>
    <message numerus="yes">
        <source>Category &quot;%1&quot; has %n picture(s): &quot;%2&quot; needs at least 3</source>
        <translation>
            <numerusform>В категории «%1» %n картинка: игре «%2» нужно хотя бы 3</numerusform>
            <numerusform>В категории «%1» %n картинки: игре «%2» нужно хотя бы 3</numerusform>
            <numerusform>В категории «%1» %n картинок: игре «%2» нужно хотя бы 3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Category &quot;%1&quot; has %n picture(s): &quot;%2&quot; is better with 8</source>
        <translation>
            <numerusform>В категории «%1» %n картинка: игре «%2» лучше 8</numerusform>
            <numerusform>В категории «%1» %n картинки: игре «%2» лучше 8</numerusform>
            <numerusform>В категории «%1» %n картинок: игре «%2» лучше 8</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot;</source>
        <translation>«%1» в категории «%2»</translation>
    </message>
    <message>
        <source>Category &quot;%1&quot;</source>
        <translation>Категория «%1»</translation>
    </message>
    <message>
        <source>Line %1 is in UTF-8, so the game shows wrong letters instead of &quot;%2&quot;: save the file in Windows-1251</source>
        <translation>Строка %1 записана в UTF-8, и вместо «%2» игра покажет неверные буквы: сохраните файл в Windows-1251</translation>
    </message>
    <message>
        <source>The game does not read &quot;%1&quot;</source>
        <translation>Игра не читает «%1»</translation>
    </message>
    <message>
        <source>The game does not read &quot;%1&quot;, and %2 is missing: did you mean %2?</source>
        <translation>Игра не читает «%1», а %2 не задан — возможно, вы имели в виду %2?</translation>
    </message>
    <message>
        <source>The game does not read &quot;%1&quot;: did you mean %2?</source>
        <translation>Игра не читает «%1» — возможно, вы имели в виду %2?</translation>
    </message>
    <message>
        <source>%1 is not set: fill it in on the Game settings tab</source>
        <translation>Не задано: %1 — заполните на вкладке «Настройки игр»</translation>
    </message>
    <message>
        <source>A picture of the look cannot be shown (%1): choose another on the Skin tab</source>
        <translation>Картинку оформления не показать (%1): выберите другую на вкладке «Оформление»</translation>
    </message>
    <message>
        <source>The photo %1 cannot be shown: replace or delete it</source>
        <translation>Фотографию %1 не показать: замените или удалите её</translation>
    </message>
    <message>
        <source>the description</source>
        <translation>описание</translation>
    </message>
    <message>
        <source>the number of tasks</source>
        <translation>число заданий</translation>
    </message>
    <message>
        <source>the time for the best result</source>
        <translation>время для лучшего результата</translation>
    </message>
    <message>
        <source>the time for the middle result</source>
        <translation>время для среднего результата</translation>
    </message>
    <message>
        <source>the text for a fast play</source>
        <translation>текст для быстрой игры</translation>
    </message>
    <message>
        <source>the text for a middle play</source>
        <translation>текст для средней игры</translation>
    </message>
    <message>
        <source>the text for a slow play</source>
        <translation>текст для медленной игры</translation>
    </message>
    <message>
        <source>the font of the texts</source>
        <translation>шрифт текстов</translation>
    </message>
    <message>
        <source>the size of the texts</source>
        <translation>размер текстов</translation>
    </message>
    <message>
        <source>the colour of the texts</source>
        <translation>цвет текстов</translation>
    </message>
    <message numerus="yes">
        <source>Category &quot;%1&quot; has %n picture(s): about %3% of the boards of &quot;%2&quot; show an error message instead; 8 pictures avoid that</source>
        <translation>
            <numerusform>В категории «%1» %n картинка: примерно на %3% досок игры «%2» вместо неё будет сообщение об ошибке; 8 картинок этого не допустят</numerusform>
            <numerusform>В категории «%1» %n картинки: примерно на %3% досок игры «%2» вместо неё будет сообщение об ошибке; 8 картинок этого не допустят</numerusform>
            <numerusform>В категории «%1» %n картинок: примерно на %3% досок игры «%2» вместо неё будет сообщение об ошибке; 8 картинок этого не допустят</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Category &quot;%1&quot; has %n picture(s): about 1 board in %3 of &quot;%2&quot; shows an error message instead; 8 pictures avoid that</source>
        <translation>
            <numerusform>В категории «%1» %n картинка: примерно одна доска из %3 в игре «%2» покажет сообщение об ошибке; 8 картинок этого не допустят</numerusform>
            <numerusform>В категории «%1» %n картинки: примерно одна доска из %3 в игре «%2» покажет сообщение об ошибке; 8 картинок этого не допустят</numerusform>
            <numerusform>В категории «%1» %n картинок: примерно одна доска из %3 в игре «%2» покажет сообщение об ошибке; 8 картинок этого не допустят</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Ребёнок</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>SystemSpeaker</name>
    <message>
        <source>the speech service does not answer (is the sound system running?)</source>
        <translation>служба речи не отвечает (работает ли звуковая система?)</translation>
    </message>
    <message>
        <source>the speech service took the text but has not spoken it (is the sound system running?)</source>
        <translation>служба речи приняла текст, но не произнесла его (работает ли звуковая система?)</translation>
    </message>
    <message>
        <source>nothing is heard: %1</source>
        <translation>ничего не слышно: %1</translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>A name must fit on one line.</source>
        <translation>Название должно умещаться в одну строку.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (U+%2) cannot be written in Game.ini, which holds only Cyrillic and Latin letters (Windows-1251).</source>
        <translation>«%1» (U+%2) нельзя записать в Game.ini: в нём помещаются только русские и латинские буквы (Windows-1251).</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n picture(s)</source>
        <translation>
            <numerusform>Удалить %n картинку</numerusform>
            <numerusform>Удалить %n картинки</numerusform>
            <numerusform>Удалить %n картинок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n picture(s)</source>
        <translation>
            <numerusform>Переместить %n картинку</numerusform>
            <numerusform>Переместить %n картинки</numerusform>
            <numerusform>Переместить %n картинок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n picture(s)</source>
        <translation>
            <numerusform>Добавить %n картинку</numerusform>
            <numerusform>Добавить %n картинки</numerusform>
            <numerusform>Добавить %n картинок</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <translation>в папку %1 нельзя записывать</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 нельзя изменить</translation>
    </message>
    <message>
        <source>The game program picture-games was not found beside the editor.</source>
        <translation>Рядом с редактором не найдена программа игры picture-games.</translation>
    </message>
    <message>
        <source>The game could not be started.</source>
        <translation>Не удалось запустить игру.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>%1 was not added: %2</source>
        <translation>%1 не добавлен: %2</translation>
    </message>
    <message>
        <source>%1; nothing was changed: Game.ini and Game.ini.bak are as they were</source>
        <translation>%1; ничего не изменено: Game.ini и Game.ini.bak остались прежними</translation>
    </message>
    <message>
        <source>another program changed it meanwhile</source>
        <translation>тем временем его изменила другая программа</translation>
    </message>
    <message>
        <source>%1; Game.ini is as it was, and Game.ini.bak now holds the same</source>
        <translation>%1; Game.ini остался прежним, а в Game.ini.bak теперь то же самое</translation>
    </message>
    <message>
        <source>The journal could not be opened.</source>
        <translation>Журнал не удалось открыть.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>Не удалось открыть %1: %2.</translation>
    </message>
</context>
<context>
    <name>editor::CategoryListModel</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n картинка</numerusform>
            <numerusform>%n картинки</numerusform>
            <numerusform>%n картинок</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::ChildSettingsDialog</name>
    <message>
        <source>Settings of %1</source>
        <translation>Настройки: %1</translation>
    </message>
    <message>
        <source>These settings go with %1 into every game folder. &quot;As the game folder says&quot; leaves the setting to the folder, as it is made in the editor.</source>
        <translation>Эти настройки действуют для ребёнка %1 в любой папке с игрой. «Как в папке с игрой» оставляет настройку папке — такой, как она задана в редакторе.</translation>
    </message>
    <message>
        <source>as the game folder says</source>
        <translation>как в папке с игрой</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выключено</translation>
    </message>
    <message>
        <source>a step every</source>
        <translation>шаг каждые</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <source>One-switch scanning:</source>
        <translation>Сканирование для одной кнопки:</translation>
    </message>
    <message>
        <source>Scanning reaches Close too:</source>
        <translation>Сканирование доходит и до «Выход»:</translation>
    </message>
    <message>
        <source>Read the description and the verdict aloud:</source>
        <translation>Читать вслух описание и оценку:</translation>
    </message>
    <message>
        <source>Say a picture&apos;s name when the keys or the scanning reach it:</source>
        <translation>Называть картинку, когда до неё доходят клавиши или сканирование:</translation>
    </message>
    <message>
        <source>Play the pictures&apos; recorded names:</source>
        <translation>Проигрывать записанные названия картинок:</translation>
    </message>
    <message>
        <source>Answer a choice with a sound and a short mark:</source>
        <translation>Отвечать на выбор звуком и короткой отметкой:</translation>
    </message>
    <message>
        <source>on</source>
        <translation>включено</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Настройки не удалось сохранить: %1</translation>
    </message>
</context>
<context>
    <name>editor::ChildrenListModel</name>
    <message numerus="yes">
        <source>%n play(s)</source>
        <translation>
            <numerusform>%n занятие</numerusform>
            <numerusform>%n занятия</numerusform>
            <numerusform>%n занятий</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, the last on %2</source>
        <translation>%1, последнее %2</translation>
    </message>
</context>
<context>
    <name>editor::ChildrenResultsWindow</name>
    <message>
        <source>Children and results</source>
        <translation>Дети и результаты</translation>
    </message>
    <message>
        <source>Opening the journal…</source>
        <translation>Открываю журнал…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Дети</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Добавить…</translation>
    </message>
    <message>
        <source>Add a child by name</source>
        <translation>Добавить ребёнка по имени</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Rename the chosen child (F2)</source>
        <translation>Переименовать выбранного ребёнка (F2)</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Удалить…</translation>
    </message>
    <message>
        <source>Delete the chosen child with all their results</source>
        <translation>Удалить выбранного ребёнка со всеми его результатами</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Игра:</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Сохранить в CSV…</translation>
    </message>
    <message>
        <source>Save the plays shown as a table for a spreadsheet</source>
        <translation>Сохранить показанные занятия таблицей для электронных таблиц</translation>
    </message>
    <message>
        <source>No picture missed in this game yet.</source>
        <translation>В этой игре ошибок пока не было.</translation>
    </message>
    <message>
        <source>Pictures most often missed</source>
        <translation>Частые ошибки</translation>
    </message>
    <message>
        <source>Plays</source>
        <translation>Занятия</translation>
    </message>
    <message>
        <source>Where the results are kept…</source>
        <translation>Где хранятся результаты…</translation>
    </message>
    <message>
        <source>Results journal: %1</source>
        <translation>Журнал результатов: %1</translation>
    </message>
    <message>
        <source>The old journal could not be moved aside, so no fresh one was started.</source>
        <translation>Старый журнал не удалось отложить, поэтому новый не начат.</translation>
    </message>
    <message>
        <source>A fresh journal was started. The old one is kept as %1.</source>
        <translation>Начат новый журнал. Старый сохранён как %1.</translation>
    </message>
    <message>
        <source>No children yet.

Press Add to name a child, choose the child and press Play: the games they play are recorded here, day by day.</source>
        <translation>Детей пока нет.

Нажмите «Добавить…» и введите имя ребёнка, выберите его и нажмите «Играть»: его игры будут записываться сюда, день за днём.</translation>
    </message>
    <message numerus="yes">
        <source>%n play(s) in all games, the last on %1</source>
        <translation>
            <numerusform>%n занятие во всех играх, последнее %1</numerusform>
            <numerusform>%n занятия во всех играх, последнее %1</numerusform>
            <numerusform>%n занятий во всех играх, последнее %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No plays yet</source>
        <translation>Занятий пока не было</translation>
    </message>
    <message>
        <source>No plays of “%1” yet: press Play.</source>
        <translation>В «%1» ещё не играли: нажмите «Играть».</translation>
    </message>
    <message>
        <source>Play asks for a game folder.</source>
        <translation>«Играть» спросит папку с игрой.</translation>
    </message>
    <message>
        <source>Game folder: %1</source>
        <translation>Папка с игрой: %1</translation>
    </message>
    <message>
        <source>Start the game as %1</source>
        <translation>Запустить игру от имени: %1</translation>
    </message>
    <message>
        <source>Choose a child first</source>
        <translation>Сначала выберите ребёнка</translation>
    </message>
    <message>
        <source>Add a child</source>
        <translation>Добавить ребёнка</translation>
    </message>
    <message>
        <source>The child&apos;s name, as the results will show it:</source>
        <translation>Имя ребёнка, как его покажут результаты:</translation>
    </message>
    <message>
        <source>There is already a child of that name.</source>
        <translation>Ребёнок с таким именем уже есть.</translation>
    </message>
    <message>
        <source>The child could not be added.</source>
        <translation>Ребёнка не удалось добавить.</translation>
    </message>
    <message>
        <source>The child could not be renamed.</source>
        <translation>Ребёнка не удалось переименовать.</translation>
    </message>
    <message numerus="yes">
        <source>Delete “%1” and all %n play(s) recorded for them? The results cannot be brought back.</source>
        <translation>
            <numerusform>Удалить «%1» и %n записанное занятие? Результаты нельзя будет вернуть.</numerusform>
            <numerusform>Удалить «%1» и все %n записанных занятия? Результаты нельзя будет вернуть.</numerusform>
            <numerusform>Удалить «%1» и все %n записанных занятий? Результаты нельзя будет вернуть.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete a child</source>
        <translation>Удалить ребёнка</translation>
    </message>
    <message>
        <source>The child could not be deleted.</source>
        <translation>Ребёнка не удалось удалить.</translation>
    </message>
    <message>
        <source>Choose the game folder to play</source>
        <translation>Выберите папку с игрой</translation>
    </message>
    <message>
        <source>Choose a child first.</source>
        <translation>Сначала выберите ребёнка.</translation>
    </message>
    <message>
        <source>The game was started for %1.</source>
        <translation>Игра запущена для: %1.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Сохранить в CSV</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Сохранено: %1.</translation>
    </message>
    <message>
        <source>Another folder…</source>
        <translation>Другая папка…</translation>
    </message>
    <message>
        <source>Export journal…</source>
        <translation>Выгрузить журнал…</translation>
    </message>
    <message>
        <source>Save the chosen child&apos;s results in a file, to take them to another computer</source>
        <translation>Сохранить результаты выбранного ребёнка в файл, чтобы перенести их на другой компьютер</translation>
    </message>
    <message>
        <source>Import journal…</source>
        <translation>Загрузить журнал…</translation>
    </message>
    <message>
        <source>Add the results of a journal file from another computer</source>
        <translation>Добавить результаты из файла журнала с другого компьютера</translation>
    </message>
    <message>
        <source>The game folder played last, %1, is no longer there: Play asks for another.</source>
        <translation>Папки с игрой, в которую играли в прошлый раз (%1), больше нет: «Играть» спросит другую.</translation>
    </message>
    <message>
        <source>Export the child&apos;s journal</source>
        <translation>Выгрузить журнал ребёнка</translation>
    </message>
    <message>
        <source>Journals (*.journal)</source>
        <translation>Журналы (*.journal)</translation>
    </message>
    <message>
        <source>The journal could not be exported.</source>
        <translation>Не удалось выгрузить журнал.</translation>
    </message>
    <message>
        <source>Import a journal</source>
        <translation>Загрузить журнал</translation>
    </message>
    <message>
        <source>Journals (*.journal *.sqlite);;All files (*)</source>
        <translation>Журналы (*.journal *.sqlite);;Все файлы (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n play(s) added.</source>
        <translation>
            <numerusform>Добавлено %n занятие.</numerusform>
            <numerusform>Добавлено %n занятия.</numerusform>
            <numerusform>Добавлено %n занятий.</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal imported has a child named “%1”, and so has this one. Are they the same child?

Join them: one child afterwards, with all the plays of both. Keep apart: two children of the same name, one of which you can rename.</source>
        <translation>В загруженном журнале есть ребёнок по имени «%1», и в этом журнале тоже. Это один и тот же ребёнок?

Объединить: останется один ребёнок со всеми занятиями обоих. Оставить отдельно: будут двое детей с одним именем, одного из них можно переименовать.</translation>
    </message>
    <message>
        <source>The same child?</source>
        <translation>Это один ребёнок?</translation>
    </message>
    <message>
        <source>Join them</source>
        <translation>Объединить</translation>
    </message>
    <message>
        <source>Keep apart</source>
        <translation>Оставить отдельно</translation>
    </message>
    <message>
        <source>The children could not be joined.</source>
        <translation>Не удалось объединить детей.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>The chosen child&apos;s own settings: scanning, speech, sounds</source>
        <translation>Собственные настройки выбранного ребёнка: сканирование, озвучивание, звуки</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of this computer wait to be sent to the server.</source>
        <translation>
            <numerusform>%n запись этого компьютера ждёт отправки на сервер.</numerusform>
            <numerusform>%n записи этого компьютера ждут отправки на сервер.</numerusform>
            <numerusform>%n записей этого компьютера ждут отправки на сервер.</numerusform>
        </translation>
    </message>
    <message>
        <source>The games cannot write to this journal: it or its folder is read-only. Plays are not recorded until that is changed.</source>
        <translation>Игры не могут записывать в этот журнал: он или его папка только для чтения. Пока это так, игры не записываются.</translation>
    </message>
    <message>
        <source>Copy what can still be read</source>
        <translation>Скопировать то, что ещё читается</translation>
    </message>
</context>
<context>
    <name>editor::EditorWindow</name>
    <message>
        <source>Pictures</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Game settings</source>
        <translation>Настройки игр</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>What the game will do</source>
        <translation>Что увидит игра</translation>
    </message>
    <message numerus="yes">
        <source>Adding %n picture(s)…</source>
        <translation>
            <numerusform>Добавляется %n картинка…</numerusform>
            <numerusform>Добавляются %n картинки…</numerusform>
            <numerusform>Добавляются %n картинок…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) added.</source>
        <translation>
            <numerusform>Добавлена %n картинка.</numerusform>
            <numerusform>Добавлены %n картинки.</numerusform>
            <numerusform>Добавлено %n картинок.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Играть</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Add pictures…</source>
        <translation>&amp;Добавить картинки…</translation>
    </message>
    <message>
        <source>&amp;New category</source>
        <translation>Новая &amp;категория</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>Пере&amp;именовать</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основная</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>Не удалось открыть %1: %2</translation>
    </message>
    <message>
        <source>This folder cannot be written (%1). It is open for looking only; changes cannot be saved.</source>
        <translation>В эту папку нельзя записывать (%1). Она открыта только для просмотра: изменения сохранить нельзя.</translation>
    </message>
    <message>
        <source>Categories: %1</source>
        <translation>Категорий: %1</translation>
    </message>
    <message>
        <source>Picture catalogue editor</source>
        <translation>Редактор картинок</translation>
    </message>
    <message>
        <source>Save the changes to this folder before opening another?</source>
        <translation>Сохранить изменения в этой папке, прежде чем открыть другую?</translation>
    </message>
    <message>
        <source>Open a game folder</source>
        <translation>Открыть папку с игрой</translation>
    </message>
    <message>
        <source>Save the changes to this folder before starting a new one?</source>
        <translation>Сохранить изменения в этой папке, прежде чем создать новую?</translation>
    </message>
    <message>
        <source>The demo skin installed with the game was not found, so a new folder cannot get one.</source>
        <translation>Не найдено оформление, установленное вместе с игрой, поэтому новую папку оформить нечем.</translation>
    </message>
    <message>
        <source>A new game folder cannot be made in %1: %2</source>
        <translation>Не удалось создать папку с игрой в %1: %2</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message>
        <source>Game.ini was changed</source>
        <translation>Game.ini изменён</translation>
    </message>
    <message>
        <source>Another program changed Game.ini since it was opened here. Save anyway, replacing those changes? (The file as it is now is kept as Game.ini.bak.)</source>
        <translation>Другая программа изменила Game.ini после того, как он был открыт здесь. Всё равно сохранить, заменив те изменения? (Файл в нынешнем виде сохранится как Game.ini.bak.)</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Не сохранено</translation>
    </message>
    <message>
        <source>Game.ini could not be saved: %1</source>
        <translation>Не удалось сохранить Game.ini: %1</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Save the changes before closing?</source>
        <translation>Сохранить изменения перед закрытием?</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Картинки (%1)</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Добавить картинки</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Новая категория</translation>
    </message>
    <message>
        <source>Category deleted. Undo (Ctrl+Z) brings it back.</source>
        <translation>Категория удалена. Отмена (Ctrl+Z) вернёт её.</translation>
    </message>
    <message>
        <source>Fit &amp;whole</source>
        <translation>Вписать &amp;целиком</translation>
    </message>
    <message>
        <source>Added photos are made square: their middle is cut out, or, with this on, they are kept whole and their sides filled with the background&apos;s colour.</source>
        <translation>Добавленные фотографии делаются квадратными: из них вырезается середина, а если это включено, они вписываются целиком, и края заполняются цветом фона.</translation>
    </message>
    <message>
        <source>New game from a folder of &amp;photos…</source>
        <translation>Новая игра из папки с &amp;фотографиями…</translation>
    </message>
    <message>
        <source>Make a game of a folder of photos, one folder per category</source>
        <translation>Сделать игру из папки с фотографиями: по папке на категорию</translation>
    </message>
    <message>
        <source>&amp;New empty game…</source>
        <translation>&amp;Новая пустая игра…</translation>
    </message>
    <message>
        <source>A new game with the demo&apos;s look and no pictures</source>
        <translation>Новая игра с оформлением из примера и без картинок</translation>
    </message>
    <message>
        <source>&amp;Open a game folder…</source>
        <translation>&amp;Открыть папку с игрой…</translation>
    </message>
    <message>
        <source>Save Game.ini</source>
        <translation>Сохранить Game.ini</translation>
    </message>
    <message>
        <source>Save and start the game on this folder</source>
        <translation>Сохранить и запустить игру с этой папкой</translation>
    </message>
    <message>
        <source>S&amp;tart page</source>
        <translation>&amp;Начальная страница</translation>
    </message>
    <message>
        <source>Save the changes to this folder before closing it?</source>
        <translation>Сохранить изменения в этой папке, прежде чем закрыть её?</translation>
    </message>
    <message>
        <source>Back to the start page</source>
        <translation>Вернуться на начальную страницу</translation>
    </message>
    <message>
        <source>Add photos to the category shown</source>
        <translation>Добавить фотографии в открытую категорию</translation>
    </message>
    <message>
        <source>Add a &amp;folder of photos…</source>
        <translation>Добавить &amp;папку с фотографиями…</translation>
    </message>
    <message>
        <source>A folder of photos becomes a category named after it; a folder of folders, one category per folder</source>
        <translation>Папка с фотографиями станет категорией с её именем, папка с папками — категорией на каждую папку</translation>
    </message>
    <message>
        <source>Add an empty category</source>
        <translation>Добавить пустую категорию</translation>
    </message>
    <message>
        <source>Delete the chosen pictures or category; undo brings them back</source>
        <translation>Удалить выбранные картинки или категорию; «Отменить» вернёт их</translation>
    </message>
    <message>
        <source>&amp;Undo: %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo: %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Нечего отменять</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Нечего повторять</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Add pictures: drag folders of photos here</source>
        <translation>Добавьте картинки: перетащите папки с фотографиями сюда</translation>
    </message>
    <message>
        <source>No pictures in this category yet: drag photos here, or use Add pictures.</source>
        <translation>В этой категории пока нет картинок: перетащите сюда фотографии или нажмите «Добавить картинки».</translation>
    </message>
    <message>
        <source>Making the game from %1…</source>
        <translation>Игра делается из %1…</translation>
    </message>
    <message>
        <source>No game could be made of %1. Each category needs a folder of photos inside it.</source>
        <translation>Из %1 не получилось сделать игру. Для каждой категории внутри нужна папка с фотографиями.</translation>
    </message>
    <message numerus="yes">
        <source>The game is made: %n categories.</source>
        <translation>
            <numerusform>Игра готова: %n категория.</numerusform>
            <numerusform>Игра готова: %n категории.</numerusform>
            <numerusform>Игра готова: %n категорий.</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a folder of photos</source>
        <translation>Добавить папку с фотографиями</translation>
    </message>
    <message>
        <source>There are no pictures there (JPEG, PNG, BMP and the like).</source>
        <translation>Там нет картинок (JPEG, PNG, BMP и подобных).</translation>
    </message>
    <message>
        <source>Another program changed Game.ini in this folder.</source>
        <translation>Другая программа изменила Game.ini в этой папке.</translation>
    </message>
    <message>
        <source>Load it again</source>
        <translation>Загрузить заново</translation>
    </message>
    <message>
        <source>Load Game.ini again</source>
        <translation>Загрузить Game.ini заново</translation>
    </message>
    <message>
        <source>Load the file as the other program left it? The changes made here are lost.</source>
        <translation>Загрузить файл таким, каким его оставила другая программа? Изменения, сделанные здесь, пропадут.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Add photos</source>
        <translation>Добавить фото</translation>
    </message>
    <message>
        <source>Add a folder</source>
        <translation>Добавить папку</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>&amp;Children and results…</source>
        <translation>&amp;Дети и результаты…</translation>
    </message>
    <message>
        <source>The children who play, their progress and the pictures they miss</source>
        <translation>Кто играет, как продвигается и в каких картинках ошибается</translation>
    </message>
    <message>
        <source>there is no such folder. If it was moved or renamed, open it from its new place with “Open a game folder…”</source>
        <translation>такой папки нет. Если её переместили или переименовали, откройте её на новом месте: «Открыть папку с игрой…»</translation>
    </message>
</context>
<context>
    <name>editor::FindingsPanel</name>
    <message>
        <source>Checking…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>The game will find everything it needs.</source>
        <translation>Игра найдёт всё, что ей нужно.</translation>
    </message>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n ошибка</numerusform>
            <numerusform>%n ошибки</numerusform>
            <numerusform>%n ошибок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n предупреждение</numerusform>
            <numerusform>%n предупреждения</numerusform>
            <numerusform>%n предупреждений</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing stands in the way of playing.</source>
        <translation>Ничто не мешает играть.</translation>
    </message>
    <message>
        <source>Click a line to see what it is about; point at it for details.</source>
        <translation>Щёлкните строку, чтобы увидеть, о чём она; наведите указатель — подробности.</translation>
    </message>
    <message>
        <source>No pictures yet.</source>
        <translation>Картинок пока нет.</translation>
    </message>
</context>
<context>
    <name>editor::GameDocument</name>
    <message>
        <source>Category %1</source>
        <translation>Категория %1</translation>
    </message>
    <message>
        <source>No folder is open.</source>
        <translation>Папка не открыта.</translation>
    </message>
    <message>
        <source>This folder cannot be changed: %1</source>
        <translation>Эту папку нельзя изменить: %1</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;</source>
        <translation>Переименовать «%1»</translation>
    </message>
    <message>
        <source>Rename category &quot;%1&quot;</source>
        <translation>Переименовать категорию «%1»</translation>
    </message>
    <message>
        <source>New category &quot;%1&quot;</source>
        <translation>Новая категория «%1»</translation>
    </message>
    <message>
        <source>Delete category &quot;%1&quot;</source>
        <translation>Удалить категорию «%1»</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Изменить %1</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in &quot;%2&quot;</source>
        <translation>«%1» в категории «%2»</translation>
    </message>
    <message>
        <source>%1 is the same photo as %2: it is in the game twice now.</source>
        <translation>%1 — та же фотография, что %2: теперь она в игре дважды.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MB; a recorded name must be shorter.</source>
        <translation>«%1» больше 1 МБ; записанное название должно быть короче.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: %2</source>
        <translation>«%1» не воспроизводится: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than 10 seconds; a recorded name must be shorter.</source>
        <translation>«%1» длится дольше 10 секунд; записанное название должно быть короче.</translation>
    </message>
    <message>
        <source>Sound for &quot;%1&quot;</source>
        <translation>Звук для «%1»</translation>
    </message>
    <message>
        <source>Remove the sound of &quot;%1&quot;</source>
        <translation>Удаление звука «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used: %2.</source>
        <translation>«%1» нельзя взять: %2.</translation>
    </message>
    <message>
        <source>Cannot copy &quot;%1&quot; into %2: %3</source>
        <translation>Не удаётся скопировать «%1» в %2: %3</translation>
    </message>
    <message>
        <source>the sound of a right choice</source>
        <translation>звук верного выбора</translation>
    </message>
    <message>
        <source>the sound of a wrong choice</source>
        <translation>звук неверного выбора</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Удалить %1</translation>
    </message>
</context>
<context>
    <name>editor::GameSettingsPage</name>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Tasks per play:</source>
        <translation>Заданий за игру:</translation>
    </message>
    <message>
        <source>Result screen</source>
        <translation>Экран результата</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> пт</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Installed: the game shows &quot;%1&quot;.</source>
        <translation>Установлен: игра покажет «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not installed here; the game will show &quot;%2&quot;.</source>
        <translation>«%1» здесь не установлен; игра покажет «%2».</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Playing without a mouse</source>
        <translation>Игра без мыши</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>One-switch scanning, a step every:</source>
        <translation>Сканирование для одной кнопки, шаг каждые:</translation>
    </message>
    <message>
        <source>Read the description and the verdict aloud</source>
        <translation>Читать вслух описание игры и итог</translation>
    </message>
    <message>
        <source>The keyboard always works: Tab and the arrow keys choose, Enter or Space press, Escape goes back. With scanning on, a switch that sends Space or Enter plays every game.</source>
        <translation>Клавиатура работает всегда: Tab и стрелки выбирают, Enter или пробел нажимают, Esc возвращает назад. При включённом сканировании во все игры можно играть одной кнопкой, которая посылает пробел или Enter.</translation>
    </message>
    <message>
        <source>The sample is never the very picture of its matching tile</source>
        <translation>Образец никогда не совпадает с картинкой своей подходящей плитки</translation>
    </message>
    <message>
        <source>Scanning reaches Close too</source>
        <translation>Сканирование доходит и до кнопки выхода</translation>
    </message>
    <message>
        <source>Cover the whole screen, above the panels (kiosk)</source>
        <translation>Закрывать весь экран поверх панелей (киоск)</translation>
    </message>
    <message>
        <source>Check the voice</source>
        <translation>Проверить голос</translation>
    </message>
    <message>
        <source>Hello! This is how the games speak.</source>
        <translation>Привет! Так говорят игры.</translation>
    </message>
    <message>
        <source>Speaking…</source>
        <translation>Говорю…</translation>
    </message>
    <message>
        <source>The voice works: %1.</source>
        <translation>Голос работает: %1.</translation>
    </message>
    <message>
        <source>Nothing is heard: %1</source>
        <translation>Ничего не слышно: %1</translation>
    </message>
    <message>
        <source>Game %1: &quot;%2&quot;</source>
        <translation>Игра %1: «%2»</translation>
    </message>
    <message>
        <source>the description of &quot;%1&quot;</source>
        <translation>описание игры «%1»</translation>
    </message>
    <message>
        <source>the tasks of &quot;%1&quot;</source>
        <translation>число заданий игры «%1»</translation>
    </message>
    <message>
        <source>the time for the best result in &quot;%1&quot;</source>
        <translation>время лучшего результата в игре «%1»</translation>
    </message>
    <message>
        <source>the time for the middle result in &quot;%1&quot;</source>
        <translation>время среднего результата в игре «%1»</translation>
    </message>
    <message>
        <source>Best result within:</source>
        <translation>Лучший результат — не дольше:</translation>
    </message>
    <message>
        <source>Fast play (best result):</source>
        <translation>Быстрая игра (лучший результат):</translation>
    </message>
    <message>
        <source>Middle result:</source>
        <translation>Средний результат:</translation>
    </message>
    <message>
        <source>Slower play:</source>
        <translation>Игра дольше:</translation>
    </message>
    <message>
        <source>the text for a fast play</source>
        <translation>текст для быстрой игры</translation>
    </message>
    <message>
        <source>the text for a middle play</source>
        <translation>текст для средней игры</translation>
    </message>
    <message>
        <source>the text for a slower play</source>
        <translation>текст для долгой игры</translation>
    </message>
    <message>
        <source>the font of the texts</source>
        <translation>шрифт текстов</translation>
    </message>
    <message>
        <source>the size of the texts</source>
        <translation>размер текстов</translation>
    </message>
    <message>
        <source>the scanning step</source>
        <translation>шаг перебора</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Изменить %1</translation>
    </message>
    <message>
        <source> px (a negative size is in pixels)</source>
        <translation> пикс. (размер со знаком минус — в пикселях)</translation>
    </message>
    <message>
        <source>The best result&apos;s time is longer than the middle one&apos;s: the middle result is never shown.</source>
        <translation>Время лучшего результата больше времени среднего: средний результат не будет показан никогда.</translation>
    </message>
    <message>
        <source>Choose a colour…</source>
        <translation>Выбрать цвет…</translation>
    </message>
    <message>
        <source>Not set: the texts are black</source>
        <translation>Не задан: тексты чёрные</translation>
    </message>
    <message>
        <source>In Game.ini: %1</source>
        <translation>В Game.ini: %1</translation>
    </message>
    <message>
        <source>the colour of the texts</source>
        <translation>цвет текстов</translation>
    </message>
    <message>
        <source>Middle result within:</source>
        <translation>Средний результат — не дольше:</translation>
    </message>
    <message>
        <source>how &quot;%1&quot; is said</source>
        <translation>как называется «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is said as:</source>
        <translation>«%1» называется вслух:</translation>
    </message>
    <message>
        <source>Close is said as:</source>
        <translation>Выход называется вслух:</translation>
    </message>
    <message>
        <source>how Close is said</source>
        <translation>как называется выход</translation>
    </message>
    <message>
        <source>Say a picture&apos;s name (or play its recording) when the keys or the scanning reach it</source>
        <translation>Называть картинку (или проигрывать её запись), когда до неё доходят клавиши или сканирование</translation>
    </message>
</context>
<context>
    <name>editor::GamesOverview</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>▲ Better: from %1 to %2</source>
        <translation>▲ Лучше: с %1 до %2</translation>
    </message>
    <message>
        <source>▼ Worse: from %1 to %2</source>
        <translation>▼ Хуже: с %1 до %2</translation>
    </message>
    <message>
        <source>● Steady: %1, then %2</source>
        <translation>● Без перемен: %1, затем %2</translation>
    </message>
    <message>
        <source>Show the charts and tables of “%1”</source>
        <translation>Показать графики и таблицы игры «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%n play(s)</source>
        <translation>
            <numerusform>%n занятие</numerusform>
            <numerusform>%n занятия</numerusform>
            <numerusform>%n занятий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At the first try, week by week: the last %n week(s)</source>
        <translation>
            <numerusform>С первой попытки по неделям: последняя %n неделя</numerusform>
            <numerusform>С первой попытки по неделям: последние %n недели</numerusform>
            <numerusform>С первой попытки по неделям: последние %n недель</numerusform>
        </translation>
    </message>
    <message>
        <source>Not played</source>
        <translation>Не играл(а)</translation>
    </message>
    <message>
        <source>Too few weeks to compare</source>
        <translation>Мало недель, чтобы сравнить</translation>
    </message>
    <message numerus="yes">
        <source>The last %n week(s), game by game; click a game for its charts and tables:</source>
        <translation>
            <numerusform>Последняя %n неделя по играм; нажмите на игру, чтобы увидеть её графики и таблицы:</numerusform>
            <numerusform>Последние %n недели по играм; нажмите на игру, чтобы увидеть её графики и таблицы:</numerusform>
            <numerusform>Последние %n недель по играм; нажмите на игру, чтобы увидеть её графики и таблицы:</numerusform>
        </translation>
    </message>
    <message>
        <source>At the first try: %1</source>
        <translation>С первой попытки: %1</translation>
    </message>
    <message>
        <source>At the first try: —</source>
        <translation>С первой попытки: —</translation>
    </message>
</context>
<context>
    <name>editor::ItemGridModel</name>
    <message>
        <source>No picture file is named for this item.</source>
        <translation>Для этой картинки не указан файл.</translation>
    </message>
    <message>
        <source>%1 cannot be shown: %2</source>
        <translation>%1 не удаётся показать: %2</translation>
    </message>
</context>
<context>
    <name>editor::JournalPlaceDialog</name>
    <message>
        <source>Where the results are kept</source>
        <translation>Где хранятся результаты</translation>
    </message>
    <message>
        <source>On this computer, where the game keeps them</source>
        <translation>На этом компьютере, там, где их хранит игра</translation>
    </message>
    <message>
        <source>On a PostgreSQL server shared by several computers</source>
        <translation>На сервере PostgreSQL, общем для нескольких компьютеров</translation>
    </message>
    <message>
        <source>For a centre where children play on several computers. Write the server as postgresql://USER@HOST/DATABASE. The password comes from ~/.pgpass on this computer: it is never asked for or stored here. Games started with Play record into the same place.</source>
        <translation>Для центра, где дети играют на нескольких компьютерах. Запишите сервер так: postgresql://ПОЛЬЗОВАТЕЛЬ@СЕРВЕР/БАЗА. Пароль берётся из ~/.pgpass на этом компьютере: здесь он не спрашивается и не хранится. Игры, запущенные кнопкой «Играть», записываются туда же.</translation>
    </message>
</context>
<context>
    <name>editor::JournalProblemPage</name>
    <message>
        <source>The journal server %1 cannot be reached, or it refused the connection. Check the address, the network and ~/.pgpass, then try again.</source>
        <translation>Сервер журнала %1 недоступен или отказал в подключении. Проверьте адрес, сеть и ~/.pgpass и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The journal is in use by another program (it is locked). Close the other program, or wait for it to finish, and try again.</source>
        <translation>Журнал занят другой программой (он заблокирован). Закройте её или дождитесь, пока она закончит, и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The journal file is damaged. Start a fresh journal: the damaged file is kept beside it, and what can still be read of it can be copied over.</source>
        <translation>Файл журнала повреждён. Начните новый журнал: повреждённый файл останется рядом, и то, что в нём ещё читается, можно будет скопировать в новый.</translation>
    </message>
    <message>
        <source>The journal file cannot be written: it or its folder is read-only.</source>
        <translation>В файл журнала нельзя записывать: он или его папка только для чтения.</translation>
    </message>
    <message>
        <source>The disk is full, so the journal cannot be written. Free some space and try again; nothing recorded is lost.</source>
        <translation>Диск заполнен, и в журнал нельзя записывать. Освободите место и попробуйте ещё раз; записанное не потеряно.</translation>
    </message>
    <message>
        <source>The journal could not be opened.</source>
        <translation>Журнал не удалось открыть.</translation>
    </message>
    <message>
        <source>The results journal cannot be used</source>
        <translation>Журналом результатов нельзя воспользоваться</translation>
    </message>
    <message>
        <source>Start a fresh journal</source>
        <translation>Начать новый журнал</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Попробовать ещё раз</translation>
    </message>
    <message>
        <source>The old file is kept beside the new one, renamed; nothing is deleted.</source>
        <translation>Старый файл останется рядом с новым под другим именем; ничего не удаляется.</translation>
    </message>
    <message>
        <source>Connects to the journal anew</source>
        <translation>Подключается к журналу заново</translation>
    </message>
    <message>
        <source>Where the results are kept…</source>
        <translation>Где хранятся результаты…</translation>
    </message>
    <message>
        <source>What the database said: %1</source>
        <translation>Ответ базы данных: %1</translation>
    </message>
</context>
<context>
    <name>editor::MissedPicturesModel</name>
    <message>
        <source>Picture to find</source>
        <translation>Нужная картинка</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Сколько раз</translation>
    </message>
    <message>
        <source>Chosen in its place</source>
        <translation>Выбрано вместо неё</translation>
    </message>
</context>
<context>
    <name>editor::NewGameDialog</name>
    <message>
        <source>New game from a folder of photos</source>
        <translation>Новая игра из папки с фотографиями</translation>
    </message>
    <message>
        <source>New empty game</source>
        <translation>Новая пустая игра</translation>
    </message>
    <message>
        <source>(not chosen yet)</source>
        <translation>(пока не выбрана)</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>One folder per category inside it, named as the category (&quot;Animals&quot;, &quot;Fruit&quot;…); or one folder of photos, which becomes one category.</source>
        <translation>Внутри — по папке на категорию, названной как категория («Животные», «Фрукты»…); или одна папка с фотографиями, которая станет одной категорией.</translation>
    </message>
    <message>
        <source>Photos:</source>
        <translation>Фотографии:</translation>
    </message>
    <message>
        <source>My game</source>
        <translation>Моя игра</translation>
    </message>
    <message>
        <source>Name of the game:</source>
        <translation>Название игры:</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Изменить…</translation>
    </message>
    <message>
        <source>Place:</source>
        <translation>Где:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Choose the folder of photos</source>
        <translation>Выберите папку с фотографиями</translation>
    </message>
    <message>
        <source>Where to make the game folder</source>
        <translation>Где сделать папку с игрой</translation>
    </message>
    <message>
        <source>Choose the folder of photos.</source>
        <translation>Выберите папку с фотографиями.</translation>
    </message>
    <message>
        <source>Give the game a name.</source>
        <translation>Дайте игре название.</translation>
    </message>
    <message>
        <source>A name cannot contain / or \.</source>
        <translation>В названии не может быть / или \.</translation>
    </message>
    <message>
        <source>A file of this name is already there: choose another name.</source>
        <translation>Там уже есть файл с таким названием: выберите другое.</translation>
    </message>
    <message>
        <source>A folder of this name already holds files: choose another name.</source>
        <translation>Папка с таким названием уже не пуста: выберите другое название.</translation>
    </message>
    <message>
        <source>Make the game outside the folder of photos.</source>
        <translation>Сделайте игру вне папки с фотографиями.</translation>
    </message>
    <message>
        <source>The game folder %1 will be made.</source>
        <translation>Будет создана папка с игрой %1.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>editor::PlaysTableModel</name>
    <message>
        <source>left unfinished</source>
        <translation>не закончена</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Game folder</source>
        <translation>Папка с игрой</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Задания</translation>
    </message>
    <message>
        <source>Mistakes</source>
        <translation>Ошибки</translation>
    </message>
</context>
<context>
    <name>editor::ResultsCharts</name>
    <message>
        <source>Solved at the first try, %</source>
        <translation>Решено с первой попытки, %</translation>
    </message>
    <message>
        <source>Median time to the right picture, seconds</source>
        <translation>Время до верной картинки (медиана), секунды</translation>
    </message>
</context>
<context>
    <name>editor::SkinSheet</name>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
    <message>
        <source>Pointer over it</source>
        <translation>Под указателем</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Нажатая</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>no picture named</source>
        <translation>картинка не указана</translation>
    </message>
    <message>
        <source>Replace %1</source>
        <translation>Заменить %1</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Картинки (%1)</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture: %2</source>
        <translation>%1 не читается как картинка: %2</translation>
    </message>
    <message>
        <source>%1 cannot be copied into the folder: %2</source>
        <translation>%1 не удаётся скопировать в папку: %2</translation>
    </message>
</context>
<context>
    <name>editor::SoundActions</name>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>Choose a sound…</source>
        <translation>Выбрать звук…</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Прослушать</translation>
    </message>
    <message>
        <source>Remove the sound</source>
        <translation>Удалить звук</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Record the picture&apos;s name from the microphone</source>
        <translation>Записать название картинки с микрофона</translation>
    </message>
    <message>
        <source>Choose a sound</source>
        <translation>Выберите звук</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.ogg *.oga *.opus *.mp3 *.flac)</source>
        <translation>Звуки (*.wav *.ogg *.oga *.opus *.mp3 *.flac)</translation>
    </message>
    <message>
        <source>Record the name</source>
        <translation>Записать название</translation>
    </message>
</context>
<context>
    <name>editor::SoundRecorder</name>
    <message>
        <source>No microphone was found on this computer; connect one to record names.</source>
        <translation>Микрофон не найден; подключите микрофон, чтобы записывать названия.</translation>
    </message>
    <message>
        <source>Record the name of &quot;%1&quot;</source>
        <translation>Запись названия «%1»</translation>
    </message>
    <message>
        <source>Say the name clearly, close to the microphone (at most 10 seconds).</source>
        <translation>Произнесите название чётко, близко к микрофону (не дольше 10 секунд).</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Прослушать</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>The microphone cannot be opened.</source>
        <translation>Микрофон не открывается.</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>Идёт запись…</translation>
    </message>
    <message>
        <source>Record again</source>
        <translation>Записать заново</translation>
    </message>
    <message>
        <source>Recorded %1 s.</source>
        <translation>Записано %1 с.</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Ничего не записано.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>editor::SoundSettingsBox</name>
    <message>
        <source>Sounds and praise</source>
        <translation>Звуки и похвала</translation>
    </message>
    <message>
        <source>Play a picture&apos;s recorded name when its tile is chosen (by mouse, keys or switch) and when it appears as the sample</source>
        <translation>Проигрывать записанное название картинки, когда её выбирают (мышью, клавишами или кнопкой) и когда она появляется как образец</translation>
    </message>
    <message>
        <source>the recorded names in play</source>
        <translation>записанные названия в игре</translation>
    </message>
    <message>
        <source>Also play it when the mouse pointer moves onto the picture</source>
        <translation>Проигрывать его и тогда, когда указатель мыши наводится на картинку</translation>
    </message>
    <message>
        <source>the recorded names under the pointer</source>
        <translation>записанные названия под указателем</translation>
    </message>
    <message>
        <source>the sounds below alone</source>
        <translation>только звуками ниже</translation>
    </message>
    <message>
        <source>the sounds below and a short mark on the tile (green: right, grey: wrong)</source>
        <translation>звуками ниже и короткой отметкой на картинке (зелёная — верно, серая — неверно)</translation>
    </message>
    <message>
        <source>nothing: no sound, no mark</source>
        <translation>ничем: без звука и без отметки</translation>
    </message>
    <message>
        <source>how a choice is answered</source>
        <translation>ответ на выбор</translation>
    </message>
    <message>
        <source>Answer a choice with:</source>
        <translation>Отвечать на выбор:</translation>
    </message>
    <message>
        <source>Sound of a right choice:</source>
        <translation>Звук верного выбора:</translation>
    </message>
    <message>
        <source>Sound of a wrong choice:</source>
        <translation>Звук неверного выбора:</translation>
    </message>
    <message>
        <source>The mark shows for at most 0.6 s and the next task comes at once, so a child who plays fast is never held up. A child&apos;s own settings in &quot;Children and results&quot; win over these.</source>
        <translation>Отметка видна не дольше 0,6 с, а следующее задание появляется сразу, так что ребёнка, который играет быстро, ничто не задерживает. Собственные настройки ребёнка в окне «Дети и результаты» важнее этих.</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Choose a sound</source>
        <translation>Выберите звук</translation>
    </message>
    <message>
        <source>Sounds (*.wav *.ogg *.oga *.opus *.mp3 *.flac)</source>
        <translation>Звуки (*.wav *.ogg *.oga *.opus *.mp3 *.flac)</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Изменить %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
</context>
<context>
    <name>editor::StartPage</name>
    <message>
        <source>New game from a folder of photos…</source>
        <translation>Новая игра из папки с фотографиями…</translation>
    </message>
    <message>
        <source>Choose a folder with one folder of photos per category (&quot;Animals&quot;, &quot;Fruit&quot;…): the game gets those categories with their names.</source>
        <translation>Выберите папку, в которой по папке с фотографиями на каждую категорию («Животные», «Фрукты»…): в игре будут эти категории с их названиями.</translation>
    </message>
    <message>
        <source>Open a game folder…</source>
        <translation>Открыть папку с игрой…</translation>
    </message>
    <message>
        <source>A folder with a Game.ini, made here, by the catalogue builder or on Windows.</source>
        <translation>Папка с Game.ini — сделанная здесь, сборщиком каталога или в Windows.</translation>
    </message>
    <message>
        <source>New empty game</source>
        <translation>Новая пустая игра</translation>
    </message>
    <message>
        <source>Start with the demo&apos;s look and no pictures; drag folders of photos in later.</source>
        <translation>Оформление из примера и ни одной картинки; папки с фотографиями можно перетащить потом.</translation>
    </message>
    <message>
        <source>Picture games: make a game of your own photos</source>
        <translation>Игры с картинками: сделайте игру из своих фотографий</translation>
    </message>
    <message>
        <source>Recent game folders:</source>
        <translation>Недавние папки с играми:</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Открыть %1</translation>
    </message>
    <message>
        <source>%1  —  not found: moved, renamed or on a stick not plugged in?</source>
        <translation>%1  —  не найдена: перемещена, переименована или на флешке, которая не вставлена?</translation>
    </message>
    <message>
        <source>%1 is not there now. If it was moved, open it from its new place with “Open a game folder…”.</source>
        <translation>Папки %1 сейчас нет. Если её переместили, откройте её на новом месте: «Открыть папку с игрой…».</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>usage: picture-games-editor [--children] [FOLDER]
Makes and changes the pictures, texts and look of a picture game.

  FOLDER      the game folder to open (optional)
  --children  opens the children and their results
  -h, --help  prints this text
</source>
        <translation>использование: picture-games-editor [--children] [ПАПКА]
Создаёт и меняет картинки, тексты и оформление игры с картинками.

  ПАПКА       папка с игрой, которую открыть (можно не указывать)
  --children  открывает окно детей и их результатов
  -h, --help  показывает эту справку
</translation>
    </message>
    <message>
        <source>Only one game folder can be opened at a time.</source>
        <translation>Открыть можно только одну папку с игрой за раз.</translation>
    </message>
    <message>
        <source>Unknown option %1.</source>
        <translation>Неизвестный параметр %1.</translation>
    </message>
</context>
</TS>
