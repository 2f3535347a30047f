#include "platform/sdl/png_writer.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <vector>

namespace rt::sdl {

namespace {

void put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(v >> shift));
}

/// One PNG chunk: length, type, data, and the CRC of type and data.
void chunk(std::ofstream& out, const char* type, const std::vector<unsigned char>& data) {
    std::vector<unsigned char> head;
    put32(head, static_cast<uint32_t>(data.size()));
    out.write(reinterpret_cast<const char*>(head.data()), 4);
    out.write(type, 4);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    // zlib's crc32 given no buffer restarts the sum, so an empty chunk (IEND) adds nothing.
    if (!data.empty()) crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
    std::vector<unsigned char> tail;
    put32(tail, static_cast<uint32_t>(crc));
    out.write(reinterpret_cast<const char*>(tail.data()), 4);
}

/// The image's rows as PNG scanlines: each row's filter byte (1, "Sub") and its RGB bytes, each
/// stored as its difference from the same channel one pixel to the left.
std::vector<unsigned char> scanlines(SDL_Surface* rgb) {
    const int w = rgb->w, h = rgb->h;
    std::vector<unsigned char> raw(static_cast<size_t>(h) * (1 + 3 * w));
    unsigned char* dst = raw.data();
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const unsigned char*>(rgb->pixels) + y * rgb->pitch;
        *dst++ = 1;
        for (int i = 0; i < 3 * w; ++i)
            *dst++ = static_cast<unsigned char>(row[i] - (i >= 3 ? row[i - 3] : 0));
    }
    return raw;
}

}  // namespace

bool writePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb) {
        error = SDL_GetError();
        return false;
    }
    const std::vector<unsigned char> raw = scanlines(rgb);
    std::vector<unsigned char> packed(compressBound(static_cast<uLong>(raw.size())));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    const int zipped = compress2(packed.data(), &packedSize, raw.data(),
                                 static_cast<uLong>(raw.size()), Z_BEST_SPEED);
    std::vector<unsigned char> header;
    put32(header, static_cast<uint32_t>(rgb->w));
    put32(header, static_cast<uint32_t>(rgb->h));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits a channel, RGB, no interlace
    SDL_FreeSurface(rgb);
    if (zipped != Z_OK) {
        error = "the picture cannot be compressed";
        return false;
    }
    packed.resize(packedSize);

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.write(reinterpret_cast<const char*>(kSignature), sizeof kSignature);
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    out.close();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace rt::sdl
