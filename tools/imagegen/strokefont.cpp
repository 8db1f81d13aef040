/*
 * Turns text into SVG path data from a table of letter strokes. pathData() looks up each
 * character, parses its stroke string, shifts it by the pen position and scales it, while
 * advance() adds up the same widths and gaps so that a caller can centre the text first. Both must
 * treat widths and gaps alike, or centred text would drift.
 */
#include "strokefont.h"

#include "pathbuilder.h"

#include <QHash>
#include <QStringList>

namespace {

// Space between neighbouring characters, in grid units before scaling.
constexpr double gap = 1.5;

struct Glyph
{
    // How far the pen moves, without the gap; for drawn characters it matches the rightmost x of
    // the strokes.
    double width;
    // Strokes separated by '|', points "x,y" separated by blanks.
    const char* strokes;
};

// In the strokes y runs down, from 0 at the top to 6 at the foot. T is a bar from (0,0) to (4,0)
// and a stem from (2,0) to (2,6). A point needs both numbers, because pathData() reads them by
// index.
const QHash<QChar, Glyph>& glyphs()
{
    static const QHash<QChar, Glyph> table = {
        {'A', {4, "0,6 0,2 2,0 4,2 4,6|0,4 4,4"}},
        {'B', {4, "0,0 0,6 3,6 4,5 4,4 3,3 0,3|0,0 3,0 4,1 4,2 3,3"}},
        {'C', {4, "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5"}},
        {'D', {4, "0,0 0,6 2,6 4,4 4,2 2,0 0,0"}},
        {'E', {4, "4,0 0,0 0,6 4,6|0,3 3,3"}},
        {'F', {4, "4,0 0,0 0,6|0,3 3,3"}},
        {'G', {4, "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3 2,3"}},
        {'H', {4, "0,0 0,6|4,0 4,6|0,3 4,3"}},
        {'I', {2, "0,0 2,0|1,0 1,6|0,6 2,6"}},
        {'J', {4, "4,0 4,5 3,6 1,6 0,5"}},
        {'K', {4, "0,0 0,6|4,0 0,4|1,3 4,6"}},
        {'L', {4, "0,0 0,6 4,6"}},
        {'M', {5, "0,6 0,0 2.5,3 5,0 5,6"}},
        {'N', {4, "0,6 0,0 4,6 4,0"}},
        {'O', {4, "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"}},
        {'P', {4, "0,6 0,0 3,0 4,1 4,2 3,3 0,3"}},
        {'Q', {4, "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|2.5,4.5 4,6"}},
        {'R', {4, "0,6 0,0 3,0 4,1 4,2 3,3 0,3|2,3 4,6"}},
        {'S', {4, "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5"}},
        {'T', {4, "0,0 4,0|2,0 2,6"}},
        {'U', {4, "0,0 0,5 1,6 3,6 4,5 4,0"}},
        {'V', {4, "0,0 2,6 4,0"}},
        {'W', {5, "0,0 1,6 2.5,3 4,6 5,0"}},
        {'X', {4, "0,0 4,6|4,0 0,6"}},
        {'Y', {4, "0,0 2,3 4,0|2,3 2,6"}},
        {'Z', {4, "0,0 4,0 0,6 4,6"}},
        {'0', {4, "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|0.5,5.5 3.5,0.5"}},
        {'1', {3, "0,1 1.5,0 1.5,6|0,6 3,6"}},
        {'2', {4, "0,1 1,0 3,0 4,1 4,2 0,6 4,6"}},
        {'3', {4, "0,1 1,0 3,0 4,1 4,2 3,3 4,4 4,5 3,6 1,6 0,5|1,3 3,3"}},
        {'4', {4, "3,6 3,0 0,4 4,4"}},
        {'5', {4, "4,0 0,0 0,3 3,3 4,4 4,5 3,6 0,6"}},
        {'6', {4, "3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,4 3,3 0,3"}},
        {'7', {4, "0,0 4,0 1,6"}},
        {'8', {4, "1,3 0,2 0,1 1,0 3,0 4,1 4,2 3,3 1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3"}},
        {'9', {4, "4,3 1,3 0,2 0,1 1,0 3,0 4,1 4,5 3,6 1,6"}},
        {'-', {3, "0,3 3,3"}},
        {'+', {4, "2,1 2,5|0,3 4,3"}},
        {'/', {3, "0,6 3,0"}},
        {'.', {0.5, "0,5.6 0.5,6"}},
        {'!', {0.5, "0.25,0 0.25,4|0,5.6 0.5,6"}},
        {' ', {2, ""}},
    };
    return table;
}

// The blank entry doubles as the fallback, so it has to stay in the table.
Glyph glyphFor(QChar c)
{
    const auto& table = glyphs();
    return table.value(c.toUpper(), table.value(QLatin1Char(' ')));
}

} // namespace

// The gap precedes all but the first character: AB is 4 + 1.5 + 4 = 9.5 units, and an empty string
// is 0.
double StrokeFont::advance(const QString& s)
{
    double total = 0;
    for (int i = 0; i < s.size(); ++i)
        total += glyphFor(s.at(i)).width + (i > 0 ? gap : 0);
    return total;
}

QString StrokeFont::pathData(const QString& s, double left, double top, double scale)
{
    PathBuilder path;
    bool any = false;
    // Pen position in grid units: with left 10 and scale 2, the second letter of AB starts at 10 +
    // 5.5 * 2 = 21.
    double x = 0;
    for (QChar c : s) {
        const Glyph g = glyphFor(c);
        const QStringList strokes = QString::fromLatin1(g.strokes).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        for (const QString& stroke : strokes) {
            const QStringList pts = stroke.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (int i = 0; i < pts.size(); ++i) {
                const QStringList xy = pts.at(i).split(QLatin1Char(','));
                const double px = left + (x + xy.at(0).toDouble()) * scale;
                const double py = top + xy.at(1).toDouble() * scale;
                if (i == 0)
                    path.moveTo(px, py);
                else
                    path.lineTo(px, py);
                any = true;
            }
        }
        x += g.width + gap;
    }
    // Empty when nothing was drawn, as for a text of blanks, so the caller can leave the path out.
    return any ? path.data() : QString();
}
