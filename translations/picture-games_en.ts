<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BuilderText</name>
    <message numerus="yes">
        <source>%n categories</source>
        <translation>
            <numerusform>%n category</numerusform>
            <numerusform>%n categories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n picture</numerusform>
            <numerusform>%n pictures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n files skipped or missing</source>
        <translation>
            <numerusform>, %n file skipped or missing</numerusform>
            <numerusform>, %n files skipped or missing</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CatalogueText</name>
    <message numerus="yes">
        <source>%1 needs at least %n categories; the catalogue has %2</source>
        <translation>
            <numerusform>%1 needs at least %n category; the catalogue has %2</numerusform>
            <numerusform>%1 needs at least %n categories; the catalogue has %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 needs at least %n pictures in category %2, drawn %n times on this board; it has %3</source>
        <translation>
            <numerusform>%1 needs at least %n picture in category %2, drawn once on this board; it has %3</numerusform>
            <numerusform>%1 needs at least %n pictures in category %2, drawn %n times on this board; it has %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckerText</name>
    <message numerus="yes">
        <source>section missing: none of the %n pictures of category %1 can be loaded</source>
        <translation>
            <numerusform>section missing: the picture of category %1 cannot be loaded</numerusform>
            <numerusform>section missing: none of the %n pictures of category %1 can be loaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>game %1 (%2) needs at least %n categories; the catalogue has %3, so the game shows an error message instead of a board</source>
        <translation>
            <numerusform>game %1 (%2) needs at least %n category; the catalogue has %3, so the game shows an error message instead of a board</numerusform>
            <numerusform>game %1 (%2) needs at least %n categories; the catalogue has %3, so the game shows an error message instead of a board</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>game 2 (find the pair) draws the categories of a board&apos;s 8 pictures independently, and category %1 has only %n items: a board that draws it more often than that shows an error message%2; give it at least 8 items</source>
        <translation>
            <numerusform>game 2 (find the pair) draws the categories of a board&apos;s 8 pictures independently, and category %1 has only %n item: a board that draws it more often than that shows an error message%2; give it at least 8 items</numerusform>
            <numerusform>game 2 (find the pair) draws the categories of a board&apos;s 8 pictures independently, and category %1 has only %n items: a board that draws it more often than that shows an error message%2; give it at least 8 items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time1 (%1) is above Time2 (%n): Result2 is never given; a play gets Result1 up to %n seconds and Result3 after that</source>
        <translation>
            <numerusform>Time1 (%1) is above Time2 (%n): Result2 is never given; a play gets Result1 up to %n second and Result3 after that</numerusform>
            <numerusform>Time1 (%1) is above Time2 (%n): Result2 is never given; a play gets Result1 up to %n seconds and Result3 after that</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warnings</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JournalText</name>
    <message numerus="yes">
        <source>%n play(s) added.</source>
        <translation>
            <numerusform>%n play added.</numerusform>
            <numerusform>%n plays added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n play(s) copied from the damaged journal.</source>
        <translation>
            <numerusform>%n play copied from the damaged journal.</numerusform>
            <numerusform>%n plays copied from the damaged journal.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) could not be written to the results journal %1 before the game closed: %2</source>
        <translation>
            <numerusform>%n record could not be written to the results journal %1 before the game closed: %2</numerusform>
            <numerusform>%n records could not be written to the results journal %1 before the game closed: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlainWords</name>
    <message numerus="yes">
        <source>&quot;%2&quot; needs %n categories; there are %1: add folders of photos</source>
        <translation>
            <numerusform>&quot;%2&quot; needs %n category; there are %1: add folders of photos</numerusform>
            <numerusform>&quot;%2&quot; needs %n categories; there are %1: add folders of photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Category &quot;%1&quot; has %n picture(s): &quot;%2&quot; needs at least 3</source>
        <translation>
            <numerusform>Category &quot;%1&quot; has %n picture: &quot;%2&quot; needs at least 3</numerusform>
            <numerusform>Category &quot;%1&quot; has %n pictures: &quot;%2&quot; needs at least 3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Category &quot;%1&quot; has %n picture(s): &quot;%2&quot; is better with 8</source>
        <translation>
            <numerusform>Category &quot;%1&quot; has %n picture: &quot;%2&quot; is better with 8</numerusform>
            <numerusform>Category &quot;%1&quot; has %n pictures: &quot;%2&quot; is better with 8</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Category &quot;%1&quot; has %n picture(s): about %3% of the boards of &quot;%2&quot; show an error message instead; 8 pictures avoid that</source>
        <translation>
            <numerusform>Category &quot;%1&quot; has %n picture: about %3% of the boards of &quot;%2&quot; show an error message instead; 8 pictures avoid that</numerusform>
            <numerusform>Category &quot;%1&quot; has %n pictures: about %3% of the boards of &quot;%2&quot; show an error message instead; 8 pictures avoid that</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Category &quot;%1&quot; has %n picture(s): about 1 board in %3 of &quot;%2&quot; shows an error message instead; 8 pictures avoid that</source>
        <translation>
            <numerusform>Category &quot;%1&quot; has %n picture: about 1 board in %3 of &quot;%2&quot; shows an error message instead; 8 pictures avoid that</numerusform>
            <numerusform>Category &quot;%1&quot; has %n pictures: about 1 board in %3 of &quot;%2&quot; shows an error message instead; 8 pictures avoid that</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message numerus="yes">
        <source>Delete %n picture(s)</source>
        <translation>
            <numerusform>Delete %n picture</numerusform>
            <numerusform>Delete %n pictures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n picture(s)</source>
        <translation>
            <numerusform>Move %n picture</numerusform>
            <numerusform>Move %n pictures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %n picture(s)</source>
        <translation>
            <numerusform>Add %n picture</numerusform>
            <numerusform>Add %n pictures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::CategoryListModel</name>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n picture</numerusform>
            <numerusform>%n pictures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::ChildrenListModel</name>
    <message numerus="yes">
        <source>%n play(s)</source>
        <translation>
            <numerusform>%n play</numerusform>
            <numerusform>%n plays</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::ChildrenResultsWindow</name>
    <message numerus="yes">
        <source>%n play(s) in all games, the last on %1</source>
        <translation>
            <numerusform>%n play in all games, the last on %1</numerusform>
            <numerusform>%n plays in all games, the last on %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete “%1” and all %n play(s) recorded for them? The results cannot be brought back.</source>
        <translation>
            <numerusform>Delete “%1” and the %n play recorded for them? The results cannot be brought back.</numerusform>
            <numerusform>Delete “%1” and all %n plays recorded for them? The results cannot be brought back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n play(s) added.</source>
        <translation>
            <numerusform>%n play added.</numerusform>
            <numerusform>%n plays added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) of this computer wait to be sent to the server.</source>
        <translation>
            <numerusform>%n record of this computer waits to be sent to the server.</numerusform>
            <numerusform>%n records of this computer wait to be sent to the server.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::EditorWindow</name>
    <message numerus="yes">
        <source>Adding %n picture(s)…</source>
        <translation>
            <numerusform>Adding %n picture…</numerusform>
            <numerusform>Adding %n pictures…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) added.</source>
        <translation>
            <numerusform>%n picture added.</numerusform>
            <numerusform>%n pictures added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The game is made: %n categories.</source>
        <translation>
            <numerusform>The game is made: %n category.</numerusform>
            <numerusform>The game is made: %n categories.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::FindingsPanel</name>
    <message numerus="yes">
        <source>%n error(s)</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warning(s)</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>editor::GamesOverview</name>
    <message numerus="yes">
        <source>%n play(s)</source>
        <translation>
            <numerusform>%n play</numerusform>
            <numerusform>%n plays</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At the first try, week by week: the last %n week(s)</source>
        <translation>
            <numerusform>At the first try, week by week: the last week</numerusform>
            <numerusform>At the first try, week by week: the last %n weeks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The last %n week(s), game by game; click a game for its charts and tables:</source>
        <translation>
            <numerusform>The last week, game by game; click a game for its charts and tables:</numerusform>
            <numerusform>The last %n weeks, game by game; click a game for its charts and tables:</numerusform>
        </translation>
    </message>
</context>
</TS>
