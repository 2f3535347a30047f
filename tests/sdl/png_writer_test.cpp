// The screenshot writer's files, read back byte by byte as any PNG reader would: every chunk's
// checksum holds, and the pixels come back exactly.

#include "platform/sdl/png_writer.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace sdltest {
namespace {

namespace fs = std::filesystem;

// Writes a small picture with the PNG writer and decodes the file here with little more than zlib,
// so the writer is not checked against itself. The file is split into chunks whose checksums are
// recomputed, then the pixel data is inflated, the row filter is undone, and each colour is
// compared with the source surface. That surface must therefore live until the comparison is over.
uint32_t be32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

struct Chunk {
    std::string type;
    std::vector<unsigned char> data;
    bool crcHolds = false;
};

std::vector<Chunk> chunksOf(const std::vector<unsigned char>& file) {
    std::vector<Chunk> chunks;
    // Starts past the 8-byte signature. A chunk is a 4-byte length, a 4-byte type, the data and a
    // 4-byte checksum, so 12 bytes is the smallest, as for IEND.
    for (size_t at = 8; at + 12 <= file.size();) {
        const uint32_t n = be32(&file[at]);
        Chunk c{std::string(file.begin() + at + 4, file.begin() + at + 8),
                {file.begin() + at + 8, file.begin() + at + 8 + n}};
        // The checksum covers the type and the data but not the length, hence the start at 4 and
        // the 4 added to the count.
        const uLong crc = crc32(0, &file[at + 4], 4 + n);
        c.crcHolds = crc == be32(&file[at + 8 + n]);
        chunks.push_back(std::move(c));
        at += 12 + n;
    }
    return chunks;
}

TEST(PngWriter, EveryChunkChecksOutAndThePixelsComeBack) {
    // A small picture with every kind of neighbour: flat runs, steps up and down, wrap-around.
    const int w = 5, h = 3;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    // In the top row red runs 0, 97, 194, 35, 132, wrapping at the fourth pixel; green steps down
    // by 60 and blue stays flat.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] =
                0xff000000u | uint32_t((x * 97 + y * 31) & 0xff) << 16 |
                uint32_t((255 - x * 60) & 0xff) << 8 | uint32_t(y * 120);
    const fs::path file = fs::temp_directory_path() / ("doors_png_" + std::to_string(getpid()));
    std::string error;
    ASSERT_TRUE(rt::sdl::writePng(s, file, error)) << error;

    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    // Removed before the checks, so a failing one leaves no file behind.
    fs::remove(file);
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    const std::vector<Chunk> chunks = chunksOf(bytes);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    for (const Chunk& c : chunks) EXPECT_TRUE(c.crcHolds) << c.type;
    EXPECT_EQ(be32(&chunks[0].data[0]), uint32_t(w));
    EXPECT_EQ(be32(&chunks[0].data[4]), uint32_t(h));

    // Each row is one filter byte and three colour bytes a pixel, without alpha: 3 rows of 16
    // bytes, 48 in all.
    std::vector<unsigned char> raw(h * (1 + 3 * w));
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawSize, chunks[1].data.data(), chunks[1].data.size()), Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = &raw[y * (1 + 3 * w)];
        ASSERT_EQ(row[0], 1) << "the Sub filter";
        // Sub stores each channel as its difference from the pixel to the left, modulo 256, with
        // zero before the first. Red going from 194 to 35 is stored as 97, and 194 + 97 = 291 is
        // cut back to 35.
        unsigned char left[3] = {0, 0, 0};
        for (int x = 0; x < w; ++x) {
            const uint32_t want = static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
            for (int c = 0; c < 3; ++c) {
                left[c] = static_cast<unsigned char>(left[c] + row[1 + 3 * x + c]);
                EXPECT_EQ(left[c], (want >> (16 - 8 * c)) & 0xff)
                    << x << "," << y << " channel " << c;
            }
        }
    }
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace sdltest
