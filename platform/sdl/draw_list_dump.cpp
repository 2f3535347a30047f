/*
 * Writes a draw list as text, three header lines and then one line per item in list order. The
 * letterbox converts canvas positions and lengths into pixels on the way out.
 */
#include "platform/sdl/draw_list_dump.h"

#include <cmath>
#include <ostream>
#include <string>

namespace rt::sdl {

namespace {

// Each item must stay on one line, so a line break becomes a backslash and an n, and carriage
// returns are dropped.
std::string oneLine(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

}  // namespace

void writeDrawList(std::ostream& out, const DrawList& list, const Letterbox& box,
                   const std::filesystem::path& spritesFolder, const std::filesystem::path& font) {
    out << "sprites " << spritesFolder.string() << '\n';
    out << "font " << font.string() << '\n';
    out << "window " << box.outputWidth() << ' ' << box.outputHeight() << '\n';
    for (const DrawItem& d : list.items) {
        const Vec2 c = box.toPixels(d.centre);
        const auto colour = [&] {
            out << ' ' << d.color.r << ' ' << d.color.g << ' ' << d.color.b << ' ' << d.color.a;
        };
        if (d.kind == DrawKind::Picture) {
            // The dash keeps the number of fields constant for a reader that splits on spaces.
            out << "pic " << (d.sprite.empty() ? std::string("-") : std::string(d.sprite)) << ' '
                << c.x << ' ' << c.y << ' ' << d.size.x * d.animScale.x * box.scale() << ' '
                << d.size.y * d.animScale.y * box.scale() << ' ' << d.rotation;
            colour();
            out << '\n';
        } else {
            // Font size and wrap width are rounded to whole pixels and leave out animScale, while
            // a picture's size includes it. A size of 30 at scale 1.5 is written as 45.
            out << (d.bold ? "btext " : "text ") << std::lround(d.fontSize * box.scale()) << ' '
                << std::lround(d.size.x * box.scale()) << ' ' << static_cast<int>(d.align) << ' '
                << c.x << ' ' << c.y << ' ' << d.rotation;
            colour();
            // The text comes last because it may contain spaces.
            out << ' ' << oneLine(d.text) << '\n';
        }
    }
}

}  // namespace rt::sdl
