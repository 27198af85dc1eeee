# Writes the desktop entry at install time, when the final prefix is known: the
# entry names the game's folder and the launcher by absolute path.
set(prefix "${CMAKE_INSTALL_PREFIX}")
file(WRITE "$ENV{DESTDIR}${prefix}/share/applications/picture-games.desktop"
"[Desktop Entry]
Type=Application
Name=Игра
Comment=Picture games for young children
Comment[ru]=Игры с картинками для малышей
Icon=picture-games
Path=${prefix}/lib/picture-games
Exec=${prefix}/bin/picture-games
Terminal=false
Categories=Game;KidsGame;Education;
Actions=open-folder;

[Desktop Action open-folder]
Name=Open a game folder…
Name[ru]=Открыть папку с игрой…
Exec=${prefix}/lib/picture-games/picture-games-open
")
