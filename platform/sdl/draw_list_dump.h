#pragma once
// Writes a draw list as plain text lines in window pixels, for tools outside the game: the
// frontend benchmark's bare SDL program draws the game's first frame from it. One item a line:
//
//   sprites DIR                      the folder sprite names are relative to
//   font FILE                        the regular font
//   window W H                       the output size in pixels
//   pic NAME|- CX CY W H ROT R G B A           a picture (- for a plain rectangle)
//   text PX WRAP ALIGN CX CY ROT R G B A TEXT  a text (ALIGN 0 centre, 1 left, 2 right;
//                                               TEXT with "\n" for line breaks)
//   btext ...                                  the same, in bold
//
// CX CY are the item's centre, W H its drawn size, ROT degrees counter-clockwise, colours 0-1.

#include <filesystem>
#include <iosfwd>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/letterbox.h"

namespace rt::sdl {

void writeDrawList(std::ostream& out, const DrawList& list, const Letterbox& box,
                   const std::filesystem::path& spritesFolder, const std::filesystem::path& font);

}  // namespace rt::sdl
