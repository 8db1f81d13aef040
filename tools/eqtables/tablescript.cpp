#include "tablescript.h"

namespace {

constexpr int kPerLine = 15;

QByteArray number(double v)
{
    QByteArray text = QByteArray::number(v, 'f', 2);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

void appendTables(QByteArray* out, const char* name, const QVector<Shape>& shapes, const char* const* notes)
{
    *out += "var ";
    *out += name;
    *out += " = [\n";
    for (int s = 0; s < shapes.size(); ++s) {
        *out += "    // ";
        *out += notes[s];
        *out += "\n    [";
        const Shape& shape = shapes[s];
        for (int i = 0; i < shape.size(); ++i) {
            if (i % kPerLine == 0)
                *out += "\n        ";
            *out += number(shape[i]);
            if (i + 1 < shape.size())
                *out += i % kPerLine == kPerLine - 1 ? "," : ", ";
        }
        *out += s + 1 < shapes.size() ? "\n    ],\n" : "\n    ]\n";
    }
    *out += "]\n";
}

} // namespace

QByteArray tableScript(const ShapeSet& set)
{
    static const char* const lowNotes[] = {"low shelf", "low cut, input EQ", "low cut, output EQ"};
    static const char* const midNotes[] = {"Q 0.25", "Q 0.5", "Q 1", "Q 2", "Q 4", "Q 8", "Q 16"};
    static const char* const highNotes[] = {"high shelf", "high cut, output EQ"};

    QByteArray out = ".pragma library\n"
                     "// Written by tools/eqtables (scripts/generate-eqtables); do not edit by hand.\n"
                     "// EQ response shapes: 405 entries each, entry 202 at the band's own frequency,\n"
                     "// one entry per dot of the curve (45 a decade), 120 = the band's full gain.\n\n";
    appendTables(&out, "sEqTableLow", set.low, lowNotes);
    out += '\n';
    appendTables(&out, "sEqTableMid", set.mid, midNotes);
    out += '\n';
    appendTables(&out, "sEqTableHigh", set.high, highNotes);
    return out;
}
