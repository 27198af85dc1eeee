/*
 * Picks one bold font for all captions together, so the buttons match. Families are tried in order
 * of preference, and the first that is installed and has every letter wins.
 */
#include "caption_font.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTextStream>

namespace make_demo {
namespace {

QFont boldFamily(const QString& family)
{
    QFont font(family);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

bool coversAllLetters(const QFont& font, const QStringList& texts)
{
    // The font database substitutes a family it lacks, so first make sure we
    // got the family we asked for.
    if (QFontInfo(font).family() != font.family())
        return false;
    const QFontMetricsF metrics(font);
    for (const QString& text : texts) {
        // Whole code points are tested, since a character beyond 16 bits would otherwise arrive as
        // two halves.
        for (const char32_t letter : text.toUcs4()) {
            if (letter != U' ' && !metrics.inFontUcs4(letter))
                return false;
        }
    }
    return true;
}

} // namespace

QFont captionFont(const QStringList& texts)
{
    for (const QString& family : {QStringLiteral("Comfortaa"), QStringLiteral("Comic Neue")}) {
        const QFont font = boldFamily(family);
        if (coversAllLetters(font, texts))
            return font;
    }
    QTextStream(stderr) << "make-demo: warning: neither Comfortaa nor Comic Neue has every caption letter;"
                           " install fonts-comfortaa for rounded Cyrillic captions\n";
    // The last resort is returned unchecked; letters it lacks are left to Qt's font substitution,
    // so captions may mix typefaces.
    return boldFamily(QStringLiteral("Comic Neue"));
}

} // namespace make_demo
