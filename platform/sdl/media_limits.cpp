/*
 * Finds sound clips on disk and screens media by file size and header fields, without decoding
 * them. The two refusal functions return the reason as text, empty when they have no objection.
 * Both check the size first, and the clip check then measures the header against it.
 */
#include "platform/sdl/media_limits.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace rt::sdl {

namespace fs = std::filesystem;

namespace {

// The cast matters where char is signed: a byte such as 0xAC would otherwise widen to 0xFFFFFFAC
// and fill the upper bits. Bytes 44 AC 00 00 give 0xAC44, which is 44100.
std::uint32_t littleEndian32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + k]);
    return v;
}

std::uint32_t bigEndian32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(b[at + k]);
    return v;
}

std::string headOf(const fs::path& path, std::size_t bytes) {
    std::ifstream in(path, std::ios::binary);
    std::string head(bytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(bytes));
    // A short file gives a shorter string, and one that cannot be opened an empty one, so callers
    // must check the length before indexing.
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

/// What is wrong with a RIFF WAVE file's header, or empty (also for files that are not WAV:
/// the decoder judges those).
std::string wavProblem(const fs::path& path, std::uintmax_t fileSize) {
    // The chunks before "data" are small; 64 KiB of header is plenty.
    const std::string b = headOf(path, 64 * 1024);
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return {};
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::uint32_t size = littleEndian32(b, at + 4);
        if (id == "fmt " && at + 16 <= b.size()) byteRate = littleEndian32(b, at + 16);
        if (id == "data") {
            if (size > fileSize - (at + 8))
                return "its header claims " + std::to_string(size) +
                       " bytes of sound, the file has " + std::to_string(fileSize - (at + 8));
            // A rate of 0 also means that no fmt chunk came before, and then the length goes
            // unjudged. At 176400 bytes a second, 1764000 bytes last 10 s.
            if (byteRate > 0 && size / double(byteRate) > kMaxClipSeconds)
                return "it lasts " + std::to_string(static_cast<long>(size / double(byteRate))) +
                       " s, more than the " + std::to_string(static_cast<int>(kMaxClipSeconds)) +
                       " s a clip may";
            return {};
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

std::string sizeProblem(const fs::path& path, std::uintmax_t limit, std::uintmax_t& size) {
    std::error_code error;
    size = fs::file_size(path, error);
    if (error) return "it cannot be read";
    if (size > limit)
        return "the file has " + std::to_string(size) + " bytes, more than the " +
               std::to_string(limit) + " allowed";
    return {};
}

}  // namespace

fs::path findClip(const fs::path& folder, const std::string& clip) {
    std::error_code ec;
    // A name such as door.open has an extension too; when no such file exists it goes on to the
    // list, as door.open.ogg first.
    if (fs::path(clip).has_extension() && fs::is_regular_file(folder / clip, ec))
        return folder / clip;
    for (const char* ext : {".ogg", ".wav", ".mp3", ".flac"}) {
        fs::path p = folder / (clip + ext);
        if (fs::is_regular_file(p, ec)) return p;
    }
    return {};
}

std::string_view cappedLabel(std::string_view text) {
    if (text.size() <= kMaxLabelBytes) return text;
    // text[end] is the first byte cut off. If it continues a UTF-8 character, end moves back to
    // that character's lead byte, so the character is dropped whole.
    std::size_t end = kMaxLabelBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::string spriteFileRefusal(const fs::path& path) {
    std::uintmax_t size = 0;
    if (std::string problem = sizeProblem(path, kMaxSpriteFileBytes, size); !problem.empty())
        return problem;
    if (path.extension() != ".png") return {};
    // A PNG starts with an 8-byte signature and a 4-byte length, so the IHDR tag is at 12, the
    // width at 16 and the height at 20.
    const std::string b = headOf(path, 24);
    if (b.size() < 24 || b.compare(12, 4, "IHDR") != 0) return {};
    const std::uint32_t w = bigEndian32(b, 16), h = bigEndian32(b, 20);
    if (w > static_cast<std::uint32_t>(kMaxSpritePixels) ||
        h > static_cast<std::uint32_t>(kMaxSpritePixels))
        return "it is " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
               std::to_string(kMaxSpritePixels) + " a side";
    return {};
}

std::string clipFileRefusal(const fs::path& path) {
    std::uintmax_t size = 0;
    if (std::string problem = sizeProblem(path, kMaxClipFileBytes, size); !problem.empty())
        return problem;
    return wavProblem(path, size);
}

}  // namespace rt::sdl
