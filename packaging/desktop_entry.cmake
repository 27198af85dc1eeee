# Writes the desktop entry at install time, when the final prefix is known: the
# entry names the game's folder and the launcher by absolute path.
set(prefix "${CMAKE_INSTALL_PREFIX}")
file(WRITE "$ENV{DESTDIR}${prefix}/share/applications/picture-games.desktop"
"[Desktop Entry]
Type=Application
Name=Picture games
Name[ru]=Игры с картинками
Comment=Picture games for young children
Comment[ru]=Игры с картинками для малышей
Icon=picture-games
Path=${prefix}/lib/picture-games
Exec=${prefix}/games/picture-games
Terminal=false
StartupWMClass=picture-games
Categories=Game;KidsGame;
Keywords=pictures;children;attention;memory;speech therapy;
Keywords[ru]=картинки;дети;внимание;память;логопед;
Actions=open-folder;

[Desktop Action open-folder]
Name=Open a game folder…
Name[ru]=Открыть папку с игрой…
Exec=${prefix}/lib/picture-games/picture-games-open
")

# The catalogue editor, for the parents and teachers who make the pictures.
# It names no MIME type: claiming inode/directory would let a desktop
# without a default file manager open every folder in the editor. A file
# manager's "Open with another application" still offers it, since it takes
# a folder (%f).
file(WRITE "$ENV{DESTDIR}${prefix}/share/applications/picture-games-editor.desktop"
"[Desktop Entry]
Type=Application
Name=Picture catalogue editor
Name[ru]=Редактор картинок
Comment=Pictures, texts and skin of the picture games
Comment[ru]=Картинки, тексты и оформление игр с картинками
Icon=picture-games
Exec=${prefix}/games/picture-games-editor %f
Terminal=false
Categories=Education;
Keywords=pictures;catalogue;editor;children;speech therapy;results;
Keywords[ru]=картинки;редактор;дети;логопед;результаты;
Actions=children;

[Desktop Action children]
Name=Children and results
Name[ru]=Дети и результаты
Exec=${prefix}/games/picture-games-editor --children
")
